// Jail: going there, the jail commands at the turn change, and the ways out
// (the fine, the card, a double, three failed rolls).
#include "JogoTeste.h"

using enum TControle;

class Prisao : public TJogoTeste {};

TEST_F(Prisao, CaiNaPrisaoPeloQuadrado30) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 26;
    Jogada(2, 2); // a double, but the jail ends the turn
    EXPECT_EQ(janela.Mensagens.front().Texto, "Vá para a prisão!");
    EXPECT_EQ(janela.Mensagens.front().Tipo, TTipoMensagem::Aviso);
    EXPECT_EQ(J(1).Posicao, 10);
    EXPECT_TRUE(J(1).Preso);
    EXPECT_EQ(J(1).Dinheiro, 2500); // no salary on the way
    EXPECT_FALSE(janela.Duplas);
    EXPECT_EQ(e.Atual, 2);
    EXPECT_EQ(janela.Mensagens.size(), 1u); // arriving in jail says nothing
}

TEST_F(Prisao, ComandosDaPrisaoNaTrocaDeVez) {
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

// Ana is in jail and her turn has just begun.
class AnaPresa : public TJogoTeste {
protected:
    void SetUp() override {
        Comeca({"Ana", "Beto"});
        J(1).Posicao = 10;
        J(1).Preso = true;
        jogo.MudaAtual();
        jogo.MudaAtual(); // back to Ana, jailed
    }
};

TEST_F(AnaPresa, PagarCemAntesDeJogar) {
    ASSERT_TRUE(jogo.Visivel(MenuPrisao));
    jogo.Executa({.Tipo = TTipoAcao::PagarPrisao});
    EXPECT_FALSE(J(1).Preso);
    EXPECT_EQ(J(1).Dinheiro, 2400);
    EXPECT_FALSE(jogo.Visivel(MenuPrisao));
    EXPECT_EQ(janela.Paineis[3], "");
    Jogada(2, 2); // a free double: the first in a row
    EXPECT_EQ(J(1).Posicao, 14);
    EXPECT_TRUE(janela.Duplas);
    EXPECT_EQ(e.Atual, 1);
}

TEST_F(AnaPresa, UsarOCartao) {
    J(1).Cartao = true;
    jogo.MudaAtual();
    jogo.MudaAtual();
    jogo.Executa({.Tipo = TTipoAcao::UsarCartao});
    EXPECT_FALSE(J(1).Preso || J(1).Cartao);
    EXPECT_FALSE(jogo.Habilitado(MenuVenderCartao));
    EXPECT_EQ(janela.Paineis[4], "");
}

TEST_F(AnaPresa, DuplaLibertaSemNovaJogada) {
    Jogada(3, 3);
    EXPECT_EQ(janela.Dado1, 3); // the faces still show the double
    EXPECT_EQ(e.ValorDado1, 2);
    EXPECT_EQ(e.ValorDado2, 4);
    EXPECT_EQ(J(1).Posicao, 16);
    EXPECT_FALSE(J(1).Preso);
    EXPECT_EQ(e.Atual, 2);
}

TEST_F(AnaPresa, TresFalhasCustamCinquenta) {
    for (int falha = 1; falha <= 2; ++falha) {
        Rola(1, 2);
        EXPECT_EQ(J(1).ContDuplas, falha);
        EXPECT_EQ(J(1).Posicao, 10);
        EXPECT_FALSE(jogo.TimerPinoLigado());
        EXPECT_EQ(e.Atual, 2);
        jogo.MudaAtual();
    }
    Jogada(1, 2);
    EXPECT_EQ(janela.Mensagens.back().Texto.substr(0, 20), "Você tentou jogar n");
    EXPECT_FALSE(J(1).Preso);
    EXPECT_EQ(J(1).Posicao, 13);
    EXPECT_EQ(J(1).Dinheiro, 2450);
    EXPECT_EQ(e.Atual, 2);
}

// Leaving jail by the dice clears "Preso" at once: the pawn walks, and the
// landing asks its questions, with the player already free.
TEST_F(Prisao, PainelPresoSomeAoSairPelosDados) {
    struct Caso {
        const char* nome;
        int tentativasAntes;
        int d1, d2;
    } casos[] = {
        {"a double", 0, 3, 3},
        {"the third try", 2, 1, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Comeca({"Ana", "Beto"});
        J(1).Posicao = 10;
        J(1).Preso = true;
        J(1).ContDuplas = static_cast<std::uint8_t>(c.tentativasAntes);
        jogo.MudaAtual();
        jogo.MudaAtual(); // back to Ana, jailed
        ASSERT_EQ(janela.Paineis[3], "Preso");
        Rola(c.d1, c.d2);
        EXPECT_FALSE(J(1).Preso);
        EXPECT_TRUE(jogo.TimerPinoLigado()); // her pawn walks, still her turn
        EXPECT_EQ(janela.Paineis[3], "");
        Anda();
    }
}
