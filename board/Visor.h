// The LED money display of a player box: an 85 x 22 picture whose five digit
// cells have seven separate dark-green segments each, lit by flood fill.
// Cell 1 is the rightmost, cell 5 the leftmost. A display drawn larger takes
// its scale: the seeds move with it.
#pragma once

#include <QChar>
#include <QColor>
#include <QImage>

#include "Tabelas.h"

constexpr TColor CorSegmentoApagado = 0x006000;
constexpr TColor CorVisorPositivo = 0x00FF00; // lime
constexpr TColor CorVisorNegativo = 0x0000FF; // red
constexpr TColor CorVisorFaliu = 0x008000;    // green
// The segments that stay dark on a FALIU display, dimmer than the money
// values' dark segments so that the word stands out (contrast at least 3:1).
constexpr TColor CorSegmentoFaliu = 0x002400;

// The blank display from the program's resources (":/img/VISOR.png").
QImage CarregaVisor(qreal escala = 1);

// Lights character c (digits, '-', A F I L U; anything else lights nothing)
// in cell p (1..5) of the display, in colour cor.
void LigaLed(QImage& visor, QChar c, int p, QColor cor, qreal escala = 1);

// Reloads the blank display and writes valor from the right: lime above 0,
// red otherwise. Only the last five characters fit.
void DesenhaValor(QImage& visor, const QImage& branco, int valor, qreal escala = 1);

// Reloads the blank display and writes "FALIU" in green; the segments left
// dark take CorSegmentoFaliu.
void DesenhaFaliu(QImage& visor, const QImage& branco, qreal escala = 1);
