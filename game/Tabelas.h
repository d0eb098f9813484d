// The fixed data of the board: squares, colour groups, pawn colours, building
// offsets and the chance deck. Nothing here is ever written while the game runs.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A colour as the game stores it: $BBGGRR, blue in the high byte.
using TColor = std::uint32_t;

constexpr TColor CorTabuleiro = 0xDCFFFF; // the board's background

struct TPosicao {
    std::string_view Nome; // UTF-8
    std::int32_t Preco;
    std::int32_t Hipoteca;
    std::int32_t Aluguel; // a company's: multiplier of the dice sum
    TColor CorGrupo;
    std::int32_t Aluguel1Casa;
    std::int32_t Aluguel2Casas;
    std::int32_t Aluguel3Casas;
    std::int32_t Aluguel4Casas;
    std::int32_t AluguelHotel;
    std::int32_t PrecoCasa;

    // Rent for a building count: 0 bare, 1..4 houses, 5 hotel.
    constexpr std::int32_t AluguelCom(int casas) const {
        switch (casas) {
        case 1:
            return Aluguel1Casa;
        case 2:
            return Aluguel2Casas;
        case 3:
            return Aluguel3Casas;
        case 4:
            return Aluguel4Casas;
        case 5:
            return AluguelHotel;
        default:
            return Aluguel;
        }
    }
};

constexpr int NumPosicoes = 40;
constexpr int PosNenhuma = 40; // "no square"

extern const std::array<TPosicao, NumPosicoes> Posicoes;

// A set of square numbers.
struct TConjuntoPos {
    std::uint64_t Bits;
    constexpr bool Contem(int pos) const {
        return pos >= 0 && pos < NumPosicoes && ((Bits >> pos) & 1u) != 0;
    }
};

namespace detalhe {
constexpr TConjuntoPos Conjunto(std::initializer_list<int> posicoes) {
    std::uint64_t b = 0;
    for (int p : posicoes)
        b |= std::uint64_t{1} << p;
    return {b};
}
} // namespace detalhe

constexpr TConjuntoPos PosCompanhias = detalhe::Conjunto({5, 7, 15, 25, 32, 35});

// A colour group: up to four streets.
struct TGrupo {
    int Tamanho;
    std::array<int, 4> Pos;
    constexpr const int* begin() const { return Pos.data(); }
    constexpr const int* end() const { return Pos.data() + Tamanho; }
};

constexpr int NumGrupos = 8;
// Index 1..8; slot 0 is empty.
constexpr std::array<TGrupo, NumGrupos + 1> Grupos = {{
    {0, {}},
    {3, {1, 3, 4}},
    {3, {6, 8, 9}},
    {3, {11, 13, 14}},
    {2, {17, 19}},
    {2, {21, 23}},
    {3, {26, 28, 29}},
    {4, {31, 33, 34, 36}},
    {2, {38, 39}},
}};

// The group of a street, 0 for any other square.
constexpr int GrupoDe(int pos) {
    for (int g = 1; g <= NumGrupos; ++g)
        for (int p : Grupos[g])
            if (p == pos) return g;
    return 0;
}

// The streets: every square of a colour group.
constexpr TConjuntoPos PosRuas = [] {
    std::uint64_t b = 0;
    for (const TGrupo& g : Grupos)
        for (int p : g)
            b |= std::uint64_t{1} << p;
    return TConjuntoPos{b};
}();
constexpr TConjuntoPos PosTerrenos = {PosRuas.Bits | PosCompanhias.Bits};
constexpr TConjuntoPos PosSorte = detalhe::Conjunto({2, 12, 16, 22, 27, 37});

constexpr int PosPartida = 0;
constexpr int PosPrisao = 10;
constexpr int PosLucros = 18;
constexpr int PosParadaLivre = 20;
constexpr int PosImposto = 24;
constexpr int PosVaPrisao = 30;

// Pawn colours by the player's Cor, index 1..8.
constexpr std::array<TColor, 9> CoresPino = {
    0, 0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF,
};

// Building offsets from a square's board position. Row 0: the horizontal
// rows (1-9, 21-29); row 1: the vertical columns (11-19, 31-39). Entries 1..5
// are X for 1..5 buildings, entries 6..10 the matching Y.
constexpr std::array<std::array<int, 11>, 2> DeslocCasa = {{
    {0, -7, 8, -7, 8, -3, -30, -30, -14, -14, -14},
    {0, -6, -6, 14, 14, 10, -30, -16, -30, -16, -27},
}};

// The chance deck, index 1..30 (UTF-8). Cards 1-12 and 27-29 are luck,
// the others setbacks; the amount line follows "\r\n" (". " in card 2).
constexpr int NumCartas = 30;
extern const std::array<std::string_view, NumCartas + 1> Cartas;
