/*
 * Builds the controls of a title deed once, hidden, and then refills them for whichever square is
 * asked for. MostraCarta takes the card picture from the pixmap cache, where PintaEscritura draws
 * it on the first request, and then sets either the street or the company controls through
 * PoeValor. Picture, memos and labels are siblings under the same parent, so the order of the
 * raise calls decides what covers what. Origem stays in 100 % coordinates, and the window's factor
 * is applied when a value is placed.
 */
#include "Escritura.h"

#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <vector>

#include "Controles.h"
#include "CorQt.h"
#include "Escala.h"
#include "Figuras.h"
#include "Imagens.h"
#include "Pintura.h"
#include "Tabelas.h"
#include "Texto.h"

namespace {

// qRgb sets the alpha to 255, so pixels are made opaque before being compared with it.
constexpr QRgb Lima = qRgb(0, 255, 0);

// Tops of the value labels on the card, in the order of TEscritura's values.
constexpr std::array<int, 11> TopoValor = {45, 58, 71, 84, 97, 110, 136, 149, 175, 158, 170};
constexpr int DireitaValor = 135; // right edge of the values on the card

QString FiguraCompanhia(int posicao) {
    switch (posicao) {
    case 5:
        return QStringLiteral("TREM");
    case 7:
        return QStringLiteral("ONIBUS");
    case 15:
        return QStringLiteral("TAXI");
    case 25:
        return QStringLiteral("NAVIO");
    case 32:
        return QStringLiteral("AVIAO");
    case 35:
        return QStringLiteral("HELIC");
    default:
        return {};
    }
}

// Recolours every pixel 4-connected to (x, y) that is not black: the title
// box's black border is the only wall, whatever the artwork's shading inside.
void PreencheNaoPreto(QImage& img, int x, int y, QRgb cor) {
    const int w = img.width(), h = img.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    // Forces the alpha to opaque, so only the red, green and blue of the pixel count.
    auto preto = [&](int px, int py) { return qRgb(0, 0, 0) == (img.pixel(px, py) | 0xFF000000); };
    // A seed on the border would spread along the border itself, so nothing is painted.
    if (preto(x, y)) return;
    std::vector<bool> visto(std::size_t(w) * std::size_t(h), false);
    // An explicit stack rather than recursion: a card drawn at a large scale has too many pixels
    // for one call each.
    std::vector<QPoint> pilha{{x, y}};
    visto[std::size_t(y) * w + x] = true;
    while (!pilha.empty()) {
        const QPoint p = pilha.back();
        pilha.pop_back();
        img.setPixel(p, cor);
        const QPoint vizinhos[] = {
            {p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}};
        for (const QPoint& v : vizinhos) {
            if (v.x() < 0 || v.y() < 0 || v.x() >= w || v.y() >= h) continue;
            const std::size_t i = std::size_t(v.y()) * w + v.x();
            if (visto[i] || preto(v.x(), v.y())) continue;
            // Marked when pushed, not when painted, so a pixel reached from several neighbours
            // enters the stack once. The marks also end the loop, since a recoloured pixel still
            // counts as not black.
            visto[i] = true;
            pilha.push_back(v);
        }
    }
}

} // namespace

bool TituloPreto(TColor cor) {
    // TColor keeps red in the low byte and blue in the high one: 0x4080FF is red 255, green 128,
    // blue 64, the orange.
    return cor == 0x4080FF || cor == 0x0000FF || cor == 0x00FFFF || cor == 0x008000;
}

QImage PintaEscritura(int posicao, qreal escala) {
    const bool companhia = PosCompanhias.Contem(posicao);
    // The conversion gives 32-bit pixels with alpha, which the QRgb cast and the transparent
    // writes below depend on.
    QImage img = ImagemArte(companhia ? QStringLiteral("CTRANSP") : QStringLiteral("CTERR"), escala)
                     .convertToFormat(QImage::Format_ARGB32);
    if (img.isNull()) return img;
    // A point inside the title box at 100 %, scaled along with the picture so that it still falls
    // inside.
    const QPoint semente = PontoEscalado(QPoint(15, 15), escala);
    if (!companhia)
        PreencheNaoPreto(img, semente.x(), semente.y(), RgbQt(Posicoes[posicao].CorGrupo));
    // Outside the rounded card the picture is lime, which is never drawn.
    for (int y = 0; y < img.height(); ++y) {
        // Direct access to the row is valid because the format is ARGB32, one QRgb per pixel.
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((linha[x] | 0xFF000000) == Lima) linha[x] = qRgba(0, 0, 0, 0);
    }
    return img;
}

TMemoTitulo::TMemoTitulo(QWidget* pai) : QLabel(pai) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFont(FonteCarta(10));
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    PintaFundo(this, Qt::white, Qt::black);
}

void TMemoTitulo::mousePressEvent(QMouseEvent* e) {
    // Accepting the press keeps it from going on to the parent widget as well.
    e->accept();
    emit Pressionado();
}

