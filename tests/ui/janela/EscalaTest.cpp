// The window shown larger: the described layout at 100 %, scaled as a whole
// when the window grows, the menu bar's font with it, never smaller than it
// opened; on a screen too small for 100 %, opened at the largest factor that
// fits; and the rules' pictures and clicks still where the squares are.
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include <cmath>

#include "Ajustes.h"
#include "CorQt.h"
#include "Escala.h"
#include "JanelaTeste.h"

namespace {

class Escala : public TJanelaTeste {
protected:
    void SetUp() override {
        TJanelaTeste::SetUp();
        Menu = J->menuBar()->height();
        FonteMenu = J->menuBar()->font();
        FontePopup = Popup()->font();
    }
    QMenu* Popup() const { return Filho<QMenu>(J.get(), "MenuJogo"); }
    // The window sized so that its layout gets width x height: the menu bar
    // above it grows with the layout, so the height asked for follows it.
    void Redimensiona(int largura, int altura) {
        const qreal k = std::min(largura / 674.0, altura / 445.0);
        for (int i = 0; i < 5 && J->centralWidget()->size() != QSize(largura, altura); ++i) {
            const int pedida = altura + J->menuBar()->height();
            J->resize(largura, pedida);
            // Laid out: the window as asked, the bar and the layout in it.
            (void)QTest::qWaitFor(
                [&] {
                    return J->AreaJogo()->width() > 0 && J->size() == QSize(largura, pedida) &&
                           J->centralWidget()->height() == pedida - J->menuBar()->height();
                },
                1000);
            QApplication::processEvents();
        }
        ASSERT_EQ(J->centralWidget()->size(), QSize(largura, altura));
        ASSERT_NEAR(J->FatorEscala(), k, 0.002);
        QApplication::processEvents();
    }
    // The menu bar shows every menu, none pushed into its overflow button.
    void ConfereMenu(const QWidget* janela) const {
        const auto* barra = janela->findChild<QMenuBar*>();
        for (const QAction* a : barra->actions()) {
            if (!a->isVisible()) continue;
            const QRect r = barra->actionGeometry(const_cast<QAction*>(a));
            EXPECT_TRUE(barra->rect().contains(r)) << a->text().toStdString();
        }
        const auto* mais = barra->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(!mais || !mais->isVisible()) << "menus in the overflow button";
    }
    QWidget* W(const char* nome) const { return Filho<QWidget>(J.get(), nome); }
    // The menu bar's height and font as the window opened (at 100 % but on
    // a screen too small).
    int Menu = 0;
    QFont FonteMenu, FontePopup;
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
        // Within a pixel: the menu bar's height follows its font, whose
        // lines do not grow quite in step with the factor.
        const QRect area = J->AreaJogo()->geometry();
        for (auto [aqui, esperada] : {std::pair{area.left(), c.Area.left()},
                                      {area.top(), c.Area.top()},
                                      {area.right(), c.Area.right()},
                                      {area.bottom(), c.Area.bottom()}})
            EXPECT_LE(std::abs(aqui - esperada), 1) << aqui << " em vez de " << esperada;
        EXPECT_EQ(area.size(),
                  QSize(qRound(674 * J->FatorEscala()), qRound(445 * J->FatorEscala())));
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
        // The menu bar grows with the rest, its menus' own popups do not.
        const QFont menu = J->menuBar()->font();
        if (FonteMenu.pixelSize() > 0)
            EXPECT_EQ(menu.pixelSize(), qRound(FonteMenu.pixelSize() * k));
        else
            EXPECT_NEAR(menu.pointSizeF(), FonteMenu.pointSizeF() * k, 0.01);
        ConfereMenu(J.get());
        if (k > 1) {
            EXPECT_GT(J->menuBar()->height(), Menu);
        }
        EXPECT_EQ(Popup()->font(), FontePopup);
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
    // A size the screen holds comes back as it was.
    Redimensiona(741, 490);
    J->move(40, 30);
    const QRect geometria = J->geometry();
    J->close();
    auto outra = std::make_unique<TPrincipal>();
    outra->RestauraJanela();
    EXPECT_EQ(outra->size(), geometria.size());
    outra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(outra.get()));
    EXPECT_NEAR(outra->FatorEscala(), 741 / 674.0, 0.002);
    outra.reset();
    // One larger than the screen's free area (kept when the screen was
    // larger, or less dense) opens inside it.
    J = std::make_unique<TPrincipal>();
    J->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(J.get()));
    const QRect livre = J->screen()->availableGeometry();
    const qreal grande = (livre.width() + 200) / 674.0;
    Redimensiona(qRound(674 * grande), qRound(445 * grande));
    J->close();
    outra = std::make_unique<TPrincipal>();
    outra->RestauraJanela();
    outra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(outra.get()));
    EXPECT_TRUE(livre.contains(outra->frameGeometry()));
    EXPECT_LE(outra->FatorEscala(), 1.0);
    outra.reset();
    // Full screen is kept as such.
    Ajustes().setValue(QStringLiteral("Janela/TelaCheia"), true);
    outra = std::make_unique<TPrincipal>();
    outra->RestauraJanela();
    EXPECT_TRUE(outra->windowState() & Qt::WindowFullScreen);
    Ajustes().remove(QStringLiteral("Janela"));
}

