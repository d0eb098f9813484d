// The dice faces: which pips each value shows, and where they sit.
#include <gtest/gtest.h>

#include <string>

#include "Dados.h"

namespace {

std::string Visiveis(TPips pips) {
    std::string s;
    for (int pip = 1; pip <= NumPips; ++pip)
        if (PipVisivel(pips, pip)) s += char('0' + pip);
    return s;
}

TEST(PipsVisiveis, CadaValor) {
    // 1 top left, 2 top right, 3 middle left, 4 centre, 5 middle right,
    // 6 bottom left, 7 bottom right
    const struct {
        int Valor;
        const char* Pips;
    } casos[] = {
        {1, "4"}, {2, "17"}, {3, "147"}, {4, "1267"}, {5, "12467"}, {6, "123567"}, {0, ""}, {7, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Visiveis(PipsVisiveis(c.Valor)), c.Pips) << c.Valor;
}

TEST(PipsVisiveis, PipsFicamSobreOProprioDado) {
    for (int dado = 0; dado < 2; ++dado)
        for (const TPonto& pip : PosPips[dado]) {
            EXPECT_GE(pip.X, PosDados[dado].X);
            EXPECT_GE(pip.Y, PosDados[dado].Y);
            EXPECT_LE(pip.X + TamanhoPip, PosDados[dado].X + LarguraDado);
            EXPECT_LE(pip.Y + TamanhoPip, PosDados[dado].Y + AlturaDado);
        }
}

} // namespace
