// TFimDeJogoJanela: the "Fim de jogo" window, opened when a player wins.
// The ranking with each player's final net worth, the turns and time
// played, the biggest rent and the most profitable square (game/Resumo.h),
// and the wealth chart. It keeps its own copy of the game as it ended, so a
// new game behind it leaves it as it was. "Jogar de novo" asks for a new
// game with the same players; "Fechar" closes it.
#pragma once

#include <QDialog>

#include "Estado.h"
#include "Historico.h"
#include "Resumo.h"

class TGrafico;

class TFimDeJogoJanela : public QDialog {
    Q_OBJECT
public:
    TFimDeJogoJanela(const THistorico& historico, const TEstadoJogo& estado,
                     QWidget* pai = nullptr);

    const TResumo& Resumo() const { return R; }
    TGrafico* Grafico() const { return GraficoPatrimonio; }

signals:
    // "Jogar de novo": the window has closed itself.
    void JogarDeNovo();

private:
    const THistorico H;
    const TEstadoJogo E;
    const TResumo R;
    TGrafico* GraficoPatrimonio = nullptr;
};
