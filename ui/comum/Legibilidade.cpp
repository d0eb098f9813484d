/*
 * Measures colour contrast and title width, and corrects what falls short. Legivel shifts a text
 * colour until Contraste accepts it against a background such as the one FundoAtras finds, and
 * AlargaParaTitulo widens a window according to LarguraTitulo.
 */
#include "Legibilidade.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
double Linear(double c) {
    // Undoes the sRGB curve, as luminance weights apply to linear light.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminancia(const QColor& cor) {
    const QColor c = cor.toRgb();
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}
} // namespace

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FundoAtras(const QWidget& w) {
    const QWidget* atras = &w;
    while (!atras->autoFillBackground() && !atras->isWindow() && atras->parentWidget())
        atras = atras->parentWidget();
    return atras->palette().color(atras->backgroundRole());
}

QColor Legivel(const QColor& cor, const QColor& fundo, double minimo) {
    if (Contraste(cor, fundo) >= minimo) return cor;
    const QColor hsl = cor.toHsl();
    // Moves away from the background; on equal luminance it goes lighter.
    const bool clareia = Luminancia(cor) >= Luminancia(fundo);
    // One step of lightness at a time, so the shade found is the nearest.
    for (int l = hsl.lightness(); l >= 0 && l <= 255; l += clareia ? 1 : -1) {
        const QColor tom = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l, cor.alpha());
        if (Contraste(tom, fundo) >= minimo) return tom;
    }
    // Reached when lightness leaves 0..255 without enough contrast.
    return clareia ? QColor(Qt::white) : QColor(Qt::black);
}

int LarguraTitulo(const QString& titulo) {
    // Window managers mostly write titles in bold, in the desktop's title
    // font, and seldom smaller than 14 pixels.
    QFont fonte = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    fonte.setBold(true);
    // Only raises a small font; a larger one stays.
    if (QFontInfo(fonte).pixelSize() < 14) fonte.setPixelSize(14);
    return QFontMetrics(fonte).horizontalAdvance(titulo) + MargemTitulo;
}

void AlargaParaTitulo(QWidget& janela) {
    const int largura = LarguraTitulo(janela.windowTitle());
    if (janela.layout()) {
        janela.setMinimumWidth(std::max(janela.minimumWidth(), largura));
        return;
    }
    const QSize tamanho = janela.size();
    if (tamanho.width() >= largura) return;
    // Copied before conteudo exists, so the frame is not moved into itself, and the moves below do
    // not disturb the loop.
    const QObjectList filhos = janela.children();
    auto* conteudo = new QWidget(&janela);
    conteudo->setObjectName(QStringLiteral("Conteudo"));
    // In their order: the stacking and the tab order stay as they were.
    for (QObject* o : filhos) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow()) w->setParent(conteudo);
    }
    // A 300 wide window needing 400 gets its content at x 50.
    conteudo->setGeometry((largura - tamanho.width()) / 2, 0, tamanho.width(), tamanho.height());
    janela.setFixedSize(largura, tamanho.height());
}
