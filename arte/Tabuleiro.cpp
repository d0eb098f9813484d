// The 397 x 397 board. Fixed by the game: the background $DCFFFF, the black
// frames on pixels 0/396 and 3/393, the grid every 30 pixels from 63 to 333
// and the clockwise order of the squares. The owner, mortgage and building
// areas of the ownable squares stay plain background, because the game
// erases its marks by filling them with that colour; so each side square
// keeps its artwork in the strip away from its owner bar, and its name goes
// on a band just inside the ring: a fan of slots, one per square, each slot
// joined to its square by its slanted sides so the corners never collide.
#include "Arte.h"
#include "Desenho.h"
#include "Partes.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace arte {
namespace {

constexpr int Lado = 397;
constexpr int Faixa = 58; // depth of the label band inside the ring
constexpr int Leque = 16; // the slanted part of the band, from the squares to the slots

enum class Borda { Cima, Direita, Baixo, Esquerda };

// Where the pieces of a side square lie on the board.
struct Geo {
    Borda borda;
    QRect quadro; // the whole square, inside the grid lines
    QRect faixa;  // the strip free of marks (colour stripe)
    QRect icone;  // strip plus the part of the building area no mark covers
    int k;        // place along its side, 1..9 from left to right or top to bottom
};

Geo GeoDe(int q) {
    if (q < 10) {
        const int x0 = 30 * q + 34;
        return {Borda::Cima, {x0, 4, 29, 59}, {x0, 4, 29, 18}, {x0, 4, 29, 28}, q};
    }
    if (q < 20) {
        const int y0 = 30 * (q - 10) + 34;
        return {Borda::Direita, {334, y0, 59, 29}, {334, y0, 17, 29}, {334, y0, 28, 29}, q - 10};
    }
    if (q < 30) {
        const int x0 = 30 * (30 - q) + 34;
        return {Borda::Baixo, {x0, 334, 29, 59}, {x0, 334, 29, 18}, {x0, 334, 29, 28}, 30 - q};
    }
    const int y0 = 30 * (40 - q) + 34;
    return {Borda::Esquerda, {4, y0, 59, 29}, {4, y0, 17, 29}, {4, y0, 28, 29}, 40 - q};
}

// The areas the game paints marks into, as in its marker operations.
struct Marcas {
    QRect dono, hipoteca, casas;
};

Marcas MarcasDe(int q) {
    const bool linha = (q > 0 && q < 10) || (q > 20 && q < 30);
    int x, y;
    if (q < 10)
        x = 30 * q + 42, y = 52;
    else if (q < 20)
        x = 357, y = 30 * (q - 10) + 65;
    else if (q < 30)
        x = 30 * (30 - q) + 42, y = 382;
    else
        x = 27, y = 30 * (40 - q) + 65;
    if (linha) return {{x - 8, y + 4, 29, 7}, {x - 6, y - 20, 24, 24}, {x - 7, y - 30, 27, 30}};
    return {{x + 29, y - 31, 7, 29}, {x + 5, y - 29, 24, 24}, {x - 6, y - 30, 32, 28}};
}

// The name a square shows on the band: the word that tells it apart.
QStringList NomeCurto(int q) {
    if (PosSorte.Contem(q)) return {QStringLiteral("Sorte ou"), QStringLiteral("Revés")};
    switch (q) {
    case 5:
        return {QStringLiteral("Ferrovia")};
    case 7:
        return {QStringLiteral("Sabiá")};
    case 15:
        return {QStringLiteral("Beija-Flor")};
    case 18:
        return {QStringLiteral("Dividendos")};
    case 24:
        return {QStringLiteral("Imposto")};
    case 25:
        return {QStringLiteral("Porto")};
    case 32:
        return {QStringLiteral("Aeroporto")};
    case 35:
        return {QStringLiteral("Heliporto")};
    default:
        break;
    }
    // Streets: "Av. das Camélias" shows "Camélias".
    const TPosicao& pos = Posicoes[q];
    const QString nome = QString::fromUtf8(pos.Nome.data(), qsizetype(pos.Nome.size()));
    return {nome.section(QLatin1Char(' '), 2)};
}

// A font of the given size, shrunk until the text fits the width.
QFont Cabe(const QString& t, int px, qreal largura) {
    for (; px > 6; --px) {
        const QFont f = Fonte(px, true, true);
        if (QFontMetricsF(f).horizontalAdvance(t) <= largura) return f;
    }
    return Fonte(6, true, true);
}

// The band's slot j boundary (0..9) across the side, and the grid line j.
qreal Fenda(int j) {
    return 64 + Faixa + j * (269.0 - 2 * Faixa) / 9;
}
qreal LinhaGrade(int j) {
    return 63.5 + 30 * j;
}

// The slot of a side square on the band: its outline (joined to the square)
// and the straight part that holds the name, in board coordinates.
struct Fresta {
    QPolygonF contorno;
    QRectF texto;
};

Fresta FrestaDe(const Geo& g) {
    const int k = g.k;
    // Built for the top side, then turned into place.
    const qreal a0 = LinhaGrade(k - 1), a1 = LinhaGrade(k), f0 = Fenda(k - 1), f1 = Fenda(k);
    const qreal y0 = 63.5, y1 = 64 + Leque, y2 = 64 + Faixa;
    QPolygonF c{{a0, y0}, {a1, y0}, {f1, y1}, {f1, y2}, {f0, y2}, {f0, y1}};
    QRectF t(QPointF(f0, y1), QPointF(f1, y2));
    const auto vira = [](QPointF p, Borda b) {
        switch (b) {
        case Borda::Cima:
            return p;
        case Borda::Baixo:
            return QPointF(p.x(), 397 - p.y());
        case Borda::Esquerda:
            return QPointF(p.y(), p.x());
        case Borda::Direita:
            return QPointF(397 - p.y(), p.x());
        }
        return p;
    };
    for (QPointF& p : c)
        p = vira(p, g.borda);
    t = QRectF(vira(t.topLeft(), g.borda), vira(t.bottomRight(), g.borda)).normalized();
    return {c, t};
}

// The square's name in its slot; on the top and bottom rows it reads upwards.
void Rotulo(QPainter& p, const Geo& g, int q) {
    const Fresta f = FrestaDe(g);
    const QStringList linhas = NomeCurto(q);
    const bool girado = g.borda == Borda::Cima || g.borda == Borda::Baixo;
    p.save();
    QRectF area;
    if (girado) {
        p.translate(f.texto.left(), f.texto.bottom());
        p.rotate(-90);
        area = QRectF(0, 0, f.texto.height(), f.texto.width());
    } else {
        p.translate(f.texto.topLeft());
        area = f.texto.translated(-f.texto.topLeft());
    }
    // The name sits at the slot's end nearest its square.
    const bool noFim = g.borda == Borda::Cima || g.borda == Borda::Direita;
    area.adjust(2, 0, -2, 0);
    const Qt::Alignment h = noFim ? Qt::AlignRight : Qt::AlignLeft;
    p.setPen(paleta::Tinta);
    if (linhas.size() == 1) {
        p.setFont(Cabe(linhas[0], 8, area.width()));
        p.drawText(area.translated(0, 0.5), h | Qt::AlignVCenter, linhas[0]);
    } else {
        p.setFont(Fonte(7, false, true));
        p.drawText(QRectF(area.left(), area.top(), area.width(), area.height() / 2 + 1),
                   h | Qt::AlignVCenter, linhas[0]);
        p.setFont(Fonte(7, true, true));
        p.drawText(QRectF(area.left(), area.center().y() - 1, area.width(), area.height() / 2 + 1),
                   h | Qt::AlignVCenter, linhas[1]);
    }
    p.restore();
}

// The colour stripe of a street, with a black edge towards the square's middle.
void Listra(QImage& img, const Geo& g, const QColor& cor) {
    QRect cheio = g.faixa, linha = g.faixa;
    switch (g.borda) {
    case Borda::Cima:
        cheio.setBottom(cheio.bottom() - 1), linha.setTop(linha.bottom());
        break;
    case Borda::Baixo:
        cheio.setBottom(cheio.bottom() - 1), linha.setTop(linha.bottom());
        break;
    case Borda::Direita:
        cheio.setRight(cheio.right() - 1), linha.setLeft(linha.right());
        break;
    case Borda::Esquerda:
        cheio.setRight(cheio.right() - 1), linha.setLeft(linha.right());
        break;
    }
    QPainter p(&img);
    p.fillRect(cheio, cor);
    // A soft sheen along the stripe.
    QColor brilho = Qt::white;
    brilho.setAlpha(46);
    QRect topo = cheio;
    if (g.borda == Borda::Cima || g.borda == Borda::Baixo)
        topo.setHeight(cheio.height() / 3);
    else
        topo.setWidth(cheio.width() / 3);
    p.fillRect(topo, brilho);
    p.fillRect(linha, Qt::black);
}

// A question mark in a ring, the mark of the chance squares.
void Interrogacao(QPainter& p, QPointF c, qreal r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(paleta::Vermelho, r * 0.22));
    p.setBrush(QColor(255, 246, 214));
    p.drawEllipse(c, r, r);
    QFont f = Fonte(qRound(r * 1.5), true);
    p.setFont(f);
    p.setPen(paleta::Vermelho);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r + 1), Qt::AlignCenter,
               QStringLiteral("?"));
    p.restore();
}

