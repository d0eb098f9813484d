// Whole games played headless to the end: every one must end, and the
// random ones may never break the invariants of the game state or create
// money in a trade.
#include "JogoTeste.h"

#include "Robo.h"

using enum TControle;

class PartidasInteiras : public TJogoTeste {};

// Plays whole games headless: buys what it can, builds wherever it may
// (no monopoly needed), gives up when in debt.
TEST_F(PartidasInteiras, TerminamComUmVencedor) {
    for (unsigned semente = 1; semente <= 20; ++semente) {
        sorte.Semente = semente;
        Comeca({"Ana", "Beto", "Caio"});
        e.OpcaoMonopolio = false;
        janela.RespostasCompra.assign(100000, true);
        int cliques = 0;
        while (e.JogoAtivo && cliques < 20000) {
            ++cliques;
            for (int q = 1; q < 40; ++q) {
                if (e.Terrenos[q].Dono != e.Atual) continue;
                jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = q});
                if (jogo.Habilitado(MenuConstruir))
                    jogo.Executa(
                        {.Tipo = TTipoAcao::Construir, .Posicao = jogo.Estado().TerrenoSel});
            }
            jogo.Executa({.Tipo = TTipoAcao::Dados});
            while (jogo.TimerDadosLigado())
                jogo.Executa({.Tipo = TTipoAcao::QuadroDados});
            Anda();
        }
        EXPECT_FALSE(e.JogoAtivo) << semente;
        int emJogo = 0;
        for (int i = 1; i <= 3; ++i)
            emJogo += !J(i).Falido;
        EXPECT_EQ(emJogo, 1) << semente;
    }
}

TEST(PartidasAleatorias, MantemAsInvariantes) {
    int vencedores = 0;
    for (std::uint32_t semente = 1; semente <= 300; ++semente) {
        const int jogadores = 1 + static_cast<int>(semente % 8);
        const TResultadoPartida r = JogaPartida(semente, jogadores);
        ASSERT_EQ(r.Falha, "") << "jogadores " << jogadores;
        vencedores += r.Vencedor != 0;
    }
    EXPECT_GT(vencedores, 100); // most games end with a winner, not the cap
}

// The turn cap stops a game after as many turns as the players took, a
// player alone included (their turns are their rolls, less the rolls again
// after a double).
TEST(PartidasAleatorias, ContamOsTurnosJogados) {
    const struct {
        const char* caso;
        int jogadores;
    } casos[] = {{"um jogador sozinho", 1}, {"dois jogadores", 2}, {"oito jogadores", 8}};
    constexpr int limite = 20;
    for (const auto& c : casos)
        for (std::uint32_t semente = 1; semente <= 5; ++semente) {
            const TResultadoPartida r = JogaPartida(semente, c.jogadores, limite);
            ASSERT_EQ(r.Falha, "") << c.caso;
            EXPECT_TRUE(r.Limite) << c.caso << ", semente " << semente;
            EXPECT_EQ(r.Turnos, limite) << c.caso << ", semente " << semente;
        }
}
