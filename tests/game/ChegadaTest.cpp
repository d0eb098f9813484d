// Landing: what happens on the square where the pawn stops, and the rent.
#include "JogoTeste.h"

// Plays single rolls through the fixture and checks money, turn and last message after the pawn
// stops. Each test puts the pawn a known distance before its target square, so the dice decide
// where it lands. No roll is a double, so the turn passes after each move, and a test with several
// rolls must move the next player's pawn.
class Chegada : public TJogoTeste {};

TEST_F(Chegada, PassarECairNoPontoDePartida) {
    // The option only matters on an exact landing: 35 + 5 reaches square 0 and earns 400, while 38
    // + 5 wraps round to 3 and earns 200 even with it on.
    struct Caso {
        int de, d1, d2;
        bool opcao400;
        int ganho;
        const char* mensagem;
    } casos[] = {
        {38, 2, 3, true, 200, nullptr}, // passes, lands on 3 (offer)
        {35, 2, 3, true, 400, "Ponto de Partida!\r\nReceba R$ 400,00"},
        {35, 2, 3, false, 200, "Ponto de Partida!"},
    };
    for (const auto& c : casos) {
        Comeca({"Ana", "Beto"});
        e.OpcaoInicio400 = c.opcao400;
        J(1).Posicao = static_cast<std::uint8_t>(c.de);
        // Drops messages left from setup or the previous case, so the check below reads one from
        // this roll.
        janela.Mensagens.clear();
        Jogada(c.d1, c.d2);
        EXPECT_EQ(J(1).Dinheiro, 2500 + c.ganho) << c.de;
        if (c.mensagem) {
            EXPECT_EQ(janela.UltimaMensagem(), c.mensagem);
        }
        EXPECT_EQ(e.Atual, 2);
    }
}

TEST_F(Chegada, ParadaLivreEImposto) {
    Comeca({"Ana", "Beto"});
    // With a zero refill, the pot reads 0 once the 350 is paid out.
    e.DinReposicao = 0;
    e.DinAcumulado = 350;
    J(1).Posicao = 15;
    Jogada(2, 3);
    EXPECT_EQ(janela.UltimaMensagem(), "Parada Livre!\r\nReceba R$ 350,00");
    EXPECT_EQ(J(1).Dinheiro, 2850);
    EXPECT_EQ(e.DinAcumulado, 0); // refilled to the dialog's value
    J(2).Posicao = 19;
    Jogada(2, 3);
    EXPECT_EQ(janela.UltimaMensagem(), "Imposto de Renda!\r\nPague R$ 200,00");
    EXPECT_EQ(J(2).Dinheiro, 2300);
    EXPECT_EQ(e.DinAcumulado, 0); // tax does not feed the pot
    // Ana's turn again: with the option off, landing on 20 leaves the 500 in the pot.
    e.OpcaoParadaLivre = false;
    e.DinAcumulado = 500;
    J(1).Posicao = 15;
    Jogada(2, 3);
    EXPECT_EQ(janela.UltimaMensagem(), "Parada Livre!");
    EXPECT_EQ(e.DinAcumulado, 500);
}

TEST_F(Chegada, Aluguel) {
    // Five houses stand for a hotel. The company row pays 7 x 50 = 350, and the last row shows
    // that ownership is reported before the mortgage.
    struct Caso {
        int casa, casas, d1, d2;
        bool hipotecado;
        int dono;
        int paga;
        const char* mensagem;
    } casos[] = {
        {3, 0, 1, 2, false, 2, 2, "Av. das Paineiras pertence a Beto.\r\nPague R$ 2,00"},
        {3, 3, 1, 2, false, 2, 90, nullptr},
        {19, 5, 1, 2, false, 2, 2000, "Av. das Violetas pertence a Beto.\r\nPague R$ 2.000,00"},
        {7, 0, 3, 4, false, 2, 350, nullptr}, // company: dice x tariff
        {3, 0, 1, 2, true, 2, 0, "Terreno hipotecado."},
        {3, 0, 1, 2, true, 1, 0, "Este terreno é seu."},
    };
    for (const auto& c : casos) {
        Comeca({"Ana", "Beto"});
        e.Terrenos[c.casa] = {static_cast<std::uint8_t>(c.casas), static_cast<std::uint8_t>(c.dono),
                              c.hipotecado};
        // Starts at square 0 or later, so no start money mixes with the rent.
        J(1).Posicao = static_cast<std::uint8_t>(c.casa - c.d1 - c.d2);
        Jogada(c.d1, c.d2);
        EXPECT_EQ(J(1).Posicao, c.casa);
        EXPECT_EQ(J(1).Dinheiro, 2500 - c.paga) << c.casa;
        EXPECT_EQ(J(2).Dinheiro, 2500 + (c.dono == 2 ? c.paga : 0)) << c.casa;
        if (c.mensagem) {
            EXPECT_EQ(janela.UltimaMensagem(), c.mensagem);
        }
    }
}

TEST_F(Chegada, Visitante) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 5;
    Jogada(2, 3);
    EXPECT_EQ(janela.UltimaMensagem(), "Visitante...");
}
