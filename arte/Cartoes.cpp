// The cards and larger pictures: the two title deeds, the six company
// pictures, the Parada Livre and chance illustrations, the blank chance card
// and the logo.
#include "Desenho.h"
#include "Partes.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace arte {
namespace {

constexpr int CartaL = 144, CartaA = 192;

// A white card with a crisp black border on lime, the transparent key.
QImage CartaBranca(qreal k) {
    QImage img = Nova(CartaL, CartaA, k, paleta::Lima);
    const QRect r(0, 0, CartaL, CartaA);
    PreencheArredondado(img, r, 8, Qt::white);
    BordaArredondada(img, r, 8, Qt::black);
    // A fine inner rule, as printed deeds have.
    BordaArredondada(img, r.adjusted(3, 3, -3, -3), 6, QColor(170, 170, 176));
    return img;
}

// A printed row: the caption on the left and dotted leaders up to the value,
// which the window writes right-aligned at x = 135.
void Linha(QPainter& p, int topo, const QString& texto, bool negrito = false) {
    const QFont f = Fonte(10, negrito);
    p.setFont(f);
    p.setPen(paleta::Tinta);
    const QRectF r(12, topo, 90, 13);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texto);
    const qreal fim = 12 + QFontMetricsF(f).horizontalAdvance(texto) + 3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 156));
    for (qreal x = std::ceil(fim / 3) * 3; x <= 98; x += 3)
        p.drawRect(QRectF(x, topo + 9, 1, 1));
}

void Regua(QPainter& p, int y) {
    p.fillRect(QRect(12, y, 120, 1), QColor(170, 170, 176));
}