// Text centred in a rectangle, one or more lines.
void Texto(QPainter& p, const QRectF& r, const QString& t, const QFont& f, const QColor& cor) {
    p.setFont(f);
    p.setPen(cor);
    p.drawText(r, Qt::AlignCenter, t);
}

// A stack of gold coins.
void Moedas(QPainter& p, QPointF base, qreal r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        const QRectF e(base.x() - r, base.y() - i * r * 0.55 - r * 0.5, 2 * r, r);
        p.setPen(QPen(QColor(150, 100, 10), 1.0));
        p.setBrush(paleta::Ouro.darker(112));
        p.drawRect(QRectF(e.left(), e.center().y(), e.width(), r * 0.5));
        p.setPen(Qt::NoPen);
        p.drawEllipse(e.translated(0, r * 0.5));
        p.setPen(QPen(QColor(150, 100, 10), 1.0));
        p.setBrush(paleta::Ouro);
        p.drawEllipse(e);
    }
    p.restore();
}

void CasaLateral(QImage& img, int q) {
    const TPosicao& pos = Posicoes[q];
    const Geo g = GeoDe(q);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (PosRuas.Contem(q)) {
        p.end();
        Listra(img, g, Cor(pos.CorGrupo));
        return;
    }
    if (PosCompanhias.Contem(q)) {
        const QRect r = g.icone;
        p.save();
        p.translate(r.center().x() - 13.0 + 0.5, r.center().y() - 13.0 + 0.5);
        DesenhaVeiculo(p, VeiculoDaCasa(q), 26);
        p.restore();
        return;
    }
    const QRectF r = g.quadro;
    const bool deitado = r.width() > r.height();
    if (PosSorte.Contem(q)) {
        Interrogacao(p, r.center(), 10);
        return;
    }
    // The tax and the dividends squares: a symbol and the amount.
    const bool imposto = q == PosImposto;
    const QString valor =
        imposto ? QStringLiteral("Pague\nR$ 200") : QStringLiteral("Receba\nR$ 200");
    QRectF simbolo = r, texto = r;
    if (deitado)
        simbolo.setWidth(26), texto.setLeft(r.left() + 24);
    else
        simbolo.setHeight(30), texto.setTop(r.top() + 28);
    if (imposto) {
        // A red rubber stamp with "IR".
        p.setPen(QPen(paleta::Vermelho, 2.0));
        p.setBrush(QColor(255, 236, 226));
        const QPointF c = simbolo.center();
        p.drawRoundedRect(QRectF(c.x() - 11, c.y() - 8, 22, 16), 3, 3);
        Texto(p, QRectF(c.x() - 11, c.y() - 8, 22, 16.5), QStringLiteral("IR"), Fonte(11, true),
              paleta::Vermelho);
    } else {
        Moedas(p, simbolo.center() + QPointF(0, 3), 8);
    }
    Texto(p, texto, valor, Fonte(8, true, true), paleta::Tinta);
}

