// Whole turns, from the click on "Jogar Dados" to the turn decision.
#include "JogoTeste.h"

#include "Tabelas.h"

using enum TControle;

TEST_F(JogoTeste, NovoJogoPoeOsJogadoresNaPartida) {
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

TEST_F(JogoTeste, NovoJogoDepoisDeUmJogoTerminadoComecaLimpo) {
    Comeca({"A", "B", "C", "D", "E", "F"});
    J(5).Cartao = true;
    J(3).Preso = true;
    e.Terrenos[1] = {2, 3, false};
    e.Terrenos[5] = {0, 4, true};
    janela.Chamadas.clear();
    Comeca({"X", "Y"});
    // The first game had six players, so the pins of the four who are not in the new one must go.
    for (int c = 3; c <= 6; ++c) EXPECT_FALSE(janela.PinoVisivel[c]) << c;
    EXPECT_EQ(janela.Chamadas, (std::vector<std::string>{"ApagaMarcasCasas 1", "ApagaMarcaDono 1",
                                                         "ApagaMarcaDono 5", "ApagaMarcaHipoteca 5"}));
    // All eight places are checked, not just the two in use, since the flags left on players 3 and
    // 5 would otherwise go unnoticed.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(J(i).Cartao || J(i).Preso || J(i).Falido) << i;
        EXPECT_EQ(J(i).Posicao, 0);
    }
    EXPECT_EQ(J(2).Dinheiro, 2500);
    EXPECT_EQ(J(5).Nome, "");
    // 40 lies one past the last square, so no square of the board is selected.
    EXPECT_EQ(e.TerrenoSel, 40);
}

TEST_F(JogoTeste, AbandonarPerguntaECancelarODialogoDeixaAMesaVazia) {
    Comeca({"Ana", "Beto"});
    // The queue holds a single no, used up by the first click. The second finds it empty and gets
    // the default yes.
    janela.Respostas = {TResposta::Nao};
    jogo.MenuNovoClick();
    EXPECT_TRUE(e.JogoAtivo);
    EXPECT_EQ(janela.UltimaMensagem(), "Deseja abandonar o jogo atual?");
    jogo.MenuNovoClick();  // yes, and the dialog is cancelled
    EXPECT_FALSE(e.JogoAtivo);
    EXPECT_FALSE(jogo.Habilitado(MenuJogarDados));
    EXPECT_EQ(e.NumJogadores, 0);
}

TEST_F(JogoTeste, UmaJogadaSimplesPassaAVez) {
    Comeca({"Ana", "Beto"});
    // Rola stops once the dice have settled, with the pin still to move, so the lock can be
    // checked here. Anda then walks the pin.
    Rola(3, 4);
    EXPECT_FALSE(jogo.Habilitado(MenuJogarDados));  // locked while moving
    EXPECT_EQ(janela.SonsDados, 1);
    Anda();
    EXPECT_EQ(J(1).Posicao, 7);
    // One sound per square walked: 3 + 4 = 7.
    EXPECT_EQ(janela.SonsPino, 7);
    EXPECT_EQ(janela.OfertasVistas, std::vector<int>{7});
    EXPECT_EQ(e.Terrenos[7].Dono, 0);  // refused
    EXPECT_EQ(e.Atual, 2);
    EXPECT_EQ(janela.Paineis[0], "Beto");
    EXPECT_TRUE(jogo.Habilitado(MenuJogarDados));
}

TEST_F(JogoTeste, DuplasComEsemAOpcao) {
    struct Caso {
        bool opcao;
        bool rolaDeNovo;
    } casos[] = {{true, true}, {false, false}};
    for (auto c : casos) {
        Comeca({"Ana", "Beto"}, c.opcao);
        Jogada(4, 4);  // square 8, refused
        // The double is counted with the option off too; what the option decides is the banner and
        // the extra roll.
        EXPECT_EQ(J(1).ContDuplas, 1);
        EXPECT_EQ(janela.Duplas, c.opcao);
        EXPECT_EQ(J(1).Posicao, 8);
        EXPECT_EQ(e.Atual, c.rolaDeNovo ? 1 : 2);
    }
}

