// A few hundred random games: every one must end, and no step may break the
// invariants of the game state or create money in a trade.
#include <gtest/gtest.h>

#include "Robo.h"

TEST(Robo, PartidasAleatoriasMantemAsInvariantes) {
    int vencedores = 0;
    for (std::uint32_t semente = 1; semente <= 300; ++semente) {
        const int jogadores = 1 + static_cast<int>(semente % 8);
        const TResultadoPartida r = JogaPartida(semente, jogadores);
        ASSERT_EQ(r.Falha, "") << "jogadores " << jogadores;
        vencedores += r.Vencedor != 0;
    }
    EXPECT_GT(vencedores, 100);  // most games end with a winner, not the cap
}
