// Board geometry: which square a point is on, and where each square and pawn sits.
#include <gtest/gtest.h>

#include "Geometria.h"

namespace {

struct TCasoPonto {
    int X, Y, Casa;
};

TEST(VerificaPos, PontosDeBorda) {
    const TCasoPonto casos[] = {
        // corners, on the inner frame pixel
        {3, 3, 0},
        {391, 3, 10},
        {391, 391, 20},
        {3, 391, 30},
        // just outside the board or in its centre
        {392, 200, 40},
        {200, 392, 40},
        {2, 200, 40},
        {200, 2, 40},
        {200, 200, 40},
        {62, 62, 40},
        {332, 332, 40},
        // the one-pixel inner lines of the left and top sides
        {62, 100, 40},
        {61, 100, 38},
        {62, 40, 0},
        {100, 62, 40},
        {100, 61, 2},
        {40, 62, 0},
        // a grid line belongs to the square after it
        {63, 40, 1},
        {332, 40, 9},
        {333, 40, 10},
        {332, 350, 21},
        {333, 350, 20},
        {62, 350, 30},
        {63, 350, 29},
        {40, 332, 31},
        {40, 333, 30},
        {40, 63, 39},
        {350, 62, 10},
        {350, 63, 11},
        {350, 333, 20},
    };
    for (const auto& c : casos)
        EXPECT_EQ(VerificaPos(c.X, c.Y), c.Casa) << "(" << c.X << ", " << c.Y << ")";
}

TEST(PosTab, Ancoras) {
    const struct {
        int Casa;
        TPonto Ponto;
    } casos[] = {
        {0, {27, 52}},    {10, {357, 52}}, {20, {357, 382}}, {30, {27, 382}},
        {1, {72, 52}},    {11, {357, 95}}, {21, {312, 382}}, {39, {27, 95}},
        {19, {357, 335}}, {31, {27, 335}}, {29, {72, 382}},  {9, {312, 52}},
    };
    for (const auto& c : casos) {
        const TPonto p = PosTab(c.Casa);
        EXPECT_EQ(p, c.Ponto) << "casa " << c.Casa << ": (" << p.X << ", " << p.Y << ")";
    }
}

TEST(PosTab, CentroDoPinoFicaNaPropriaCasa) {
    // The pawn's top-left corner is in panel coordinates; the picture is at (1, 26).
    for (int casa = 0; casa < 40; ++casa) {
        const TPonto p = PosTab(casa);
        EXPECT_EQ(VerificaPos(p.X - 1 + 7, p.Y - 26 + 7), casa) << "casa " << casa;
    }
}

} // namespace
