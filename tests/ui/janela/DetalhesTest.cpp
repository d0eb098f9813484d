// The details panel: what the square under the mouse is, drawn when the
// mouse moves onto another square and whenever the rules change the game.
#include <QMouseEvent>

#include "Geometria.h"
#include "JanelaTeste.h"

namespace {
// The controls of the panel, named; which are shown is the whole answer.
const char* const Controles[] = {"Logo",        "FundoLogo", "Carta",      "CartaTitle",
                                 "CartaTTitle", "CTransp",   "CAluguel",   "CTarifa",
                                 "CPrecoT",     "CPreco",    "CDonoT",     "CDono",
                                 "Monop",       "Hipot",     "Ilustracao", "IlustText"};
} // namespace

class Detalhes : public TJanelaTeste {
protected:
    void Passa(int sq) { Move(PontoDe(sq)); }
    // A plain move with no button, as the pointer crossing the board.
    void Move(QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, J->Tabuleiro()->mapToGlobal(p), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(J->Tabuleiro(), &e);
    }
    QStringList Visiveis() const {
        QStringList v;
        for (const char* nome : Controles)
            if (J->findChild<QWidget*>(QLatin1String(nome))->isVisible()) v << QLatin1String(nome);
        return v;
    }
    QString Texto(const char* nome) const {
        if (auto* l = J->findChild<QLabel*>(QLatin1String(nome))) return l->text();
        return J->findChild<QLineEdit*>(QLatin1String(nome))->text();
    }
};

TEST_F(Detalhes, OQueCadaCasaMostra) {
    Passa(3);
    EXPECT_EQ(Visiveis(), (QStringList{"Logo", "FundoLogo"})) << "no game: the mouse is ignored";

    ComecaPartida({"Ana", "Beto"});
    TEstadoJogo& e = J->Jogo().Estado();
    struct TLinha {
        int Casa;
        QStringList Visiveis;
        std::vector<std::pair<const char*, QString>> Textos;
    };
    const TLinha linhas[] = {
        // A street nobody owns: the deed, its price, and the whole group is
        // a "monopoly" of nobody.
        {3,
         {"Carta", "CartaTitle", "CAluguel", "CPrecoT", "CPreco", "Monop"},
         {{"CartaTitle", "AV. DAS PAINEIRAS"}, {"CAluguel", "2"}, {"CPreco", "R$ 60,00"}}},
        {15,
         {"Carta", "CartaTTitle", "CTransp", "CTarifa", "CPrecoT", "CPreco"},
         {{"CartaTTitle", "FROTA BEIJA-FLOR"}, {"CTarifa", "40"}, {"CPreco", "R$ 150,00"}}},
        {20, {"Ilustracao", "IlustText"}, {{"IlustText", "R$ 200,00"}}},
        {2, {"Ilustracao", "IlustText"}, {{"IlustText", "Sorte ou Revés"}}},
        {40, {"Logo", "FundoLogo"}, {}},
        {0, {"Logo", "FundoLogo"}, {}},
    };
    for (const TLinha& l : linhas) {
        SCOPED_TRACE(l.Casa);
        Passa(l.Casa);
        EXPECT_EQ(e.TerrenoMouse, l.Casa);
        EXPECT_EQ(Visiveis(), l.Visiveis);
        for (const auto& [nome, texto] : l.Textos)
            EXPECT_EQ(Texto(nome), texto) << nome;
    }

    // Ana's mortgaged street of an incomplete group: owner and mark, no
    // monopoly. A change written straight into the state, behind the rules'
    // back, shows only once the mouse moves onto another square and back.
    e.Terrenos[4] = {0, 1, true};
    e.OpcaoParadaLivre = false;
    Passa(4);
    EXPECT_EQ(Visiveis(), (QStringList{"Carta", "CartaTitle", "CAluguel", "CPrecoT", "CPreco",
                                       "CDonoT", "CDono", "Hipot"}));
    EXPECT_EQ(Texto("CDono"), QStringLiteral("Ana"));
    e.Terrenos[4].Hipotecado = false;
    Move(PontoDe(4) + QPoint(3, 3));
    EXPECT_TRUE(Visiveis().contains(QStringLiteral("Hipot")));
    Passa(20);
    EXPECT_EQ(Texto("IlustText"), QStringLiteral("Parada Livre"));
    Passa(4);
    EXPECT_FALSE(Visiveis().contains(QStringLiteral("Hipot")));

    // Another street of that group no longer shows "Monopólio".
    Passa(1);
    EXPECT_FALSE(Visiveis().contains(QStringLiteral("Monop")));
}

