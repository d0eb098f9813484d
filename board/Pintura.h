// Pixel work on 32-bit images (Format_RGB32 or ARGB32): the board marks and
// the money displays need exact rectangles and exact fills, not antialiasing.
#pragma once

#include <QImage>
#include <QRect>

// Fills r (clipped to the image) with cor.
void PreencheRetangulo(QImage& img, const QRect& r, QRgb cor);

// Copies every pixel of origem with its top-left corner at (x, y), clipped.
void CopiaImagem(QImage& destino, const QImage& origem, int x, int y);

// Recolours the 4-connected area of colour superficie around (x, y) with cor.
// Nothing happens when the seed is outside the image or of another colour.
void PreencheArea(QImage& img, int x, int y, QRgb superficie, QRgb cor);
