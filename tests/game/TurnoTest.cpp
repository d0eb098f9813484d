// A new game, the turn rotation and the end of the game.
#include "JogoTeste.h"

#include <string>
#include <vector>

using enum TControle;

class Turno : public TJogoTeste {};

TEST_F(Turno, NovoJogoPoeOsJogadoresNaPartida) {
    Comeca({"Ana", "Beto"});
    EXPECT_TRUE(e.JogoAtivo);
    EXPECT_EQ(e.Atual, 1);
    EXPECT_EQ(janela.Paineis[0], "Ana");
    EXPECT_EQ(janela.Paineis[1], "R$ 2.500,00");
    EXPECT_EQ(janela.Paineis[2], "Ponto de Partida");
    EXPECT_EQ(janela.Visores[2], 2500);
    EXPECT_TRUE(janela.PinoVisivel[2]);
    EXPECT_TRUE(janela.Negrito[1]);
    EXPECT_FALSE(janela.Negrito[2]);
    for (TControle c : {MenuJogarDados, BotJogar, MenuSalvar, MenuInfo, MenuNovo})
        EXPECT_TRUE(jogo.Habilitado(c));
    EXPECT_FALSE(jogo.Visivel(MenuPrisao));
    EXPECT_FALSE(jogo.Visivel(MenuTerreno));
}

TEST_F(Turno, NovoJogoDepoisDeUmJogoTerminadoComecaLimpo) {
    Comeca({"A", "B", "C", "D", "E", "F"});
    J(5).Cartao = true;
    J(3).Preso = true;
    e.Terrenos[1] = {2, 3, false};
    e.Terrenos[5] = {0, 4, true};
    janela.Ve(e);
    janela.Chamadas.clear();
    Comeca({"X", "Y"});
    for (int c = 3; c <= 6; ++c)
        EXPECT_FALSE(janela.PinoVisivel[c]) << c;
    EXPECT_EQ(janela.Chamadas,
              (std::vector<std::string>{"ApagaMarcasCasas 1", "ApagaMarcaDono 1",
                                        "ApagaMarcaDono 5", "ApagaMarcaHipoteca 5"}));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(J(i).Cartao || J(i).Preso || J(i).Falido) << i;
        EXPECT_EQ(J(i).Posicao, 0);
    }
    EXPECT_EQ(J(2).Dinheiro, 2500);
    EXPECT_EQ(J(5).Nome, "");
    EXPECT_EQ(e.TerrenoSel, 40);
}

