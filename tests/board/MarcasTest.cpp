// The marks painted on the board: owner frames, mortgage marks, houses and hotels.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "CorQt.h"
#include "Imagens.h"
#include "Marcas.h"
#include "Pintura.h"
#include "Tabelas.h"

namespace {

// The colour the erasing functions are expected to fill with. The CorQt test ties it to
// CorTabuleiro, so a change of board colour fails there as well.
const QRgb Fundo = qRgb(255, 255, 220);
const QRgb Cinza = qRgb(128, 128, 128);
const QRgb Preto = qRgb(0, 0, 0);

// Hand-made marker pictures, each of its own solid colour, so every
// rectangle a mark covers can be told apart on the board.
const QRgb CorCasa = qRgb(0, 160, 0);
const QRgb CorHotel = qRgb(200, 0, 0);
const QRgb CorHotel2 = qRgb(150, 0, 50);
const QRgb CorDonoH = qRgb(240, 240, 240);
const QRgb CorDonoV = qRgb(230, 230, 250);
const QRgb CorHipoTab = qRgb(250, 120, 0);

QImage Solida(int w, int h, QRgb cor) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(cor);
    return img;
}

// The sizes equal those TamanhosDasFiguras requires of the built-in pictures, so the rectangles in
// Quadras describe the real marks too.
TPecasTabuleiro PecasDeTeste() {
    return {Solida(12, 14, CorCasa), Solida(20, 14, CorHotel), Solida(14, 20, CorHotel2),
            Solida(29, 7, CorDonoH), Solida(7, 29, CorDonoV),  Solida(24, 24, CorHipoTab)};
}

QImage Tabuleiro(QRgb cor = Fundo) {
    return Solida(397, 397, cor);
}

// A rectangle written as (left, top)-(right, bottom), right and bottom excluded.
QRect R(int l, int t, int r, int b) {
    // A QRect built from two points includes both corners, hence the minus 1: R(64, 56, 93, 63) is
    // 29 wide and 7 high, the size of DonoH.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// Names the first pixel where two pictures differ, for a readable failure.
::testing::AssertionResult Iguais(const QImage& obtida, const QImage& esperada) {
    // The loops follow the size of esperada, so obtida must be at least as large; extra pixels in
    // it are not compared.
    for (int y = 0; y < esperada.height(); ++y)
        for (int x = 0; x < esperada.width(); ++x)
            if (obtida.pixel(x, y) != esperada.pixel(x, y)) {
                std::ostringstream s;
                s << "first difference at (" << x << ", " << y << "): " << std::hex
                  << obtida.pixel(x, y) << " instead of " << esperada.pixel(x, y);
                return ::testing::AssertionFailure() << s.str();
            }
    return ::testing::AssertionSuccess();
}

// What one square should look like. The frame and the mortgage mark touch without overlapping, so
// both can be on the board together, while the mortgage mark does overlap the houses. AreaCasas is
// the smallest rectangle around the four houses, and the hotel lies inside it.
struct TQuadra {
    int Q;
    QRect Moldura, Barra, Hipoteca;
    std::array<QRect, 4> Casas;
    QRect Hotel, AreaCasas;
    QRgb CorMoldura, CorHotel;
};

// One square from the top row and one from each side column. The top square uses the horizontal
// frame and hotel, the side ones the vertical pictures. The rectangles keep fixed distances from
// the anchor: the frame of square 1 starts at (72 - 8, 52 + 4), and those of 11 and 31 both start
// 29 to the right of their anchors and 31 above.
const TQuadra Quadras[] = {
    {1, // top row, anchor (72, 52)
     R(64, 56, 93, 63),
     R(65, 59, 92, 61),
     R(66, 32, 90, 56),
     {QRect(65, 22, 12, 14), QRect(80, 22, 12, 14), QRect(65, 38, 12, 14), QRect(80, 38, 12, 14)},
     QRect(69, 38, 20, 14),
     R(65, 22, 92, 52),
     CorDonoH,
     CorHotel},
    {11, // right column, anchor (357, 95)
     R(386, 64, 393, 93),
     R(389, 65, 391, 92),
     R(362, 66, 386, 90),
     {QRect(351, 65, 12, 14), QRect(351, 79, 12, 14), QRect(371, 65, 12, 14),
      QRect(371, 79, 12, 14)},
     QRect(367, 68, 14, 20),
     R(351, 65, 383, 93),
     CorDonoV,
     CorHotel2},
    {31, // left column, anchor (27, 335)
     R(56, 304, 63, 333),
     R(59, 305, 61, 332),
     R(32, 306, 56, 330),
     {QRect(21, 305, 12, 14), QRect(21, 319, 12, 14), QRect(41, 305, 12, 14),
      QRect(41, 319, 12, 14)},
     QRect(37, 308, 14, 20),
     R(21, 305, 53, 333),
     CorDonoV,
     CorHotel2},
};

class Marcas : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so no test sees pictures touched by another.
    const TPecasTabuleiro Pecas = PecasDeTeste();
};