// The controls are children of pai, not of this object, so Qt deletes them together with pai.
// Their geometry is given at factor 1. The value labels get no position here, because PoeValor
// computes one from the width of each number.
TEscritura::TEscritura(QWidget* pai, QPoint origemCarta, int deslocTextoX)
    : QObject(pai), Origem(origemCarta), DeslocX(deslocTextoX) {
    LCarta = new QLabel(pai);
    LCarta->setObjectName(QStringLiteral("Carta"));
    LCarta->setGeometry(QRect(Origem, QSize(144, 192)));

    LTransp = new QLabel(pai);
    LTransp->setObjectName(QStringLiteral("CTransp"));
    LTransp->setGeometry(QRect(Origem + QPoint(37, 10), QSize(70, 70)));

    Title = new TMemoTitulo(pai);
    Title->setObjectName(QStringLiteral("CartaTitle"));
    Title->setGeometry(QRect(Origem + QPoint(16 + DeslocX, 13), QSize(113, 26)));
    TTitle = new TMemoTitulo(pai);
    TTitle->setObjectName(QStringLiteral("CartaTTitle"));
    TTitle->setGeometry(QRect(Origem + QPoint(8 + DeslocX, 93), QSize(129, 26)));
    connect(Title, &TMemoTitulo::Pressionado, this, &TEscritura::TituloPressionado);
    connect(TTitle, &TMemoTitulo::Pressionado, this, &TEscritura::TituloPressionado);

    // Must follow the order of the private enum, because the index that picks a name also picks
    // the slot in Valores.
    static const char* const nomes[NumValores] = {"CAluguel",  "C1Casa",  "C2Casas",   "C3Casas",
                                                  "C4Casas",   "CHotel",  "CCadaCasa", "CCadaHotel",
                                                  "CHipoteca", "CTarifa", "CHipotecaT"};
    for (int i = 0; i < NumValores; ++i) {
        auto* l = new QLabel(pai);
        l->setObjectName(QString::fromLatin1(nomes[i]));
        l->setFont(FonteCarta(10));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PintaFundo(l, Qt::white, Qt::black);
        Valores[i] = l;
    }
    Esconde();
}

void TEscritura::Esconde() {
    LCarta->hide();
    LTransp->hide();
    Title->hide();
    TTitle->hide();
    for (QLabel* l : Valores)
        l->hide();
}

void TEscritura::Desloca(int dx) {
    // Origem has to move too: PoeValor computes from it, and the next values would otherwise land
    // at the old place.
    Origem.rx() += dx;
    for (QWidget* w : {static_cast<QWidget*>(LCarta), static_cast<QWidget*>(LTransp),
                       static_cast<QWidget*>(Title), static_cast<QWidget*>(TTitle)})
        w->move(w->x() + dx, w->y());
    for (QLabel* l : Valores)
        l->move(l->x() + dx, l->y());
}

void TEscritura::PoeValor(int qual, int valor) {
    QLabel* l = Valores[qual];
    l->setText(QString::number(valor));
    // The width used below is that of the new text, so the label must be resized before it is
    // moved.
    l->adjustSize();
    // Auto-sized and right-aligned: the right edge stays put, where the
    // window's scale puts it.
    const qreal k = TEscala::FatorDe(l);
    // With Origem.x() 100, DeslocX 0 and factor 2, the right edge is (100 + 135) * 2 = 470, so a
    // label 40 wide starts at 430. The company rows (tops 158 and 170) lie close to the street
    // mortgage at 175, which is why one kind must be hidden before the other is shown.
    l->move(qRound((Origem.x() + DireitaValor + DeslocX) * k) - l->width(),
            qRound((Origem.y() + TopoValor[qual]) * k));
    l->show();
    l->raise();
}

void TEscritura::MostraCarta(int posicao) {
    // Squares without a deed leave the controls as they are.
    if (!PosTerrenos.Contem(posicao)) return;
    const TPosicao& p = Posicoes[posicao];
    const QString titulo = QString::fromStdString(Maiusc(p.Nome));
    // A fresh copy each time: no earlier colouring survives.
    // Painted once per square and kept: it shows at every square the mouse
    // enters.
    // Drawn for the window's scale and the screen's pixel ratio.
    const qreal razao = LCarta->devicePixelRatioF();
    // Counts device pixels: at factor 1.5 on a screen of ratio 2 the card is drawn 3 times larger,
    // and the ratio set on the pixmap brings it back to 1.5 on screen.
    const qreal escala = TEscala::FatorDe(LCarta) * razao;
    // The key carries the scale, so a resized window gets a new drawing instead of a stretched old
    // one.
    QPixmap carta =
        FiguraGuardada(QStringLiteral("carta:%1@%2").arg(posicao).arg(escala), [posicao, escala] {
            return QPixmap::fromImage(PintaEscritura(posicao, escala));
        });
    // Changes this copy only; the cached pixmap keeps its own ratio.
    carta.setDevicePixelRatio(razao);
    LCarta->setPixmap(carta);
    LCarta->show();
    // Raised before the memos and values, which are then raised above it.
    LCarta->raise();

    if (PosCompanhias.Contem(posicao)) {
        LTransp->setPixmap(FiguraJogo(FiguraCompanhia(posicao), escala, razao));
        TTitle->setText(titulo);
        PoeValor(Tarifa, p.Aluguel);
        PoeValor(HipotecaT, p.Hipoteca);
        LTransp->show();
        LTransp->raise();
        TTitle->show();
        TTitle->raise();
        // Nothing below applies to a company, whose Tarifa label takes its value from the Aluguel
        // field.
        return;
    }

    // Set on every call, since the same memo serves all the colour groups.
    PintaFundo(Title, CorQt(p.CorGrupo), TituloPreto(p.CorGrupo) ? Qt::black : Qt::white);
    Title->setText(titulo);
    Title->show();
    Title->raise();
    PoeValor(Aluguel, p.Aluguel);
    PoeValor(Casa1, p.Aluguel1Casa);
    PoeValor(Casas2, p.Aluguel2Casas);
    PoeValor(Casas3, p.Aluguel3Casas);
    PoeValor(Casas4, p.Aluguel4Casas);
    PoeValor(Hotel, p.AluguelHotel);
    // A hotel costs the same as a house.
    PoeValor(CadaCasa, p.PrecoCasa);
    PoeValor(CadaHotel, p.PrecoCasa);
    PoeValor(Hipoteca, p.Hipoteca);
}