// A screen that holds the window at 100 % gets it so; a smaller one (a
// laptop at 300 %) the largest factor at which the window and its title bar
// are inside the screen's free area. Run on a 1920 x 1200 screen at 300 % by
// the test EscalaDaTela300.
TEST_F(Escala, AbreDentroDaAreaLivreDaTela) {
    const QRect livre = J->screen()->availableGeometry();
    const QRect fora = J->frameGeometry();
    EXPECT_TRUE(livre.contains(fora))
        << fora.width() << "x" << fora.height() << " em " << livre.width() << "x" << livre.height();
    const bool cabe = livre.width() >= 674 + 40 && livre.height() >= 445 + Menu + 60;
    if (cabe) {
        EXPECT_EQ(J->FatorEscala(), 1.0);
    } else {
        EXPECT_LT(J->FatorEscala(), 1.0);
    }
    // The layout is whole in the window, and so is the menu bar.
    EXPECT_TRUE(J->centralWidget()->rect().contains(J->AreaJogo()->geometry()));
    ConfereMenu(J.get());
}

TEST_F(Escala, NumaTelaPequenaAbreNoMaiorFatorQueCabe) {
    struct TCaso {
        const char* Nome;
        QRect Livre;
        bool Cabe = false; // at 100 %
    };
    const TCaso casos[] = {
        {"1920 x 1200 a 300 %, com o painel", {0, 0, 640, 372}},
        {"1366 x 768 a 200 %, o painel em cima", {0, 27, 683, 357}},
        {"cabe a 100 %", {100, 50, 1200, 700}, true},
    };
    // At the screen's own pixels (this run's ratio 1) the pictures are never
    // drawn smaller than they are: a free area too small for 100 % gets the
    // window at 100 %, as it always did.
    const bool encolhe = qApp->devicePixelRatio() > 1;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto outra = std::make_unique<TPrincipal>();
        outra->AbreNaTela(c.Livre);
        outra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(outra.get()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const qreal k = outra->FatorEscala();
                return outra->AreaJogo()->size() == QSize(qRound(674 * k), qRound(445 * k)) &&
                       outra->centralWidget()->rect().contains(outra->AreaJogo()->geometry());
            },
            2000));
        const qreal k = outra->FatorEscala();
        const QRect fora = outra->frameGeometry();
        if (!encolhe && !c.Cabe) {
            EXPECT_EQ(k, 1.0);
            continue;
        }
        EXPECT_TRUE(c.Livre.contains(fora)) << fora.x() << "," << fora.y() << " " << fora.width()
                                            << "x" << fora.height() << " k " << k;
        EXPECT_LE(k, 1.0);
        // The largest: the window fills the free area one way, but for the
        // title bar and borders.
        if (k < 1) {
            EXPECT_LT(std::min(c.Livre.width() - fora.width(), c.Livre.height() - fora.height()),
                      48);
        }
        ConfereMenu(outra.get());
        // It is not made smaller than it opened.
        outra->resize(200, 150);
        QApplication::processEvents();
        EXPECT_NEAR(outra->FatorEscala(), k, 0.002);
    }
}
