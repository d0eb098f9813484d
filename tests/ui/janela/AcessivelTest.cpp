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
    J->Jogo().Roda(J->Jogo().MudaPontos(1, -300));
    EXPECT_EQ(Filho<QLabel>(J.get(), "Pontos1")->accessibleName(),
              QStringLiteral("Ana, R$ 2.200,00"));
}

} // namespace

namespace {

// The board says the square under the keyboard's cursor; the details panel,
// showing that square, says it too.
TEST_F(Acessivel, OTabuleiroEOPainelDizemACasaDoCursor) {
    auto* tabuleiro = J->Tabuleiro();
    EXPECT_EQ(tabuleiro->accessibleName(), QStringLiteral("Tabuleiro"));
    EXPECT_FALSE(tabuleiro->accessibleDescription().isEmpty());
    ComecaPartida({QStringLiteral("Ana"), QStringLiteral("Beto")});
    // Ana buys the street under the resting cursor: the name follows.
    CursorEm(3);
    R.Quando("TComprarForm", Compra);
    Joga(1, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabuleiro->accessibleName(),
              QStringLiteral("Casa 3: Av. das Paineiras, R$ 60,00, dono Ana"));

    TEstadoJogo& e = J->Jogo().Estado();
    struct TLinha {
        int Casa;
        TTerreno Terreno; // for a property
        const char* Nome;
        const char* Painel; // the panel's control that says it
    };
    const TLinha linhas[] = {
        {0, {}, "Casa 0: Ponto de Partida", "Logo"},
        {2, {}, "Casa 2: Sorte ou Revés", "Ilustracao"},
        {3, {}, "Casa 3: Av. das Paineiras, R$ 60,00, sem dono", "Carta"},
        {3, {0, 1, false}, "Casa 3: Av. das Paineiras, R$ 60,00, dono Ana", "Carta"},
        {3, {1, 1, false}, "Casa 3: Av. das Paineiras, R$ 60,00, dono Ana, 1 casa", "Carta"},
        {3, {4, 1, false}, "Casa 3: Av. das Paineiras, R$ 60,00, dono Ana, 4 casas", "Carta"},
        {3, {5, 1, false}, "Casa 3: Av. das Paineiras, R$ 60,00, dono Ana, hotel", "Carta"},
        {15,
         {0, 2, true},
         "Casa 15: Frota Beija-Flor, R$ 150,00, dono Beto, hipotecado",
         "CTransp"},
        {20, {}, "Casa 20: Parada Livre, R$ 200,00 acumulados", "Ilustracao"},
    };
    for (const TLinha& l : linhas) {
        SCOPED_TRACE(l.Nome);
        if (PosTerrenos.Contem(l.Casa)) e.Terrenos[l.Casa] = l.Terreno;
        ClicaCasa(40);
        CursorEm(l.Casa);
        const QString nome = QString::fromUtf8(l.Nome);
        EXPECT_EQ(tabuleiro->accessibleName(), nome);
        auto* painel = Filho<QWidget>(J.get(), l.Painel);
        EXPECT_TRUE(painel->isVisible());
        EXPECT_EQ(painel->accessibleDescription(), nome);
    }
    // The deed is named after its square, the owner box after its owner.
    CursorEm(3);
    EXPECT_EQ(Filho<QWidget>(J.get(), "Carta")->accessibleName(),
              QStringLiteral("Escritura: Av. das Paineiras"));
    EXPECT_EQ(Filho<QWidget>(J.get(), "CDono")->accessibleName(), QStringLiteral("Dono: Ana"));
    EXPECT_EQ(Filho<QWidget>(J.get(), "CPreco")->accessibleName(), QStringLiteral("Preço"));
    // The mouse puts the cursor away: the board is the board again.
    ClicaCasa(40);
    EXPECT_EQ(tabuleiro->accessibleName(), QStringLiteral("Tabuleiro"));
}

} // namespace
