// Shared tools of the artwork program: the palette, the fonts and the crisp
// (non-antialiased) shapes whose borders flood fills rely on.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "Tabelas.h"

namespace arte {

// A game colour ($BBGGRR) as a QColor.
QColor Cor(TColor c);

// The one palette of the whole set.
namespace paleta {
inline const QColor Fundo{255, 255, 220}; // the board's background, $DCFFFF
inline const QColor Tinta{28, 28, 36};    // text and fine drawing
inline const QColor Lima{0, 255, 0};      // transparent key of the deed cards
inline const QColor Creme{255, 250, 236}; // die face
inline const QColor Vermelho{206, 32, 41};
inline const QColor VerdeCasa{36, 150, 60};
inline const QColor Azul{28, 78, 170};
inline const QColor AzulClaro{150, 235, 255};
inline const QColor Ouro{244, 190, 40};
inline const QColor CartaSorte{252, 207, 112}; // chance card face
inline const QColor TintaSorte{125, 100, 58};  // chance card brown
} // namespace paleta

// DejaVu Sans at a pixel size; condensed picks the narrow face.
QFont Fonte(int px, bool negrito = false, bool condensada = false);

// A transparent or filled picture with 32-bit ARGB pixels.
QImage Nova(int w, int h, const QColor& fundo = Qt::transparent);

// Whether the pixel (x, y) lies in a rounded rectangle (pixel centres tested).
bool DentroArredondado(const QRect& r, int raio, int x, int y);

// Crisp rounded rectangle: fill, and a one-pixel border closed for both
// 4- and 8-connected fills (every inside pixel touching the outside).
void PreencheArredondado(QImage& img, const QRect& r, int raio, const QColor& cor);
void BordaArredondada(QImage& img, const QRect& r, int raio, const QColor& cor);

// Writes <pasta>/img/<nome>.png; false on a write error.
bool SalvaImagem(const QImage& img, const QString& pasta, const QString& nome);

} // namespace arte