// Cancelling the new-game dialog returns to the game in progress, exactly
// as it was: nothing on the table changes until the dialog is accepted.
TEST_F(Turno, CancelarONovoJogoVoltaAoJogoEmAndamento) {
    Comeca({"Ana", "Beto"});
    e.Terrenos[1] = {0, 1, false};
    Rola(1, 1);
    ProximaCarta(2);
    Anda(); // a double: the banner is up and Ana plays again
    jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
    ASSERT_TRUE(janela.Duplas);
    ASSERT_TRUE(jogo.Habilitado(MenuHipotecar));
    const TEstadoJogo antes = e;
    const auto paineis = janela.Paineis;
    const auto visores = janela.Visores;
    const auto pinos = janela.PinoVisivel;
    const auto posicoes = janela.PosPino;
    const auto negrito = janela.Negrito;
    std::vector<bool> comandos;
    for (int c = 0; c < NumControles; ++c) {
        comandos.push_back(jogo.Habilitado(static_cast<TControle>(c)));
        comandos.push_back(jogo.Visivel(static_cast<TControle>(c)));
    }
    janela.Ve(e);
    janela.Chamadas.clear();

    janela.Respostas = {TResposta::Nao};
    jogo.Executa({.Tipo = TTipoAcao::Novo});
    EXPECT_EQ(janela.UltimaMensagem(), "Deseja abandonar o jogo atual?");
    // Enter also rolls the dice: it must not answer yes to leaving the game.
    EXPECT_EQ(janela.Mensagens.back().Padrao, TResposta::Nao);
    EXPECT_EQ(e, antes);

    jogo.Executa({.Tipo = TTipoAcao::Novo}); // yes, and the dialog is cancelled
    EXPECT_EQ(janela.UltimaMensagem(), "Deseja abandonar o jogo atual?");
    EXPECT_EQ(e, antes);
    EXPECT_TRUE(janela.Chamadas.empty());
    EXPECT_EQ(janela.Paineis, paineis);
    EXPECT_EQ(janela.Visores, visores);
    EXPECT_EQ(janela.PinoVisivel, pinos);
    EXPECT_EQ(janela.PosPino, posicoes);
    EXPECT_EQ(janela.Negrito, negrito);
    EXPECT_TRUE(janela.Duplas);
    for (int c = 0; c < NumControles; ++c) {
        EXPECT_EQ(jogo.Habilitado(static_cast<TControle>(c)), comandos[2 * c]) << c;
        EXPECT_EQ(jogo.Visivel(static_cast<TControle>(c)), comandos[2 * c + 1]) << c;
    }
    Jogada(1, 2); // the game goes on
    EXPECT_EQ(J(1).Posicao, 5);

    // Accepted, the new game starts on a clean table, without the banner.
    Rola(2, 2);
    Anda();
    ASSERT_TRUE(janela.Duplas);
    Comeca({"Caio", "Duda"});
    EXPECT_FALSE(janela.Duplas);
    EXPECT_EQ(e.Terrenos[1].Dono, 0);
    EXPECT_EQ(e.NumJogadores, 2);
}

// When a game ends, nothing is left to trade: the square menu is hidden as
// at start, and "Vender Cartão" and the jail commands are off.
TEST_F(Turno, FimDeJogoDesligaOsComandosDeTerrenoEOCartao) {
    struct Caso {
        const char* nome;
        std::vector<std::string> nomes;
        int cartao; // who holds the jail card
    } casos[] = {
        {"a lone player gives up", {"Ana"}, 1},
        {"the winner holds the card", {"Ana", "Beto"}, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Comeca(c.nomes);
        J(c.cartao).Cartao = true;
        e.Terrenos[1] = {0, 1, false};
        e.Atual = static_cast<int>(c.nomes.size());
        jogo.MudaAtual(); // Ana's turn, with the card if she holds it
        jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
        ASSERT_TRUE(jogo.Habilitado(MenuHipotecar));
        jogo.Roda(jogo.MudaPontos(1, -3000));
        jogo.Executa({.Tipo = TTipoAcao::Dados}); // Ana gives up
        ASSERT_FALSE(e.JogoAtivo);
        EXPECT_TRUE(SemComandosDeTerreno(jogo));
        EXPECT_FALSE(jogo.Visivel(MenuComprar));
        for (TControle k : {MenuVenderCartao, MenuCartao, BotCartao, BotPris})
            EXPECT_FALSE(jogo.Habilitado(k)) << static_cast<int>(k);
        EXPECT_FALSE(jogo.Visivel(MenuPrisao));
    }
}

TEST_F(Turno, MudaAtualPulaFalidosENuncaGiraParaSempre) {
    Comeca({"A", "B", "C", "D"});
    J(3).Falido = true;
    e.Atual = 2;
    janela.Vezes.clear();
    jogo.MudaAtual();
    EXPECT_EQ(e.Atual, 4);
    jogo.MudaAtual();
    EXPECT_EQ(e.Atual, 1);
    // The window is told of each player shown on turn, not left to guess
    // it from the panels.
    EXPECT_EQ(janela.Vezes, (std::vector<int>{4, 1}));
    for (int i = 1; i <= 4; ++i)
        J(i).Falido = true;
    jogo.MudaAtual(); // must return
    EXPECT_EQ(e.Atual, 1);
    EXPECT_EQ(janela.Vezes.size(), 2u);
}