// With the mouse resting on a square, the panel follows what the rules do to
// it: a purchase, the pot, a mortgage and its end, and the end of the game.
TEST_F(Detalhes, AcompanhaOJogoComOMouseParado) {
    using enum TControle;
    ComecaPartida({"Ana", "Beto"});
    auto mostra = [this](const char* nome) { return Visiveis().contains(QLatin1String(nome)); };
    // What the rules changed is shown once the window is back in its loop.
    auto assenta = [] { QCoreApplication::processEvents(); };

    // Ana lands on the street under the mouse and buys it: her name, and
    // the group is nobody's monopoly any more.
    Passa(3);
    EXPECT_FALSE(mostra("CDono"));
    EXPECT_TRUE(mostra("Monop"));
    R.Quando("TComprarForm", Compra);
    Joga(1, 2);
    EXPECT_TRUE(mostra("CDono"));
    EXPECT_EQ(Texto("CDono"), QStringLiteral("Ana"));
    EXPECT_FALSE(mostra("Monop"));

    // Beto pays a REVÉS card of R$ 15,00 into the pot under the mouse, then
    // (a double) turns down the bus company.
    Passa(20);
    EXPECT_EQ(Texto("IlustText"), QStringLiteral("R$ 200,00"));
    Sorte->Dados(1, 1);
    Sorte->Roteiro.push_back(12);
    R.Quando("TSRForm", FechaCarta);
    Acao(BotJogar)->trigger();
    EsperaParar();
    EXPECT_EQ(Texto("IlustText"), QStringLiteral("R$ 215,00"));
    R.Quando("TComprarForm", Recusa);
    Joga(2, 3);

    // Ana mortgages her street and pays it back, the mouse on it throughout.
    Passa(3);
    J->TabuleiroMouseUp(PontoDe(3).x(), PontoDe(3).y());
    Acao(BotHipot)->trigger();
    assenta();
    ASSERT_TRUE(J->Jogo().Estado().Terrenos[3].Hipotecado);
    EXPECT_TRUE(mostra("Hipot"));
    Acao(BotDesipot)->trigger();
    assenta();
    ASSERT_FALSE(J->Jogo().Estado().Terrenos[3].Hipotecado);
    EXPECT_FALSE(mostra("Hipot"));
    EXPECT_EQ(Texto("CDono"), QStringLiteral("Ana"));

    // Ana falls into debt and gives up: Beto wins, and the panel no longer
    // shows a game that is over.
    J->Jogo().Roda(J->Jogo().MudaPontos(1, -5000));
    Acao(BotJogar)->trigger();
    assenta();
    ASSERT_FALSE(J->Jogo().Estado().JogoAtivo);
    EXPECT_EQ(Visiveis(), (QStringList{"Logo", "FundoLogo"}));

    // The next game starts from the logo too; the square shows again at the
    // first move onto it, for nobody.
    ComecaPartida({"Caio", "Duda"});
    EXPECT_EQ(Visiveis(), (QStringList{"Logo", "FundoLogo"}));
    Passa(3);
    EXPECT_TRUE(mostra("CPreco"));
    EXPECT_FALSE(mostra("CDono"));
}
