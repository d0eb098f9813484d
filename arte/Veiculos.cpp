// The six company vehicles, drawn as vectors on a 70 x 70 grid so the same
// drawing serves the 70-pixel company pictures and the small board icons.
#include "Desenho.h"
#include "Partes.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace arte {
namespace {

// Draws one of six vehicles with a QPainter, each from flat shapes laid back to front, so a later
// shape hides the edges of an earlier one. DesenhaVeiculo is the entry: it scales the painter from
// the 70-unit grid to the wanted side, picks an outline width and hands both to one drawing
// function. Estilo carries that width, and Roda draws the wheels for the train, the bus and the
// taxi. The drawing functions change pen and brush freely, because DesenhaVeiculo saves the
// painter before them and restores it after. VeiculoDaCasa separately turns a board position into
// the vehicle to ask for.
struct Estilo {
    qreal linha; // outline width in grid units
    // The width goes through the painter's scale like the shapes do: 1.6 units at a side of 140
    // come out 3.2 wide.
    QPen Pen() const {
        return QPen(paleta::Tinta, linha, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
};

// A dark disc with a hub of 0.45 times its radius on top, so r = 7 gives a hub of 3.15. It sets
// its own pen, but leaves that pen and the hub's brush on the painter; whatever is drawn next must
// set its own colours.
void Roda(QPainter& p, const Estilo& e, QPointF c, qreal r, const QColor& aro) {
    p.setPen(e.Pen());
    p.setBrush(QColor(40, 40, 46));
    p.drawEllipse(c, r, r);
    p.setBrush(aro);
    p.drawEllipse(c, r * 0.45, r * 0.45);
}

void Trem(QPainter& p, const Estilo& e) {
    const QColor verde(30, 110, 70), vermelho = paleta::Vermelho;
    p.setPen(e.Pen());
    // Cowcatcher, boiler, cab and roof.
    QPainterPath limpa;
    limpa.moveTo(58, 44);
    limpa.lineTo(66, 52);
    limpa.lineTo(56, 52);
    limpa.closeSubpath();
    p.setBrush(vermelho);
    p.drawPath(limpa);
    p.setBrush(verde);
    p.drawRoundedRect(QRectF(24, 28, 36, 16), 5, 5);
    p.setBrush(vermelho);
    p.drawRect(QRectF(56, 30, 4, 12));
    p.setBrush(verde);
    // Painted after the boiler, whose left end (x 24 to 26) it covers; the roof then covers the
    // cab's top edge in the same way.
    p.drawRect(QRectF(6, 18, 20, 26));
    p.setBrush(verde.darker(150));
    p.drawRect(QRectF(3, 14, 26, 5));
    p.setBrush(QColor(210, 236, 255));
    p.drawRect(QRectF(11, 22, 10, 9));
    // Chimney and dome.
    p.setBrush(QColor(50, 50, 56));
    QPainterPath chamine;
    chamine.moveTo(47, 28);
    chamine.lineTo(45, 16);
    chamine.lineTo(55, 16);
    chamine.lineTo(53, 28);
    chamine.closeSubpath();
    p.drawPath(chamine);
    p.setBrush(paleta::Ouro);
    p.drawEllipse(QRectF(33, 23, 8, 6));
    // Frame and wheels.
    p.setBrush(QColor(50, 50, 56));
    // Starts at y 43, one unit above the bottom of boiler and cab (44), and so hides both lower
    // edges.
    p.drawRect(QRectF(4, 43, 58, 4));
    // Centres differ with the radii so that all wheels stand on one ground line: 50 + 7 and 52 + 5
    // both give 57.
    Roda(p, e, QPointF(16, 50), 7, vermelho);
    Roda(p, e, QPointF(34, 52), 5, vermelho);
    Roda(p, e, QPointF(48, 52), 5, vermelho);
    // Puffs of smoke.
    p.setPen(QPen(QColor(120, 120, 130), e.linha * 0.8));
    p.setBrush(QColor(238, 240, 244));
    p.drawEllipse(QRectF(47, 6, 10, 8));
    p.drawEllipse(QRectF(55, 2, 12, 9));
}

void Onibus(QPainter& p, const Estilo& e) {
    const QColor corpo(242, 160, 30);
    p.setPen(e.Pen());
    p.setBrush(corpo);
    p.drawRoundedRect(QRectF(4, 18, 62, 32), 6, 6);
    p.setBrush(QColor(190, 225, 250));
    // Windows start at x = 8, 20, 32 and 44; the last ends at 53, which leaves 3 units before the
    // windscreen at 56.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(8 + i * 12, 23, 9, 10), 1.5, 1.5);
    p.drawRoundedRect(QRectF(56, 23, 7, 14), 1.5, 1.5); // windscreen
    p.setBrush(corpo.darker(130));
    p.drawRect(QRectF(4, 38, 62, 4));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(57, 43, 5, 3)); // headlight
    Roda(p, e, QPointF(17, 50), 6.5, QColor(200, 200, 206));
    Roda(p, e, QPointF(52, 50), 6.5, QColor(200, 200, 206));
}

void Taxi(QPainter& p, const Estilo& e) {
    const QColor amarelo(250, 204, 30);
    p.setPen(e.Pen());
    QPainterPath carro;
    carro.moveTo(4, 46);
    carro.lineTo(4, 36);
    carro.quadTo(5, 32, 12, 31);
    carro.lineTo(20, 30);
    carro.lineTo(27, 20);
    carro.lineTo(48, 20);
    carro.lineTo(56, 30);
    carro.quadTo(65, 31, 66, 36);
    carro.lineTo(66, 46);
    carro.closeSubpath();
    p.setBrush(amarelo);
    p.drawPath(carro);
    p.setBrush(QColor(190, 225, 250));
    QPainterPath vidro1, vidro2;
    vidro1.moveTo(24, 30);
    vidro1.lineTo(29, 23);
    vidro1.lineTo(36, 23);
    vidro1.lineTo(36, 30);
    vidro1.closeSubpath();
    vidro2.moveTo(39, 30);
    vidro2.lineTo(39, 23);
    vidro2.lineTo(46, 23);
    vidro2.lineTo(52, 30);
    vidro2.closeSubpath();
    p.drawPath(vidro1);
    p.drawPath(vidro2);
    // The checker band along the side.
    p.setPen(Qt::NoPen);
    // Twelve columns of 4.2 cover x 10 to 60.4, in two rows from y 35 to 41. An even i + j gives
    // the dark colour, so the top left square is dark and neighbours alternate. The squares are
    // drawn without a pen, as outlines would swallow cells this small.
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 2; ++j) {
            p.setBrush((i + j) % 2 ? QColor(255, 255, 255) : paleta::Tinta);
            p.drawRect(QRectF(10 + i * 4.2, 35 + j * 3, 4.2, 3));
        }
    // Roof sign.
    p.setPen(e.Pen());
    p.setBrush(QColor(255, 255, 250));
    p.drawRoundedRect(QRectF(30, 13, 15, 7), 2, 2);
    // The word appears only while the outline is under 2 units, which means a side above 35: at 40
    // the width is 1.75 and the text is drawn, at 35 it is exactly 2 and the sign stays blank.
    if (e.linha < 2.0) {
        p.setFont(Fonte(6, true, true));
        p.setPen(paleta::Tinta);
        p.drawText(QRectF(30, 13, 15, 7.5), Qt::AlignCenter, QStringLiteral("TAXI"));
    }
    Roda(p, e, QPointF(18, 47), 6.5, QColor(200, 200, 206));
    Roda(p, e, QPointF(52, 47), 6.5, QColor(200, 200, 206));
}

void Navio(QPainter& p, const Estilo& e) {
    p.setPen(e.Pen());
    // Funnels, superstructure, hull.
    p.setBrush(paleta::Vermelho);
    p.drawRect(QRectF(25, 10, 8, 14));
    p.drawRect(QRectF(38, 10, 8, 14));
    p.setBrush(paleta::Tinta);
    p.drawRect(QRectF(25, 10, 8, 3));
    p.drawRect(QRectF(38, 10, 8, 3));
    p.setBrush(QColor(250, 250, 246));
    // The two decks come after the funnels and cover their lower part, from y 18 down.
    p.drawRect(QRectF(16, 24, 38, 8));
    p.drawRect(QRectF(20, 18, 30, 6));
    p.setBrush(QColor(120, 180, 230));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QRectF(19 + i * 6, 26.5, 3, 3));
    QPainterPath casco;
    casco.moveTo(3, 32);
    casco.lineTo(67, 32);
    casco.lineTo(59, 47);
    casco.lineTo(10, 47);
    casco.closeSubpath();
    p.setBrush(QColor(30, 50, 110));
    p.drawPath(casco);
    p.setPen(Qt::NoPen);
    p.setBrush(paleta::Vermelho);
    p.drawRect(QRectF(8, 43, 53, 3));
    // Waves.
    p.setPen(QPen(QColor(40, 120, 200), e.linha * 1.2, Qt::SolidLine, Qt::RoundCap));
    // Without this the open wave curves would be filled with the red left from the band on the
    // hull.
    p.setBrush(Qt::NoBrush);
    // Each wave is 16 units wide and they start 17 apart, at x = 2, 19, 36 and 53, so the last
    // ends at 69, inside the grid. The first curve rises to a crest and the second dips to a
    // trough.
    for (int i = 0; i < 4; ++i) {
        QPainterPath onda;
        onda.moveTo(2 + i * 17, 54);
        onda.quadTo(6 + i * 17, 50, 10 + i * 17, 54);
        onda.quadTo(14 + i * 17, 58, 18 + i * 17, 54);
        p.drawPath(onda);
    }
}

