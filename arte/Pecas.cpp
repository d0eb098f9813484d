// The small pictures: pawns, the board marks, the money display and the dice.
#include "Desenho.h"
#include "Partes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace arte {
namespace {

// A two-tone rim round the opaque pixels of a picture on transparency: a light
// band, then a dark one outside it, each one pixel wide at 100 % (the scale
// rounded otherwise), so that it shows on a light and on a dark background.
void Contorna(QImage& img) {
    const int w = img.width(), h = img.height();
    const int r = std::max(1, qRound(img.devicePixelRatio()));
    // The distance (in the rings of r pixels) of each pixel from the picture.
    std::vector<int> anel(std::size_t(w) * h, 0);
    const auto opaco = [&](int x, int y) { return qAlpha(img.pixel(x, y)) >= 128; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (opaco(x, y)) continue;
            int perto = 3;
            for (int dy = -2 * r; dy <= 2 * r; ++dy)
                for (int dx = -2 * r; dx <= 2 * r; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !opaco(nx, ny)) continue;
                    const int d = std::max(std::abs(dx), std::abs(dy));
                    perto = std::min(perto, d <= r ? 1 : 2);
                }
            anel[std::size_t(y) * w + x] = perto;
        }
    const QRgb claro = qRgb(250, 250, 250), escuro = qRgb(16, 16, 20);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = anel[std::size_t(y) * w + x];
            if (a == 1) img.setPixel(x, y, claro);
            if (a == 2) img.setPixel(x, y, escuro);
        }
}

// A pawn 15 x 15 in a transparent 16 x 16 picture: head, collar, body and
// base, with a rim.
QImage Pino(const QColor& c, qreal k) {
    QImage img = Nova(16, 16, k);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool preto = c.lightness()<40, branco = c.lightness()> 240;
    const QColor linha = preto ? QColor(0, 0, 0) : branco ? QColor(96, 96, 104) : c.darker(230);
    const QColor claro = preto    ? QColor(120, 120, 130)
                         : branco ? QColor(255, 255, 255)
                                  : c.lighter(160);
    const QColor escuro = preto    ? QColor(20, 20, 24)
                          : branco ? QColor(200, 200, 210)
                                   : c.darker(135);
    // The pawn shrunk round its middle, leaving two pixels all round for
    // its rim (Contorna).
    constexpr qreal s = 11 / 14.8;
    p.translate(7.5, 7.5);
    p.scale(s, s);
    p.translate(-7.5, -7.6);
    QLinearGradient g(2, 0, 13, 0);
    g.setColorAt(0, claro);
    g.setColorAt(0.45, preto ? QColor(64, 64, 72) : c);
    g.setColorAt(1, escuro);
    p.setPen(QPen(linha, 1.0));
    p.setBrush(g);

    QPainterPath corpo;
    corpo.moveTo(3.0, 12.2);
    corpo.cubicTo(4.6, 10.6, 5.6, 9.0, 5.9, 6.6);
    corpo.lineTo(9.1, 6.6);
    corpo.cubicTo(9.4, 9.0, 10.4, 10.6, 12.0, 12.2);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.drawRoundedRect(QRectF(1.5, 11.5, 12.0, 3.0), 1.4, 1.4);
    p.drawEllipse(QRectF(4.3, 5.6, 6.4, 2.2));
    p.drawEllipse(QPointF(7.5, 3.8), 3.1, 3.1);
    // A small gleam on the head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, preto ? 110 : 170));
    p.drawEllipse(QPointF(6.4, 2.8), 1.0, 0.9);
    p.end();
    Contorna(img);
    return img;
}

// A green house block, 12 x 14, on the board colour.
QImage Casa(qreal k) {
    QImage img = Nova(12, 14, k, paleta::Fundo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor verde = paleta::VerdeCasa, escuro = verde.darker(190);
    p.setPen(QPen(escuro, 1.0));
    p.setBrush(verde);
    p.drawRect(QRectF(1.5, 6.5, 9.0, 7.0));
    QPainterPath telhado;
    telhado.moveTo(0.5, 7.0);
    telhado.lineTo(6.0, 1.0);
    telhado.lineTo(11.5, 7.0);
    telhado.closeSubpath();
    p.setBrush(verde.darker(125));
    p.drawPath(telhado);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 190));
    p.drawRect(QRectF(3.0, 8.0, 2.0, 2.0));
    p.setBrush(escuro);
    p.drawRect(QRectF(7.0, 9.0, 2.0, 4.0));
    return img;
}

