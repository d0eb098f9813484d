// The seven-segment money displays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CorQt.h"
#include "Pintura.h"
#include "Visor.h"

namespace {

const QRgb Apagado = qRgb(0, 0x60, 0);
const QRgb Lima = qRgb(0, 255, 0);
const QRgb Vermelho = qRgb(255, 0, 0);
const QRgb Verde = qRgb(0, 128, 0);
// The dark segments have a colour of their own under FALIU, different from Apagado, which the
// money values keep.
const QRgb Escuro = RgbQt(CorSegmentoFaliu);

// One of the seven segments, described once for cell 1 and moved left for the other cells. Acesos
// lists the characters that light it.
struct TSegmento {
    const char* Nome;
    int X, Y; // seed in cell 1; cell p is 14 * (p - 1) further left
    std::string_view Acesos;
    QRect Barra; // the segment of the hand-made display, cell 1
};

// To read a character, look for it in each row: '1' is only in the two right segments, '-' only in
// the middle one, and 'U' in all but the top and middle. The scaled test pairs its areas with
// these rows by index, so both must keep the same order.
const TSegmento Segmentos[] = {
    {"topo", 76, 5, "02356789AF", QRect(74, 4, 6, 2)},
    {"base", 76, 19, "0235689LU", QRect(74, 18, 6, 2)},
    {"meio", 76, 12, "-2345689AF", QRect(74, 11, 6, 2)},
    {"sup. esquerdo", 72, 8, "045689AFLU", QRect(71, 7, 2, 4)},
    {"inf. esquerdo", 72, 15, "0268AFLU", QRect(71, 14, 2, 4)},
    {"sup. direito", 81, 8, "01234789AIU", QRect(81, 7, 2, 4)},
    {"inf. direito", 81, 15, "013456789AIU", QRect(81, 14, 2, 4)},
};

// A display of our own with bars around the seed points: it shows whether a
// fill stays inside its segment, which the seeds alone cannot.
QImage VisorDeTeste() {
    // The bars leave black gaps between them: the middle one covers x 74..79, while its neighbours
    // end at x 72 and start at x 81. A fill that crosses a gap therefore changes pixels the
    // expected picture doesn't have.
    QImage v(85, 22, QImage::Format_RGB32);
    v.fill(qRgb(0, 0, 0));
    for (int p = 1; p <= 5; ++p)
        for (const TSegmento& s : Segmentos)
            PreencheRetangulo(v, s.Barra.translated(-14 * (p - 1), 0), Apagado);
    return v;
}

// Celulas is written as it reads on the display, left to right, so its first character is cell 5
// and its last is cell 1.
struct TCaso {
    const char* Nome;
    int Valor; // ignored for FALIU
    bool Faliu;
    const char* Celulas; // cells 5..1, ' ' dark
    QRgb Cor;
};

// Zero is red like the negatives; only values above zero are lime. The display keeps the last five
// characters, so 100000 shows 00000 and -12345 loses its sign.
const TCaso Casos[] = {
    {"2500", 2500, false, " 2500", Lima},
    {"0", 0, false, "    0", Vermelho},
    {"-250", -250, false, " -250", Vermelho},
    {"100000", 100000, false, "00000", Lima},
    {"-12345 perde o sinal", -12345, false, "12345", Vermelho},
    {"-88888", -88888, false, "88888", Vermelho},
    {"1", 1, false, "    1", Lima},
    {"FALIU", 0, true, "FALIU", Verde},
};

void Desenha(QImage& visor, const QImage& branco, const TCaso& c) {
    if (c.Faliu)
        DesenhaFaliu(visor, branco);
    else
        DesenhaValor(visor, branco, c.Valor);
}

// Every seed of every cell is lit in the case's colour or still dark, as the
// character in that cell asks.
void ConfereSementes(const QImage& visor, const TCaso& c) {
    for (int p = 1; p <= 5; ++p) {
        // Cell 1 is the rightmost, so p = 1 takes index 4 of the five characters and p = 5 takes
        // index 0.
        const char ch = c.Celulas[5 - p];
        for (const TSegmento& s : Segmentos) {
            const bool aceso = ch != ' ' && s.Acesos.find(ch) != std::string_view::npos;
            const QRgb obtida = visor.pixel(s.X - 14 * (p - 1), s.Y);
            EXPECT_EQ(obtida, aceso     ? c.Cor
                              : c.Faliu ? Escuro
                                        : Apagado)
                << c.Nome << ": cell " << p << " '" << ch << "' " << s.Nome;
        }
    }
}

// Checks the seeds first, which names the cell and segment that went wrong, then the whole
// picture, which also catches paint outside the bars.
TEST(Visor, AcendeOsSegmentosCertos) {
    const QImage branco = VisorDeTeste();
    // Starts null and is shared by all the cases, so each drawing must replace what the one before
    // left behind.
    QImage visor;
    for (const TCaso& c : Casos) {
        Desenha(visor, branco, c);
        ConfereSementes(visor, c);

        // The expected picture is built with plain rectangles rather than fills, so it doesn't
        // depend on the flood fill under test.
        QImage esperada = branco;
        for (int p = 1; p <= 5; ++p)
            for (const TSegmento& s : Segmentos) {
                const QRect barra = s.Barra.translated(-14 * (p - 1), 0);
                if (c.Celulas[5 - p] != ' ' &&
                    s.Acesos.find(c.Celulas[5 - p]) != std::string_view::npos)
                    PreencheRetangulo(esperada, barra, c.Cor);
                else if (c.Faliu) // the dark segments dimmer under FALIU
                    PreencheRetangulo(esperada, barra, Escuro);
            }
        EXPECT_EQ(visor, esperada) << c.Nome;
    }
}

// 88888 lights all 35 segments, so anything left over would show when 7 needs only three of them.
TEST(Visor, RedesenharComecaDoBranco) {
    const QImage branco = VisorDeTeste();
    QImage visor;
    DesenhaValor(visor, branco, 88888);
    DesenhaValor(visor, branco, 7);
    ConfereSementes(visor, {"7 depois de 88888", 7, false, "    7", Lima});
    EXPECT_EQ(branco, VisorDeTeste()) << "the blank display must stay blank";
}

// Unknown characters and cells outside 1..5 must change nothing. The lower case 'a' matters
// because 'A' is a valid character. The calls share one picture, so a single comparison at the end
// covers them all.
TEST(Visor, CaractereOuCelulaInvalidosNaoAcendem) {
    const QImage branco = VisorDeTeste();
    QImage visor = branco;
    LigaLed(visor, QLatin1Char('X'), 1, Qt::green);
    LigaLed(visor, QLatin1Char('a'), 1, Qt::green);
    LigaLed(visor, QChar(0x00C9), 1, Qt::green);
    LigaLed(visor, QLatin1Char('8'), 0, Qt::green);
    LigaLed(visor, QLatin1Char('8'), 6, Qt::green);
    EXPECT_EQ(visor, branco);
}

// Runs the cases on the built-in picture. Only the seeds are checked, because Barra describes the
// hand-made bars and not the shapes drawn here.
TEST(Visor, FiguraEmbutida) {
    const QImage branco = CarregaVisor();
    // The seeds are coordinates in an 85x22 picture; at any other size the checks below would mean
    // nothing, so the test stops here.
    ASSERT_EQ(branco.size(), QSize(85, 22));
    QImage visor;
    for (const TCaso& c : Casos) {
        Desenha(visor, branco, c);
        ConfereSementes(visor, c);
    }
}

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it, from their relative luminance.
double Luminancia(TColor c) {
    // Undoes the sRGB curve, since luminance is a weighted sum of linear light and not of the
    // stored 0..255 values.
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const QColor q = CorQt(c);
    return 0.2126 * linear(q.red()) + 0.7152 * linear(q.green()) + 0.0722 * linear(q.blue());
}
double Contraste(TColor a, TColor b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant and the ratio
    // at least 1. Black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Guards the choice of colours and its use: FALIU must reach a ratio of 3 against its own dark
// segments, and no pixel may keep the ordinary dark colour after DesenhaFaliu. The second ratio
// records why the separate colour exists; if it ever fails, that reason is gone.
TEST(Visor, FaliuSeDestacaDosSegmentosApagados) {
    EXPECT_GE(Contraste(CorVisorFaliu, CorSegmentoFaliu), 3.0);
    // The money values keep their dark segments, which FALIU could not stand out of.
    EXPECT_LT(Contraste(CorVisorFaliu, CorSegmentoApagado), 3.0);
    for (const qreal k : {1.0, 2.0}) {
        const QImage branco = CarregaVisor(k);
        QImage visor;
        DesenhaFaliu(visor, branco, k);
        int escuros = 0;
        for (int y = 0; y < visor.height(); ++y)
            for (int x = 0; x < visor.width(); ++x) {
                EXPECT_NE(visor.pixel(x, y), Apagado) << k << " " << x << "," << y;
                // Adds 1 for each match. The count must end above 0, or a picture without any dark
                // segment would also pass.
                escuros += visor.pixel(x, y) == Escuro;
            }
        EXPECT_GT(escuros, 0) << k;
    }
}

// ---- the display drawn larger ----------------------------------------------

using Pontos = std::set<std::pair<int, int>>;

// The pixels of colour cor a flood fill from p reaches.
Pontos Area(const QImage& img, QPoint p, QRgb cor, bool oito) {
    // Written apart from PreencheArea, so that the tests have a second opinion on what a segment
    // is. An explicit stack replaces recursion, and a point may be pushed several times because
    // repeats are dropped when popped.
    Pontos vistos;
    std::vector<QPoint> pilha{p};
    while (!pilha.empty()) {
        const QPoint a = pilha.back();
        pilha.pop_back();
        // The bounds test comes first, so pixel() is never asked for a point outside the picture.
        if (!img.rect().contains(a) || vistos.count({a.x(), a.y()}) || img.pixel(a) != cor)
            continue;
        vistos.insert({a.x(), a.y()});
        // With oito false, only steps where dx or dy is 0 are kept, giving the four sides; with it
        // true, the diagonals count too.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && (oito || !dx || !dy)) pilha.push_back(a + QPoint(dx, dy));
    }
    return vistos;
}

// The real display at 2, 1.5 and 1.25: every scaled seed lies in its own segment,
// and each character lights its segments whole and nothing else.
TEST(Visor, DesenhadoMaiorAcendeCadaSegmentoInteiro) {
    // Whole and fractional scales are both tried, since rounding can move a seed off its segment
    // or join two neighbours.
    for (const qreal k : {2.0, 1.5, 1.25}) {
        SCOPED_TRACE(k);
        const QImage branco = CarregaVisor(k);
        // Each side is rounded on its own: at 1.25, 106.25 by 27.5 becomes 106 by 28.
        ASSERT_EQ(branco.size(), QSize(qRound(85 * k), qRound(22 * k)));
        Pontos todos, cobertos;
        for (int y = 0; y < branco.height(); ++y)
            for (int x = 0; x < branco.width(); ++x)
                if (branco.pixel(x, y) == Apagado) todos.insert({x, y});
        // The segments of cell p, in the order of Segmentos.
        std::vector<std::vector<Pontos>> celulas(6);
        for (int p = 1; p <= 5; ++p)
            for (const TSegmento& s : Segmentos) {
                // The shift between cells is made in unscaled coordinates and the sum is scaled
                // once, so rounding errors don't add up from cell to cell.
                const QPoint semente = PontoEscalado(QPoint(s.X - 14 * (p - 1), s.Y), k);
                // Taken from the blank display, before anything is lit. A seed that misses its
                // segment gives an empty set, which fails the size check below.
                const Pontos a = Area(branco, semente, Apagado, false);
                // If allowing diagonal steps reaches more pixels, another segment touches this one
                // at a corner.
                EXPECT_EQ(a, Area(branco, semente, Apagado, true))
                    << s.Nome << " " << p << " touches another segment";
                // The least area grows with the square of the scale: 32 pixels at 2, 18 at 1.5 and
                // 12 at 1.25, where 12.5 is cut down.
                EXPECT_GE(a.size(), std::size_t(8 * k * k)) << s.Nome << " " << p;
                // insert reports false for a pixel already taken, which means two seeds landed in
                // the same segment.
                for (const auto& pt : a)
                    EXPECT_TRUE(cobertos.insert(pt).second) << s.Nome << " " << p;
                celulas[p].push_back(a);
            }
        // Together the 35 areas must account for every dark segment pixel, so no piece is left
        // that a fill couldn't reach.
        EXPECT_EQ(cobertos, todos);

        QImage visor;
        for (const TCaso& c : Casos) {
            // Calls the drawing functions directly because Desenha passes no scale.
            if (c.Faliu)
                DesenhaFaliu(visor, branco, k);
            else
                DesenhaValor(visor, branco, c.Valor, k);
            QImage esperada = branco;
            for (int p = 1; p <= 5; ++p) {
                const char ch = c.Celulas[5 - p];
                for (std::size_t i = 0; i < std::size(Segmentos); ++i) {
                    const bool aceso =
                        ch != ' ' && Segmentos[i].Acesos.find(ch) != std::string_view::npos;
                    // Under a money value an unlit segment keeps the blank's colour; under FALIU
                    // it must still be repainted darker.
                    if (!aceso && !c.Faliu) continue;
                    for (const auto& [x, y] : celulas[p][i])
                        esperada.setPixel(x, y, aceso ? c.Cor : Escuro);
                }
            }
            EXPECT_EQ(visor, esperada) << c.Nome;
        }
    }
}

} // namespace
