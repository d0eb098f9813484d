// The About box and its link label.
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSysInfo>
#include <QTest>

#include <gtest/gtest.h>

#include "About.h"
#include "URLLabel.h"

namespace {

// Checks the link label's colours and the addresses it agrees to open, then the About box that
// holds such a label. In both fixtures Abridor is replaced by a function that records or counts,
// so a test sees each opening without starting a browser or mail program. The label tests send
// press, move and release events straight to the widget, while the box is shown and clicked
// through QTest.
void Mouse(QWidget* w, QEvent::Type tipo, QPoint p) {
    // Qt reports the buttons still held after the event: none once the left one is released, but
    // the left one during a press or a drag.
    const Qt::MouseButtons botoes =
        tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    // The event is delivered at once, so the colour can be checked on the next line. A point
    // outside the widget reaches it too, as in a real drag with the button held.
    QMouseEvent ev(tipo, p, w->mapToGlobal(p), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

class RotuloDeLinkNoMouse : public ::testing::Test {
protected:
    TURLLabel link;
    QList<QUrl> abertos;
    // Judged against the 100 by 13 size set below: the second point is left of the label and under
    // it.
    const QPoint dentro{5, 5}, fora{-5, 40};

    void SetUp() override {
        link.resize(100, 13);
        link.ColorMoveOver = Qt::darkGreen; // to tell it from the normal blue
        link.Abridor = [this](const QUrl& u) { abertos << u; };
    }
    void Aperta() { Mouse(&link, QEvent::MouseButtonPress, dentro); }
    void Move(QPoint p) { Mouse(&link, QEvent::MouseMove, p); }
    void Solta(QPoint p) { Mouse(&link, QEvent::MouseButtonRelease, p); }
};

TEST(RotuloDeLink, Padroes) {
    TURLLabel link;
    EXPECT_EQ(link.ColorNormal, QColor(Qt::blue));
    // By default the hover colour equals the normal one, so the fixture has to change it to see
    // hovering at all.
    EXPECT_EQ(link.ColorMoveOver, QColor(Qt::blue));
    EXPECT_EQ(link.ColorClick, QColor(Qt::red));
    EXPECT_EQ(link.CorAtual(), QColor(Qt::blue));
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.text(), QStringLiteral("Click me!"));
    EXPECT_TRUE(link.URL.startsWith(QStringLiteral("mailto:")));
}

TEST_F(RotuloDeLinkNoMouse, SoltarForaNaoAbreNada) {
    Aperta();
    EXPECT_EQ(link.CorAtual(), QColor(Qt::red));
    Move(fora);
    // Dragging out with the button held drops the click colour, which shows the player that
    // letting go here does nothing.
    EXPECT_EQ(link.CorAtual(), QColor(Qt::blue));
    Solta(fora);
    EXPECT_EQ(link.CorAtual(), QColor(Qt::blue));
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(RotuloDeLinkNoMouse, VoltarAntesDeSoltarAbre) {
    Aperta();
    Move(fora);
    Move(dentro);
    // The button is still down, so coming back shows the click colour and not the hover one.
    EXPECT_EQ(link.CorAtual(), QColor(Qt::red));
    Solta(dentro);
    // After the release the pointer is still over the label, so it takes the hover colour and not
    // the normal one.
    EXPECT_EQ(link.CorAtual(), QColor(Qt::darkGreen));
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0], QUrl(link.URL));

    // The edge itself counts as inside.
    Aperta();
    // The point (100, 13) is one past the last pixel, (99, 12), and still opens the link.
    Solta(QPoint(link.width(), link.height()));
    EXPECT_EQ(abertos.size(), 2);
}

TEST_F(RotuloDeLinkNoMouse, EntrarESairSemApertar) {
    QEnterEvent entra(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&link, &entra);
    EXPECT_EQ(link.CorAtual(), QColor(Qt::darkGreen));
    QEvent sai(QEvent::Leave);
    QApplication::sendEvent(&link, &sai);
    EXPECT_EQ(link.CorAtual(), QColor(Qt::blue));
    // A release that was never pressed opens nothing.
    Solta(dentro);
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(RotuloDeLinkNoMouse, SoEnderecosDeCorreioOuSeguros) {
    // The caption stands in only when the address is empty, and it must pass the same test: "Click
    // me!" is no address and opens nothing. Of the schemes tried, just mailto and https are
    // opened.
    const struct {
        const char* Url;
        const char* Legenda;
        bool Abre;
    } casos[] = {
        {"mailto:alguem@example.com", "", true},
        {"https://example.com/zelmora", "", true},
        {"", "https://example.com/", true}, // no address: the caption
        {"", "Click me!", false},
        {"http://example.com/", "", false},
        {"file:///etc/passwd", "", false},
        {"javascript:alert(1)", "", false},
        {"sh -c 'rm -rf ~'", "", false},
    };
    for (const auto& c : casos) {
        // Cleared for each row, so the count is 0 or 1 for that row alone.
        abertos.clear();
        link.URL = QString::fromLatin1(c.Url);
        link.setText(QString::fromLatin1(c.Legenda));
        Aperta();
        Solta(dentro);
        EXPECT_EQ(abertos.size(), c.Abre ? 1 : 0) << c.Url << ' ' << c.Legenda;
    }
}

class Sobre : public ::testing::Test {
protected:
    TAboutForm f;
    int abertos = 0;
    void SetUp() override {
        // Set before the box is shown, so no click can reach the opener it came with.
        f.Link()->Abridor = [this](const QUrl&) { ++abertos; };
        f.show();
    }
    // Finds a child by its object name; the result is null if there is none.
    QWidget* C(const char* nome) { return f.findChild<QWidget*>(QString::fromLatin1(nome)); }
};

TEST_F(Sobre, CliqueEmQualquerLugarFechaMenosNoLink) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sobre o Zelmora"));
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("Logo"))->pixmap().isNull());
    // The version line names the system the game runs on.
    const QString texto = f.findChild<QLabel*>(QStringLiteral("Memo1"))->text();
    const QStringList linhas = texto.split(u'\n');
    // Stops the test here if the text is too short, since the first three lines are indexed below.
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("Zelmora"));
    // The rest of the line depends on the system, so it is compared in full only on Linux.
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("v1.02 para "))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[2].isEmpty());
    if (QSysInfo::kernelType() != QLatin1String("winnt")) {
        EXPECT_FALSE(texto.contains(u"Windows"));
    }
    if (QSysInfo::kernelType() == QLatin1String("linux")) {
        EXPECT_EQ(linhas[1], QStringLiteral("v1.02 para Linux"));
    }

    // The click on the link opens the address once and must not also count as a click on the box,
    // which would close it.
    QTest::mouseClick(C("URLLabel1"), Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(abertos, 1);
    QTest::keyClick(&f, Qt::Key_Escape);
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());

    for (const char* onde : {"Logo", "Back", "Memo1"}) {
        // Each click closes the box, so it is shown again for the next place.
        f.show();
        QTest::mouseClick(C(onde), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_FALSE(f.isVisible()) << onde;
    }
    // Still the one opening from the link itself: the clicks that closed the box opened nothing.
    EXPECT_EQ(abertos, 1);
}

} // namespace