TEST_F(JogoTeste, TerceiraDuplaVaiPraPrisaoSemSalario) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 35;
    // Two doubles are already on the count, so the next one is the third.
    J(1).ContDuplas = 2;
    Rola(2, 2);
    EXPECT_EQ(janela.UltimaMensagem(), "Você tirou 3 duplas seguidas.\r\nVá pra prisao!");
    EXPECT_TRUE(J(1).Preso);
    // From 35 forward to the jail on 10, around the end of the board: 40 - 35 + 10 = 15. The
    // message and the arrest come as the dice settle, before the pin moves.
    EXPECT_EQ(e.PassosTotal, 15);
    // A single tick covers all 15 squares, and passing square 0 this way pays nothing.
    jogo.TimerPinoTimer();  // one jump
    EXPECT_FALSE(jogo.TimerPinoLigado());
    EXPECT_EQ(J(1).Posicao, 10);
    EXPECT_EQ(J(1).Dinheiro, 2500);
    EXPECT_EQ(J(1).ContDuplas, 0);
    EXPECT_EQ(e.Atual, 2);
}

TEST_F(JogoTeste, TerceiraDuplaSemAOpcaoJogaDeNovo) {
    Comeca({"Ana", "Beto"});
    e.Opcao3Duplas = false;
    J(1).Posicao = 35;
    J(1).ContDuplas = 2;
    // No card is queued, so the check of square 37 relies on the default draw not being one that
    // moves the pin, such as 28 or 30.
    Jogada(1, 1);  // 37: a chance square
    EXPECT_FALSE(J(1).Preso || janela.Duplas);
    EXPECT_EQ(J(1).Posicao, 37);
    EXPECT_EQ(e.Atual, 1);
}

TEST_F(JogoTeste, PassarECairNoPontoDePartida) {
    struct Caso {
        int de, d1, d2;
        bool opcao400;
        int ganho;
        const char* mensagem;
    } casos[] = {
        {38, 2, 3, true, 200, nullptr},  // passes, lands on 3 (offer)
        {35, 2, 3, true, 400, "Ponto de Partida!\r\nReceba R$ 400,00"},
        {35, 2, 3, false, 200, "Ponto de Partida!"},
    };
    for (const auto& c : casos) {
        Comeca({"Ana", "Beto"});
        e.OpcaoInicio400 = c.opcao400;
        J(1).Posicao = static_cast<std::uint8_t>(c.de);
        janela.Mensagens.clear();
        Jogada(c.d1, c.d2);
        // Passing the start pays 200: 38 + 5 = 43, which is square 3. Landing on it, 35 + 5 = 40
        // or square 0, pays 400 with the option on and 200 with it off.
        EXPECT_EQ(J(1).Dinheiro, 2500 + c.ganho) << c.de;
        if (c.mensagem) {
            EXPECT_EQ(janela.UltimaMensagem(), c.mensagem);
        }
        EXPECT_EQ(e.Atual, 2);
    }
}

TEST_F(JogoTeste, ParadaLivreEImposto) {
    Comeca({"Ana", "Beto"});
    // DinReposicao is what the pot is refilled with after it is paid out; at zero, the pot must
    // read 0 afterwards.
    e.DinReposicao = 0;
    e.DinAcumulado = 350;
    J(1).Posicao = 15;
    // 2 + 3 is no double, so the turn alternates and the three rolls belong to Ana, Beto and Ana.
    // They land on 20, 24 and 20.
    Jogada(2, 3);
    EXPECT_EQ(janela.UltimaMensagem(), "Parada Livre!\r\nReceba R$ 350,00");
    EXPECT_EQ(J(1).Dinheiro, 2850);
    EXPECT_EQ(e.DinAcumulado, 0);  // refilled to the dialog's value
    J(2).Posicao = 19;
    Jogada(2, 3);
    EXPECT_EQ(janela.UltimaMensagem(), "Imposto de Renda!\r\nPague R$ 200,00");
    EXPECT_EQ(J(2).Dinheiro, 2300);
    EXPECT_EQ(e.DinAcumulado, 0);  // tax does not feed the pot
    e.OpcaoParadaLivre = false;
    e.DinAcumulado = 500;
    J(1).Posicao = 15;
    Jogada(2, 3);
    EXPECT_EQ(janela.UltimaMensagem(), "Parada Livre!");
    // With the option off the square pays nothing and the pot stays as it was.
    EXPECT_EQ(e.DinAcumulado, 500);
}

