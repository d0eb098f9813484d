// The buy offer on landing: the deed, the price, and the buttons.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "AjudaWidgets.h"
#include "Comprar.h"

namespace {

// One form takes two offers in a row, so anything the first leaves behind would fail the checks on
// the second. The form is shown before Prepara because isVisible() is false for children of a
// hidden window.
TEST(OfertaDeCompra, PrecoCartaEBotaoDeCompra) {
    TComprarForm f;
    f.show();
    f.Prepara(1, true);
    EXPECT_EQ(Filho<QLabel>(&f, "Grana")->text(), QStringLiteral("Preço R$ 100,00"));
    EXPECT_TRUE(Filho(&f, "BComprar")->isEnabled());
    EXPECT_TRUE(Filho(&f, "CartaTitle")->isVisible());
    EXPECT_EQ(Filho<QLabel>(&f, "CartaTitle")->geometry(), QRect(40, 21, 113, 26));

    // The next offer hides what the last one showed.
    f.Prepara(5, false);
    EXPECT_EQ(Filho<QLabel>(&f, "Grana")->text(), QStringLiteral("Preço R$ 200,00"));
    EXPECT_FALSE(Filho(&f, "BComprar")->isEnabled());
    EXPECT_FALSE(Filho(&f, "CartaTitle")->isVisible());
    EXPECT_FALSE(Filho(&f, "CAluguel")->isVisible());
    EXPECT_TRUE(Filho(&f, "CTransp")->isVisible());
    EXPECT_EQ(Filho<QLabel>(&f, "CTarifa")->text(), QStringLiteral("50"));
    EXPECT_EQ(Filho<QLabel>(&f, "CHipotecaT")->text(), QStringLiteral("100"));
    // QRect::right() is x + width - 1, so adding 1 gives the edge just past the label: x 100 with
    // width 59 gives 158 + 1 = 159.
    EXPECT_EQ(Filho<QLabel>(&f, "CTarifa")->geometry().right() + 1, 159);
}

TEST(OfertaDeCompra, InformacoesNaoFechaEComprarConfirma) {
    TComprarForm f;
    QSignalSpy pedidos(&f, &TComprarForm::InfoPedida);
    bool abertoAposInfo = false;
    QString precoAposInfo;
    // Registered before Executa, since these clicks act on the dialog that Executa opens. Results
    // go into locals because the BComprar click ends the offer.
    QuandoAbrir([&](QDialog* w) {
        QTest::mouseClick(Filho(w, "Info"), Qt::LeftButton);
        abertoAposInfo = w->isVisible();
        precoAposInfo = Filho<QLabel>(w, "Grana")->text();
        QTest::mouseClick(Filho(w, "BComprar"), Qt::LeftButton);
    });
    EXPECT_TRUE(Resposta<bool>([&](auto fim) { f.Executa(17, true, fim); }));
    EXPECT_EQ(pedidos.count(), 1);
    EXPECT_TRUE(abertoAposInfo);
    EXPECT_EQ(precoAposInfo, QStringLiteral("Preço R$ 350,00"));

    // The form is reused, and both BCancelar and closing the window must answer false.
    QuandoAbrir([](QDialog* w) { QTest::mouseClick(Filho(w, "BCancelar"), Qt::LeftButton); });
    EXPECT_FALSE(Resposta<bool>([&](auto fim) { f.Executa(17, true, fim); }));
    QuandoAbrir([](QDialog* w) { w->close(); });
    EXPECT_FALSE(Resposta<bool>([&](auto fim) { f.Executa(17, true, fim); }));
    // Enter on an offer the player cannot afford buys nothing.
    QuandoAbrir([](QDialog* w) { QTest::keyClick(w, Qt::Key_Return); });
    // The key goes to the dialog itself rather than to a button, with the offer made unaffordable
    // by the false argument.
    EXPECT_FALSE(Resposta<bool>([&](auto fim) { f.Executa(39, false, fim); }));
}

} // namespace
