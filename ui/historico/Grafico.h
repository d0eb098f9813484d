// TGrafico: each player's net worth turn by turn (THistorico::Patrimonio),
// one line per player in the pawn's colour, named in the legend. It reads
// a history and a state it does not own and never writes them.
#pragma once

#include <QChartView>
#include <QPixmap>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Estado.h"
#include "Historico.h"

class QLineSeries;
class QCategoryAxis;
class QValueAxis;

// A round mark in pawn colour cor (1..8), with a dark rim so the white and
// yellow pawns show on a light background; empty for any other colour.
QPixmap MarcaPino(int cor, int lado);

class TGrafico : public QChartView {
    Q_OBJECT
public:
    TGrafico(const THistorico& historico, const TEstadoJogo& estado, QWidget* pai = nullptr);

    // Everything again: the players, their colours and names, every point.
    void Refaz();
    // The balances added to the history since the last call; everything
    // again when the players are not those drawn (the rules replace the
    // history before they seat the players of a new or opened game).
    void Atualiza();

    // Player j's line (nullptr for an empty seat), named "Linha<j>".
    QLineSeries* Linha(int jogador) const;

private:
    void AjustaEixos();
    // The players as drawn: name and colour of each seat.
    std::vector<std::pair<std::string, int>> Mesa() const;

    const THistorico& H;
    const TEstadoJogo& E;
    QValueAxis* EixoX = nullptr;
    // Labelled by hand: Qt Charts' own localised numbers come out blank.
    QCategoryAxis* EixoY = nullptr;
    // Each line is drawn over a wider dark one, its rim.
    std::array<QLineSeries*, MaxJogadores + 1> Linhas{};
    std::array<QLineSeries*, MaxJogadores + 1> Bordas{};
    std::size_t Pontos = 0; // balances drawn so far
    std::vector<std::pair<std::string, int>> Desenhados;
};
