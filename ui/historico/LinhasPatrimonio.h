// The wealth chart lives in a module of its own, loaded when the history
// window or the end-of-game window first opens: Qt Charts (and the Qt
// OpenGL it needs) would otherwise be mapped by every start-up. This is what
// the program and the module agree on.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>

#include <cstddef>

#include "Estado.h"
#include "Historico.h"

// The dark rim of the chart's lines and of the pawn marks beside it.
inline const QColor CorBorda(70, 70, 70);

class QWidget;

// Each player's net worth turn by turn (THistorico::Patrimonio), one line per
// player in the pawn's colour, named in the legend. It reads a history and a
// state it does not own and never writes them.
class IGrafico {
public:
    virtual ~IGrafico() = default;

    // The chart itself, to be put in a window; deleting it deletes this.
    virtual QWidget* Vista() = 0;
    // Everything again: the players, their colours and names, every point.
    virtual void Refaz() = 0;
    // The balances added to the history since the last call; everything
    // again when the players are not those drawn (the rules replace the
    // history before they seat the players of a new or opened game).
    virtual void Atualiza() = 0;

    // What the lines show: their names, one per seat in order, and the
    // points of player j's line (none for an empty seat).
    virtual QStringList Nomes() const = 0;
    virtual QList<QPointF> Pontos(int jogador) const = 0;
    // Points drawn on a line: a point a turn up to one every two pixels of
    // the chart's width (never fewer than 200), then the line's shape in as
    // many (ReduzPontos). The chart shows no more, and each point costs:
    // a series lays out and strokes all it holds whenever one changes, and
    // paints each segment on its own.
    virtual std::size_t MaxPontos() const = 0;
};

// The module exports this C function: a new chart of the history and the
// state given, a child of pai.
using TCriaGrafico = IGrafico* (*)(const THistorico* historico, const TEstadoJogo* estado,
                                   QWidget* pai);
inline constexpr const char* NomeCriaGrafico = "zelmora_cria_grafico";
