// "Sorte ou Revés": drawing a card, reading it and doing what it says.
#include "JogoTeste.h"

#include "Tabelas.h"

class Cartas : public TJogoTeste {};

TEST_F(Cartas, CartasDeReceberEPagar) {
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
        Rola(1, 1); // square 2
        ProximaCarta(c.carta);
        Anda();
        ASSERT_EQ(janela.CartasVistas.size(), 1u);
        EXPECT_EQ(janela.CartasVistas[0].Titulo, c.titulo);
        EXPECT_EQ(janela.CartasVistas[0].Valor, c.valor);
        EXPECT_EQ(J(1).Dinheiro, 2500 + c.ganho);
        EXPECT_EQ(e.DinAcumulado, c.pote);
    }
}

TEST_F(Cartas, Carta2MostraAHistoriaSemOPontoFinal) {
    Comeca({"Ana", "Beto"});
    Rola(1, 1);
    ProximaCarta(2);
    Anda();
    const std::string& texto = janela.CartasVistas.at(0).Texto;
    EXPECT_EQ(texto.back(), 'u'); // "... valorizou", without ". "
    EXPECT_TRUE(std::string(::Cartas[2]).find(texto) == 6);
}

TEST_F(Cartas, Carta27SoSaiQuandoNinguemTemOCartao) {
    Comeca({"Ana", "Beto", "Caio"});
    Rola(1, 1);
    ProximaCarta(27);
    Anda();
    EXPECT_TRUE(J(1).Cartao);
    EXPECT_EQ(janela.CartasVistas[0].Texto, "Saída livre da prisão.");
    EXPECT_EQ(janela.CartasVistas[0].Valor, "");
    // Now the card is held: a draw of 27 is thrown back until another comes.
    Rola(1, 1); // player 1 again (double): square 4? no: from 2 to 4
    Anda();
    J(3).Falido = true; // holders out of play still count
    J(1).Cartao = false;
    J(3).Cartao = true;
    e.Atual = 2;
    J(2).Posicao = 10;
    janela.CartasVistas.clear();
    Rola(1, 1);
    ProximaCarta(27);
    ProximaCarta(27);
    ProximaCarta(5);
    Anda();
    ASSERT_EQ(janela.CartasVistas.size(), 1u);
    EXPECT_EQ(janela.CartasVistas[0].Valor, "Receba 50");
    EXPECT_FALSE(J(2).Cartao);
}

TEST_F(Cartas, Carta28AvancaAteOPontoDePartida) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 35;
    Rola(1, 1); // 37
    ProximaCarta(28);
    Anda();
    EXPECT_EQ(J(1).Posicao, 0);
    EXPECT_EQ(J(1).Dinheiro, 2900); // 200 from the card, 200 for the start square
    EXPECT_EQ(janela.UltimaMensagem(), "Ponto de Partida!");
    EXPECT_FALSE(e.AvancoCarta);
    EXPECT_EQ(e.Atual, 1); // the double still gives another roll, once
    Jogada(1, 2);
    EXPECT_EQ(e.Atual, 2);
}

TEST_F(Cartas, Carta29ComTresJogadores) {
    Comeca({"Ana", "Beto", "Caio"});
    Rola(1, 1);
    ProximaCarta(29);
    Anda();
    EXPECT_EQ(janela.CartasVistas[0].Valor, "Receba 50 de cada");
    EXPECT_EQ(J(1).Dinheiro, 2650);
    EXPECT_EQ(J(2).Dinheiro, 2450);
    EXPECT_EQ(J(3).Dinheiro, 2450);
}

TEST_F(Cartas, Carta30VaiPraPrisaoSemSalarioMesmoDepoisDeDupla) {
    Comeca({"Ana", "Beto"});
    J(1).Posicao = 35;
    Rola(1, 1); // 37
    ProximaCarta(30);
    jogo.Executa({.Tipo = TTipoAcao::PassoPino});
    jogo.Executa({.Tipo = TTipoAcao::PassoPino}); // arrival and the card
    EXPECT_TRUE(J(1).Preso);
    EXPECT_EQ(e.PassosTotal, 13);
    EXPECT_EQ(janela.CartasVistas[0].Valor, "");
    EXPECT_EQ(e.Atual, 1);
    Anda();
    EXPECT_EQ(J(1).Posicao, 10);
    EXPECT_EQ(J(1).Dinheiro, 2500);
    EXPECT_EQ(e.Atual, 2);
}
