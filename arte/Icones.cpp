// The toolbar buttons (16 x 16, in the order of the toolbar's image list)
// and the program icon in the sizes a desktop asks for.
#include "Desenho.h"
#include "Partes.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace arte {
namespace {

using Traco = std::function<void(QPainter&)>;

QImage Icone(const Traco& d, qreal k) {
    QImage img = Nova(16, 16, k);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    d(p);
    return img;
}

QPen Contorno(const QColor& c = paleta::Tinta, qreal w = 1.0) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A small title deed: white card with a coloured title band.
void Escritura(QPainter& p, QRectF r, const QColor& faixa) {
    p.setPen(Contorno(QColor(60, 60, 70)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(faixa);
    // The inset of 1.5 keeps the band clear of the outline, which reaches half a unit inside r.
    p.drawRect(QRectF(r.left() + 1.5, r.top() + 1.5, r.width() - 3, 2.5));
    p.setBrush(QColor(150, 150, 160));
    // The last text line ends 10.4 below the top, so r has to be about 11 high or more; the
    // buttons pass 12 and 13.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(r.left() + 2, r.top() + 5.5 + i * 2, r.width() - 4, 0.9));
}

// Draws the wall, then the roof over it, then the door. The wall starts at 45 % of the height and
// the roof ends at 50 %, so the overlap leaves no gap between them: for a house 13 high from 1.5,
// the wall starts at 7.35 and the roof's base lies at 8.
void CasaVerde(QPainter& p, QRectF r) {
    const QColor v = paleta::VerdeCasa;
    p.setPen(Contorno(v.darker(190)));
    p.setBrush(v);
    p.drawRect(QRectF(r.left() + 1.5, r.top() + r.height() * 0.45, r.width() - 3,
                      r.height() * 0.55 - 0.5));
    QPainterPath t;
    t.moveTo(r.left() + 0.5, r.top() + r.height() * 0.5);
    t.lineTo(r.center().x(), r.top() + 0.5);
    t.lineTo(r.right() - 0.5, r.top() + r.height() * 0.5);
    t.closeSubpath();
    p.setBrush(v.darker(125));
    p.drawPath(t);
    p.setPen(Qt::NoPen);
    p.setBrush(v.darker(190));
    p.drawRect(QRectF(r.center().x() - 1, r.bottom() - 3.5, 2, 3.5));
}

// A round badge with a plus or a minus, for building and selling houses.
void Selo(QPainter& p, QPointF c, const QColor& cor, bool mais) {
    p.setPen(Contorno(cor.darker(170)));
    p.setBrush(cor);
    // With half the outline the badge reaches 4.1 from its centre, so a centre at 11.8 ends at
    // 15.9, just inside the 16 units of the button.
    p.drawEllipse(c, 3.6, 3.6);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
    // The horizontal bar above serves both signs; only the plus gets this second one.
    if (mais) p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
}

// An arrow from a to b with a head at b.
void Seta(QPainter& p, QPointF a, QPointF b, const QColor& cor) {
    p.setPen(QPen(cor, 2.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF d = b - a;
    const qreal n = std::hypot(d.x(), d.y());
    // u is the direction of the arrow and perp its normal, both of length 1, so the head keeps its
    // size for any length or angle. a and b must differ, since n is the divisor.
    const QPointF u = d / n, perp(-u.y(), u.x());
    // The shaft stops 2 short of b so that its round cap, one unit long, stays under the head. For
    // b = (15, 11.5) pointing right it ends at 13, while the head runs from 11.5 to 15.8.
    p.drawLine(a, b - u * 2.0);
    QPainterPath cabeca;
    cabeca.moveTo(b + u * 0.8);
    cabeca.lineTo(b - u * 3.5 + perp * 3.2);
    cabeca.lineTo(b - u * 3.5 - perp * 3.2);
    cabeca.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPath(cabeca);
}

void Grades(QPainter& p, QRectF r) {
    p.setPen(Contorno(QColor(50, 52, 60)));
    p.setBrush(QColor(96, 100, 112));
    p.drawRoundedRect(r, 1.2, 1.2);
    p.setPen(QPen(QColor(220, 224, 232), 1.0, Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i <= 3; ++i) {
        // The bars stand at the quarters of the width: for r from 1.5 to 11.5 they are at 4, 6.5
        // and 9.
        const qreal x = r.left() + i * r.width() / 4;
        p.drawLine(QPointF(x, r.top() + 1.5), QPointF(x, r.bottom() - 1.5));
    }
}

void Moeda(QPainter& p, QPointF c, qreal r) {
    p.setPen(Contorno(QColor(150, 100, 10)));
    p.setBrush(paleta::Ouro);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(150, 100, 10), 0.9));
    p.drawEllipse(c, r * 0.55, r * 0.55);
}

// Draws a die face for values 1 to 5; the side pips of a six are not drawn.
void Dado(QPainter& p, QRectF r, int valor) {
    p.setPen(Contorno(QColor(80, 70, 50)));
    p.setBrush(paleta::Creme);
    p.drawRoundedRect(r, 1.8, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(paleta::Tinta);
    const qreal a = r.width() * 0.28;
    const QPointF c = r.center();
    const auto pip = [&](qreal dx, qreal dy) { p.drawEllipse(c + QPointF(dx, dy), 0.95, 0.95); };
    // Odd values have the centre pip, values from 2 one diagonal and values from 4 the other: 3 is
    // centre plus one diagonal, 5 is centre plus both.
    if (valor % 2) pip(0, 0);
    if (valor > 1) pip(-a, -a), pip(a, a);
    if (valor > 3) pip(a, -a), pip(-a, a);
}

struct Botao {
    const char* nome;
    Traco desenho;
};

// The order matters: Icones adds the buttons to the catalogue in this sequence. The list is
// returned by value, which lets the caller move the drawings out of it.
std::vector<Botao> Botoes() {
    return {
        {"BotNovo",
         [](QPainter& p) {
             QPainterPath f;
             f.moveTo(2.5, 1.5);
             f.lineTo(9.5, 1.5);
             f.lineTo(13.5, 5.5);
             f.lineTo(13.5, 14.5);
             f.lineTo(2.5, 14.5);
             f.closeSubpath();
             p.setPen(Contorno(QColor(70, 70, 80)));
             p.setBrush(Qt::white);
             p.drawPath(f);
             p.setBrush(QColor(220, 222, 230));
             // The folded corner is left open: filling closes it by itself, and the slanted edge
             // already has the line of the sheet's outline.
             QPainterPath d;
             d.moveTo(9.5, 1.5);
             d.lineTo(9.5, 5.5);
             d.lineTo(13.5, 5.5);
             p.drawPath(d);
             // A sparkle for "new".
             QPainterPath e;
             const QPointF c(6.5, 9.0);
             // Eight points 45 degrees apart, alternating between radius 4 and 1.3, make a star
             // with four tips: up, down, left and right.
             for (int i = 0; i < 8; ++i) {
                 const qreal a = i * M_PI / 4, r = i % 2 ? 1.3 : 4.0;
                 const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
                 if (i == 0)
                     e.moveTo(pt);
                 else
                     e.lineTo(pt);
             }
             e.closeSubpath();
             p.setPen(Contorno(QColor(190, 120, 0), 0.8));
             p.setBrush(paleta::Ouro);
             p.drawPath(e);
         }},
        {"BotAbrir",
         [](QPainter& p) {
             p.setPen(Contorno(QColor(150, 100, 10)));
             p.setBrush(QColor(230, 180, 60));
             QPainterPath tras;
             tras.moveTo(1.5, 13.5);
             tras.lineTo(1.5, 3.5);
             tras.lineTo(5.5, 3.5);
             tras.lineTo(7.0, 5.0);
             tras.lineTo(12.5, 5.0);
             tras.lineTo(12.5, 13.5);
             tras.closeSubpath();
             p.drawPath(tras);
             // The front flap shares the bottom corners of the back and leans to the right, so the
             // folder looks open. It must come second to cover the back.
             p.setBrush(QColor(252, 214, 100));
             QPainterPath frente;
             frente.moveTo(1.5, 13.5);
             frente.lineTo(4.0, 7.5);
             frente.lineTo(15.0, 7.5);
             frente.lineTo(12.5, 13.5);
             frente.closeSubpath();
             p.drawPath(frente);
         }},
        {"BotSalvar",
         [](QPainter& p) {
             p.setPen(Contorno(QColor(20, 40, 90)));
             p.setBrush(paleta::Azul);
             QPainterPath d;
             d.moveTo(1.5, 1.5);
             d.lineTo(12.5, 1.5);
             d.lineTo(14.5, 3.5);
             d.lineTo(14.5, 14.5);
             d.lineTo(1.5, 14.5);
             d.closeSubpath();
             p.drawPath(d);
             p.setBrush(QColor(230, 232, 238));
             p.drawRect(QRectF(4.5, 1.5, 7, 4.5));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3.5, 8.5, 9, 6));
             // From here on the shapes are plain fills; the shutter and the label above still
             // needed the outline.
             p.setPen(Qt::NoPen);
             p.setBrush(paleta::Azul);
             p.drawRect(QRectF(9, 2.5, 1.6, 2.5));
             p.setBrush(QColor(160, 170, 190));
             p.drawRect(QRectF(5, 10.5, 6, 0.9));
             p.drawRect(QRectF(5, 12.3, 6, 0.9));
         }},
        {"BotInfo",
         [](QPainter& p) {
             QLinearGradient g(0, 1, 0, 15);
             g.setColorAt(0, QColor(80, 140, 230));
             g.setColorAt(1, QColor(24, 70, 160));
             p.setPen(Contorno(QColor(16, 46, 110)));
             p.setBrush(g);
             p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(8, 4.9), 1.25, 1.25);
             p.drawRoundedRect(QRectF(6.9, 7.0, 2.2, 5.6), 0.6, 0.6);
         }},
        {"BotJogar",
         [](QPainter& p) {
             Dado(p, QRectF(1.5, 1.5, 8.5, 8.5), 3);
             // Drawn over the first die, whose lower right pip, near (8.1, 8.1), it hides.
             Dado(p, QRectF(6.0, 6.0, 8.5, 8.5), 5);
         }},
        {"BotVender",
         [](QPainter& p) {
             Escritura(p, QRectF(1.5, 1.5, 9, 12), Cor(0xFF00FF));
             // The deed is drawn first so that the arrow lies over it: here it leaves the deed to
             // the right, while in BotComprar it enters from the left.
             Seta(p, QPointF(8.5, 11.5), QPointF(15.0, 11.5), paleta::Vermelho);
         }},
        {"BotComprar",
         [](QPainter& p) {
             Escritura(p, QRectF(5.5, 1.5, 9, 12), Cor(0xFF00FF));
             Seta(p, QPointF(0.5, 11.5), QPointF(7.5, 11.5), QColor(30, 140, 50));
         }},
        {"BotHipot",
         [](QPainter& p) {
             Escritura(p, QRectF(3.5, 1.5, 9, 13), Cor(0x4080FF));
             p.setPen(QPen(paleta::Vermelho, 2.2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
         }},
        {"BotDesipot",
         [](QPainter& p) {
             Escritura(p, QRectF(3.5, 1.5, 9, 13), Cor(0x4080FF));
             p.setPen(QPen(QColor(30, 140, 50), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             QPainterPath v;
             v.moveTo(6.0, 9.5);
             v.lineTo(8.5, 12.5);
             v.lineTo(14.5, 5.0);
             // Escritura leaves its grey brush set, and drawPath would fill the open tick as a
             // triangle with it.
             p.setBrush(Qt::NoBrush);
             p.drawPath(v);
         }},
        {"BotConst",
         [](QPainter& p) {
             CasaVerde(p, QRectF(0.5, 1.5, 12, 13));
             Selo(p, QPointF(11.8, 11.8), QColor(30, 140, 50), true);
         }},
        {"BotVenderCasa",
         [](QPainter& p) {
             CasaVerde(p, QRectF(0.5, 1.5, 12, 13));
             Selo(p, QPointF(11.8, 11.8), paleta::Vermelho, false);
         }},
        {"BotPris",
         [](QPainter& p) {
             Grades(p, QRectF(1.5, 1.5, 10, 12));
             Moeda(p, QPointF(11.5, 11.0), 4.0);
         }},
        {"BotCartao",
         [](QPainter& p) {
             Grades(p, QRectF(1.5, 1.5, 10, 12));
             p.setPen(Contorno(paleta::TintaSorte));
             p.setBrush(paleta::CartaSorte);
             p.drawRoundedRect(QRectF(8.5, 5.5, 7, 10), 1.2, 1.2);
             p.setFont(Fonte(8, true));
             p.setPen(paleta::TintaSorte);
             // The text box is half a unit taller than the card, which lowers the centred mark by
             // a quarter.
             p.drawText(QRectF(8.5, 5.5, 7, 10.5), Qt::AlignCenter, QStringLiteral("?"));
         }},
    };
}

// The program icon: a small board with the group colours round its edge and
// the initial in the middle. Small sizes get fewer, bigger cells.
QImage IconePrograma(int n, qreal escala) {
    QImage img = Nova(n, n, escala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 256 x 256 grid and shrunk to n. Pen widths shrink too, so
    // sizes up to 32 use about twice the width: at 16, a pen of 12 is 0.75 pixel wide, where 6
    // would be 0.375.
    const qreal s = n / 256.0;
    p.scale(s, s);
    const QRectF tabua(8, 8, 240, 240);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(tabua.translated(4, 6), 28, 28);
    p.setPen(QPen(QColor(40, 30, 20), n <= 32 ? 12 : 6));
    p.setBrush(paleta::Fundo);
    p.drawRoundedRect(tabua, 28, 28);
    // The ring of coloured cells.
    const int porLado = n <= 32 ? 2 : 4;
    // The cells of a side span 40 to 216, centred in 256. Four to a side take 44 each, two take
    // 88.
    const qreal passo = 176.0 / porLado, margem = 40;
    int k = 0;
    for (int lado = 0; lado < 4; ++lado)
        for (int i = 0; i < porLado; ++i, ++k) {
            // k keeps counting from side to side, so the colours go on round the corners and start
            // again after the last group. Groups are numbered from 1, and the colour is taken from
            // the group's first square.
            const int grupo = k % NumGrupos + 1;
            const QColor c = Cor(Posicoes[Grupos[grupo].Pos[0]].CorGrupo);
            // 12 % of the step stays free on either side of a cell: with four to a side, the first
            // starts at 45.28 and is 33.44 wide.
            const qreal t = margem + i * passo + passo * 0.12, w = passo * 0.76;
            QRectF cel;
            // The sides run clockwise from the top left. The bottom and left ones mirror t, so
            // that their cells follow on from the previous side.
            switch (lado) {
            case 0:
                cel = QRectF(t, 22, w, 24);
                break;
            case 1:
                cel = QRectF(210, t, 24, w);
                break;
            case 2:
                cel = QRectF(256 - t - w, 210, w, 24);
                break;
            default:
                cel = QRectF(22, 256 - t - w, 24, w);
                break;
            }
            p.setPen(QPen(QColor(40, 30, 20), n <= 32 ? 6 : 3));
            p.setBrush(c);
            p.drawRoundedRect(cel, 4, 4);
        }
    // The initial.
    QFont f = Fonte(150, true);
    QPainterPath z;
    const QFontMetricsF m(f);
    // A path can take both the outline and the gradient. Its baseline lies half a capital's height
    // below 128, which centres the letter itself and not the whole line height.
    z.addText(QPointF(128 - m.horizontalAdvance(QStringLiteral("Z")) / 2, 128 + m.capHeight() / 2),
              f, QStringLiteral("Z"));
    QLinearGradient g(0, 70, 0, 190);
    g.setColorAt(0, QColor(60, 120, 220));
    g.setColorAt(1, QColor(20, 50, 130));
    p.setPen(QPen(QColor(12, 30, 80), n <= 32 ? 10 : 5));
    p.setBrush(g);
    p.drawPath(z);
    return img;
}

} // namespace

void Icones(Catalogo& c) {
    // The reference is not const so that the move below really moves the drawing; from a const
    // element it would silently copy. The temporary list lives until the loop ends.
    for (Botao& b : Botoes())
        c.emplace_back(QString::fromLatin1(b.nome),
                       [d = std::move(b.desenho)](qreal k) { return Icone(d, k); });
    c.emplace_back(QStringLiteral("ICONE"), [](qreal k) { return IconePrograma(256, k); });
    // Each size is drawn anew, not shrunk from the large one. n picks the level of detail and k
    // only the resolution: ICONE16 at scale 2 has 32 pixels a side but still the two cells per
    // side of a small icon.
    for (int n : {16, 32, 48, 64, 128})
        c.emplace_back(QStringLiteral("ICONE%1").arg(n),
                       [n](qreal k) { return IconePrograma(n, k); });
}

} // namespace arte