// The four corners: 59 x 59 each, free of marks.
void Cantos(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont f = Fonte(8, true, true);

    // Ponto de Partida: the arrow of play, along the top row.
    QRectF c(4, 4, 59, 59);
    Texto(p, QRectF(c.left(), c.top() + 2, c.width(), 20), QStringLiteral("PONTO DE\nPARTIDA"), f,
          paleta::Tinta);
    {
        // Below the spot where the pawns start, (26, 26)-(41, 41).
        QPainterPath seta;
        seta.moveTo(7, 46);
        seta.lineTo(40, 46);
        seta.lineTo(40, 42);
        seta.lineTo(58, 51);
        seta.lineTo(40, 60);
        seta.lineTo(40, 56);
        seta.lineTo(7, 56);
        seta.closeSubpath();
        p.setPen(QPen(paleta::Vermelho.darker(150), 1.2));
        p.setBrush(paleta::Vermelho);
        p.drawPath(seta);
        Texto(p, QRectF(7, 46, 33, 10.5), QStringLiteral("R$ 200"), Fonte(7, true, true),
              Qt::white);
    }

    // Prisão: a barred window.
    c = QRectF(334, 4, 59, 59);
    {
        const QRectF janela(c.left() + 12, c.top() + 6, 35, 32);
        p.setPen(QPen(paleta::Tinta, 1.5));
        p.setBrush(QColor(120, 124, 136));
        p.drawRoundedRect(janela, 3, 3);
        p.setBrush(QColor(52, 56, 70));
        p.drawRect(janela.adjusted(4, 4, -4, -4));
        p.setPen(QPen(QColor(210, 214, 224), 2.0, Qt::SolidLine, Qt::FlatCap));
        for (int i = 1; i <= 4; ++i) {
            const qreal x = janela.left() + 4 + i * (janela.width() - 8) / 5;
            p.drawLine(QPointF(x, janela.top() + 4), QPointF(x, janela.bottom() - 4));
        }
        Texto(p, QRectF(c.left(), c.top() + 40, c.width(), 16), QStringLiteral("PRISÃO"),
              Fonte(10, true), paleta::Tinta);
    }

    // Parada Livre: the yellow P sign.
    c = QRectF(334, 334, 59, 59);
    {
        const QPointF centro(c.center().x(), c.top() + 22);
        p.setPen(QPen(paleta::Tinta, 1.5));
        p.setBrush(paleta::Ouro);
        p.drawEllipse(centro, 16, 16);
        Texto(p, QRectF(centro.x() - 16, centro.y() - 16, 32, 33), QStringLiteral("P"),
              Fonte(22, true), paleta::Tinta);
        Texto(p, QRectF(c.left(), c.top() + 39, c.width(), 18), QStringLiteral("PARADA\nLIVRE"), f,
              paleta::Tinta);
    }

    // Vá para a prisão: a police badge and an arrow towards the jail corner.
    c = QRectF(4, 334, 59, 59);
    {
        Texto(p, QRectF(c.left(), c.top() + 2, c.width(), 20), QStringLiteral("VÁ PARA A\nPRISÃO"),
              f, paleta::Tinta);
        QPainterPath escudo;
        const qreal x = c.left() + 21, y = c.top() + 25;
        escudo.moveTo(x, y + 4);
        escudo.quadTo(x + 9, y + 4, x + 9, y);
        escudo.quadTo(x + 9, y + 4, x + 18, y + 4);
        escudo.lineTo(x + 18, y + 14);
        escudo.quadTo(x + 18, y + 24, x + 9, y + 29);
        escudo.quadTo(x, y + 24, x, y + 14);
        escudo.closeSubpath();
        p.setPen(QPen(paleta::Tinta, 1.3));
        p.setBrush(paleta::Azul);
        p.drawPath(escudo);
        QPainterPath estrela;
        const QPointF e(x + 9, y + 14);
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 2.6 : 6.2;
            const QPointF pt = e + QPointF(rr * std::cos(a), rr * std::sin(a));
            if (i == 0)
                estrela.moveTo(pt);
            else
                estrela.lineTo(pt);
        }
        estrela.closeSubpath();
        p.setPen(QPen(QColor(150, 100, 10), 0.8));
        p.setBrush(paleta::Ouro);
        p.drawPath(estrela);
    }
}

