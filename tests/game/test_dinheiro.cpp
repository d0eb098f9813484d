// Chance cards, jail, debt, bankruptcy and victory.
#include "JogoTeste.h"

using enum TControle;

// A fine feeds the pot only while the free parking option is on: 200 + 15 = 215, against 200 with
// it off. Money received does not come out of the pot, so card 2 leaves it at 200.
TEST_F(JogoTeste, CartasDeReceberEPagar) {
    struct Caso {
        int carta;
        bool opcaoPote;
        int ganho, pote;
        const char *titulo, *valor;
    } casos[] = {
        {2, true, 25, 200, "SORTE", "Receba 25"},
        {13, true, -15, 215, "REVÉS", "Pague 15"},
        {13, false, -15, 200, "REVÉS", "Pague 15"},
    };
    for (const auto& c : casos) {
        Comeca({"Ana", "Beto"});
        e.OpcaoParadaLivre = c.opcaoPote;
        Rola(1, 1);  // square 2
        ProximaCarta(c.carta);
        Anda();
        ASSERT_EQ(janela.CartasVistas.size(), 1u);
        EXPECT_EQ(janela.CartasVistas[0].Titulo, c.titulo);
        EXPECT_EQ(janela.CartasVistas[0].Valor, c.valor);
        EXPECT_EQ(J(1).Dinheiro, 2500 + c.ganho);
        EXPECT_EQ(e.DinAcumulado, c.pote);
    }
}

TEST_F(JogoTeste, Carta2MostraAHistoriaSemOPontoFinal) {
    Comeca({"Ana", "Beto"});
    Rola(1, 1);
    ProximaCarta(2);
    Anda();
    const std::string& texto = janela.CartasVistas.at(0).Texto;
    EXPECT_EQ(texto.back(), 'u');  // "... valorizou", without ". "
    // The prefix "SORTE " is 6 bytes long, so the text shown must begin right after it.
    EXPECT_TRUE(std::string(Cartas[2]).find(texto) == 6);
}

TEST_F(JogoTeste, Carta27SoSaiQuandoNinguemTemOCartao) {
    Comeca({"Ana", "Beto", "Caio"});
    Rola(1, 1);
    ProximaCarta(27);
    Anda();
    EXPECT_TRUE(J(1).Cartao);
    EXPECT_EQ(janela.CartasVistas[0].Texto, "Saída livre da prisão.");
    EXPECT_EQ(janela.CartasVistas[0].Valor, "");
    // Now the card is held: a draw of 27 is thrown back until another comes.
    Rola(1, 1);  // player 1 again (double): square 4? no: from 2 to 4
    Anda();
    J(3).Falido = true;  // holders out of play still count
    J(1).Cartao = false;
    J(3).Cartao = true;
    // Turn and square are set by hand so that Beto's 1 + 1 takes him from 10 to 12, a chance
    // square.
    e.Atual = 2;
    J(2).Posicao = 10;
    janela.CartasVistas.clear();
    Rola(1, 1);
    // Queued twice to show that the redraw repeats: both 27s are dropped and card 5 is played. The
    // single card seen proves that the rejected draws never reach the window.
    ProximaCarta(27);
    ProximaCarta(27);
    ProximaCarta(5);
    Anda();
    ASSERT_EQ(janela.CartasVistas.size(), 1u);
    EXPECT_EQ(janela.CartasVistas[0].Valor, "Receba 50");
    EXPECT_FALSE(J(2).Cartao);
}

// Both legs of the move, 35 to 37 by the dice and 37 to 0 by the card, end within the one Anda
// call.
TEST_F(JogoTeste, Carta28AvancaAtéOPontoDePartida) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 35;
    Rola(1, 1);  // 37
    ProximaCarta(28);
    Anda();
    EXPECT_EQ(J(1).Posicao, 0);
    EXPECT_EQ(J(1).Dinheiro, 2900);  // 200 from the card, 200 for the start square
    EXPECT_EQ(janela.UltimaMensagem(), "Ponto de Partida!");
    EXPECT_FALSE(e.AvancoCarta);
    EXPECT_EQ(e.Atual, 1);  // the double still gives another roll, once
    Jogada(1, 2);
    EXPECT_EQ(e.Atual, 2);
}

