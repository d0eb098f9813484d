// Money changes, debt and bankruptcy, and the victory of the last player in
// the game.
#include "JogoTeste.h"

#include <functional>
#include <string>
#include <vector>

#include "Texto.h"

using enum TControle;

class Dinheiro : public TJogoTeste {};

namespace {
const std::string Desistir =
    "Você ainda não tem dinheiro para pagar sua dívida!\r\nDeseja abandonar o jogo?";

std::string SemDinheiro(const std::string& nome) {
    return nome + " não tem dinheiro para pagar!\r\nVenda ou hipoteque seu patrimônio.\r\n"
                  "Clique nos dados quando acabar.";
}
} // namespace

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
    EXPECT_EQ(e.Atual, 1);              // the turn waits
    jogo.Roda(jogo.MudaPontos(1, 200)); // e.g. a mortgage
    EXPECT_FALSE(J(1).Falido);
    jogo.Executa({.Tipo = TTipoAcao::Dados});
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
    jogo.Roda(jogo.MudaPontos(2, -50));
    janela.Ve(e);
    janela.Chamadas.clear();
    jogo.Executa({.Tipo = TTipoAcao::Dados});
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
    jogo.Roda(jogo.MudaPontos(1, -3000));
    janela.Respostas = {TResposta::Nao};
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    EXPECT_EQ(janela.UltimaMensagem(), Desistir);
    // Enter also rolls the dice: it must not answer yes to leaving the game.
    EXPECT_EQ(janela.Mensagens.back().Padrao, TResposta::Nao);
    EXPECT_EQ(e.Devedor, 1);
    EXPECT_TRUE(e.JogoAtivo);
}

TEST_F(Dinheiro, VitoriaComTresJogadores) {
    Comeca({"Ana", "Beto", "Caio"});
    J(3).Falido = true; // gave up earlier
    e.Terrenos[1] = {0, 1, false};
    jogo.Roda(jogo.MudaPontos(1, -3000));
    jogo.Executa({.Tipo = TTipoAcao::Dados});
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
    jogo.Roda(jogo.MudaPontos(1, -2500));
    jogo.Executa({.Tipo = TTipoAcao::Dados});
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
    jogo.Roda(jogo.MudaPontos(1, -2600)); // Ana owes
    jogo.Roda(jogo.MudaPontos(1, 200));   // covered: R$ 100
    EXPECT_FALSE(J(1).Falido);
    jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
    janela.RespostasComprar = {100}; // buys Beto's street with all she has
    CompraDoDono(jogo, janela);
    EXPECT_EQ(J(1).Dinheiro, 0);
    EXPECT_EQ(e.Terrenos[1].Dono, 1);
    EXPECT_TRUE(J(1).Falido);
    janela.Respostas = {TResposta::Nao};
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    EXPECT_EQ(janela.UltimaMensagem(),
              "Você ainda não tem dinheiro para pagar sua dívida!\r\nDeseja abandonar o jogo?");
    EXPECT_EQ(e.Devedor, 1);
}

