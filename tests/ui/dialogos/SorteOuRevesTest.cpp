// The chance card window: the card as drawn, closed with one click.
#include <QDialog>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "AjudaWidgets.h"
#include "SorteRev.h"

namespace {

TEST(SorteOuReves, MostraACartaEFechaComUmClique) {
    TSRForm f;
    for (const char* onde : {"Carta", "Title", "Valor", "Texto"}) {
        bool mostrou = false;
        QuandoAbrir([&](QDialog* w) {
            mostrou = Filho<QLabel>(w, "Title")->text() == QStringLiteral("REVÉS") &&
                      Filho<QLabel>(w, "Texto")->text() == QStringLiteral("Um amigo pediu.") &&
                      Filho<QLabel>(w, "Valor")->text() == QStringLiteral("Pague 15");
            QTest::mouseClick(Filho(w, onde), Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_FALSE(w->isVisible()) << onde;
        });
        Resposta<bool>([&](auto fim) {
            f.Executa(QStringLiteral("REVÉS"), QStringLiteral("Um amigo pediu."),
                      QStringLiteral("Pague 15"), [fim] { fim(true); });
        });
        EXPECT_TRUE(mostrou) << onde;
    }
    // A long value grows to the left of its right edge.
    f.Prepara(QStringLiteral("SORTE"), QStringLiteral("Você apostou."),
              QStringLiteral("Receba 50 de cada"));
    EXPECT_EQ(Filho(&f, "Valor")->geometry().right() + 1, 147);
}

} // namespace
