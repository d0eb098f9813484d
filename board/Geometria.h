// Where the squares are on the 397 x 397 board picture. Pure arithmetic with
// no Qt, so the rules can place pawns and find squares without a window.
#pragma once

#include "Tabelas.h"

struct TPonto {
    int X;
    int Y;
    constexpr bool operator==(const TPonto&) const = default;
};

// The anchor of square sq (0..39): a pawn's top-left corner in the board
// panel, and the origin of the square's marks on the board picture.
constexpr TPonto PosTab(int sq) {
    switch (sq) {
    case 0:
        return {27, 52};
    case 10:
        return {357, 52};
    case 20:
        return {357, 382};
    case 30:
        return {27, 382};
    default:
        break;
    }
    if (sq >= 1 && sq <= 9) return {30 * sq + 42, 52};
    if (sq >= 11 && sq <= 19) return {357, 30 * (sq - 10) + 65};
    if (sq >= 21 && sq <= 29) return {30 * (30 - sq) + 42, 382};
    if (sq >= 31 && sq <= 39) return {27, 30 * (40 - sq) + 65};
    return {27, 52};
}

namespace detalhe {
// Index along a side: 0 the first corner, 1..9 the side squares, 10 the last
// corner. Grid line pixels belong to the square after them.
constexpr int IndiceLado(int c) {
    if (c <= 62) return 0;
    if (c >= 333) return 10;
    return (c - 63) / 30 + 1;
}
} // namespace detalhe

// The square under the board-picture point (X, Y), or 40 for none. Runs on
// every mouse move, so it is plain comparisons.
constexpr int VerificaPos(int X, int Y) {
    using detalhe::IndiceLado;
    if (X >= 3 && X <= 391 && Y >= 3 && Y <= 61) return IndiceLado(X);
    if (X >= 3 && X <= 391 && Y >= 333 && Y <= 391) {
        const int k = IndiceLado(X);
        return k <= 9 ? 30 - k : 20;
    }
    if (X >= 3 && X <= 61 && Y >= 3 && Y <= 391) {
        if (Y <= 62) return 0;
        if (Y >= 333) return 30;
        return 40 - IndiceLado(Y);
    }
    if (X >= 333 && X <= 391 && Y >= 3 && Y <= 391) return 10 + IndiceLado(Y);
    return PosNenhuma;
}
