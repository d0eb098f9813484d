// Command states that a player sees change at the wrong moment.
#include "JogoTeste.h"

using enum TControle;

// Mortgaging greys "Vender" out but leaves it where it was: shown for a bare
// square, hidden for one that had buildings.
TEST_F(JogoTeste, HipotecarDesligaVenderSemEsconderNemMostrar) {
    struct Caso {
        int q, casas;
        bool vendaVisivel;
    } casos[] = {
        {5, 0, true},  // company
        {1, 0, true},  // bare street
        {6, 2, false}, // street with two houses
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.q);
        Comeca({"Ana", "Beto"});
        e.OpcaoMonopolio = false;
        e.Terrenos[c.q] = {static_cast<std::uint8_t>(c.casas), 1, false};
        jogo.SelecionaTerreno(c.q);
        ASSERT_EQ(jogo.Visivel(MenuVender), c.vendaVisivel);
        jogo.MenuHipotecarClick();
        ASSERT_TRUE(e.Terrenos[c.q].Hipotecado);
        EXPECT_FALSE(jogo.Habilitado(MenuVender));
        EXPECT_FALSE(jogo.Habilitado(BotVender));
        EXPECT_EQ(jogo.Visivel(MenuVender), c.vendaVisivel);
        EXPECT_TRUE(jogo.Habilitado(MenuDesipotecar));
    }
}

// "Vender Cartão" is decided at the turn change: a card drawn during the turn
// can be sold from the holder's next turn, not after a second roll.
TEST_F(JogoTeste, VenderCartaoSoNaTrocaDeVez) {
    struct Caso {
        const char* nome;
        bool cartaoNoInicio;
        bool vendeDepoisDaDupla;
    } casos[] = {
        {"held when the turn began", true, true},
        {"drawn during the turn", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Comeca({"Ana", "Beto"});
        if (c.cartaoNoInicio) {
            J(1).Cartao = true;
            jogo.MudaAtual();
            jogo.MudaAtual(); // Ana's turn again
            ASSERT_TRUE(jogo.Habilitado(MenuVenderCartao));
        } else {
            Rola(1, 1); // square 2, another roll to come
            ProximaCarta(27);
            Anda();
            ASSERT_TRUE(J(1).Cartao);
            ASSERT_EQ(e.Atual, 1);
            EXPECT_FALSE(jogo.Habilitado(MenuVenderCartao));
        }
        Jogada(2, 2); // a street, refused; still Ana's turn
        ASSERT_EQ(e.Atual, 1);
        EXPECT_EQ(jogo.Habilitado(MenuVenderCartao), c.vendeDepoisDaDupla);
        jogo.MudaAtual();
        jogo.MudaAtual();
        EXPECT_TRUE(jogo.Habilitado(MenuVenderCartao));
    }
}