// Card 29 makes every other player pay the one who drew it, and may leave a
// player who is not on turn in debt. The debt is settled at once, by the
// debtor, on a turn lent to them; then the turn goes back to the drawer as
// it was, the double of her roll included.
TEST_F(Dinheiro, DividaForaDaVezEAcertadaPeloDevedorEAVezVolta) {
    struct Caso {
        const char* nome;
        bool dupla, desiste;
        int proximo; // whose turn it is once the drawer's turn is over
    } casos[] = {
        {"covered, after a double", true, false, 2},
        {"covered, no double", false, false, 2},
        {"gives up, after a double", true, true, 3},
        {"gives up, no double", false, true, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Comeca({"Ana", "Beto", "Caio"});
        J(2).Dinheiro = 30;
        e.Terrenos[1] = {0, 2, false}; // mortgage R$ 50,00
        // To square 12, a chance square.
        J(1).Posicao = c.dupla ? 10 : 9;
        Rola(1, c.dupla ? 1 : 2);
        ProximaCarta(29);
        Anda();
        EXPECT_EQ(janela.UltimaMensagem(), SemDinheiro("Beto"));
        EXPECT_EQ(e.Devedor, 2);
        EXPECT_EQ(e.Atual, 2);
        EXPECT_EQ(janela.Paineis[0], "Beto");
        EXPECT_EQ(janela.Paineis[1], "R$ -20,00");
        EXPECT_TRUE(janela.Negrito[2]);
        EXPECT_FALSE(janela.Negrito[1]);
        EXPECT_TRUE(jogo.Habilitado(MenuJogarDados));
        // A saved game cannot tell a lent turn from Beto's own.
        EXPECT_FALSE(jogo.Habilitado(MenuSalvar) || jogo.Habilitado(BotSalvar));
        if (c.desiste) {
            jogo.Executa({.Tipo = TTipoAcao::Dados}); // yes to giving up
            EXPECT_EQ(janela.Mensagens.back().Texto,
                      "Beto, você ainda não tem dinheiro para pagar sua dívida!\r\n"
                      "Deseja abandonar o jogo?");
            EXPECT_EQ(janela.Mensagens.back().Padrao, TResposta::Nao);
            EXPECT_TRUE(J(2).Falido);
            EXPECT_TRUE(janela.Faliu[2]);
            EXPECT_EQ(e.Terrenos[1].Dono, 0);
        } else {
            jogo.Executa(
                {.Tipo = TTipoAcao::Seleciona, .Posicao = 1}); // his own square: his commands
            jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = jogo.Estado().TerrenoSel});
            EXPECT_TRUE(e.Terrenos[1].Hipotecado);
            EXPECT_EQ(J(2).Dinheiro, 30);
            jogo.Executa({.Tipo = TTipoAcao::Dados});
            EXPECT_EQ(janela.UltimaMensagem(), "Beto, sua dívida foi quitada!");
            EXPECT_FALSE(J(2).Falido);
        }
        EXPECT_EQ(e.Devedor, 0);
        EXPECT_FALSE(jogo.TimerDadosLigado()); // Beto's click rolled nothing
        EXPECT_EQ(J(1).Dinheiro, 2650);
        if (c.dupla) {
            // Ana's turn again, and the roll her double gives her.
            EXPECT_EQ(e.Atual, 1);
            EXPECT_EQ(janela.Paineis[0], "Ana");
            EXPECT_EQ(janela.Paineis[1], "R$ 2.650,00");
            EXPECT_TRUE(janela.Negrito[1]);
            EXPECT_FALSE(janela.Negrito[2]);
            EXPECT_TRUE(jogo.Habilitado(MenuSalvar) && jogo.Habilitado(BotSalvar));
            Jogada(2, 3);
        }
        EXPECT_EQ(J(1).Posicao, c.dupla ? 17 : 12);
        EXPECT_EQ(e.Atual, c.proximo);
        EXPECT_EQ(janela.Paineis[0], J(c.proximo).Nome);
    }
}

// Card 29 may leave two players in debt: they settle one after the other, in
// order, and then the drawer's turn goes on.
TEST_F(Dinheiro, DoisDevedoresDaCarta29AcertamUmDepoisDoOutro) {
    Comeca({"Ana", "Beto", "Caio"});
    J(2).Dinheiro = 30;
    J(3).Dinheiro = 20;
    e.Terrenos[6] = {0, 3, false}; // mortgage R$ 120,00
    Rola(1, 1);
    ProximaCarta(29);
    Anda();
    EXPECT_EQ(e.Devedor, 2);
    EXPECT_EQ(e.Atual, 2);
    jogo.Executa({.Tipo = TTipoAcao::Dados}); // Beto gives up
    EXPECT_TRUE(J(2).Falido);
    EXPECT_EQ(janela.UltimaMensagem(), SemDinheiro("Caio"));
    EXPECT_EQ(e.Devedor, 3);
    EXPECT_EQ(e.Atual, 3);
    EXPECT_EQ(janela.Paineis[0], "Caio");
    jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6});
    jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = jogo.Estado().TerrenoSel});
    EXPECT_EQ(J(3).Dinheiro, 90);
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    EXPECT_EQ(janela.UltimaMensagem(), "Caio, sua dívida foi quitada!");
    EXPECT_EQ(e.Devedor, 0);
    EXPECT_EQ(e.Atual, 1); // Ana's double
    Jogada(1, 2);
    EXPECT_EQ(e.Atual, 3); // past Beto, who is out
}

// A player who gave up shows "FALIU" until the next new game, even when
// card 29 charges them again (as it does) while another debt is pending.
TEST_F(Dinheiro, QuemSaiuDoJogoContinuaComFaliu) {
    struct Caso {
        const char* nome;
        int dinheiroBeto;
    } casos[] = {
        {"no debt pending", 2500},
        {"Beto falls into debt first", 30},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Comeca({"Ana", "Beto", "Caio"});
        e.Atual = 3;
        jogo.Roda(jogo.MudaPontos(3, -2600));
        jogo.Executa({.Tipo = TTipoAcao::Dados}); // Caio gives up; Ana's turn
        ASSERT_TRUE(janela.Faliu[3]);
        ASSERT_EQ(e.Atual, 1);
        J(2).Dinheiro = c.dinheiroBeto;
        Rola(1, 1);
        ProximaCarta(29);
        Anda();
        EXPECT_EQ(J(3).Dinheiro, -150);
        EXPECT_EQ(J(1).Dinheiro, 2650);
        EXPECT_TRUE(janela.Faliu[3]);
    }
}