void Aviao(QPainter& p, const Estilo& e) {
    p.save();
    // Moves the origin to the centre of the grid, so the plane is drawn lying along the x axis,
    // nose to the right and symmetric about y = 0. The negative angle then turns the nose up. Its
    // points stay within about 33 units of the centre, so the turn cannot push them off the grid;
    // keep to that when reshaping it.
    p.translate(35, 35);
    p.rotate(-35);
    p.setPen(e.Pen());
    const QColor prata(236, 240, 246), azul = paleta::Azul;
    // Wings and tail, then the fuselage over them.
    QPainterPath asa;
    asa.moveTo(-2, -4);
    asa.lineTo(-10, -30);
    asa.lineTo(-3, -30);
    asa.lineTo(12, -4);
    asa.lineTo(12, 4);
    asa.lineTo(-3, 30);
    asa.lineTo(-10, 30);
    asa.lineTo(-2, 4);
    asa.closeSubpath();
    p.setBrush(azul);
    p.drawPath(asa);
    QPainterPath cauda;
    cauda.moveTo(-22, -2);
    cauda.lineTo(-29, -13);
    cauda.lineTo(-25, -13);
    cauda.lineTo(-16, -2);
    cauda.lineTo(-16, 2);
    cauda.lineTo(-25, 13);
    cauda.lineTo(-29, 13);
    cauda.lineTo(-22, 2);
    cauda.closeSubpath();
    p.drawPath(cauda);
    QPainterPath fus;
    fus.moveTo(-30, 0);
    fus.cubicTo(-30, -4, -20, -5, 0, -5);
    fus.lineTo(20, -5);
    fus.cubicTo(30, -5, 33, -1, 33, 0);
    fus.cubicTo(33, 1, 30, 5, 20, 5);
    fus.lineTo(0, 5);
    // Ends on the starting point (-30, 0), which closes the outline without closeSubpath.
    fus.cubicTo(-20, 5, -30, 4, -30, 0);
    p.setBrush(prata);
    p.drawPath(fus);
    p.setBrush(QColor(120, 180, 230));
    p.drawEllipse(QRectF(22, -2.5, 6, 5));
    p.restore();
}

