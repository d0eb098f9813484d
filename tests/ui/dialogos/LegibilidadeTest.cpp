// Readable dialogs: the contrast of their texts against what is behind
// them, and windows wide enough for their whole titles.
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "About.h"
#include "AjudaWidgets.h"
#include "Buy.h"
#include "Cartao.h"
#include "Cenario.h"
#include "Comprar.h"
#include "FimDeJogo.h"
#include "HistoricoJanela.h"
#include "Info.h"
#include "Legibilidade.h"
#include "NewGame.h"
#include "SorteRev.h"
#include "URLLabel.h"
#include "Vender.h"

namespace {

// The expected ratios follow from (lighter + 0.05) / (darker + 0.05) on relative luminance. White
// on black is 1.05 / 0.05 = 21, and pure blue, with luminance 0.0722, gives 0.1222 / 0.05 = 2.44.
// The near-black row falls in the linear part of the sRGB curve, which the saturated colours do
// not reach.
TEST(Legibilidade, ContrasteDeParesConhecidos) {
    struct Caso {
        const char* Nome;
        QColor A, B;
        double Razao;
    };
    const Caso casos[] = {
        {"black on white", Qt::black, Qt::white, 21.0},
        {"the order does not count", Qt::white, Qt::black, 21.0},
        {"a colour on itself", QColor(64, 64, 64), QColor(64, 64, 64), 1.0},
        {"pure blue on black", Qt::blue, Qt::black, 2.44},
        {"pure red on black", Qt::red, Qt::black, 5.25},
        {"mid grey on white", QColor(119, 119, 119), Qt::white, 4.48},
        {"the dark end of the sRGB curve", QColor(10, 10, 10), Qt::black, 1.06},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(Contraste(c.A, c.B), c.Razao, 0.01) << c.Nome;
}

// Legivel must move a colour just far enough in lightness to be readable, keep its hue, and return
// an already readable colour untouched.
TEST(Legibilidade, TomLegivelMaisProximo) {
    struct Caso {
        const char* Nome;
        QColor Cor, Fundo;
        bool Igual; // already readable: kept as it is
    };
    const Caso casos[] = {
        {"blue on black, lighter", Qt::blue, Qt::black, false},
        {"grey under white text, darker", QColor(160, 160, 160), Qt::white, false},
        {"yellow on white, darker", Qt::yellow, Qt::white, false},
        {"red on black, kept", Qt::red, Qt::black, true},
        {"black on white, kept", Qt::black, Qt::white, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QColor tom = Legivel(c.Cor, c.Fundo);
        EXPECT_GE(Contraste(tom, c.Fundo), ContrasteMinimo);
        // QColor equality also compares the colour spec, so a kept colour has to come back in the
        // spec it had, not as an HSL copy.
        EXPECT_EQ(tom == c.Cor, c.Igual);
        // A grey has no hue and hslHueF gives -1 for it on both sides, so the achromatic rows pass
        // the same check.
        EXPECT_NEAR(tom.hslHueF(), c.Cor.hslHueF(), 0.01);
        // One step less and the shade would not reach it.
        if (c.Igual) continue;
        const QColor hsl = tom.toHsl();
        // Goes one lightness unit back towards the original colour: a shade lightened from 127 to
        // 150 is tried again at 149, a darkened one at one unit more. That neighbour must miss the
        // minimum, which proves the result is the nearest one.
        const int antes = hsl.lightness() + (tom.lightness() > c.Cor.lightness() ? -1 : 1);
        EXPECT_LT(Contraste(QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), antes), c.Fundo),
                  ContrasteMinimo);
    }
}

// Delivers the event straight to the widget and returns once it is handled. A press sent alone
// leaves the widget pressed, which is the state the colour checks need.
void Mouse(QWidget* w, QEvent::Type tipo) {
    QMouseEvent ev(tipo, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

TEST(Legibilidade, TextosDosDialogosSobreOQueEstaAtras) {
    TAboutForm sobre;
    TComprarForm comprar;
    // The forms are filled before their labels are looked at, so the colours checked are those of
    // a dialog in use.
    comprar.Prepara(1, true);
    TSRForm carta;
    carta.Prepara(QStringLiteral("SORTE"), QStringLiteral("Receba"), QStringLiteral("200"));
    TInfoForm info;
    info.Prepara(TCenario().EmJogo().Vez(1).Jogador("Ana", 1, 1500));

    TURLLabel* link = sobre.Link();
    struct Caso {
        const char* Nome;
        QWidget* W;
        // Brings the widget into the state to check; null when it is checked as it stands.
        std::function<void()> Antes = nullptr;
        QPalette::ColorRole Texto = QPalette::WindowText;
    };
    // The three link rows share one widget and run in this order, so what the mouse did in one row
    // is still in effect in the next.
    const Caso casos[] = {
        {"the About link", link},
        {"the About link under the mouse", link,
         [link] {
             QEnterEvent e(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
             QApplication::sendEvent(link, &e);
         }},
        {"the About link pressed", link, [link] { Mouse(link, QEvent::MouseButtonPress); }},
        {"the About credits", Filho(&sobre, "Memo1")},
        {"the price of the offer", Filho(&comprar, "Grana")},
        {"the card's title", Filho(&carta, "Title")},
        {"the card's text", Filho(&carta, "Texto")},
        {"the card's amount", Filho(&carta, "Valor")},
        {"the patrimony's streets", Filho(&info, "Lista"), nullptr, QPalette::Text},
        {"the patrimony's companies", Filho(&info, "ListaTransp"), nullptr, QPalette::Text},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A control missing under its name stops the test here, before its palette is read through
        // a null pointer.
        ASSERT_NE(c.W, nullptr);
        if (c.Antes) c.Antes();
        // Read after the preparation step, since hovering or pressing may change the palette.
        const QColor texto = c.W->palette().color(c.Texto);
        // A list paints its own Base behind its items, while a label shows whatever lies behind
        // it, which FundoAtras finds.
        const QColor fundo =
            c.Texto == QPalette::Text ? c.W->palette().color(QPalette::Base) : FundoAtras(*c.W);
        EXPECT_GE(Contraste(texto, fundo), ContrasteMinimo)
            << texto.name().toStdString() << " on " << fundo.name().toStdString();
    }
}

TEST(Legibilidade, OLinkContinuaAzulEVermelhoAoApertar) {
    TAboutForm sobre;
    TURLLabel* link = sobre.Link();
    const QColor normal = link->CorAtual();
    // Hue and full saturation are fixed but lightness is left free, because the idle blue may be
    // lightened to be readable.
    EXPECT_NEAR(normal.hslHueF(), QColor(Qt::blue).hslHueF(), 0.01);
    EXPECT_EQ(normal.hslSaturation(), 255);
    Mouse(link, QEvent::MouseButtonPress);
    EXPECT_EQ(link->CorAtual(), QColor(Qt::red));
}

// A window built as the program builds it, kept while the case is checked.
struct TJanela {
    const char* Nome;
    // Builds a new window on each call, so it takes the application font in force at that moment.
    std::function<std::unique_ptr<QWidget>()> Cria;
    // 0 for the windows whose row names no control; the position check that uses it is skipped for
    // them.
    int LarguraDesenho;   // the width the design gives it at 100 %
    const char* Controle; // a control whose place shows where the content sits
    int XDesenho;         // its x in the design
};

TEST(Legibilidade, TitulosCabemNaBarraDaJanela) {
    // Static, so the lambdas in the table can use these three objects without capturing them.
    static TEstadoJogo estado;
    static const TEstadoJogo mesa = TCenario().EmJogo().Vez(1).Jogador("Ana", 1, 1500);
    static const THistorico historico;
    const TJanela janelas[] = {
        {"Sorte ou Reves", [] { return std::make_unique<TSRForm>(); }, 173, "Carta", 8},
        {"Comprar Terreno", [] { return std::make_unique<TComprarForm>(); }, 185, "Grana", 8},
        {"Vender Terreno", [] { return std::make_unique<TVenderForm>(); }, 167, "OK", 8},
        {"Comprar", [] { return std::make_unique<TBuyForm>(); }, 167, "Cancelar", 86},
        {"Vender Cartao", [] { return std::make_unique<TCartaoForm>(); }, 170, "Cancelar", 87},
        {"Novo Jogo", [] { return std::make_unique<TNovoJogoForm>(nullptr, estado); }, 499, "Play",
         330},
        {"Informacoes", [] { return std::make_unique<TInfoForm>(); }, 465, "OK", 312},
        {"Sobre", [] { return std::make_unique<TAboutForm>(); }, 345, nullptr, 0},
        {"Historico", [] { return std::make_unique<THistoricoJanela>(historico, mesa); }, 0,
         nullptr, 0},
        {"Fim de jogo", [] { return std::make_unique<TFimDeJogoJanela>(historico, mesa); }, 0,
         nullptr, 0},
    };
    // The application font is shared by the whole process; it is kept here and put back after the
    // loops for the tests that follow.
    const QFont antes = QApplication::font();
    // The window's font as it is, and a large one a desktop may choose.
    for (int pixels : {0, 22}) {
        if (pixels) {
            QFont grande = antes;
            grande.setPixelSize(pixels);
            QApplication::setFont(grande);
        }
        for (const TJanela& j : janelas) {
            SCOPED_TRACE(std::string(j.Nome) + (pixels ? " large font" : ""));
            const std::unique_ptr<QWidget> w = j.Cria();
            w->show();
            const int titulo =
                QFontMetrics(QApplication::font()).horizontalAdvance(w->windowTitle());
            EXPECT_GE(w->width(), titulo + 110);
            // The minimum width is checked as well, so the title still fits after the player
            // shrinks the window.
            EXPECT_GE(w->minimumWidth(), titulo + 110);
            if (!j.Controle) continue;
            // The content as designed, centred in whatever width was added.
            auto* c = Filho(w.get(), j.Controle);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->isVisible());
            // Half of the added width lies to the left of the content. A 173-pixel design shown
            // 273 wide moves a control from x = 8 to 8 + 100 / 2 = 58; an odd extra pixel is
            // dropped by the integer division.
            EXPECT_EQ(c->mapTo(w.get(), QPoint(0, 0)).x(),
                      j.XDesenho + (w->width() - j.LarguraDesenho) / 2);
        }
    }
    QApplication::setFont(antes);
}

} // namespace
