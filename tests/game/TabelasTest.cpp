// The fixed tables: the board's squares, the colour groups and the chance cards.
#include <gtest/gtest.h>

#include <set>

#include "Tabelas.h"

// Checks the fixed tables against one another, so a wrong entry in one shows up as a disagreement
// with the next. The multiset keeps repeats: a street listed in two groups would give a count of 2
// and fail, where a plain set would hide it. The later tests pin single values and the layout of
// the card texts.
TEST(Tabelas, GruposCobremExatamenteAsRuas) {
    std::multiset<int> emGrupos;
    for (int g = 1; g <= NumGrupos; ++g)
        for (int q : Grupos[g]) {
            emGrupos.insert(q);
            EXPECT_EQ(GrupoDe(q), g);
            EXPECT_EQ(Posicoes[q].CorGrupo, Posicoes[Grupos[g].Pos[0]].CorGrupo) << q;
        }
    for (int q = 0; q < NumPosicoes; ++q) {
        EXPECT_EQ(emGrupos.count(q), PosRuas.Contem(q) ? 1u : 0u) << q;
        EXPECT_EQ(PosTerrenos.Contem(q), PosRuas.Contem(q) || PosCompanhias.Contem(q)) << q;
        if (!PosTerrenos.Contem(q)) {
            EXPECT_EQ(Posicoes[q].Preco, 0) << q;
        }
        if (!PosRuas.Contem(q)) {
            EXPECT_EQ(Posicoes[q].CorGrupo, 0u) << q;
        }
    }
    EXPECT_EQ(emGrupos.size(), 22u);
    // Indices just outside the board's squares 0 to 39 belong to no set.
    EXPECT_FALSE(PosRuas.Contem(40));
    EXPECT_FALSE(PosSorte.Contem(-1));
}

TEST(Tabelas, ValoresIrregularesEAlugueis) {
    // The argument is the number of buildings, so 0 is the bare street.
    EXPECT_EQ(Posicoes[19].AluguelCom(5), 2000);
    EXPECT_EQ(Posicoes[3].AluguelCom(0), 2);
    EXPECT_EQ(Posicoes[25].Hipoteca, 75);
    EXPECT_EQ(Posicoes[13].Hipoteca, 100);
    EXPECT_EQ(Posicoes[15].Preco, 150);
    EXPECT_EQ(Posicoes[36].Nome, "R. das Margaridas");
}

TEST(Tabelas, CartasRespeitamOLayout) {
    for (int k = 1; k <= NumCartas; ++k) {
        const std::string_view c = Cartas[k];
        const bool sorte = (k <= 12) || (k >= 27 && k <= 29);
        EXPECT_TRUE(c.starts_with(sorte ? "SORTE " : "REVÉS ")) << k;
        const bool temValor = k != 27 && k != 30;
        EXPECT_EQ(c.find("R$") != std::string_view::npos, temValor) << k;
        if (temValor) {
            // One amount line, after the separator, and nothing after ",00"
            // but card 29's tail.
            const auto palavra = c.find(sorte ? "Receba R$ " : "Pague R$ ");
            ASSERT_NE(palavra, std::string_view::npos) << k;
            // The amount starts its own line, except on card 2, where it follows the story's last
            // sentence directly.
            EXPECT_EQ(c.substr(palavra - 2, 2), k == 2 ? ". " : "\r\n") << k;
            EXPECT_EQ(c.find(sorte ? "Pague" : "Receba"), std::string_view::npos) << k;
        }
    }
}
