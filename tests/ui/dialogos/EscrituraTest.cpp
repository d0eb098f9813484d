// The title deed as the three windows draw it.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "Escritura.h"
#include "Imagens.h"
#include "Pintura.h"
#include "Tabelas.h"

namespace {

// A TColor holds red in its lowest byte and blue in its third, the reverse of QRgb: 0x00FFFF
// becomes red 255, green 255, blue 0, which is yellow. qRgb also sets the alpha to 255, so the
// result equals only an opaque pixel.
QRgb Cor(TColor c) {
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// At 1 and drawn larger: the fill from the title box's seed colours the
// box's whole interior and nothing outside it.
TEST(PintaEscritura, RuaPintaSoOInteriorDaCaixaDoTitulo) {
    for (const qreal k : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(k);
        // The blank card at the same scale is the picture before the fill; comparing with it pixel
        // by pixel shows what the fill touched.
        const QImage branca =
            ImagemArte(QStringLiteral("CTERR"), k).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(branca.isNull());
        const QImage carta = PintaEscritura(3, k);
        ASSERT_EQ(carta.size(), QSize(qRound(144 * k), qRound(192 * k)));
        const QRgb fucsia = qRgb(255, 0, 255);
        // A QRect made of two points includes both, so the box is 124 x 33 at scale 1 and reaches
        // past the label on every side.
        const QRect caixa = AreaEscalada(QRect(QPoint(10, 10), QPoint(133, 42)), k);
        // The box behind the title label at (16, 13), 113 x 26, all of it.
        const QRect rotulo = AreaEscalada(QRect(16, 13, 113, 26), k);
        for (int y = rotulo.top(); y <= rotulo.bottom(); ++y)
            for (int x = rotulo.left(); x <= rotulo.right(); ++x)
                ASSERT_EQ(carta.pixel(x, y), fucsia) << x << ',' << y;
        // Every pixel that changed lies inside the box, except the lime
        // corners that became transparent.
        for (int y = 0; y < carta.height(); ++y)
            for (int x = 0; x < carta.width(); ++x) {
                const QRgb antes = branca.pixel(x, y), depois = carta.pixel(x, y);
                if (antes == depois) continue;
                // The alpha is forced to 255 so that only red, green and blue decide whether the
                // pixel was lime.
                if ((antes | 0xFF000000) == qRgb(0, 255, 0)) {
                    EXPECT_EQ(qAlpha(depois), 0) << x << ',' << y;
                    continue;
                }
                ASSERT_TRUE(caixa.contains(x, y)) << x << ',' << y;
                ASSERT_EQ(depois, fucsia) << x << ',' << y;
            }
        EXPECT_EQ(qAlpha(carta.pixel(0, 0)), 0);
    }
}

// The cards are drawn one after another in the same process: a fill left in a shared picture would
// show in the next. Pixel (15, 15) is inside the title box, which starts at (10, 10).
TEST(PintaEscritura, CadaRuaComACorDoSeuGrupoSemRestoDaAnterior) {
    for (int q : {1, 6, 11, 17, 21, 26, 31, 38})
        EXPECT_EQ(PintaEscritura(q).pixel(15, 15), Cor(Posicoes[q].CorGrupo)) << q;
}

// Qt counts a label as visible only when its window is shown too, so SetUp shows janela before
// each test. The labels are found by name under janela, and Visivel needs a name that exists,
// since it uses what L finds directly.
class Escritura : public ::testing::Test {
protected:
    QWidget janela;
    TEscritura carta{&janela, QPoint(151, 8), 1};

    void SetUp() override {
        janela.resize(320, 210);
        janela.show();
    }
    QLabel* L(const char* nome) { return janela.findChild<QLabel*>(QString::fromLatin1(nome)); }
    bool Visivel(const char* nome) { return L(nome)->isVisible(); }
};

TEST_F(Escritura, Rua3) {
    carta.MostraCarta(3);
    EXPECT_TRUE(Visivel("Carta"));
    EXPECT_EQ(L("Carta")->pixmap().toImage().pixel(15, 15), qRgb(255, 0, 255));
    EXPECT_EQ(L("CartaTitle")->text(), QStringLiteral("AV. DAS PAINEIRAS"));
    const QPalette p = L("CartaTitle")->palette();
    EXPECT_EQ(p.color(QPalette::Window), QColor(255, 0, 255));
    EXPECT_EQ(p.color(QPalette::WindowText), QColor(Qt::white));

    const struct {
        const char* Nome;
        const char* Texto;
        int Topo;
    } valores[] = {{"CAluguel", "2", 45},    {"C1Casa", "10", 58},      {"C2Casas", "30", 71},
                   {"C3Casas", "90", 84},    {"C4Casas", "160", 97},    {"CHotel", "250", 110},
                   {"CCadaCasa", "50", 136}, {"CCadaHotel", "50", 149}, {"CHipoteca", "30", 175}};
    for (const auto& v : valores) {
        QLabel* l = L(v.Nome);
        EXPECT_TRUE(l->isVisible()) << v.Nome;
        EXPECT_EQ(l->text(), QString::fromLatin1(v.Texto)) << v.Nome;
        // Right-aligned on the card's value column, one pixel further here.
        EXPECT_EQ(l->geometry().right() + 1, 151 + 136) << v.Nome;
        // Topo is measured on the card, which begins 8 down the window: CAluguel, at 45, has its y
        // at 53.
        EXPECT_EQ(l->y(), 8 + v.Topo) << v.Nome;
    }
    for (const char* nome : {"CartaTTitle", "CTransp", "CTarifa", "CHipotecaT"})
        EXPECT_FALSE(Visivel(nome)) << nome;
    EXPECT_EQ(L("CartaTitle")->geometry(), QRect(151 + 17, 8 + 13, 113, 26));
}

TEST_F(Escritura, Companhia15) {
    carta.MostraCarta(15);
    EXPECT_TRUE(Visivel("Carta"));
    EXPECT_TRUE(Visivel("CTransp"));
    // QImage's comparison also wants equal formats, so the picture from the file is converted to
    // the format of the label's before the two are compared.
    EXPECT_EQ(L("CTransp")->pixmap().toImage(),
              QImage(QStringLiteral(":/img/TAXI.png"))
                  .convertToFormat(L("CTransp")->pixmap().toImage().format()));
    EXPECT_EQ(L("CTransp")->geometry(), QRect(151 + 37, 8 + 10, 70, 70));
    EXPECT_EQ(L("CartaTTitle")->text(), QStringLiteral("FROTA BEIJA-FLOR"));
    EXPECT_EQ(L("CTarifa")->text(), QStringLiteral("40"));
    EXPECT_EQ(L("CHipotecaT")->text(), QStringLiteral("75"));
    EXPECT_EQ(L("CTarifa")->y(), 8 + 158);
    EXPECT_EQ(L("CHipotecaT")->y(), 8 + 170);
    for (const char* nome : {"CartaTitle", "CAluguel", "CHotel", "CHipoteca"})
        EXPECT_FALSE(Visivel(nome)) << nome;

    carta.Esconde();
    for (const char* nome : {"Carta", "CTransp", "CartaTTitle", "CTarifa", "CHipotecaT"})
        EXPECT_FALSE(Visivel(nome)) << nome;
}

TEST_F(Escritura, TituloPretoSoNasCoresClaras) {
    // Orange, red, yellow and green groups get black titles; the rest white.
    for (int q = 1; q < NumPosicoes; ++q) {
        // A company such as 15 has its title in CartaTTitle, so the colour of CartaTitle would say
        // nothing there.
        if (!PosRuas.Contem(q)) continue;
        const bool preto = GrupoDe(q) >= 4 && GrupoDe(q) <= 7;
        carta.Esconde();
        carta.MostraCarta(q);
        EXPECT_EQ(L("CartaTitle")->palette().color(QPalette::WindowText),
                  QColor(preto ? Qt::black : Qt::white))
            << q;
    }
}

TEST_F(Escritura, ApertarOTituloAvisaODono) {
    // The press alone has to send the signal, with no release. The two cards use different title
    // labels, so one of each is pressed: a count of 1 would mean that one of them does not reach
    // the owner.
    QSignalSpy apertos(&carta, &TEscritura::TituloPressionado);
    carta.MostraCarta(3);
    QTest::mousePress(L("CartaTitle"), Qt::LeftButton);
    carta.Esconde();
    carta.MostraCarta(5);
    QTest::mousePress(L("CartaTTitle"), Qt::LeftButton);
    EXPECT_EQ(apertos.count(), 2);
}

} // namespace
