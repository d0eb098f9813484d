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