// A colour faded towards the board's background.
QColor Palido(const QColor& c, qreal quanto) {
    const QColor f = paleta::Fundo;
    return QColor::fromRgbF(f.redF() + (c.redF() - f.redF()) * quanto,
                            f.greenF() + (c.greenF() - f.greenF()) * quanto,
                            f.blueF() + (c.blueF() - f.blueF()) * quanto);
}

// The band of names just inside the ring: one slot per side square, tinted
// with the street's group colour, its slanted sides carrying on the grid.
void FaixaRotulos(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor fundo(246, 242, 208);
    const QColor fio(186, 176, 136);
    QPainterPath anel;
    anel.addRect(QRectF(63.5, 63.5, 270, 270));
    anel.addRect(QRectF(64 + Faixa, 64 + Faixa, 269 - 2 * Faixa, 269 - 2 * Faixa));
    p.setPen(Qt::NoPen);
    p.setBrush(fundo);
    p.drawPath(anel);
    for (int q = 1; q < NumPosicoes; ++q) {
        if (q % 10 == 0) continue;
        const Geo g = GeoDe(q);
        const Fresta f = FrestaDe(g);
        const TPosicao& pos = Posicoes[q];
        p.setPen(QPen(fio, 0.8));
        p.setBrush(PosRuas.Contem(q) ? Palido(Cor(pos.CorGrupo), 0.28) : QColor(250, 248, 226));
        p.drawPolygon(f.contorno);
        Rotulo(p, g, q);
    }
    p.setPen(QPen(fio, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(64 + Faixa - 0.5, 64 + Faixa - 0.5, 270 - 2 * Faixa, 270 - 2 * Faixa));
}

// Small emblems of the game in the four corners of the band: a house, a
// hotel, a die and coins.
void Emblemas(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = 64 + Faixa * 0.62, n = 397 - m;
    const QPen linha(paleta::Tinta, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // House.
    {
        const QColor v = paleta::VerdeCasa;
        p.setPen(QPen(v.darker(190), 1.0));
        p.setBrush(v);
        p.drawRect(QRectF(m - 6.5, m - 1.5, 13, 9));
        QPainterPath t;
        t.moveTo(m - 9, m - 1);
        t.lineTo(m, m - 9);
        t.lineTo(m + 9, m - 1);
        t.closeSubpath();
        p.setBrush(v.darker(125));
        p.drawPath(t);
        p.fillRect(QRectF(m + 1, m + 2, 3, 5.5), v.darker(190));
    }
    // Hotel.
    {
        const QColor r = paleta::Vermelho;
        p.setPen(QPen(r.darker(200), 1.0));
        p.setBrush(r);
        p.drawRect(QRectF(n - 10.5, m - 6.5, 21, 14));
        p.setBrush(r.darker(140));
        p.drawRect(QRectF(n - 7.5, m - 9.5, 15, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 150));
        for (int l = 0; l < 2; ++l)
            for (int c = 0; c < 5; ++c)
                p.drawRect(QRectF(n - 9 + c * 4, m - 4.5 + l * 4, 2, 2));
    }
    // Die showing five.
    {
        p.setPen(linha);
        p.setBrush(paleta::Creme);
        p.drawRoundedRect(QRectF(n - 8.5, n - 8.5, 17, 17), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(paleta::Tinta);
        for (const QPointF& d : {QPointF(0, 0), QPointF(-4.5, -4.5), QPointF(4.5, 4.5),
                                 QPointF(4.5, -4.5), QPointF(-4.5, 4.5)})
            p.drawEllipse(QPointF(n, n) + d, 1.5, 1.5);
    }
    p.end();
    QPainter q(&img);
    Moedas(q, QPointF(m, n + 3), 7);
}

// The middle: the title, room for the dice at (151, 190)-(250, 231), where
// the window lays them, and a credit line.
void Centro(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal x0 = 64 + Faixa, largura = 269 - 2 * Faixa;
    QFont f = Fonte(27, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const QFontMetricsF m(f);
    const QString t = QStringLiteral("ZELMORA");
    QPainterPath nome;
    nome.addText(QPointF(x0 + (largura - m.horizontalAdvance(t)) / 2, 128 + m.ascent() - 3), f, t);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(nome.translated(1.2, 1.6));
    QLinearGradient g(0, 128, 0, 158);
    g.setColorAt(0, QColor(66, 128, 226));
    g.setColorAt(1, QColor(20, 50, 130));
    p.setPen(QPen(QColor(12, 30, 80), 1.0));
    p.setBrush(g);
    p.drawPath(nome);
    // A ribbon of the eight group colours under the name.
    const qreal lx = 14.0, rx = x0 + (largura - lx * NumGrupos) / 2;
    for (int gr = 1; gr <= NumGrupos; ++gr)
        p.fillRect(QRectF(rx + (gr - 1) * lx, 161, lx, 4),
                   Cor(Posicoes[Grupos[gr].Pos[0]].CorGrupo));
    Texto(p, QRectF(x0, 167, largura, 13), QStringLiteral("compra e venda de imóveis"),
          Fonte(9, false, true), QColor(80, 72, 60));
    Texto(p, QRectF(x0, 246, largura, 11), QStringLiteral("Zelmora v1.02"), Fonte(8, true, true),
          QColor(90, 82, 64));
    Texto(p, QRectF(x0, 257, largura, 11), QStringLiteral("arte e programa: equipe Zelmora"),
          Fonte(7, false, true), QColor(110, 100, 80));
}

// The frame and grid, crisp black, drawn last over everything.
void Grade(QImage& img) {
    const auto linhaH = [&](int y, int x0, int x1) {
        Preenche(img, QRect(x0, y, x1 - x0 + 1, 1), Qt::black);
    };
    const auto linhaV = [&](int x, int y0, int y1) {
        Preenche(img, QRect(x, y0, 1, y1 - y0 + 1), Qt::black);
    };
    for (int k : {0, Lado - 1})
        linhaH(k, 0, Lado - 1), linhaV(k, 0, Lado - 1);
    for (int k : {3, 393})
        linhaH(k, 3, 393), linhaV(k, 3, 393);
    for (int k : {63, 333})
        linhaH(k, 3, 393), linhaV(k, 3, 393);
    for (int k = 93; k <= 303; k += 30) {
        linhaV(k, 3, 63), linhaV(k, 333, 393);
        linhaH(k, 3, 63), linhaH(k, 333, 393);
    }
}

// The areas the game erases must hold nothing but the background.
bool Liso(const QImage& img, const QRect& r, int q) {
    const QRgb fundo = paleta::Fundo.rgb() & 0xFFFFFF;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != fundo) {
                std::fprintf(stderr, "casa %d: arte sobre a área de marcas em (%d, %d)\n", q, x, y);
                return false;
            }
    return true;
}

QImage DesenhaTabuleiro(qreal k) {
    QImage img = Nova(Lado, Lado, k, paleta::Fundo);
    FaixaRotulos(img);
    for (int q = 1; q < NumPosicoes; ++q)
        if (q % 10 != 0) CasaLateral(img, q);
    Cantos(img);
    Emblemas(img);
    Centro(img);
    if (k != 1)
        // At 1 no art reaches into the areas of the marks (MarcasLivres); at
        // a fractional scale the antialiased edge of a stroke next to one
        // may, by a device pixel: the game erases there, so keep them plain.
        for (int q = 0; q < NumPosicoes; ++q) {
            if (!PosTerrenos.Contem(q)) continue;
            const Marcas m = MarcasDe(q);
            Preenche(img, m.dono, paleta::Fundo);
            Preenche(img, m.hipoteca, paleta::Fundo);
            if (PosRuas.Contem(q)) Preenche(img, m.casas, paleta::Fundo);
        }
    Grade(img);
    return img;
}

} // namespace

bool MarcasLivres(const QImage& img) {
    bool ok = true;
    for (int q = 0; q < NumPosicoes; ++q) {
        if (!PosTerrenos.Contem(q)) continue;
        const Marcas m = MarcasDe(q);
        ok = Liso(img, m.dono, q) && ok;
        ok = Liso(img, m.hipoteca, q) && ok;
        if (PosRuas.Contem(q)) ok = Liso(img, m.casas, q) && ok;
    }
    return ok;
}

void Tabuleiro(Catalogo& c) {
    c.emplace_back(QStringLiteral("TABULEIRO"), DesenhaTabuleiro);
}

} // namespace arte