TEST(CorQt, BytesTrocados) {
    EXPECT_EQ(CorQt(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(CorQt(0xFF0000), QColor(0, 0, 255));
    // The lowest byte is red and the highest blue: FF gives 255 red, 80 gives 128 green and 40
    // gives 64 blue.
    EXPECT_EQ(CorQt(0x4080FF), QColor(255, 128, 64));
    EXPECT_EQ(RgbQt(CorTabuleiro), Fundo);
}

TEST_F(Marcas, DonoEHipotecaNosSeusRetangulos) {
    for (const TQuadra& c : Quadras) {
        SCOPED_TRACE(c.Q);
        QImage tab = Tabuleiro();
        DesenhaDono(tab, Pecas, c.Q, CoresPino[6]); // pawn colour 6 is red
        QImage esperada = Tabuleiro();
        PreencheRetangulo(esperada, c.Moldura, c.CorMoldura);
        // The bar lies inside the frame, so it has to be filled after it; the other way round the
        // frame would hide the owner's colour.
        PreencheRetangulo(esperada, c.Barra, qRgb(255, 0, 0));
        EXPECT_TRUE(Iguais(tab, esperada));

        // A new board, so that the mortgage mark is compared alone and leftovers of the owner's
        // frame cannot blur the result.
        tab = Tabuleiro();
        DesenhaHipoteca(tab, Pecas, c.Q);
        esperada = Tabuleiro();
        PreencheRetangulo(esperada, c.Hipoteca, CorHipoTab);
        EXPECT_TRUE(Iguais(tab, esperada));
    }
}

// Each erasing operation, on a board of another colour, must clear exactly
// its rectangle and nothing else.
TEST_F(Marcas, ApagarLimpaSoOSeuRetangulo) {
    for (const TQuadra& c : Quadras) {
        const struct {
            const char* Nome;
            std::function<void(QImage&)> Apaga;
            QRect Area;
        } operacoes[] = {
            {"ApagaDono", [&](QImage& t) { ApagaDono(t, c.Q); }, c.Moldura},
            {"ApagaHipoteca", [&](QImage& t) { ApagaHipoteca(t, c.Q); }, c.Hipoteca},
            {"ApagaCasas", [&](QImage& t) { ApagaCasas(t, c.Q); }, c.AreaCasas},
            {"PosicionaCasa 1", [&](QImage& t) { PosicionaCasa(t, c.Q, 1); }, c.Casas[0]},
            {"PosicionaCasa 2", [&](QImage& t) { PosicionaCasa(t, c.Q, 2); }, c.Casas[1]},
            {"PosicionaCasa 3", [&](QImage& t) { PosicionaCasa(t, c.Q, 3); }, c.Casas[2]},
            {"PosicionaCasa 4", [&](QImage& t) { PosicionaCasa(t, c.Q, 4); }, c.Casas[3]},
            {"PosicionaCasa 5", [&](QImage& t) { PosicionaCasa(t, c.Q, 5); }, c.Hotel},
        };
        for (const auto& op : operacoes) {
            SCOPED_TRACE(::testing::Message() << c.Q << " " << op.Nome);
            // On a board already in the background colour, a fill that was too small or too large
            // would look the same as a correct one. On grey either error shows.
            QImage tab = Tabuleiro(Cinza);
            op.Apaga(tab);
            QImage esperada = Tabuleiro(Cinza);
            PreencheRetangulo(esperada, op.Area, Fundo);
            EXPECT_TRUE(Iguais(tab, esperada));
        }
        // Besides clearing the place, PosicionaCasa returns its top-left corner, which must be the
        // corner of the rectangle it cleared.
        for (int n = 1; n <= 4; ++n) {
            QImage tab = Tabuleiro();
            const TPonto p = PosicionaCasa(tab, c.Q, n);
            EXPECT_EQ(QPoint(p.X, p.Y), c.Casas[n - 1].topLeft()) << c.Q << " casa " << n;
        }
        QImage tab = Tabuleiro();
        // Number 5 stands for the hotel, which has a place of its own instead of following the
        // fourth house.
        const TPonto p = PosicionaCasa(tab, c.Q, 5);
        EXPECT_EQ(QPoint(p.X, p.Y), c.Hotel.topLeft()) << c.Q << " hotel";
    }
}

// Builds up to the hotel and sells back down, comparing the whole board after each house is built,
// after the hotel is built or sold, and after the last house goes.
TEST_F(Marcas, ConstruirEVenderAteOHotelEVoltar) {
    for (const TQuadra& c : Quadras) {
        SCOPED_TRACE(c.Q);
        QImage tab = Tabuleiro();
        QImage esperada = Tabuleiro();
        for (int n = 1; n <= 4; ++n) {
            DesenhaCasa(tab, Pecas, c.Q, n);
            // The expected board accumulates the houses, so this also fails if drawing house n
            // disturbs an earlier one.
            PreencheRetangulo(esperada, c.Casas[n - 1], CorCasa);
            EXPECT_TRUE(Iguais(tab, esperada)) << n << " casas";
        }
        // This stays as it is while tab goes on changing, because QImage copies its pixels when
        // one of the sharers is painted.
        const QImage quatroCasas = tab;

        DesenhaCasa(tab, Pecas, c.Q, 5);
        // Starting again from an empty board demands that building the hotel removes the four
        // houses. Its rectangle covers only part of them: on square 1 it spans rows 38 to 51,
        // while two of the houses stand on rows 22 to 35.
        esperada = Tabuleiro();
        PreencheRetangulo(esperada, c.Hotel, c.CorHotel);
        EXPECT_TRUE(Iguais(tab, esperada)) << "hotel";

        // Selling the hotel must bring back the four houses, not leave an empty street.
        RetiraCasa(tab, Pecas, c.Q, 5);
        EXPECT_TRUE(Iguais(tab, quatroCasas)) << "hotel vendido";

        // Houses go in the reverse of the order they were built, since RetiraCasa is told which
        // number to take away.
        for (int n = 4; n >= 1; --n)
            RetiraCasa(tab, Pecas, c.Q, n);
        EXPECT_TRUE(Iguais(tab, Tabuleiro())) << "todas vendidas";
    }
}

// Reaches the same owner by two routes, after an erase and by painting straight over the old mark.
// Both must equal a frame drawn once on an empty board, which proves that nothing of colour 7
// remains.
TEST_F(Marcas, NovoDonoSobreOAntigo) {
    for (const TQuadra& c : Quadras) {
        SCOPED_TRACE(c.Q);
        QImage so = Tabuleiro();
        DesenhaDono(so, Pecas, c.Q, CoresPino[3]);

        QImage apagado = Tabuleiro();
        DesenhaDono(apagado, Pecas, c.Q, CoresPino[7]);
        ApagaDono(apagado, c.Q);
        EXPECT_TRUE(Iguais(apagado, Tabuleiro())) << "apagado";
        DesenhaDono(apagado, Pecas, c.Q, CoresPino[3]);
        EXPECT_TRUE(Iguais(apagado, so)) << "apagado e redesenhado";

        QImage sobre = Tabuleiro();
        DesenhaDono(sobre, Pecas, c.Q, CoresPino[7]);
        DesenhaDono(sobre, Pecas, c.Q, CoresPino[3]);
        EXPECT_TRUE(Iguais(sobre, so)) << "desenhado por cima";
    }
}

// Calls each mark operation on the four corners, which must ignore it. The grey board catches a
// stray erase as well as a stray drawing.
TEST_F(Marcas, CantosNaoTemMarcas) {
    for (const int q : {0, 10, 20, 30}) {
        QImage tab = Tabuleiro(Cinza);
        DesenhaDono(tab, Pecas, q, CoresPino[1]);
        ApagaDono(tab, q);
        DesenhaHipoteca(tab, Pecas, q);
        ApagaHipoteca(tab, q);
        ApagaCasas(tab, q);
        for (int n = 1; n <= 5; ++n) {
            PosicionaCasa(tab, q, n);
            DesenhaCasa(tab, Pecas, q, n);
            RetiraCasa(tab, Pecas, q, n);
        }
        EXPECT_TRUE(Iguais(tab, Tabuleiro(Cinza))) << "canto " << q;
    }
}

TEST(PecasEmbutidas, TamanhosDasFiguras) {
    const TPecasTabuleiro p = CarregaPecas();
    EXPECT_EQ(p.Casa.size(), QSize(12, 14));
    EXPECT_EQ(p.Hotel.size(), QSize(20, 14));
    EXPECT_EQ(p.Hotel2.size(), QSize(14, 20));
    EXPECT_EQ(p.DonoH.size(), QSize(29, 7));
    EXPECT_EQ(p.DonoV.size(), QSize(7, 29));
    EXPECT_EQ(p.HipoTab.size(), QSize(24, 24));
}

// ---- the board drawn larger ------------------------------------------------
// The real board picture and marker pictures at other scales than 1: the
// lines land on the scaled pixels, and every mark is erased by filling its
// scaled area with the background, which must leave the picture as drawn.

const qreal Escalas[] = {2.0, 1.5, 1.25};

// Without an alpha channel, pixel() returns opaque values that compare directly with the qRgb
// constants.
QImage TabuleiroEm(qreal k) {
    return ImagemArte(QStringLiteral("TABULEIRO"), k).convertToFormat(QImage::Format_RGB32);
}

// The squares that can be owned, and so can carry a frame and a mortgage mark. Streets are a
// narrower set, tested separately before houses are drawn.
std::vector<int> Terrenos() {
    std::vector<int> t;
    for (int q = 0; q < NumPosicoes; ++q)
        if (PosTerrenos.Contem(q)) t.push_back(q);
    return t;
}

// Whether every pixel of r is cor.
::testing::AssertionResult Toda(const QImage& img, const QRect& r, QRgb cor) {
    // QRect's bottom() and right() are the last row and column inside it, hence <= here. An empty
    // rectangle passes.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != cor)
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is " << std::hex << img.pixel(x, y);
    return ::testing::AssertionSuccess();
}

TEST(TabuleiroEscalado, MolduraEGradeNosPixelsEscalados) {
    for (const qreal k : Escalas) {
        SCOPED_TRACE(k);
        const QImage t = TabuleiroEm(k);
        ASSERT_EQ(t.size(), QSize(qRound(397 * k), qRound(397 * k)));
        // Checks line l both across and down the board, since the frame is symmetric. Both ends
        // are included, so 3 to 393 is 391 pixels long at scale 1.
        const auto linhas = [&](int l, int de, int ate) {
            EXPECT_TRUE(Toda(t, AreaEscalada(QRect(de, l, ate - de + 1, 1), k), Preto)) << l;
            EXPECT_TRUE(Toda(t, AreaEscalada(QRect(l, de, 1, ate - de + 1), k), Preto)) << l;
        };
        // The outer frame runs the full width; the inner frame and the lines at 63 and 333 stop at
        // 3 and 393.
        for (int l : {0, 396})
            linhas(l, 0, 396);
        for (int l : {3, 393, 63, 333})
            linhas(l, 3, 393);
        // Eight dividers, from 93 to 303, split each side into nine squares between the lines at
        // 63 and 333. Each is 61 pixels long because it includes both border lines, 3 to 63 or 333
        // to 393.
        for (int g = 93; g <= 303; g += 30) {
            EXPECT_TRUE(Toda(t, AreaEscalada(QRect(g, 3, 1, 61), k), Preto)) << g;
            EXPECT_TRUE(Toda(t, AreaEscalada(QRect(g, 333, 1, 61), k), Preto)) << g;
            EXPECT_TRUE(Toda(t, AreaEscalada(QRect(3, g, 61, 1), k), Preto)) << g;
            EXPECT_TRUE(Toda(t, AreaEscalada(QRect(333, g, 61, 1), k), Preto)) << g;
        }
        // Between the two frames the background, as at 1.
        EXPECT_TRUE(Toda(t, AreaEscalada(QRect(1, 4, 2, 389), k), Fundo));
    }
    // At 2 each line is two pixels wide: the frames on 0..1 and 792..793,
    // 6..7 and 786..787, the grid every 60 pixels from 126.
    const QImage t = TabuleiroEm(2);
    // Row and column 400 correspond to 200 at scale 1, which falls between the dividers at 183 and
    // 213, so only the frames are met here.
    for (int x : {0, 1, 6, 7, 786, 787, 792, 793}) {
        EXPECT_EQ(t.pixel(x, 400), Preto) << x;
        EXPECT_EQ(t.pixel(400, x), Preto) << x;
    }
    for (int x : {2, 5, 788, 791})
        EXPECT_EQ(t.pixel(x, 400), Fundo) << x;
    // Ten lines, from 2 * 63 = 126 to 2 * 333 = 666. Coordinate 60 is 30 at scale 1, inside the
    // strip of squares, where the dividers are drawn.
    for (int g = 126; g <= 666; g += 60) {
        EXPECT_EQ(t.pixel(g, 60), Preto) << g;
        EXPECT_EQ(t.pixel(g + 1, 60), Preto) << g;
        EXPECT_EQ(t.pixel(60, g + 1), Preto) << g;
    }
}

// Every erasing operation on the board as drawn changes nothing: the areas
// of the marks are plain background before any mark.
TEST(TabuleiroEscalado, AreasDeMarcasSaoFundoLiso) {
    for (const qreal k : Escalas) {
        const QImage t = TabuleiroEm(k);
        for (const int q : Terrenos()) {
            SCOPED_TRACE(::testing::Message() << k << " casa " << q);
            QImage tab = t;
            ApagaDono(tab, q, k);
            ApagaHipoteca(tab, q, k);
            // Only streets hold buildings, so the house areas of the other squares are left out of
            // the requirement.
            if (PosRuas.Contem(q)) {
                ApagaCasas(tab, q, k);
                for (int n = 1; n <= 5; ++n)
                    PosicionaCasa(tab, q, n, k);
            }
            EXPECT_TRUE(Iguais(tab, t));
        }
    }
}

// Erasing at a scale fills exactly the area it fills at 1, scaled.
TEST(TabuleiroEscalado, ApagarCobreAAreaEscalada) {
    // Returns the box around the changed pixels and their number. A box alone would hide holes;
    // when the number equals its area, the change is a solid rectangle.
    const auto mudou = [](const QImage& antes, const QImage& depois) {
        QRect r;
        int n = 0;
        for (int y = 0; y < antes.height(); ++y)
            for (int x = 0; x < antes.width(); ++x)
                if (antes.pixel(x, y) != depois.pixel(x, y)) r |= QRect(x, y, 1, 1), ++n;
        return std::pair(r, n);
    };
    for (const qreal k : Escalas)
        for (const TQuadra& c : Quadras) {
            SCOPED_TRACE(::testing::Message() << k << " casa " << c.Q);
            const QImage cinza1 = Tabuleiro(Cinza);
            const QImage cinza = Solida(qRound(397 * k), qRound(397 * k), Cinza);
            const std::function<void(QImage&, qreal)> operacoes[] = {
                [&](QImage& t, qreal e) { ApagaDono(t, c.Q, e); },
                [&](QImage& t, qreal e) { ApagaHipoteca(t, c.Q, e); },
                [&](QImage& t, qreal e) { ApagaCasas(t, c.Q, e); },
                [&](QImage& t, qreal e) { PosicionaCasa(t, c.Q, 2, e); },
                [&](QImage& t, qreal e) { PosicionaCasa(t, c.Q, 5, e); },
            };
            for (const auto& op : operacoes) {
                QImage a1 = cinza1, ak = cinza;
                op(a1, 1);
                op(ak, k);
                // The expected area is measured from the result at scale 1, not taken from
                // Quadras. For the owner's frame of square 1, 29 by 7, scale 2 calls for 58 by 14,
                // or 812 changed pixels.
                const QRect esperada = AreaEscalada(mudou(cinza1, a1).first, k);
                const auto [r, n] = mudou(cinza, ak);
                EXPECT_EQ(r, esperada);
                EXPECT_EQ(n, esperada.width() * esperada.height());
            }
        }
}

// Owner, mortgage, houses and hotel, drawn with the pictures at that scale
// and taken away again, leave the board exactly as drawn.
TEST(TabuleiroEscalado, MarcasDesenhadasEApagadasDeixamOFundo) {
    for (const qreal k : Escalas) {
        const QImage t = TabuleiroEm(k);
        // The drawing functions get no scale argument and rely on the one in pecas, while the
        // erasing ones are passed k. The two must agree, or an erase would miss part of the mark.
        const TPecasTabuleiro pecas = CarregaPecas(k);
        EXPECT_EQ(pecas.Escala, k);
        // Halves round up: at 1.5 the frame picture is 43.5 by 10.5, so it must be 44 by 11.
        EXPECT_EQ(pecas.DonoH.size(), QSize(qRound(29 * k), qRound(7 * k)));
        for (const int q : Terrenos()) {
            SCOPED_TRACE(::testing::Message() << k << " casa " << q);
            QImage tab = t;
            DesenhaDono(tab, pecas, q, CoresPino[8]);
            DesenhaHipoteca(tab, pecas, q);
            // Without this, drawing functions that did nothing would pass the comparison after the
            // erase.
            EXPECT_FALSE(Iguais(tab, t));
            ApagaDono(tab, q, k);
            ApagaHipoteca(tab, q, k);
            EXPECT_TRUE(Iguais(tab, t)) << "dono e hipoteca";
            if (!PosRuas.Contem(q)) continue;
            for (int n = 1; n <= 5; ++n)
                DesenhaCasa(tab, pecas, q, n);
            // Selling redraws the four houses at this scale, and the loop then removes them one at
            // a time, so rounding at fractional scales must leave no stray edge.
            RetiraCasa(tab, pecas, q, 5);
            for (int n = 4; n >= 1; --n)
                RetiraCasa(tab, pecas, q, n);
            EXPECT_TRUE(Iguais(tab, t)) << "casas e hotel vendidos";
            // Takes the other way to an empty street: one ApagaCasas must clear whatever building
            // a house and then a hotel has left.
            DesenhaCasa(tab, pecas, q, 1);
            DesenhaCasa(tab, pecas, q, 5);
            ApagaCasas(tab, q, k);
            EXPECT_TRUE(Iguais(tab, t)) << "casas apagadas";
        }
    }
}

} // namespace
