// What a screen reader is told of the player boxes, their money and the dice.
#include <QGroupBox>
#include <QLabel>

#include "JanelaTeste.h"

namespace {

class Acessivel : public TJanelaTeste {};

TEST_F(Acessivel, CaixasDinheiroEDadosTemNomes) {
    ComecaPartida({QStringLiteral("Ana"), QStringLiteral("Beto")});
    EXPECT_EQ(Filho<QGroupBox>(J.get(), "NomeJog1")->accessibleName(), QStringLiteral("Ana"));
    EXPECT_EQ(Filho<QLabel>(J.get(), "Pontos2")->accessibleName(),
              QStringLiteral("Beto, R$ 2.500,00"));
    // An empty seat says nothing.
    EXPECT_EQ(Filho<QLabel>(J.get(), "Pontos3")->accessibleName(), QString());
    Joga(4, 6); // to the jail, visiting
    EXPECT_EQ(Filho<QWidget>(J.get(), "Dado1")->accessibleName(), QStringLiteral("Dado 1: 4"));
    EXPECT_EQ(Filho<QWidget>(J.get(), "Dado2")->accessibleName(), QStringLiteral("Dado 2: 6"));
    // The money follows the game.
    J->Jogo().MudaPontos(1, -300);
    EXPECT_EQ(Filho<QLabel>(J.get(), "Pontos1")->accessibleName(),
              QStringLiteral("Ana, R$ 2.200,00"));
}

} // namespace