// A red hotel block on the board colour: lying for the top and bottom rows,
// standing for the side columns.
QImage Hotel(bool empe, qreal k) {
    const int w = empe ? 14 : 20, h = empe ? 20 : 14;
    QImage img = Nova(w, h, k, paleta::Fundo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor vermelho = paleta::Vermelho, escuro = vermelho.darker(200);
    p.setPen(QPen(escuro, 1.0));
    p.setBrush(vermelho);
    const QRectF corpo(0.5, 3.5, w - 1.0, h - 4.0);
    p.drawRect(corpo);
    p.setBrush(vermelho.darker(140));
    p.drawRect(QRectF(2.5, 0.5, w - 5.0, 3.0));
    // Windows in a grid, a door at the foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    const int colunas = empe ? 3 : 5, linhas = empe ? 4 : 2;
    for (int l = 0; l < linhas; ++l)
        for (int c = 0; c < colunas; ++c) {
            const qreal x = 2.0 + c * (w - 4.0) / colunas + ((w - 4.0) / colunas - 2.0) / 2;
            p.drawRect(QRectF(x, 5.0 + l * 3.0, 2.0, 2.0));
        }
    p.setBrush(escuro);
    p.drawRect(QRectF(w / 2.0 - 1.5, h - 4.0, 3.0, 3.5));
    return img;
}

// The owner frame: light border, white band on lines 2..4, black line on 5.
QImage Dono(bool vertical, qreal k) {
    const QColor borda(192, 192, 200);
    QImage img = Nova(29, 7, k, borda);
    Preenche(img, QRect(1, 1, 27, 1), QColor(224, 224, 230));
    Preenche(img, QRect(1, 2, 27, 3), Qt::white);
    Preenche(img, QRect(1, 5, 27, 1), Qt::black);
    if (vertical) img = img.transformed(QTransform(0, 1, 1, 0, 0, 0));
    return img;
}

// Mortgage mark: a red diagonal stroke on the board colour.
QImage HipoTab(qreal k) {
    QImage img = Nova(24, 24, k, paleta::Fundo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(paleta::Vermelho.darker(150), 5.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 19.5), QPointF(19.5, 4.5));
    p.setPen(QPen(paleta::Vermelho, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 19.5), QPointF(19.5, 4.5));
    return img;
}

// The blank money display: "R$" and five cells of seven dark segments, each
// a separate block of exactly $006000 (lit by flood fill from its seed).
QImage Visor(qreal k) {
    QImage img = Nova(85, 22, k, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont f = Fonte(10, true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(paleta::Lima);
    p.drawText(QRect(0, 0, 14, 22), Qt::AlignCenter, QStringLiteral("R$"));
    p.end();
    // Cell 1 (rightmost); the others 14 pixels apart to the left.
    struct Bloco {
        int x, y, w, h;
    };
    const std::array<Bloco, 7> segmentos = {{
        {74, 4, 6, 2},  // top
        {74, 18, 6, 2}, // bottom
        {74, 11, 6, 2}, // middle
        {71, 5, 2, 6},  // upper left
        {71, 13, 2, 6}, // lower left
        {81, 5, 2, 6},  // upper right
        {81, 13, 2, 6}, // lower right
    }};
    const QColor apagado(0, 0x60, 0);
    for (int cel = 0; cel < 5; ++cel)
        for (const Bloco& s : segmentos)
            Preenche(img, QRect(s.x - 14 * cel, s.y, s.w, s.h), apagado);
    return img;
}

// The blank die face: cream with rounded corners on the board colour. The
// pips land on the flat face inside (5, 4)-(38, 37), which stays one colour.
QImage Dado(qreal k) {
    QImage img = Nova(43, 41, k, paleta::Fundo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 110, 90));
    p.drawRoundedRect(QRectF(1.5, 1.5, 41, 39), 7, 7);
    QLinearGradient g(0, 0, 43, 41);
    g.setColorAt(0, QColor(255, 255, 250));
    g.setColorAt(1, QColor(226, 214, 186));
    p.setPen(QPen(QColor(112, 98, 72), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 40.5, 38.5), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(paleta::Creme);
    p.drawRoundedRect(QRectF(3, 2.5, 36, 34.5), 5, 5);
    p.end();
    // The pip area exactly flat, whatever the antialiasing did at its edges.
    Preenche(img, QRect(5, 4, 33, 33), paleta::Creme);
    return img;
}

// One pip, 10 x 10, on the die's face colour.
QImage Bola(qreal k) {
    QImage img = Nova(10, 10, k, paleta::Creme);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(4.0, 3.8), 5.0);
    g.setColorAt(0, QColor(80, 80, 88));
    g.setColorAt(0.5, QColor(24, 24, 28));
    g.setColorAt(1, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(5.0, 5.0), 3.9, 3.9);
    return img;
}

} // namespace

void Pecas(Catalogo& c) {
    static const char* const nomes[] = {"PinoBlack",  "PinoBlue", "PinoCyan", "PinoGreen",
                                        "PinoYellow", "PinoRed",  "PinoPink", "PinoWhite"};
    for (int n = 1; n <= 8; ++n) {
        const QColor cor = Cor(CoresPino[n]);
        c.emplace_back(QString::fromLatin1(nomes[n - 1]), [cor](qreal k) { return Pino(cor, k); });
    }
    c.emplace_back(QStringLiteral("Casa"), Casa);
    c.emplace_back(QStringLiteral("Hotel"), [](qreal k) { return Hotel(false, k); });
    c.emplace_back(QStringLiteral("Hotel2"), [](qreal k) { return Hotel(true, k); });
    c.emplace_back(QStringLiteral("DonoH"), [](qreal k) { return Dono(false, k); });
    c.emplace_back(QStringLiteral("DonoV"), [](qreal k) { return Dono(true, k); });
    c.emplace_back(QStringLiteral("HipoTab"), HipoTab);
    c.emplace_back(QStringLiteral("VISOR"), Visor);
    c.emplace_back(QStringLiteral("DADO"), Dado);
    c.emplace_back(QStringLiteral("BOLA"), Bola);
}

} // namespace arte