void Helic(QPainter& p, const Estilo& e) {
    const QColor corpo = paleta::Vermelho;
    p.setPen(e.Pen());
    // Tail boom and tail rotor.
    QPainterPath cauda;
    cauda.moveTo(30, 30);
    cauda.lineTo(62, 26);
    cauda.lineTo(62, 31);
    cauda.lineTo(34, 40);
    cauda.closeSubpath();
    p.setBrush(corpo.darker(115));
    p.drawPath(cauda);
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(QPointF(62, 28), 5, 5);
    // Skids.
    p.setPen(QPen(paleta::Tinta, e.linha * 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 52), QPointF(40, 52));
    // The struts begin at y 46, just inside the cabin's lower edge, and the cabin painted later
    // hides their tops.
    p.drawLine(QPointF(15, 46), QPointF(14, 52));
    p.drawLine(QPointF(31, 46), QPointF(32, 52));
    // Cabin with its bubble window.
    p.setPen(e.Pen());
    p.setBrush(corpo);
    p.drawEllipse(QRectF(5, 24, 36, 24));
    QPainterPath bolha;
    bolha.moveTo(9, 36);
    bolha.cubicTo(9, 28, 14, 26, 20, 26);
    bolha.lineTo(20, 36);
    bolha.closeSubpath();
    p.setBrush(QColor(190, 225, 250));
    p.drawPath(bolha);
    // Mast and main rotor.
    p.setBrush(QColor(60, 60, 66));
    p.drawRect(QRectF(22, 18, 4, 6));
    p.drawRoundedRect(QRectF(2, 15, 46, 3.5), 1.5, 1.5);
}

} // namespace

// Any position not listed gives the helicopter, including squares that hold no company, so the
// result does not tell whether pos is a company at all.
Veiculo VeiculoDaCasa(int pos) {
    switch (pos) {
    case 5:
        return Veiculo::Trem;
    case 7:
        return Veiculo::Onibus;
    case 15:
        return Veiculo::Taxi;
    case 25:
        return Veiculo::Navio;
    case 32:
        return Veiculo::Aviao;
    default:
        return Veiculo::Helic;
    }
}

// Draws from the painter's current origin into a square of lado by lado; a caller that wants it
// elsewhere translates first.
void DesenhaVeiculo(QPainter& p, Veiculo v, qreal lado) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 70.0, lado / 70.0);
    // Keeps the outline at least one unit wide in the caller's coordinates. At a side of 70 the
    // 1.6 applies; at 20 the width becomes 3.5 grid units, which the scale of 20/70 brings back to
    // 1. The two meet at a side of 43.75.
    const Estilo e{std::max(1.6, 70.0 / lado)};
    switch (v) {
    case Veiculo::Trem:
        Trem(p, e);
        break;
    case Veiculo::Onibus:
        Onibus(p, e);
        break;
    case Veiculo::Taxi:
        Taxi(p, e);
        break;
    case Veiculo::Navio:
        Navio(p, e);
        break;
    case Veiculo::Aviao:
        Aviao(p, e);
        break;
    case Veiculo::Helic:
        Helic(p, e);
        break;
    }
    p.restore();
}

} // namespace arte