// The money panel beside the current player's name shows that player's
// money, whoever else's money changed last.
TEST(PainelDinheiro, MostraODinheiroDoJogadorDaVez) {
    struct TCaso {
        const char* nome;
        std::function<void(TMesaEmJogo&)> negocio;
        int ana;
    };
    const std::vector<TCaso> casos = {
        {"Ana sells a street to Bia",
         [](TMesaEmJogo& m) {
             m.Da(1, 1);
             m.janela.RespostasVender = {TNegocio{2, 100}};
             m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
             Vende(m.jogo, m.janela);
         },
         1100},
        {"Ana buys Bia's company",
         [](TMesaEmJogo& m) {
             m.Da(5, 2);
             m.janela.RespostasComprar = {100};
             m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 5});
             CompraDoDono(m.jogo, m.janela);
         },
         900},
        {"Ana sells the jail card to Bia",
         [](TMesaEmJogo& m) {
             m.e.Jogadores[1].Cartao = true;
             m.e.Atual = 3;
             m.jogo.MudaAtual();
             m.janela.RespostasCartao = {TNegocio{2, 100}};
             VendeCartao(m.jogo, m.janela);
         },
         1100},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaEmJogo m;
        caso.negocio(m);
        ASSERT_EQ(m.e.Atual, 1);
        ASSERT_EQ(m.Dinheiro(1), caso.ana);
        EXPECT_EQ(m.janela.Paineis[1], Moeda(caso.ana));
    }
}

// A game saved before the turn was lent may hold a debtor who is not on
// turn. The next click on the dice lends them the turn, rolling nothing;
// once they have settled, the player on turn rolls as before.
// Beto's debt, still pending but covered, is settled on the turn lent to
// him by Caio; the same payment had left Caio at R$ -1,00, so Caio owes next,
// on what was his own turn, and gives up: the turn passes on to Ana.
TEST_F(Dinheiro, QuemEmprestouAVezEDepoisDesisteNaoFicaComEla) {
    Comeca({"Ana", "Beto", "Caio"});
    jogo.MudaAtual();
    jogo.MudaAtual(); // Caio's turn
    J(2).Dinheiro = 190;
    e.Devedor = 2;
    J(3).Dinheiro = -1;
    jogo.Executa({.Tipo = TTipoAcao::Dados}); // the turn lent to Beto
    ASSERT_EQ(e.Atual, 2);
    jogo.Executa({.Tipo = TTipoAcao::Dados}); // Beto settles; Caio owes
    ASSERT_EQ(e.Devedor, 3);
    ASSERT_EQ(e.Atual, 3);
    janela.Respostas = {TResposta::Sim};
    jogo.Executa({.Tipo = TTipoAcao::Dados}); // Caio gives up
    EXPECT_TRUE(J(3).Falido);
    EXPECT_EQ(e.Devedor, 0);
    EXPECT_TRUE(e.JogoAtivo);
    EXPECT_EQ(e.Atual, 1);
    EXPECT_EQ(janela.Paineis[0], "Ana");
}

TEST_F(Dinheiro, DevedorForaDaVezRecebeAVezNoCliqueDosDados) {
    Comeca({"Ana", "Beto", "Caio"});
    J(2).Dinheiro = -20;
    J(2).Falido = true;
    e.Devedor = 2;
    e.Terrenos[1] = {0, 2, false}; // mortgage R$ 50,00
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    EXPECT_FALSE(jogo.TimerDadosLigado());
    EXPECT_TRUE(janela.Mensagens.empty()); // Ana is asked nothing
    EXPECT_EQ(e.Atual, 2);
    EXPECT_EQ(janela.Paineis[0], "Beto");
    jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
    jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = jogo.Estado().TerrenoSel});
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    EXPECT_EQ(janela.UltimaMensagem(), "Beto, sua dívida foi quitada!");
    EXPECT_EQ(e.Atual, 1);
    Jogada(1, 2);
    EXPECT_EQ(J(1).Posicao, 3);
    EXPECT_EQ(e.Atual, 2);
}
