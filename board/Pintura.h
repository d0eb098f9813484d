// Pixel work on 32-bit images (Format_RGB32 or ARGB32): the board marks and
// the money displays need exact rectangles and exact fills, not antialiasing.
#pragma once

#include <QImage>
#include <QRect>

// r in a picture drawn escala times larger: each edge scaled and rounded, so
// areas that touch at 1 still touch, and 1 gives r itself.
QRect AreaEscalada(const QRect& r, qreal escala);
// The pixel at the centre of pixel p of the picture drawn escala times larger.
QPoint PontoEscalado(QPoint p, qreal escala);

// Fills r (clipped to the image) with cor.
void PreencheRetangulo(QImage& img, const QRect& r, QRgb cor);

// Copies every pixel of origem with its top-left corner at (x, y), clipped.
void CopiaImagem(QImage& destino, const QImage& origem, int x, int y);

// Recolours the 4-connected area of colour superficie around (x, y) with cor.
// Nothing happens when the seed is outside the image or of another colour.
void PreencheArea(QImage& img, int x, int y, QRgb superficie, QRgb cor);