TEST_F(JogoTeste, Carta29ComTresJogadores) {
    Comeca({"Ana", "Beto", "Caio"});
    Rola(1, 1);
    ProximaCarta(29);
    Anda();
    EXPECT_EQ(janela.CartasVistas[0].Valor, "Receba 50 de cada");
    EXPECT_EQ(J(1).Dinheiro, 2650);
    EXPECT_EQ(J(2).Dinheiro, 2450);
    EXPECT_EQ(J(3).Dinheiro, 2450);
}

TEST_F(JogoTeste, Carta30VaiPraPrisaoSemSalarioMesmoDepoisDeDupla) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 35;
    Rola(1, 1);  // 37
    ProximaCarta(30);
    // The ticks are driven by hand, one per square, to stop between the card and the trip to jail.
    // Anda would run past that state.
    jogo.TimerPinoTimer();
    jogo.TimerPinoTimer();  // arrival and the card
    EXPECT_TRUE(J(1).Preso);
    // The way from 37 forward to the jail on 10 wraps around the board: 40 - 37 + 10 = 13.
    EXPECT_EQ(e.PassosTotal, 13);
    EXPECT_EQ(janela.CartasVistas[0].Valor, "");
    EXPECT_EQ(e.Atual, 1);
    Anda();
    EXPECT_EQ(J(1).Posicao, 10);
    // The trip crosses square 0, yet the balance must not change.
    EXPECT_EQ(J(1).Dinheiro, 2500);
    EXPECT_EQ(e.Atual, 2);
}

// Starts each test with Ana in jail and on turn. The jail commands are decided at the turn change,
// so setting the fields is not enough: with two players, two calls to MudaAtual go around the
// table and bring them up to date.
class Prisao : public JogoTeste {
protected:
    void SetUp() override {
        Comeca({"Ana", "Beto"});
        J(1).Posicao = 10;
        J(1).Preso = true;
        jogo.MudaAtual();
        jogo.MudaAtual();  // back to Ana, jailed
    }
};

TEST_F(Prisao, PagarCemAntesDeJogar) {
    ASSERT_TRUE(jogo.Visivel(MenuPrisao));
    jogo.MenuPagarClick();
    EXPECT_FALSE(J(1).Preso);
    EXPECT_EQ(J(1).Dinheiro, 2400);
    EXPECT_FALSE(jogo.Visivel(MenuPrisao));
    EXPECT_EQ(janela.Paineis[3], "");
    // Ana has already paid, so 2 + 2 is an ordinary double and she keeps the turn. A double rolled
    // while still in jail ends it instead.
    Jogada(2, 2);  // a free double: the first in a row
    EXPECT_EQ(J(1).Posicao, 14);
    EXPECT_TRUE(janela.Duplas);
    EXPECT_EQ(e.Atual, 1);
}

TEST_F(Prisao, UsarOCartao) {
    J(1).Cartao = true;
    // The card was given after SetUp, so another lap is needed before the command to use it is
    // decided again.
    jogo.MudaAtual();
    jogo.MudaAtual();
    jogo.MenuCartaoClick();
    EXPECT_FALSE(J(1).Preso || J(1).Cartao);
    EXPECT_FALSE(jogo.Habilitado(MenuVenderCartao));
    EXPECT_EQ(janela.Paineis[4], "");
}

TEST_F(Prisao, DuplaLibertaSemNovaJogada) {
    Jogada(3, 3);
    EXPECT_EQ(janela.Dado1, 3);  // the faces still show the double
    // The stored values are changed to 2 and 4. Their sum is still 6, so the pin goes from 10 to
    // 16, but they no longer match, in keeping with the rule that this double gives no second
    // roll.
    EXPECT_EQ(e.ValorDado1, 2);
    EXPECT_EQ(e.ValorDado2, 4);
    EXPECT_EQ(J(1).Posicao, 16);
    EXPECT_FALSE(J(1).Preso);
    EXPECT_EQ(e.Atual, 2);
}

TEST_F(Prisao, TresFalhasCustamCinquenta) {
    for (int falha = 1; falha <= 2; ++falha) {
        Rola(1, 2);
        // For a jailed player ContDuplas counts the failed tries, not doubles.
        EXPECT_EQ(J(1).ContDuplas, falha);
        EXPECT_EQ(J(1).Posicao, 10);
        EXPECT_FALSE(jogo.TimerPinoLigado());
        EXPECT_EQ(e.Atual, 2);
        // The failed try passed the turn to Beto; this hands it back to Ana for her next one.
        jogo.MudaAtual();
    }
    Jogada(1, 2);
    // The length is in bytes: the ê takes two in UTF-8, so these 19 characters fill 20.
    EXPECT_EQ(janela.Mensagens.back().Texto.substr(0, 20), "Você tentou jogar n");
    EXPECT_FALSE(J(1).Preso);
    EXPECT_EQ(J(1).Posicao, 13);
    // The third failure charges 50 and still moves the pin by the roll, 10 + 3 = 13.
    EXPECT_EQ(J(1).Dinheiro, 2450);
    EXPECT_EQ(e.Atual, 2);
}

