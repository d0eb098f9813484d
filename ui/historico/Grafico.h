// TGrafico: each player's net worth turn by turn (THistorico::Patrimonio),
// one line per player in the pawn's colour, named in the legend. It reads
// a history and a state it does not own and never writes them.
#pragma once

#include <QChartView>
#include <QList>
#include <QPixmap>
#include <QPointF>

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

// At most `maximo` of the points (in order), keeping the line's shape: the
// first and the last, and each run of neighbours by its lowest and highest.
// All of them when they are no more than that, or `maximo` is under 4.
QList<QPointF> ReduzPontos(const std::vector<QPointF>& pontos, std::size_t maximo);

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

    // Points drawn on a line: a point a turn up to one every two pixels of
    // the chart's width (never fewer than 200), then the line's shape in as
    // many (ReduzPontos). The chart shows no more, and each point costs:
    // a series lays out and strokes all it holds whenever one changes, and
    // paints each segment on its own.
    std::size_t MaxPontos() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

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
    std::size_t Maximo = 0; // MaxPontos() when they were drawn
    std::vector<std::pair<std::string, int>> Desenhados;
};
