// What keeps the dialogs readable: the contrast between a text and what is
// behind it, and a window wide enough for its whole title.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The contrast ratio of two colours, from their relative luminance (the
// sRGB formula of the WCAG): 1 for equal colours, 21 for black on white.
double Contraste(const QColor& a, const QColor& b);

// The least readable text: 3 to 1.
constexpr double ContrasteMinimo = 3.0;

// The colour behind w's text: its own background when it fills it, else
// the first filled one among its parents (the window's at the last).
QColor FundoAtras(const QWidget& w);

// cor, or the nearest shade of it (same hue and saturation, lighter on a
// darker fundo, darker on a lighter one) that reaches minimo against fundo.
QColor Legivel(const QColor& cor, const QColor& fundo, double minimo = ContrasteMinimo);

// What a window manager puts on a title bar besides the text: the close
// button (perhaps others) and the icon.
constexpr int MargemTitulo = 130;

// The width the title bar needs for titulo in the application's font, bold
// as most window managers write it.
int LarguraTitulo(const QString& titulo);

// Widens a window of fixed geometry whose title would be cut: the content
// keeps its size and coordinates in a frame of its own, centred in the
// wider window. A window laid out by a layout only gets a minimum width.
void AlargaParaTitulo(QWidget& janela);
