// TVistaHistorico: the history in the main window. The status bar's line of
// the last event, the "Histórico" window (Jogo → Histórico, Ctrl+H; the
// game's keys act on the game from it too) and the end-of-game window once
// there is a winner; and the option "Avisos no histórico", which sends the
// landing's notes to the line instead of a message box (remembered from one
// run to the next).
#pragma once

#include <QObject>

#include "Jogo.h"

class QAction;
class QMenu;
class QWidget;
class TBarraEstado;
class TFimDeJogoJanela;
class THistoricoJanela;

class TVistaHistorico : public QObject {
    Q_OBJECT
public:
    // Its two commands go into menu, before antes.
    TVistaHistorico(QWidget* janela, TJogo& jogo, TBarraEstado& barra, QMenu* menu, QAction* antes);

    void Evento(const TEvento& evento);
    // The history changed otherwise (a new game, a game opened, an undo).
    void Refeito();
    // A balance may have been added to the history without an event.
    void Balanco();

    QAction* AcaoHistorico() const { return MenuHistorico; }
    QAction* AcaoAvisos() const { return MenuAvisos; }
    // The history window once opened, the end-of-game window once shown.
    THistoricoJanela* JanelaHistorico() const { return HistoricoForm; }
    TFimDeJogoJanela* JanelaFimDeJogo() const { return FimDeJogoForm; }

private:
    THistoricoJanela& HistoricoF();
    void MostraHistorico();
    // Once no message box is open: the box announcing the winner comes first.
    void MostraFimDeJogo();

    QWidget* Janela;
    TJogo& Motor;
    TBarraEstado& Barra;
    QAction* MenuHistorico = nullptr;
    QAction* MenuAvisos = nullptr;
    THistoricoJanela* HistoricoForm = nullptr;
    TFimDeJogoJanela* FimDeJogoForm = nullptr;
};
