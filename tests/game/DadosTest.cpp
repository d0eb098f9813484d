// The dice roll, doubles and the pawn's walk: whole turns, from the click on
// "Jogar Dados" to the turn decision.
#include "JogoTeste.h"

using enum TControle;

// The tests stop between Rola and Anda where the state before the walk matters, and use Jogada
// where only the finished turn does.
class Dados : public TJogoTeste {};

TEST_F(Dados, UmaJogadaSimplesPassaAVez) {
    Comeca({"Ana", "Beto"});
    Rola(3, 4);
    EXPECT_FALSE(jogo.Habilitado(MenuJogarDados)); // locked while moving
    EXPECT_EQ(janela.SonsDados, 1);
    Anda();
    EXPECT_EQ(J(1).Posicao, 7);
    EXPECT_EQ(janela.SonsPino, 7);
    EXPECT_EQ(janela.OfertasVistas, std::vector<int>{7});
    EXPECT_EQ(e.Terrenos[7].Dono, 0); // refused
    EXPECT_EQ(e.Atual, 2);
    EXPECT_EQ(janela.Paineis[0], "Beto");
    EXPECT_TRUE(jogo.Habilitado(MenuJogarDados));
}

TEST_F(Dados, DuplasComESemAOpcao) {
    struct Caso {
        bool opcao;
        bool rolaDeNovo;
    } casos[] = {{true, true}, {false, false}};
    for (auto c : casos) {
        Comeca({"Ana", "Beto"}, c.opcao ? TNovoJogo{} : SemOpcoes);
        Jogada(4, 4); // square 8, refused
        // The double is counted with the option off as well; only who plays next depends on it.
        EXPECT_EQ(J(1).ContDuplas, 1);
        EXPECT_EQ(janela.Duplas, c.opcao);
        EXPECT_EQ(J(1).Posicao, 8);
        EXPECT_EQ(e.Atual, c.rolaDeNovo ? 1 : 2);
    }
}

TEST_F(Dados, TerceiraDuplaVaiPraPrisaoSemSalario) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 35;
    J(1).ContDuplas = 2;
    Rola(2, 2);
    EXPECT_EQ(janela.UltimaMensagem(), "Você tirou 3 duplas seguidas.\r\nVá pra prisao!");
    EXPECT_TRUE(J(1).Preso);
    // The walk to the prison counts forward through the start: 5 squares from 35 to 40, then 10
    // more. The money checked below stays at 2500, so passing the start this way pays nothing.
    EXPECT_EQ(e.PassosTotal, 15);
    jogo.Executa({.Tipo = TTipoAcao::PassoPino}); // one jump
    EXPECT_FALSE(jogo.TimerPinoLigado());
    EXPECT_EQ(J(1).Posicao, 10);
    EXPECT_EQ(J(1).Dinheiro, 2500);
    EXPECT_EQ(J(1).ContDuplas, 0);
    EXPECT_EQ(e.Atual, 2);
}

TEST_F(Dados, TerceiraDuplaSemAOpcaoJogaDeNovo) {
    Comeca({"Ana", "Beto"});
    // Switched off after the start, so the other default options stay on and the double still
    // gives Ana another roll.
    e.Opcao3Duplas = false;
    J(1).Posicao = 35;
    J(1).ContDuplas = 2;
    Jogada(1, 1); // 37: a chance square
    EXPECT_FALSE(J(1).Preso || janela.Duplas);
    EXPECT_EQ(J(1).Posicao, 37);
    EXPECT_EQ(e.Atual, 1);
}