// The owner is checked before the mortgage: on her own mortgaged square Ana is told that it is
// hers, not that it is mortgaged. On a company the rent follows the dice, here 7 x 50 = 350.
TEST_F(JogoTeste, Aluguel) {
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
        {7, 0, 3, 4, false, 2, 350, nullptr},  // company: dice x tariff
        {3, 0, 1, 2, true, 2, 0, "Terreno hipotecado."},
        {3, 0, 1, 2, true, 1, 0, "Este terreno é seu."},
    };
    for (const auto& c : casos) {
        Comeca({"Ana", "Beto"});
        // The fields are, in order, the buildings, the owner and the mortgage flag.
        e.Terrenos[c.casa] = {static_cast<std::uint8_t>(c.casas),
                              static_cast<std::uint8_t>(c.dono), c.hipotecado};
        // The start is worked back from the target so that the roll lands on it: for square 19
        // with 1 + 2, the pin starts on 16.
        J(1).Posicao = static_cast<std::uint8_t>(c.casa - c.d1 - c.d2);
        Jogada(c.d1, c.d2);
        EXPECT_EQ(J(1).Posicao, c.casa);
        EXPECT_EQ(J(1).Dinheiro, 2500 - c.paga) << c.casa;
        // Beto gains exactly what Ana pays, and nothing when the square is hers.
        EXPECT_EQ(J(2).Dinheiro, 2500 + (c.dono == 2 ? c.paga : 0)) << c.casa;
        if (c.mensagem) {
            EXPECT_EQ(janela.UltimaMensagem(), c.mensagem);
        }
    }
}

TEST_F(JogoTeste, CaiNaPrisaoPeloQuadrado30) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 26;
    // Jogada covers both moves: 26 + 4 = 30 by the dice, then on to 10, a way that passes square
    // 0.
    Jogada(2, 2);  // a double, but the jail ends the turn
    EXPECT_EQ(janela.Mensagens.front().Texto, "Vá para a prisão!");
    EXPECT_EQ(janela.Mensagens.front().Tipo, TTipoMensagem::Aviso);
    EXPECT_EQ(J(1).Posicao, 10);
    EXPECT_TRUE(J(1).Preso);
    EXPECT_EQ(J(1).Dinheiro, 2500);  // no salary on the way
    EXPECT_FALSE(janela.Duplas);
    EXPECT_EQ(e.Atual, 2);
    EXPECT_EQ(janela.Mensagens.size(), 1u);  // arriving in jail says nothing
}

TEST_F(JogoTeste, Visitante) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 5;
    // 5 + 5 = 10 is the jail's own square, but a player who walks there by the dice is only
    // visiting.
    Jogada(2, 3);
    EXPECT_EQ(janela.UltimaMensagem(), "Visitante...");
}

TEST_F(JogoTeste, MudaAtualPulaFalidosENuncaGiraParaSempre) {
    Comeca({"A", "B", "C", "D"});
    J(3).Falido = true;
    e.Atual = 2;
    jogo.MudaAtual();
    // Player 3 is out, so the turn goes from 2 to 4, and the next change wraps around to 1.
    EXPECT_EQ(e.Atual, 4);
    jogo.MudaAtual();
    EXPECT_EQ(e.Atual, 1);
    for (int i = 1; i <= 4; ++i) J(i).Falido = true;
    // With nobody left to find, the search must give up and leave the current player as it was.
    jogo.MudaAtual();  // must return
    EXPECT_EQ(e.Atual, 1);
}

// Paying to get out needs more than 100, since exactly 100 would leave zero, which counts as a
// debt. Using the card needs both the jail and the card, while selling it needs only the card.
TEST_F(JogoTeste, ComandosDaPrisaoNaTrocaDeVez) {
    struct Caso {
        int dinheiro;
        bool preso, cartao;
        bool prisao, usaCartao, vendeCartao;
        const char* painel4;
    } casos[] = {
        {100, true, false, false, false, false, ""},
        {101, true, false, true, false, false, ""},
        {100, true, true, false, true, true, "Cartão"},
        {500, false, true, false, false, true, "Cartão"},
    };
    for (const auto& c : casos) {
        Comeca({"Ana", "Beto"});
        // The values go to Beto, because the turn change from Ana is what decides his commands and
        // panels.
        J(2).Dinheiro = c.dinheiro;
        J(2).Preso = c.preso;
        J(2).Cartao = c.cartao;
        jogo.MudaAtual();
        EXPECT_EQ(jogo.Visivel(MenuPrisao), c.prisao) << c.dinheiro;
        EXPECT_EQ(jogo.Habilitado(BotPris), c.prisao);
        EXPECT_EQ(jogo.Habilitado(MenuCartao), c.usaCartao);
        EXPECT_EQ(jogo.Habilitado(BotCartao), c.usaCartao);
        EXPECT_EQ(jogo.Habilitado(MenuVenderCartao), c.vendeCartao);
        EXPECT_EQ(janela.Paineis[3], c.preso ? "Preso" : "");
        EXPECT_EQ(janela.Paineis[4], c.painel4);
    }
}
