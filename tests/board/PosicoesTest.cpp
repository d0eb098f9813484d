// The squares' areas on the board picture and the pawns spread over a square.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <vector>

#include "Estado.h"
#include "Marcas.h"
#include "Posicoes.h"

namespace {

// Squares run clockwise from the top left corner, with corners at 0, 10, 20 and 30. Corners are
// 59x59 and side squares 30 wide along the edge, so width and height swap on the left and right
// columns. Numbers just outside the board, -1 and 40, give an empty rectangle.
TEST(AreaPosicao, CantosELados) {
    const struct {
        int Casa;
        TRetangulo Area;
    } casos[] = {
        {0, {3, 3, 59, 59}},     {10, {333, 3, 59, 59}},   {20, {333, 333, 59, 59}},
        {30, {3, 333, 59, 59}},  {1, {63, 3, 30, 59}},     {9, {303, 3, 30, 59}},
        {11, {333, 63, 59, 30}}, {19, {333, 303, 59, 30}}, {21, {303, 333, 30, 59}},
        {29, {63, 333, 30, 59}}, {31, {3, 303, 59, 30}},   {39, {3, 63, 59, 30}},
        {-1, {0, 0, 0, 0}},      {40, {0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        const TRetangulo a = AreaPosicao(c.Casa);
        EXPECT_EQ(a, c.Area) << "casa " << c.Casa << ": " << a.X << "," << a.Y << " " << a.Largura
                             << "x" << a.Altura;
    }
}

// Checks AreaPosicao against VerificaPos, its inverse. As each point maps back to one square, this
// also proves that no two areas overlap.
TEST(AreaPosicao, CadaPontoEDaPropriaCasa) {
    for (int casa = 0; casa < NumPosicoes; ++casa) {
        const TRetangulo a = AreaPosicao(casa);
        // The far edges are exclusive: an area at 3 with width 59 ends at pixel 61. ASSERT leaves
        // at the first wrong point instead of reporting thousands.
        for (int y = a.Y; y < a.Y + a.Altura; ++y)
            for (int x = a.X; x < a.X + a.Largura; ++x)
                ASSERT_EQ(VerificaPos(x, y), casa) << "(" << x << ", " << y << ")";
    }
}

// Pins exact points for chosen groups. Indices start at 0, so index 2 of 2 is out of range and
// falls back to the PosTab anchor. With two files the order runs across before down: of four pawns
// on square 1, index 1 is at (77, 30) and index 3 is 36 lower, at (77, 66).
TEST(PosPino, Tabela) {
    const struct {
        const char* Rotulo;
        int Casa, Indice, Total;
        TPonto Ponto;
    } casos[] = {
        {"alone, where it always stood", 1, 0, 1, PosTab(1)},
        {"alone on a corner", 20, 0, 1, PosTab(20)},
        {"out of range: the anchor", 1, 2, 2, PosTab(1)},
        {"two on a top square, one file: outer", 1, 0, 2, {71, 30}},
        {"two on a top square, one file: inner", 1, 1, 2, {71, 66}},
        {"four on a top square, two files", 1, 1, 4, {77, 30}},
        {"four on a top square, two files: last", 1, 3, 4, {77, 66}},
        {"three on a corner: second across", 0, 1, 3, {46, 30}},
        {"three on a corner: third below", 0, 2, 3, {5, 71}},
        {"two on the right column, across it", 15, 1, 2, {371, 216}},
        {"three on the left column: the middle", 35, 1, 3, {23, 216}},
        {"eight on a bottom square: first", 25, 0, 8, {185, 360}},
        {"eight on a bottom square: last", 25, 7, 8, {197, 396}},
    };
    for (const auto& c : casos) {
        const TPonto p = PosPino(c.Casa, c.Indice, c.Total);
        EXPECT_EQ(p, c.Ponto) << c.Rotulo << ": (" << p.X << ", " << p.Y << ")";
    }
}

// A pawn's box on the board picture.
QRect CaixaPino(TPonto p) {
    // PosPino answers in coordinates that include the board's origin, while AreaPosicao and the
    // picture start at 0. Taking OrigemTabuleiro away lets the two be compared.
    return {p.X - OrigemTabuleiro.X, p.Y - OrigemTabuleiro.Y, TamanhoPino, TamanhoPino};
}

// Tries each square with each group size and checks three things for each pawn: it stays inside
// the square, it covers nothing that DesenhaDono painted, and it leaves the earlier pawns visible.
TEST(PosPino, DentroDaCasaLongeDaBarraDoDonoESemSeEsconder) {
    const QRgb fundo = qRgb(255, 255, 220);
    // Solid black pieces differ from fundo in every pixel, so whatever DesenhaDono copies from
    // them can be found by comparing with the background.
    const auto solida = [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(qRgb(0, 0, 0));
        return img;
    };
    const TPecasTabuleiro pecas{solida(12, 14), solida(20, 14), solida(14, 20),
                                solida(29, 7),  solida(7, 29),  solida(24, 24)};
    for (int casa = 0; casa < NumPosicoes; ++casa) {
        // A fresh picture for each square holds that square's owner mark and nothing else.
        QImage dono(397, 397, QImage::Format_RGB32);
        dono.fill(fundo);
        DesenhaDono(dono, pecas, casa, 0x0000FF);
        const TRetangulo a = AreaPosicao(casa);
        const QRect area(a.X, a.Y, a.Largura, a.Altura);
        const bool canto = casa % 10 == 0;
        // Starts at 2 because a lone pawn stands on its PosTab anchor, which the table test
        // covers.
        for (int n = 2; n <= MaxJogadores; ++n) {
            std::vector<QRect> caixas;
            for (int i = 0; i < n; ++i) {
                const QRect c = CaixaPino(PosPino(casa, i, n));
                SCOPED_TRACE(::testing::Message()
                             << "casa " << casa << ", pino " << i << " de " << n);
                // Shrinking the area by one pixel on each side keeps the pawn off the square's
                // outermost pixels.
                EXPECT_TRUE(area.adjusted(1, 1, -1, -1).contains(c));
                // QRect's bottom() and right() are the last pixels inside the box, hence <= here,
                // unlike the loops over TRetangulo.
                for (int y = c.top(); y <= c.bottom(); ++y)
                    for (int x = c.left(); x <= c.right(); ++x)
                        ASSERT_EQ(dono.pixel(x, y), fundo)
                            << "sobre a barra do dono em (" << x << ", " << y << ")";
                // Only pawns already placed are in caixas, so each pair is compared once and no
                // pawn with itself. Boxes that don't meet intersect in an empty rectangle, whose
                // area of 0 passes the limit of a quarter of a pawn.
                for (const QRect& outra : caixas) {
                    // Three in a file, or nine in a corner, never touch; more
                    // overlap, but each shows most of itself.
                    if (n <= 3 || canto)
                        EXPECT_FALSE(outra.intersects(c));
                    else
                        EXPECT_LE(outra.intersected(c).width() * outra.intersected(c).height(),
                                  TamanhoPino * TamanhoPino / 4);
                }
                caixas.push_back(c);
            }
        }
    }
}

} // namespace
