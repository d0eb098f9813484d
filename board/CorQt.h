// The game keeps colours as $BBGGRR (red in the low byte); Qt wants RGB.
#pragma once

#include <QColor>

#include "Tabelas.h"

constexpr QRgb RgbQt(TColor cor) {
    return qRgb(int(cor & 0xFF), int((cor >> 8) & 0xFF), int((cor >> 16) & 0xFF));
}

inline QColor CorQt(TColor cor) {
    return QColor(RgbQt(cor));
}
