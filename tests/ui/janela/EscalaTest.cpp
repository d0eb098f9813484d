// The window shown larger: the described layout at 100 %, scaled as a whole
// when the window grows, never smaller, and the rules' pictures and clicks
// still where the squares are.
#include <QMenuBar>
#include <QToolBar>

#include "Ajustes.h"
#include "CorQt.h"
#include "Escala.h"
#include "JanelaTeste.h"

namespace {

class Escala : public TJanelaTeste {
protected:
    // The window sized so that its layout gets exactly width x height.
    void Redimensiona(int largura, int altura) {
        const int menu = J->menuBar()->height();
        J->resize(largura, altura + menu);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return J->AreaJogo()->width() > 0 &&
                       J->centralWidget()->size() == QSize(largura, altura);
            },
            2000));
        QApplication::processEvents();
    }
    QWidget* W(const char* nome) const { return Filho<QWidget>(J.get(), nome); }
};

} // namespace

TEST_F(Escala, AbreNoTamanhoDescritoENuncaMenor) {
    EXPECT_EQ(J->centralWidget()->size(), QSize(674, 445));
    EXPECT_EQ(J->AreaJogo()->geometry(), QRect(0, 0, 674, 445));
    EXPECT_EQ(J->FatorEscala(), 1.0);
    EXPECT_EQ(W("Tabuleiro")->geometry(), QRect(1, 26, 399, 399));
    // On a denser screen the board is drawn for its pixels from the start.
    const qreal razao = J->Tabuleiro()->devicePixelRatioF();
    EXPECT_EQ(J->Tabuleiro()->ImagemEscalada().width(), razao == 1 ? 0 : qRound(397 * razao));
    J->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(J->centralWidget()->width(), 674);
    EXPECT_GE(J->centralWidget()->height(), 445);
}

TEST_F(Escala, JanelaMaiorEscalaTudoJuntoComFaixasNasSobras) {
    struct TCaso {
        const char* Nome;
        QSize Tamanho;
        qreal Fator;
        QRect Area;
    };
    const TCaso casos[] = {
        {"dobro", {1348, 890}, 2.0, {0, 0, 1348, 890}},
        {"largo: faixas dos lados", {1600, 890}, 2.0, {126, 0, 1348, 890}},
        {"alto: faixas em cima e embaixo", {1348, 1000}, 2.0, {0, 55, 1348, 890}},
        {"meio", {1011, 668}, 1.5, {0, 0, 1011, 668}},
        {"de volta ao descrito", {674, 445}, 1.0, {0, 0, 674, 445}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Redimensiona(c.Tamanho.width(), c.Tamanho.height());
        EXPECT_NEAR(J->FatorEscala(), c.Fator, 0.002);
        EXPECT_EQ(J->AreaJogo()->geometry(), c.Area);
        const qreal k = J->FatorEscala();
        auto escalado = [k](QRect r) {
            const int x = qRound(r.x() * k), y = qRound(r.y() * k);
            return QRect(x, y, qRound(r.right() * k + k) - x, qRound(r.bottom() * k + k) - y);
        };
        EXPECT_EQ(W("Tabuleiro")->geometry(), escalado({1, 26, 399, 399}));
        EXPECT_EQ(W("NomeJog2")->geometry(), escalado({544, 0, 129, 49}));
        EXPECT_EQ(W("StatusBar")->geometry(), escalado({0, 426, 674, 19}));
        EXPECT_EQ(Filho<QLabel>(J.get(), "Painel0")->font().pixelSize(), qRound(11 * k));
        EXPECT_EQ(Filho<QLabel>(J.get(), "Duplas")->font().pixelSize(), qRound(16 * k));
        EXPECT_EQ(Filho<QToolBar>(J.get(), "Barra")->iconSize(), QSize(16, 16) * k);
        // The board picture shown is drawn for the size it is shown at.
        auto* tab = J->Tabuleiro();
        EXPECT_EQ(tab->Fator(), k);
        const qreal e = k * tab->devicePixelRatioF();
        EXPECT_EQ(tab->ImagemEscalada().width(), e == 1 ? 0 : qRound(397 * e));
        // The picture the rules paint into keeps its size.
        EXPECT_EQ(J->Tabuleiro()->Imagem().size(), QSize(397, 397));
    }
}

TEST_F(Escala, NaJanelaMaiorMarcasPinosECliquesFicamNasCasas) {
    ComecaPartida({QStringLiteral("Ana"), QStringLiteral("Bia")});
    Redimensiona(1348, 890);
    // Ana lands on square 3 and buys it, on the board shown at 200 %.
    R.Quando("TComprarForm", Compra);
    Joga(1, 2);
    ASSERT_TRUE(R.Terminou());
    ASSERT_EQ(J->Jogo().Estado().Terrenos[3].Dono, 1);
    // The owner bar is in Ana's colour in both pictures, at the same spot.
    const QRgb preto = CorQt(CoresPino[1]).rgb();
    const QRect dono(PosTab(3).X - 8 + 1, PosTab(3).Y + 4 + 3, 27, 2);
    EXPECT_EQ(J->Tabuleiro()->Imagem().pixel(dono.center()), preto);
    const QImage escalada = J->Tabuleiro()->ImagemEscalada();
    const qreal e = escalada.width() / 397.0;
    EXPECT_EQ(
        escalada.pixel(int((dono.center().x() + 0.5) * e), int((dono.center().y() + 0.5) * e)),
        preto);
    // Ana's pawn is on square 3 at twice its described place.
    const QWidget* pino = W("PinoBlack");
    EXPECT_EQ(pino->pos(), QPoint(PosTab(3).X * 2, PosTab(3).Y * 2));
    // A click at twice the square's point selects it.
    QTest::mouseClick(J->Tabuleiro(), Qt::LeftButton, {}, PontoDe(3) * 2);
    EXPECT_EQ(J->Jogo().Estado().TerrenoSel, 3);
    // Back at 100 %, the mark is redrawn from the record, the pawn in place.
    Redimensiona(674, 445);
    EXPECT_EQ(pino->pos(), QPoint(PosTab(3).X, PosTab(3).Y));
    Redimensiona(1011, 668);
    const QImage meia = J->Tabuleiro()->ImagemEscalada();
    const qreal m = meia.width() / 397.0;
    EXPECT_EQ(meia.pixel(int((dono.center().x() + 0.5) * m), int((dono.center().y() + 0.5) * m)),
              preto);
}

TEST_F(Escala, TamanhoPosicaoETelaCheiaVoltamNaProximaVez) {
    Redimensiona(1011, 668);
    J->move(40, 30);
    const QRect geometria = J->geometry();
    J->close();
    auto outra = std::make_unique<TPrincipal>();
    outra->RestauraJanela();
    EXPECT_EQ(outra->size(), geometria.size());
    outra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(outra.get()));
    EXPECT_NEAR(outra->FatorEscala(), 1.5, 0.002);
    outra.reset();
    // Full screen is kept as such.
    Ajustes().setValue(QStringLiteral("Janela/TelaCheia"), true);
    outra = std::make_unique<TPrincipal>();
    outra->RestauraJanela();
    EXPECT_TRUE(outra->windowState() & Qt::WindowFullScreen);
    Ajustes().remove(QStringLiteral("Janela"));
}
