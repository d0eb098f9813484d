// The dice faces: seven pip pictures per die on a 3 x 3 grid, shown or
// hidden by value. Pips are numbered 1..7: 1 top left, 2 top right, 3 middle
// left, 4 centre, 5 middle right, 6 bottom left, 7 bottom right.
#pragma once

#include <array>
#include <cstdint>

#include "Geometria.h"

// Bit k-1 set when pip k is shown.
using TPips = std::uint8_t;

constexpr bool PipVisivel(TPips pips, int pip) {
    return pip >= 1 && pip <= 7 && (pips >> (pip - 1)) & 1;
}

// The pips shown for die value v (1..6); none for any other value.
constexpr TPips PipsVisiveis(int v) {
    if (v < 1 || v > 6) return 0;
    TPips pips = 0;
    if (v >= 2) pips |= 0b1000001;     // 1 and 7: the diagonal
    if (v >= 4) pips |= 0b0100010;     // 2 and 6: the other diagonal
    if (v == 6) pips |= 0b0010100;     // 3 and 5: the middle row
    if (v % 2 == 1) pips |= 0b0001000; // 4: the centre
    return pips;
}

constexpr int NumPips = 7;
constexpr int TamanhoPip = 10; // a pip picture is 10 x 10
constexpr int LarguraDado = 43;
constexpr int AlturaDado = 41;

// Top-left corners in the board panel, die 1 then die 2.
constexpr std::array<TPonto, 2> PosDados = {{{152, 216}, {208, 216}}};

// Top-left corner of each pip in the board panel: [die 0..1][pip 1..7 at 0..6].
constexpr std::array<std::array<TPonto, NumPips>, 2> PosPips = {{
    {{{157, 220}, {180, 220}, {157, 232}, {169, 232}, {180, 232}, {157, 243}, {180, 243}}},
    {{{213, 220}, {237, 220}, {213, 232}, {225, 232}, {237, 232}, {213, 243}, {237, 243}}},
}};