TEST_F(JogoTeste, DividaCobertaEQuitada) {
    Comeca({"Ana", "Beto"});
    J(1).Dinheiro = 30;
    e.Terrenos[5] = {0, 2, false};
    J(1).Posicao = 2;
    Jogada(1, 2);  // rent 150 on square 5
    // Falido is also set for a player who merely owes, here 30 - 150 = -120. It does not yet mean
    // that she is out of the game.
    EXPECT_TRUE(J(1).Falido);
    EXPECT_EQ(e.Devedor, 1);
    EXPECT_EQ(janela.Mensagens.back().Texto,
              "Ana não tem dinheiro para pagar!\r\nVenda ou hipoteque seu patrimônio.\r\n"
              "Clique nos dados quando acabar.");
    EXPECT_EQ(janela.Visores[1], -120);
    EXPECT_EQ(e.Atual, 1);  // the turn waits
    // -120 + 200 = 80 lifts the mark at once, but the debt is closed by the next click on the
    // dice, which also passes the turn.
    jogo.MudaPontos(1, 200);  // e.g. a mortgage
    EXPECT_FALSE(J(1).Falido);
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(janela.UltimaMensagem(), "Sua dívida foi quitada!");
    EXPECT_EQ(e.Devedor, 0);
    EXPECT_EQ(e.Atual, 2);
    EXPECT_FALSE(jogo.TimerDadosLigado());  // no roll on that click
}

TEST_F(JogoTeste, ZeroEDividaESoOPrimeiroViraDevedor) {
    Comeca({"Ana", "Beto", "Caio"});
    J(2).Dinheiro = 30;
    J(3).Dinheiro = 20;
    Rola(1, 1);
    ProximaCarta(29);
    Anda();
    // There is room for one debtor. Beto falls to 30 - 50 = -20 and takes it; Caio ends at 20 - 50
    // = -30 but is not marked.
    EXPECT_EQ(e.Devedor, 2);
    EXPECT_TRUE(J(2).Falido);
    EXPECT_FALSE(J(3).Falido);
    EXPECT_EQ(janela.Visores[3], -30);
}

TEST_F(JogoTeste, FalenciaDevolveOsTerrenosEPassaAVez) {
    Comeca({"A", "B", "C", "D"});
    e.Terrenos[1] = {2, 2, false};
    e.Terrenos[3] = {0, 2, true};
    e.Terrenos[6] = {0, 3, false};
    e.Atual = 2;
    J(2).Dinheiro = 10;
    jogo.MudaPontos(2, -50);
    janela.Chamadas.clear();
    // No answer is queued, so the question gets a yes and B leaves the game.
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(janela.UltimaMensagem(),
              "Você ainda não tem dinheiro para pagar sua dívida!\r\nDeseja abandonar o jogo?");
    // Squares are released in ascending order, and within a square the houses go first, then the
    // owner, then the mortgage. Only marks that were there are erased.
    EXPECT_EQ(janela.Chamadas, (std::vector<std::string>{"ApagaMarcasCasas 1", "ApagaMarcaDono 1",
                                                         "ApagaMarcaDono 3", "ApagaMarcaHipoteca 3"}));
    EXPECT_EQ(e.Terrenos[1].Dono, 0);
    EXPECT_EQ(e.Terrenos[1].Casas, 0);
    EXPECT_FALSE(e.Terrenos[3].Hipotecado);
    EXPECT_EQ(e.Terrenos[6].Dono, 3);
    // The selection ends on the last square released.
    EXPECT_EQ(e.TerrenoSel, 3);
    EXPECT_TRUE(janela.Faliu[2]);
    EXPECT_FALSE(janela.PinoVisivel[2]);
    EXPECT_EQ(e.Devedor, 0);
    EXPECT_EQ(e.Atual, 3);
    EXPECT_TRUE(e.JogoAtivo);
}

TEST_F(JogoTeste, DizerNaoMantemADivida) {
    Comeca({"Ana", "Beto"});
    jogo.MudaPontos(1, -3000);
    janela.Respostas = {TResposta::Nao};
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(e.Devedor, 1);
    EXPECT_TRUE(e.JogoAtivo);
}

