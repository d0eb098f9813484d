// Shared tools of the artwork: the palette, the fonts and the crisp
// (non-antialiased) shapes whose borders flood fills rely on. Every picture
// is drawn in its 100 % coordinates on an image that carries its scale as
// devicePixelRatio: the painter draws at full resolution, and the crisp
// shapes below place their device pixels by the same rounding as the board's
// marks (board/Pintura.h, AreaEscalada).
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

// A transparent or filled picture of w x h (100 %) with 32-bit ARGB pixels,
// escala device pixels to each of its pixels (its size rounded).
QImage Nova(int w, int h, qreal escala, const QColor& fundo = Qt::transparent);

// The device pixels of r (100 % coordinates) at escala: each edge scaled
// and rounded, so areas that touch at 1 still touch.
QRect AreaDispositivo(const QRect& r, qreal escala);

// Sets every device pixel of r (100 % coordinates) to cor, as setPixel.
void Preenche(QImage& img, const QRect& r, const QColor& cor);

// Crisp rounded rectangle: fill, and a border one pixel wide at 100 % (the
// scale rounded at other scales) closed for both 4- and 8-connected fills
// (every inside pixel touching the outside).
void PreencheArredondado(QImage& img, const QRect& r, int raio, const QColor& cor);
void BordaArredondada(QImage& img, const QRect& r, int raio, const QColor& cor);

// Writes <pasta>/img/<nome>.png; false on a write error.
bool SalvaImagem(const QImage& img, const QString& pasta, const QString& nome);

} // namespace arte
