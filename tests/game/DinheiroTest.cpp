// Money changes, debt and bankruptcy, and the victory of the last player in
// the game.
#include "JogoTeste.h"

using enum TControle;

class Dinheiro : public TJogoTeste {};

TEST_F(Dinheiro, DividaCobertaEQuitada) {
    Comeca({"Ana", "Beto"});
    J(1).Dinheiro = 30;
    e.Terrenos[5] = {0, 2, false};
    J(1).Posicao = 2;
    Jogada(1, 2); // rent 150 on square 5
    EXPECT_TRUE(J(1).Falido);
    EXPECT_EQ(e.Devedor, 1);
    EXPECT_EQ(janela.Mensagens.back().Texto,
              "Ana não tem dinheiro para pagar!\r\nVenda ou hipoteque seu patrimônio.\r\n"
              "Clique nos dados quando acabar.");
    EXPECT_EQ(janela.Visores[1], -120);
    EXPECT_EQ(e.Atual, 1);   // the turn waits
    jogo.MudaPontos(1, 200); // e.g. a mortgage
    EXPECT_FALSE(J(1).Falido);
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(janela.UltimaMensagem(), "Sua dívida foi quitada!");
    EXPECT_EQ(e.Devedor, 0);
    EXPECT_EQ(e.Atual, 2);
    EXPECT_FALSE(jogo.TimerDadosLigado()); // no roll on that click
}

TEST_F(Dinheiro, ZeroEDividaESoOPrimeiroViraDevedor) {
    Comeca({"Ana", "Beto", "Caio"});
    J(2).Dinheiro = 30;
    J(3).Dinheiro = 20;
    Rola(1, 1);
    ProximaCarta(29);
    Anda();
    EXPECT_EQ(e.Devedor, 2);
    EXPECT_TRUE(J(2).Falido);
    EXPECT_FALSE(J(3).Falido);
    EXPECT_EQ(janela.Visores[3], -30);
}

TEST_F(Dinheiro, FalenciaDevolveOsTerrenosEPassaAVez) {
    Comeca({"A", "B", "C", "D"});
    e.Terrenos[1] = {2, 2, false};
    e.Terrenos[3] = {0, 2, true};
    e.Terrenos[6] = {0, 3, false};
    e.Atual = 2;
    J(2).Dinheiro = 10;
    jogo.MudaPontos(2, -50);
    janela.Chamadas.clear();
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(janela.UltimaMensagem(),
              "Você ainda não tem dinheiro para pagar sua dívida!\r\nDeseja abandonar o jogo?");
    EXPECT_EQ(janela.Chamadas,
              (std::vector<std::string>{"ApagaMarcasCasas 1", "ApagaMarcaDono 1",
                                        "ApagaMarcaDono 3", "ApagaMarcaHipoteca 3"}));
    EXPECT_EQ(e.Terrenos[1].Dono, 0);
    EXPECT_EQ(e.Terrenos[1].Casas, 0);
    EXPECT_FALSE(e.Terrenos[3].Hipotecado);
    EXPECT_EQ(e.Terrenos[6].Dono, 3);
    EXPECT_EQ(e.TerrenoSel, 3);
    EXPECT_TRUE(janela.Faliu[2]);
    EXPECT_FALSE(janela.PinoVisivel[2]);
    EXPECT_EQ(e.Devedor, 0);
    EXPECT_EQ(e.Atual, 3);
    EXPECT_TRUE(e.JogoAtivo);
}

TEST_F(Dinheiro, DizerNaoMantemADivida) {
    Comeca({"Ana", "Beto"});
    jogo.MudaPontos(1, -3000);
    janela.Respostas = {TResposta::Nao};
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(e.Devedor, 1);
    EXPECT_TRUE(e.JogoAtivo);
}

TEST_F(Dinheiro, VitoriaComTresJogadores) {
    Comeca({"Ana", "Beto", "Caio"});
    J(3).Falido = true; // gave up earlier
    e.Terrenos[1] = {0, 1, false};
    jogo.MudaPontos(1, -3000);
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(janela.UltimaMensagem(), "Beto ganhou o jogo!");
    EXPECT_FALSE(e.JogoAtivo);
    EXPECT_EQ(e.Atual, 2);
    EXPECT_EQ(e.Terrenos[1].Dono, 1); // the loser's squares stay
    EXPECT_TRUE(janela.Faliu[1]);
    for (TControle c : {MenuSalvar, MenuInfo, MenuJogarDados, BotSalvar, BotInfo, BotJogar})
        EXPECT_FALSE(jogo.Habilitado(c));
}

TEST_F(Dinheiro, JogoDeUmJogadorQueDesiste) {
    Comeca({"Ana"});
    jogo.MudaPontos(1, -2500);
    jogo.MenuJogarDadosClick();
    EXPECT_FALSE(e.JogoAtivo);
    EXPECT_TRUE(janela.Faliu[1]);
    EXPECT_EQ(e.Atual, 1);
    EXPECT_FALSE(jogo.Habilitado(MenuJogarDados));
}

// A debt covered and then spent again is owed again: the next click must not
// call it settled while the money is at zero.
TEST_F(Dinheiro, DividaCobertaEGastaDeNovoVoltaASerDivida) {
    Comeca({"Ana", "Beto"});
    e.Terrenos[1] = {0, 2, false};
    jogo.MudaPontos(1, -2600); // Ana owes
    jogo.MudaPontos(1, 200);   // covered: R$ 100
    EXPECT_FALSE(J(1).Falido);
    jogo.SelecionaTerreno(1);
    janela.RespostasComprar = {100}; // buys Beto's street with all she has
    jogo.MenuComprarClick();
    EXPECT_EQ(J(1).Dinheiro, 0);
    EXPECT_EQ(e.Terrenos[1].Dono, 1);
    EXPECT_TRUE(J(1).Falido);
    janela.Respostas = {TResposta::Nao};
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(janela.UltimaMensagem(),
              "Você ainda não tem dinheiro para pagar sua dívida!\r\nDeseja abandonar o jogo?");
    EXPECT_EQ(e.Devedor, 1);
}