TEST_F(JogoTeste, VitoriaComTresJogadores) {
    Comeca({"Ana", "Beto", "Caio"});
    // With Caio out, Ana's leaving ends the game with Beto as the current player, instead of
    // passing the turn.
    J(3).Falido = true;  // gave up earlier
    e.Terrenos[1] = {0, 1, false};
    jogo.MudaPontos(1, -3000);
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(janela.UltimaMensagem(), "Beto ganhou o jogo!");
    EXPECT_FALSE(e.JogoAtivo);
    EXPECT_EQ(e.Atual, 2);
    EXPECT_EQ(e.Terrenos[1].Dono, 1);  // the loser's squares stay
    EXPECT_TRUE(janela.Faliu[1]);
    for (TControle c : {MenuSalvar, MenuInfo, MenuJogarDados, BotSalvar, BotInfo, BotJogar})
        EXPECT_FALSE(jogo.Habilitado(c));
}

TEST_F(JogoTeste, JogoDeUmJogadorQueDesiste) {
    Comeca({"Ana"});
    // Exactly zero already counts as a debt: 2500 - 2500 = 0 is enough for the click to ask about
    // giving up.
    jogo.MudaPontos(1, -2500);
    jogo.MenuJogarDadosClick();
    EXPECT_FALSE(e.JogoAtivo);
    EXPECT_TRUE(janela.Faliu[1]);
    EXPECT_EQ(e.Atual, 1);
    EXPECT_FALSE(jogo.Habilitado(MenuJogarDados));
}

// Plays whole games headless: buys what it can, builds wherever it may
// (no monopoly needed), gives up when in debt.
TEST_F(JogoTeste, PartidasInteirasTerminamComUmVencedor) {
    for (unsigned semente = 1; semente <= 20; ++semente) {
        sorte.Semente = semente;
        Comeca({"Ana", "Beto", "Caio"});
        e.OpcaoMonopolio = false;
        // An offer without a queued answer is refused, so far more answers are queued than the
        // capped number of clicks should use.
        janela.RespostasCompra.assign(100000, true);
        int cliques = 0;
        // The cap turns a game that never ends into a failed check below instead of a hang.
        while (e.JogoAtivo && cliques < 20000) {
            ++cliques;
            for (int q = 1; q < 40; ++q) {
                if (e.Terrenos[q].Dono != e.Atual) continue;
                // Building acts on the selected square, so the selection must come first; it also
                // brings the command's state up to date.
                jogo.SelecionaTerreno(q);
                if (jogo.Habilitado(MenuConstruir)) jogo.MenuConstruirClick();
            }
            // For a player in debt this click asks about giving up, and the default yes takes them
            // out. No dice or pin may then be running, in which case the two steps below do
            // nothing.
            jogo.MenuJogarDadosClick();
            while (jogo.TimerDadosLigado()) jogo.TimerDadosTimer();
            Anda();
        }
        EXPECT_FALSE(e.JogoAtivo) << semente;
        int emJogo = 0;
        for (int i = 1; i <= 3; ++i) emJogo += !J(i).Falido;
        EXPECT_EQ(emJogo, 1) << semente;
    }
}

// A debt covered and then spent again is owed again: the next click must not
// call it settled while the money is at zero.
TEST_F(JogoTeste, DividaCobertaEGastaDeNovoVoltaASerDivida) {
    Comeca({"Ana", "Beto"});
    e.Terrenos[1] = {0, 2, false};
    jogo.MudaPontos(1, -2600);  // Ana owes
    jogo.MudaPontos(1, 200);    // covered: R$ 100
    EXPECT_FALSE(J(1).Falido);
    jogo.SelecionaTerreno(1);
    janela.RespostasComprar = {100};  // buys Beto's street with all she has
    jogo.MenuComprarClick();
    EXPECT_EQ(J(1).Dinheiro, 0);
    EXPECT_EQ(e.Terrenos[1].Dono, 1);
    // Spending the last R$ 100 leaves exactly zero, which counts as owing, so the mark comes back.
    EXPECT_TRUE(J(1).Falido);
    janela.Respostas = {TResposta::Nao};
    jogo.MenuJogarDadosClick();
    EXPECT_EQ(janela.UltimaMensagem(),
              "Você ainda não tem dinheiro para pagar sua dívida!\r\nDeseja abandonar o jogo?");
    EXPECT_EQ(e.Devedor, 1);
}