// The street title deed. The title box has a black double border; its
// interior (10, 10)-(132, 41) is what the window colours by a flood fill
// from (15, 15), so its inner border is crisp and closed.
QImage Cterr(qreal k) {
    QImage img = CartaBranca(k);
    BordaArredondada(img, QRect(7, 7, 129, 38), 6, Qt::black);
    BordaArredondada(img, QRect(9, 9, 125, 34), 4, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    Linha(p, 45, QStringLiteral("Aluguel"), true);
    Linha(p, 58, QStringLiteral("Com 1 casa"));
    Linha(p, 71, QStringLiteral("Com 2 casas"));
    Linha(p, 84, QStringLiteral("Com 3 casas"));
    Linha(p, 97, QStringLiteral("Com 4 casas"));
    Linha(p, 110, QStringLiteral("Com hotel"));
    Regua(p, 129);
    Linha(p, 136, QStringLiteral("Cada casa"));
    Linha(p, 149, QStringLiteral("Cada hotel"));
    Regua(p, 168);
    Linha(p, 175, QStringLiteral("Hipoteca"));
    return img;
}

// The company card: a rounded frame for the 70 x 70 picture at (37, 10),
// the title below it and two rows, the tariff and the mortgage.
QImage Ctransp(qreal k) {
    QImage img = CartaBranca(k);
    const QRect quadro(37, 10, 70, 70);
    PreencheArredondado(img, quadro, 8, QColor(226, 240, 252));
    BordaArredondada(img, quadro, 8, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    Regua(p, 121);
    p.setFont(Fonte(9));
    p.setPen(QColor(80, 80, 90));
    p.drawText(QRectF(8, 124, 128, 33), Qt::AlignCenter,
               QStringLiteral("O aluguel é a soma dos\npontos dos dados vezes\na tarifa:"));
    Linha(p, 158, QStringLiteral("Tarifa  ×"), true);
    Linha(p, 170, QStringLiteral("Hipoteca"));
    return img;
}

// A company picture: the vehicle in a rounded frame with its own scenery.
QImage Companhia(Veiculo v, qreal k) {
    QImage img = Nova(70, 70, k, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath moldura;
    moldura.addRoundedRect(QRectF(0.5, 0.5, 69, 69), 8, 8);
    p.save();
    p.setClipPath(moldura);
    QLinearGradient ceu(0, 0, 0, 70);
    ceu.setColorAt(0, QColor(170, 214, 250));
    ceu.setColorAt(1, QColor(236, 246, 255));
    p.fillRect(QRect(0, 0, 70, 70), ceu);
    QColor chao;
    switch (v) {
    case Veiculo::Navio:
        chao = QColor(90, 160, 220);
        break;
    case Veiculo::Aviao:
        chao = QColor(0, 0, 0, 0);
        break;
    case Veiculo::Helic:
        chao = QColor(170, 176, 186);
        break;
    case Veiculo::Trem:
        chao = QColor(170, 140, 100);
        break;
    default:
        chao = QColor(130, 134, 142);
        break;
    }
    if (v == Veiculo::Aviao) {
        // Two clouds instead of ground.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        for (const QPointF& c : {QPointF(14, 56), QPointF(56, 14)}) {
            p.drawEllipse(c, 9, 5);
            p.drawEllipse(c + QPointF(6, -3), 7, 5);
            p.drawEllipse(c + QPointF(-6, -1), 6, 4);
        }
    } else {
        p.fillRect(QRectF(0, 58, 70, 12), chao);
        if (v == Veiculo::Trem) {
            for (int x = 2; x < 70; x += 7)
                p.fillRect(QRectF(x, 59, 4, 3), QColor(110, 80, 50));
            p.fillRect(QRectF(0, 57, 70, 2), QColor(90, 90, 96));
        } else if (v == Veiculo::Onibus || v == Veiculo::Taxi) {
            for (int x = 4; x < 70; x += 14)
                p.fillRect(QRectF(x, 63, 7, 1.5), QColor(250, 250, 240));
        }
    }
    p.translate(3, v == Veiculo::Navio ? 8 : 6);
    DesenhaVeiculo(p, v, 64);
    p.restore();
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(moldura);
    return img;
}

// Parada Livre: a black P on a yellow sign, on transparency.
QImage Parada(qreal k) {
    QImage img = Nova(99, 99, k);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(5, 6, 92, 92), 16, 16);
    p.setPen(QPen(paleta::Tinta, 3));
    p.setBrush(paleta::Ouro);
    p.drawRoundedRect(QRectF(2.5, 2.5, 91, 91), 15, 15);
    p.setPen(QPen(paleta::Tinta, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(9, 9, 78, 78), 10, 10);
    p.setFont(Fonte(70, true));
    p.setPen(paleta::Tinta);
    p.drawText(QRectF(2, 4, 92, 92), Qt::AlignCenter, QStringLiteral("P"));
    return img;
}

// Sorte ou Revés: a red question mark in a ring, on transparency.
QImage SorteRev(qreal k) {
    QImage img = Nova(100, 100, k);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawEllipse(c + QPointF(2, 3), 46, 46);
    QRadialGradient g(c - QPointF(12, 14), 60);
    g.setColorAt(0, QColor(255, 252, 236));
    g.setColorAt(1, QColor(250, 224, 170));
    p.setPen(QPen(paleta::Vermelho, 9));
    p.setBrush(g);
    p.drawEllipse(c, 41, 41);
    QFont f = Fonte(66, true);
    QPainterPath q;
    const QFontMetricsF m(f);
    const QString t = QStringLiteral("?");
    q.addText(QPointF(c.x() - m.horizontalAdvance(t) / 2, c.y() + m.capHeight() / 2 + 1), f, t);
    p.setPen(QPen(paleta::Vermelho.darker(150), 2));
    p.setBrush(paleta::Vermelho);
    p.drawPath(q);
    return img;
}

// The blank chance card of the card window, 154 x 188 on the window's black:
// a pale orange card with a rounded double frame and a title box. The areas
// of the title, text and amount labels are the plain card colour.
QImage CartaSorte(qreal k) {
    QImage img = Nova(154, 188, k, Qt::black);
    const QRect r(0, 0, 154, 188);
    PreencheArredondado(img, r, 10, paleta::CartaSorte);
    const QColor marrom = paleta::TintaSorte;
    BordaArredondada(img, r.adjusted(4, 4, -4, -4), 8, marrom);
    BordaArredondada(img, r.adjusted(5, 5, -5, -5), 7, marrom);
    BordaArredondada(img, r.adjusted(8, 8, -8, -8), 5, marrom);
    // The title box around the label at (56, 23), 43 x 13.
    BordaArredondada(img, QRect(40, 17, 74, 25), 6, marrom);
    BordaArredondada(img, QRect(42, 19, 70, 21), 5, marrom);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Little question marks on the title box's flanks and a rule over the amount.
    p.setFont(Fonte(14, true));
    p.setPen(QColor(marrom.red(), marrom.green(), marrom.blue(), 150));
    p.drawText(QRectF(16, 16, 20, 26), Qt::AlignCenter, QStringLiteral("?"));
    p.drawText(QRectF(118, 16, 20, 26), Qt::AlignCenter, QStringLiteral("?"));
    p.fillRect(QRectF(20, 48, 114, 1), QColor(marrom.red(), marrom.green(), marrom.blue(), 120));
    p.fillRect(QRectF(20, 156, 114, 1), QColor(marrom.red(), marrom.green(), marrom.blue(), 120));
    p.end();
    for (const QRect& a : {QRect(56, 23, 43, 13), QRect(16, 56, 121, 97), QRect(69, 159, 70, 13)})
        Preenche(img, a, paleta::CartaSorte);
    return img;
}

// The logo: the name and the version in light cyan on a blue blot over black.
QImage Logo(qreal k) {
    QImage img = Nova(300, 250, k, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The blot: overlapping soft discs.
    struct Disco {
        qreal x, y, r;
    };
    const Disco discos[] = {{150, 118, 92}, {92, 100, 58}, {212, 96, 60},  {120, 170, 54},
                            {196, 166, 50}, {60, 148, 34}, {246, 140, 32}, {150, 62, 50}};
    for (const Disco& d : discos) {
        QRadialGradient g(QPointF(d.x - d.r * 0.25, d.y - d.r * 0.3), d.r * 1.1);
        g.setColorAt(0, QColor(40, 96, 210, 255));
        g.setColorAt(0.75, QColor(16, 46, 150, 255));
        g.setColorAt(1, QColor(8, 24, 90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(d.x, d.y), d.r, d.r);
    }
    // A small skyline on the blot: houses and a hotel in deep blue.
    p.setBrush(QColor(10, 30, 96));
    const qreal base = 176;
    for (int i = 0; i < 7; ++i) {
        const qreal x = 70 + i * 24, a = (i == 3) ? 34 : (i % 2 ? 14 : 20);
        QPainterPath casa;
        casa.addRect(QRectF(x, base - a, 16, a));
        casa.moveTo(x - 2, base - a);
        casa.lineTo(x + 8, base - a - 8);
        casa.lineTo(x + 18, base - a);
        casa.closeSubpath();
        p.drawPath(casa.simplified());
    }
    p.fillRect(QRectF(58, base, 184, 3), QColor(10, 30, 96));
    // The name.
    QFont f = Fonte(58, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    const QString nome = QStringLiteral("Zelmora");
    const QFontMetricsF m(f);
    QPainterPath t;
    t.addText(QPointF(150 - m.horizontalAdvance(nome) / 2, 128), f, nome);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(t.translated(3, 4));
    QLinearGradient g(0, 80, 0, 130);
    g.setColorAt(0, QColor(226, 252, 255));
    g.setColorAt(1, paleta::AzulClaro);
    p.setPen(QPen(QColor(8, 30, 110), 2.2));
    p.setBrush(g);
    p.drawPath(t);
    // The version.
    QFont fv = Fonte(20, true);
    p.setFont(fv);
    p.setPen(paleta::AzulClaro);
    p.drawText(QRectF(0, 196, 300, 28), Qt::AlignCenter, QStringLiteral("v1.02"));
    return img;
}

} // namespace

void Cartoes(Catalogo& c) {
    c.emplace_back(QStringLiteral("CTERR"), Cterr);
    c.emplace_back(QStringLiteral("CTRANSP"), Ctransp);
    const std::pair<const char*, Veiculo> companhias[] = {
        {"TREM", Veiculo::Trem},   {"ONIBUS", Veiculo::Onibus}, {"TAXI", Veiculo::Taxi},
        {"NAVIO", Veiculo::Navio}, {"AVIAO", Veiculo::Aviao},   {"HELIC", Veiculo::Helic}};
    for (const auto& [nome, v] : companhias)
        c.emplace_back(QString::fromLatin1(nome), [v = v](qreal k) { return Companhia(v, k); });
    c.emplace_back(QStringLiteral("PARADA"), Parada);
    c.emplace_back(QStringLiteral("SORTEREV"), SorteRev);
    c.emplace_back(QStringLiteral("CARTA"), CartaSorte);
    c.emplace_back(QStringLiteral("LOGO"), Logo);
}

} // namespace arte
