// The patrimony dialog: the current player's figures, anyone's properties,
// and the deed and monopoly mark of a chosen one.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "AjudaWidgets.h"
#include "Cenario.h"
#include "Info.h"
#include "Tabelas.h"

namespace {

// Returns the row texts from top to bottom, so comparing the result checks order as well as
// content. An empty list gives an empty QStringList.
QStringList Entradas(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Each test gets a new fixture, so changes to the game state or the form do not carry over.
// Players are numbered from 1 in the order they are added (Ana 1, Bia 2, Caio 3), and owner 0
// means nobody. Tests edit the state first and then pass it to Prepara or Executa.
class Patrimonio : public ::testing::Test {
protected:
    TEstadoJogo e = TCenario()
                        .EmJogo()
                        .Vez(1)
                        .Jogador("Ana", 0, 2500)
                        .Jogador("Bia", 0, 2500)
                        .Jogador("Caio", 0, 2500);
    TInfoForm f;

    // Looks up a child of the form by object name, so the names in the tests must match those set
    // in the form.
    template <class T> T* C(const char* nome) { return Filho<T>(&f, nome); }
    QString Texto(const char* edit) { return C<QLineEdit>(edit)->text(); }
    QListWidget* Lista() { return C<QListWidget>("Lista"); }
    QListWidget* Transp() { return C<QListWidget>("ListaTransp"); }
    // A click on the entry with this text.
    void Clica(QListWidget* l, const QString& texto) {
        const auto achados = l->findItems(texto, Qt::MatchExactly);
        // Keeps first() from being called on an empty result. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(achados.size(), 1) << texto.toStdString();
        const QRect r = l->visualItemRect(achados.first());
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list widget around it.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
};

// The form is never shown here, so the card is checked with isHidden(): isVisible() would be false
// whatever Prepara did.
TEST_F(Patrimonio, FigurasDoJogadorDaVez) {
    struct Caso {
        const char* Nome;
        int Atual;
        int Dinheiro;
        const char *Pontos, *Terr, *Constr, *Total;
        QStringList Ruas, Companhias;
    };
    // Square 1 with two houses and the mortgaged company 5 for Ana; a hotel
    // on 39 and a debt for Bia.
    e.Terrenos[1] = {2, 1, false};
    // The values are buildings, owner and mortgage flag. Five buildings stand for a hotel.
    e.Terrenos[5] = {0, 1, true};
    e.Terrenos[39] = {5, 2, false};
    e.Terrenos[32] = {0, 2, false};
    // Total is money plus land plus buildings. Ana: squares 1 and 5 cost 100 + 200 = 300, with
    // nothing taken off for the mortgage, and two houses at 50 make 100, so 2500 + 300 + 100 =
    // 2900. Bia: land 460, a hotel counted as 5 x 150 = 750, and a debt of 100 give -100 + 460 +
    // 750 = 1110.
    const Caso casos[] = {
        {"sem nada", 3, 2500, "R$ 2.500,00", "R$ 0,00", "R$ 0,00", "R$ 2.500,00", {}, {}},
        {"hipoteca pelo preço cheio",
         1,
         2500,
         "R$ 2.500,00",
         "R$ 300,00",
         "R$ 100,00",
         "R$ 2.900,00",
         {"R. das Camélias"},
         {"Ferrovia Central"}},
        {"hotel são cinco casas, dívida desconta",
         2,
         -100,
         "R$ -100,00",
         "R$ 460,00",
         "R$ 750,00",
         "R$ 1.110,00",
         {"Av. dos Jasmins"},
         {"Aeroporto Internacional"}},
    };
    for (const auto& c : casos) {
        // State and form are shared by the cases, but each case changes the money of a different
        // player, so no row disturbs the next.
        e.Atual = c.Atual;
        e.Jogadores[c.Atual].Dinheiro = c.Dinheiro;
        f.Prepara(e);
        EXPECT_EQ(C<QLabel>("Nome")->text().toStdString(), e.Jogadores[c.Atual].Nome) << c.Nome;
        EXPECT_EQ(Texto("Pontos"), QString::fromUtf8(c.Pontos)) << c.Nome;
        EXPECT_EQ(Texto("Terr"), QString::fromUtf8(c.Terr)) << c.Nome;
        EXPECT_EQ(Texto("Constr"), QString::fromUtf8(c.Constr)) << c.Nome;
        EXPECT_EQ(Texto("Total"), QString::fromUtf8(c.Total)) << c.Nome;
        EXPECT_EQ(Entradas(Lista()), c.Ruas) << c.Nome;
        EXPECT_EQ(Entradas(Transp()), c.Companhias) << c.Nome;
        // Entry 0 of the box is "Sem Dono", which makes a player's number also the index of that
        // player's entry.
        EXPECT_EQ(C<QComboBox>("Dono")->currentIndex(), c.Atual) << c.Nome;
        // Nothing chosen yet: no card and a blank mark.
        EXPECT_TRUE(C<QLabel>("Carta")->isHidden()) << c.Nome;
        EXPECT_EQ(C<QLabel>("Monopolio")->text(), QString()) << c.Nome;
    }
}

// The name and the figures are those of whoever "Terrenos de" shows, as
// its lists are; "Sem Dono" has no money, only the squares nobody owns.
TEST_F(Patrimonio, FigurasSeguemODonoEscolhido) {
    e.Terrenos[1] = {2, 1, false};
    e.Terrenos[39] = {5, 2, false};
    e.Jogadores[2].Dinheiro = -100;
    e.Jogadores[3].Dinheiro = 1800;
    f.show();
    f.Prepara(e);
    struct Caso {
        int Dono;
        const char *Nome, *Pontos, *Terr, *Constr, *Total;
    };
    // The order makes the selection move both ways: down from Ana to Bia and Caio, up to "Sem
    // Dono", then down to Ana. The unowned land of 5380 leaves out square 1 (100) and square 39
    // (260), and with no money shown the total equals the land.
    const Caso casos[] = {
        {2, "Bia", "R$ -100,00", "R$ 260,00", "R$ 750,00", "R$ 910,00"},
        {3, "Caio", "R$ 1.800,00", "R$ 0,00", "R$ 0,00", "R$ 1.800,00"},
        {0, "Sem Dono", "", "R$ 5.380,00", "R$ 0,00", "R$ 5.380,00"},
        {1, "Ana", "R$ 2.500,00", "R$ 100,00", "R$ 100,00", "R$ 2.700,00"},
    };
    auto* dono = C<QComboBox>("Dono");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Chosen from the keyboard, as a player would.
        dono->setFocus();
        // Each key press moves the selection by one entry, so going from 3 to 0 takes three
        // presses of Up and passes through Bia and Ana.
        while (dono->currentIndex() != c.Dono)
            QTest::keyClick(dono, dono->currentIndex() < c.Dono ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(C<QLabel>("Nome")->text(), QString::fromUtf8(c.Nome));
        EXPECT_EQ(Texto("Pontos"), QString::fromUtf8(c.Pontos));
        EXPECT_EQ(Texto("Terr"), QString::fromUtf8(c.Terr));
        EXPECT_EQ(Texto("Constr"), QString::fromUtf8(c.Constr));
        EXPECT_EQ(Texto("Total"), QString::fromUtf8(c.Total));
    }
    // Opened again, the dialog shows the player whose turn it is.
    dono->setCurrentIndex(3);
    // The box was left on Caio, so seeing Ana proves that Prepara itself goes back to the player
    // whose turn it is.
    f.Prepara(e);
    EXPECT_EQ(C<QLabel>("Nome")->text(), QStringLiteral("Ana"));
    EXPECT_EQ(Texto("Pontos"), QStringLiteral("R$ 2.500,00"));
}

// The form is shown first because the test clicks on list rows and checks isVisible() on parts of
// the card.
TEST_F(Patrimonio, SemDonoNoComecoListaTudoEOGrupoInteiroEMonopolio) {
    f.show();
    f.Prepara(e);
    auto* dono = C<QComboBox>("Dono");
    // Three players plus the "Sem Dono" entry.
    EXPECT_EQ(dono->count(), 4);
    EXPECT_EQ(dono->itemText(0), QStringLiteral("Sem Dono"));
    EXPECT_EQ(dono->itemText(3), QStringLiteral("Caio"));

    dono->setCurrentIndex(0);
    // With no square owned, the 22 streets and 6 companies are all listed under "Sem Dono".
    EXPECT_EQ(Lista()->count(), 22);
    EXPECT_EQ(Transp()->count(), 6);
    EXPECT_EQ(Lista()->item(0)->text(), QStringLiteral("R. das Camélias"));
    EXPECT_EQ(Transp()->item(5)->text(), QStringLiteral("Heliporto"));

    Clica(Lista(), QStringLiteral("R. das Camélias"));
    EXPECT_EQ(f.TerrenoInfo(), 1);
    auto* monop = C<QLabel>("Monopolio");
    // A group counts as a monopoly when one owner has all of it, and here "nobody" counts as that
    // owner.
    EXPECT_EQ(monop->text(), QStringLiteral("Monopólio"));
    EXPECT_EQ(monop->palette().color(QPalette::Window), QColor(255, 0, 255));
    EXPECT_EQ(monop->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(C<QLabel>("Carta")->isVisible());
    EXPECT_EQ(C<QLabel>("CartaTitle")->text(), QStringLiteral("R. DAS CAMÉLIAS"));
    EXPECT_EQ(C<QLabel>("Nome")->text(), QStringLiteral("Sem Dono"));

    // A company shows its card and blanks the mark.
    Clica(Transp(), QStringLiteral("Frota Beija-Flor"));
    EXPECT_EQ(f.TerrenoInfo(), 15);
    EXPECT_TRUE(C<QLabel>("CTransp")->isVisible());
    EXPECT_FALSE(C<QLabel>("CartaTitle")->isVisible());
    EXPECT_EQ(monop->text(), QString());
    // The mark returns to the form's own background, so the magenta of the street clicked before
    // must not remain.
    EXPECT_EQ(monop->palette().color(QPalette::Window), f.palette().color(QPalette::Window));
}

TEST_F(Patrimonio, MonopolioDoDonoEscolhido) {
    f.show();
    for (int q : {1, 3, 4})
        e.Terrenos[q].Dono = 2;
    e.Terrenos[17].Dono = 2; // orange: black caption; 19 is nobody's
    f.Prepara(e);
    C<QComboBox>("Dono")->setCurrentIndex(2);
    // Rows come in board order: squares 1, 3, 4 and 17. The extra parentheses keep the macro from
    // splitting the braced list at its commas.
    EXPECT_EQ(Entradas(Lista()), (QStringList{"R. das Camélias", "Av. das Paineiras",
                                              "Av. das Gaivotas", "R. dos Cravos"}));
    Clica(Lista(), QStringLiteral("Av. das Gaivotas"));
    EXPECT_EQ(C<QLabel>("Monopolio")->text(), QStringLiteral("Monopólio"));
    Clica(Lista(), QStringLiteral("R. dos Cravos"));
    EXPECT_EQ(C<QLabel>("Monopolio")->text(), QString());
    // The caption colour is set even while the caption is empty, so it can be checked without a
    // monopoly.
    EXPECT_EQ(C<QLabel>("Monopolio")->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(C<QLabel>("Monopolio")->palette().color(QPalette::Window), QColor(255, 128, 64));

    // One street of the group sold: the colour stays, the caption goes.
    e.Terrenos[4].Dono = 3;
    // Prepara puts the box back on Ana, whose turn it is, so Bia has to be chosen again before her
    // list can be clicked.
    f.Prepara(e);
    C<QComboBox>("Dono")->setCurrentIndex(2);
    Clica(Lista(), QStringLiteral("Av. das Paineiras"));
    EXPECT_EQ(C<QLabel>("Monopolio")->text(), QString());
    EXPECT_EQ(C<QLabel>("Monopolio")->palette().color(QPalette::Window), QColor(255, 0, 255));
}

TEST_F(Patrimonio, AbreModalFechaNoOKNaoNoEsc) {
    // Ana has the turn, so her list opens with this one street ready to be clicked.
    e.Terrenos[3].Dono = 1;
    bool abertoAposEsc = false;
    bool focoNaLista = false;
    // Queued before Executa and run by the event loop once the dialog is up. It writes to locals
    // by reference, so the test must not end before it has run.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_EQ(w, &f);
        Clica(Lista(), QStringLiteral("Av. das Paineiras"));
        // A press on the title memo sends the focus back to the list.
        C<QPushButton>("OK")->setFocus();
        // Focus was moved to OK just before, so finding it on the list afterwards can only be the
        // effect of this press.
        QTest::mousePress(C<QLabel>("CartaTitle"), Qt::LeftButton);
        focoNaLista = w->focusWidget() == Lista();
        // A plain QDialog is rejected by Escape; this one has to stay open until OK is clicked.
        QTest::keyClick(w, Qt::Key_Escape);
        abertoAposEsc = w->isVisible();
        QTest::mouseClick(C<QPushButton>("OK"), Qt::LeftButton);
        // Closes the dialog if the OK click did not, so that the test fails on its checks and does
        // not hang in a modal dialog.
        if (w->isVisible()) w->reject();
    });
    f.Executa(e);
    // Runs the event loop for up to 5000 ms, so the check also holds if Executa returns before the
    // dialog has closed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !f.isVisible(); }, 5000));
    EXPECT_TRUE(abertoAposEsc);
    EXPECT_TRUE(focoNaLista);
    EXPECT_FALSE(f.isVisible());
}

} // namespace

// The owner box shows "Sem Dono" and the longest names the new-game dialog
// lets a player type (15 of the widest letter a saved game can hold) whole,
// closed and open; the column widens for them, the deed and the figures
// keep their places beside it.
TEST(PatrimonioDonos, NomesLongosInteirosNaCaixaDeDonos) {
    // The widest letter depends on the font, so it is measured at run time. W is kept unless
    // another candidate is strictly wider.
    const QFontMetrics medidas(QApplication::font());
    QChar larga = u'W';
    for (QChar c : QStringLiteral("WM@ÆŒ%ÐÑÄ—‰mw"))
        if (medidas.horizontalAdvance(c) > medidas.horizontalAdvance(larga)) larga = c;
    const std::string longo = QString(MaxNome, larga).toStdString();
    // As long as the other name, but ending in x, so the two players have different names of
    // nearly the greatest width.
    const std::string quase = QString(MaxNome - 1, larga).append(QLatin1Char('x')).toStdString();
    struct Caso {
        const char* Nome;
        TEstadoJogo Estado;
    };
    const Caso casos[] = {
        {"short names", TCenario().EmJogo().Vez(1).Jogador("Ana", 1, 1500).Jogador("Bia", 2, 1500)},
        {"the longest names",
         TCenario().EmJogo().Vez(2).Jogador(quase, 1, 1500).Jogador(longo, 2, 1500)},
    };
    // One form serves both cases, short names first, so the column has to widen on a form already
    // laid out.
    TInfoForm f;
    f.show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        f.Prepara(c.Estado);
        auto* dono = Filho<QComboBox>(&f, "Dono");
        ASSERT_EQ(dono->count(), 3);
        EXPECT_EQ(dono->itemText(0), QStringLiteral("Sem Dono"));
        for (int i = 0; i < dono->count(); ++i) {
            SCOPED_TRACE(dono->itemText(i).toStdString());
            dono->setCurrentIndex(i);
            QStyleOptionComboBox opcao;
            // initFrom copies the box's size, state and font metrics into the option. The style
            // can then tell how much room is left for text beside the arrow.
            opcao.initFrom(dono);
            opcao.currentText = dono->itemText(i);
            const QRect campo = dono->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                              QStyle::SC_ComboBoxEditField, dono);
            EXPECT_GE(campo.width(), dono->fontMetrics().horizontalAdvance(dono->itemText(i)));
        }
        dono->showPopup();
        QAbstractItemView* lista = dono->view();
        // The list has its final width only once the popup is on screen, so the row widths are
        // compared after this wait.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
        for (int i = 0; i < dono->count(); ++i)
            EXPECT_LE(lista->sizeHintForIndex(lista->model()->index(i, 0)).width(),
                      lista->viewport()->width());
        dono->hidePopup();
        // The design's places, the column as wide as the box.
        const int extra = dono->width() - 73;
        // 73 is the design width of the box, which may grow but not shrink. A box 173 wide gives
        // extra 100: the form becomes 565 wide, the list 237, and OK moves to x 412.
        EXPECT_GE(extra, 0);
        EXPECT_EQ(f.width(), 465 + extra);
        EXPECT_EQ(Filho(&f, "Lista")->width(), 137 + extra);
        EXPECT_EQ(Filho(&f, "Bevel2")->x(), 304 + extra);
        EXPECT_EQ(Filho(&f, "OK")->x(), 312 + extra);
    }
    // A street's deed, drawn where the column now ends.
    f.Prepara(
        TCenario().EmJogo().Vez(1).Jogador(longo, 1, 1500).Jogador("Bia", 2, 1500).Terreno(1, 1));
    // The long-named player has the turn and owns only square 1, so the list holds a single row to
    // click.
    auto* ruas = Filho<QListWidget>(&f, "Lista");
    ASSERT_EQ(ruas->count(), 1);
    QTest::mouseClick(ruas->viewport(), Qt::LeftButton, {},
                      ruas->visualItemRect(ruas->item(0)).center());
    const int extra = Filho(&f, "Dono")->width() - 73;
    EXPECT_EQ(Filho(&f, "Carta")->x(), 151 + extra);
    // With extra 0 the edge just past the label is 151 + 136 = 287; a wider column moves it right
    // by the same amount as the card.
    EXPECT_EQ(Filho(&f, "CAluguel")->geometry().right() + 1, 151 + 136 + extra);
}
