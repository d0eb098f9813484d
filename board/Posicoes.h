// The area of each square on the board picture, and where the pawns that
// share a square stand on it. Pure arithmetic with no Qt, like Geometria.h.
#pragma once

#include "Geometria.h"
#include "Tabelas.h"

struct TRetangulo {
    int X;
    int Y;
    int Largura;
    int Altura;
    constexpr bool operator==(const TRetangulo&) const = default;
};

// Where the board picture sits in the board panel: a pawn's coordinates
// (PosTab) are the panel's.
constexpr TPonto OrigemTabuleiro = {1, 26};
// A pawn's picture is this many pixels square.
constexpr int TamanhoPino = 16;

namespace detalhe {
// The first and last pixel of index k (0..10, as IndiceLado) along a side.
// A side square starts on the grid line before it; a corner ends before the
// inner line of the ring.
constexpr int InicioLado(int k) {
    return k == 0 ? 3 : 63 + 30 * (k - 1);
}
constexpr int FimLado(int k) {
    if (k == 0) return 61;
    if (k == 10) return 391;
    return 92 + 30 * (k - 1);
}
constexpr TRetangulo Area(int kx, int ky) {
    return {InicioLado(kx), InicioLado(ky), FimLado(kx) - InicioLado(kx) + 1,
            FimLado(ky) - InicioLado(ky) + 1};
}

// Where c of m pawns goes in the pixels [inicio, fim]: one in the middle,
// more spread from end to end.
constexpr int Distribui(int c, int m, int inicio, int fim) {
    const int folga = fim - inicio + 1 - TamanhoPino;
    if (m <= 1) return inicio + folga / 2;
    return inicio + c * folga / (m - 1);
}
} // namespace detalhe

// Square q (0..39) on the board picture, in picture coordinates: every
// point in it is q for VerificaPos. Empty for any other q.
constexpr TRetangulo AreaPosicao(int q) {
    using detalhe::Area;
    if (q < 0 || q >= NumPosicoes) return {0, 0, 0, 0};
    if (q <= 10) return Area(q, 0);
    if (q < 20) return Area(10, q - 10);
    if (q <= 30) return Area(30 - q, 10);
    return Area(0, 40 - q);
}

// The top-left corner, in the board panel as PosTab, of pawn i (0..n-1) of
// the n pawns standing on square q. A pawn alone stands at PosTab(q); more
// are spread over the square, one pixel in from its edges and clear of the
// owner bar, which runs along the inner edge of the top row and the left
// column and along the outer edge of the bottom row and the right column
// (the side of each square with the highest coordinate across the side). A
// side square takes them in one file while three fit, then in two; a corner
// in a grid up to three wide.
constexpr TPonto PosPino(int q, int i, int n) {
    if (n <= 1 || i < 0 || i >= n || q < 0 || q >= NumPosicoes) return PosTab(q);
    constexpr int FaixaDono = 6; // the owner bar and the line beside it, inside the square
    const TRetangulo a = AreaPosicao(q);
    const bool canto = q % 10 == 0;
    // A corner lays its pawns out as the rows do.
    const bool linha = canto || (q > 0 && q < 10) || (q > 20 && q < 30);
    // Along the side and across it, in picture pixels.
    int inicioAo = linha ? a.X : a.Y;
    int fimAo = inicioAo + (linha ? a.Largura : a.Altura) - 1;
    int inicioTr = linha ? a.Y : a.X;
    int fimTr = inicioTr + (linha ? a.Altura : a.Largura) - 1;
    ++inicioAo;
    --fimAo;
    ++inicioTr;
    fimTr -= canto ? 1 : FaixaDono;
    int colunas = n <= 3 ? 1 : 2;
    if (canto) colunas = n <= 4 ? 2 : 3;
    const int filas = (n + colunas - 1) / colunas;
    const int ao = detalhe::Distribui(i % colunas, colunas, inicioAo, fimAo);
    const int tr = detalhe::Distribui(i / colunas, filas, inicioTr, fimTr);
    const int x = linha ? ao : tr;
    const int y = linha ? tr : ao;
    return {x + OrigemTabuleiro.X, y + OrigemTabuleiro.Y};
}
