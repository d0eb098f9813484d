// The details panel: what the square under the mouse is, shown only when
// the square under the mouse changes.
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
    // monopoly. The panel changes only when the square under the mouse does.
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
