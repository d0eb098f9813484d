// A new game, the turn rotation and the end of the game.
#include "JogoTeste.h"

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

TEST_F(Turno, AbandonarPerguntaECancelarODialogoDeixaAMesaVazia) {
    Comeca({"Ana", "Beto"});
    janela.Respostas = {TResposta::Nao};
    jogo.MenuNovoClick();
    EXPECT_TRUE(e.JogoAtivo);
    EXPECT_EQ(janela.UltimaMensagem(), "Deseja abandonar o jogo atual?");
    jogo.MenuNovoClick(); // yes, and the dialog is cancelled
    EXPECT_FALSE(e.JogoAtivo);
    EXPECT_FALSE(jogo.Habilitado(MenuJogarDados));
    EXPECT_EQ(e.NumJogadores, 0);
}

TEST_F(Turno, MudaAtualPulaFalidosENuncaGiraParaSempre) {
    Comeca({"A", "B", "C", "D"});
    J(3).Falido = true;
    e.Atual = 2;
    jogo.MudaAtual();
    EXPECT_EQ(e.Atual, 4);
    jogo.MudaAtual();
    EXPECT_EQ(e.Atual, 1);
    for (int i = 1; i <= 4; ++i)
        J(i).Falido = true;
    jogo.MudaAtual(); // must return
    EXPECT_EQ(e.Atual, 1);
}
