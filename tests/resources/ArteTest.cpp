// Pixel contracts of the embedded pictures and the format of the sounds:
// what the window's drawing code relies on (flood fills, erasing by filling
// with the board colour, transparent keys, fixed sizes).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Converting to ARGB32 gives the tests one pixel layout with alpha, whatever format the PNG reader
// chose. A missing resource stays a null image of size 0 x 0, which the size test below reports.
QImage Carrega(const char* nome) {
    return QImage(QStringLiteral(":/img/%1.png").arg(QLatin1String(nome)))
        .convertToFormat(QImage::Format_ARGB32);
}

QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}
// The mask drops the alpha byte, so a transparent pixel equals an opaque one of the same red,
// green and blue. Transparency is tested separately with qAlpha.
bool Igual(QRgb a, QRgb b) {
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

// The hex value is in blue-green-red order: DC is the blue 220, followed by FF for green and red.
const QRgb Fundo = Rgb(255, 255, 220); // $DCFFFF
const QRgb Preto = Rgb(0, 0, 0);

using Pontos = std::set<std::pair<int, int>>;

// The pixels a flood fill from (x, y) reaches over those the test accepts.
Pontos Preenche(const QImage& img, int x, int y, const std::function<bool(QRgb)>& aceita,
                bool oito) {
    // Serves both as the result and as the visited mark that ends the fill. A seed that the test
    // refuses leaves it empty.
    Pontos vistos;
    std::vector<std::pair<int, int>> pilha{{x, y}};
    while (!pilha.empty()) {
        auto [px, py] = pilha.back();
        pilha.pop_back();
        // The bounds check must come first, since the pixel may not be read outside the image. A
        // point can be pushed by several neighbours, so repeats are dropped here rather than when
        // pushing.
        if (!img.rect().contains(px, py) || vistos.count({px, py}) || !aceita(img.pixel(px, py)))
            continue;
        vistos.insert({px, py});
        // The step (0, 0) is skipped. With oito false just the four steps along an axis pass; with
        // it true the diagonals are followed as well.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && (oito || dx == 0 || dy == 0)) pilha.push_back({px + dx, py + dy});
    }
    return vistos;
}

TEST(Arte, CadaImagemEstaEmbutidaNoSeuTamanho) {
    const std::vector<std::pair<const char*, QSize>> tabela = {
        {"TABULEIRO", {397, 397}}, {"PinoBlack", {16, 16}},     {"PinoBlue", {16, 16}},
        {"PinoCyan", {16, 16}},    {"PinoGreen", {16, 16}},     {"PinoYellow", {16, 16}},
        {"PinoRed", {16, 16}},     {"PinoPink", {16, 16}},      {"PinoWhite", {16, 16}},
        {"Casa", {12, 14}},        {"Hotel", {20, 14}},         {"Hotel2", {14, 20}},
        {"DonoH", {29, 7}},        {"DonoV", {7, 29}},          {"HipoTab", {24, 24}},
        {"VISOR", {85, 22}},       {"DADO", {43, 41}},          {"BOLA", {10, 10}},
        {"LOGO", {300, 250}},      {"CTERR", {144, 192}},       {"CTRANSP", {144, 192}},
        {"TREM", {70, 70}},        {"ONIBUS", {70, 70}},        {"TAXI", {70, 70}},
        {"NAVIO", {70, 70}},       {"AVIAO", {70, 70}},         {"HELIC", {70, 70}},
        {"PARADA", {99, 99}},      {"SORTEREV", {100, 100}},    {"CARTA", {154, 188}},
        {"ICONE", {256, 256}},     {"ICONE16", {16, 16}},       {"ICONE32", {32, 32}},
        {"ICONE48", {48, 48}},     {"ICONE64", {64, 64}},       {"ICONE128", {128, 128}},
        {"BotNovo", {16, 16}},     {"BotAbrir", {16, 16}},      {"BotSalvar", {16, 16}},
        {"BotInfo", {16, 16}},     {"BotJogar", {16, 16}},      {"BotVender", {16, 16}},
        {"BotComprar", {16, 16}},  {"BotHipot", {16, 16}},      {"BotDesipot", {16, 16}},
        {"BotConst", {16, 16}},    {"BotVenderCasa", {16, 16}}, {"BotPris", {16, 16}},
        {"BotCartao", {16, 16}},
    };
    for (const auto& [nome, tamanho] : tabela) {
        const QImage img = Carrega(nome);
        EXPECT_FALSE(img.isNull()) << nome;
        // EXPECT instead of ASSERT lets one run report all the wrong pictures, by name.
        EXPECT_EQ(img.size(), tamanho) << nome;
    }
}

// ---- the board -------------------------------------------------------------

TEST(Tabuleiro, MolduraEGradeSaoPretasSobreOFundo) {
    const QImage t = Carrega("TABULEIRO");
    // The board is 397 pixels wide and high, so its last row and column are 396. Swapping the
    // coordinates covers the horizontal and the vertical sides in one loop.
    for (int i = 0; i < 397; ++i)
        for (int k : {0, 396}) {
            ASSERT_TRUE(Igual(t.pixel(i, k), Preto)) << "moldura externa " << i << "," << k;
            ASSERT_TRUE(Igual(t.pixel(k, i), Preto)) << "moldura externa " << k << "," << i;
        }
    // The second frame lies at 3 and 393, and the ring of squares ends at 63 and 333. These lines
    // run from 3 to 393, so they also cut off the corner squares.
    for (int i = 3; i <= 393; ++i)
        for (int k : {3, 393, 63, 333}) {
            ASSERT_TRUE(Igual(t.pixel(i, k), Preto)) << "linha " << i << "," << k;
            ASSERT_TRUE(Igual(t.pixel(k, i), Preto)) << "linha " << k << "," << i;
        }
    // The lines between the side squares cross the whole depth of the ring.
    for (int g = 93; g <= 303; g += 30)
        for (int d = 3; d <= 63; ++d) {
            // 396 - d mirrors the depth to the opposite side. The eight values of g, 93 to 303,
            // split the 270 pixels between 63 and 333 into nine squares of 30.
            ASSERT_TRUE(Igual(t.pixel(g, d), Preto)) << g << "," << d;
            ASSERT_TRUE(Igual(t.pixel(g, 396 - d), Preto)) << g << "," << 396 - d;
            ASSERT_TRUE(Igual(t.pixel(d, g), Preto)) << d << "," << g;
            ASSERT_TRUE(Igual(t.pixel(396 - d, g), Preto)) << 396 - d << "," << g;
        }
    // Between the two frames, and inside a square, the background shows.
    EXPECT_TRUE(Igual(t.pixel(1, 200), Fundo));
    // Row 395 lies in the gap between the frame line at 393 and the outer one at 396.
    EXPECT_TRUE(Igual(t.pixel(200, 395), Fundo));
    EXPECT_TRUE(Igual(t.pixel(78, 40), Fundo)); // square 1, under the stripe
}

struct Quadrado {
    int q, x, y; // square and its anchor point
    bool linha;  // top or bottom row (else a side column)
};

// Anchors follow the squares clockwise: left to right on top, down the right side, back along the
// bottom and up the left. Square 1 gives (72, 52), 11 gives (357, 95), 21 gives (312, 382) and 31
// gives (27, 335). The areas tested below are offsets from these points, so a change here moves
// them all.
Quadrado Ancora(int q) {
    if (q < 10) return {q, 30 * q + 42, 52, true};
    if (q < 20) return {q, 357, 30 * (q - 10) + 65, false};
    if (q < 30) return {q, 30 * (30 - q) + 42, 382, true};
    return {q, 27, 30 * (40 - q) + 65, false};
}

// Scans row by row and stops at the first pixel that is not the background. onde is written just
// in that case; on success it keeps its old value. QRect's right and bottom are inclusive, hence
// the <= in both loops.
bool Liso(const QImage& t, const QRect& r, QPoint* onde) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!Igual(t.pixel(x, y), Fundo)) {
                *onde = QPoint(x, y);
                return false;
            }
    return true;
}

// Kept apart from Ruas because a company has no houses: the test below expects the house area
// plain for a street and drawn on for a company.
const std::set<int> Companhias = {5, 7, 15, 25, 32, 35};
const std::set<int> Ruas = {1,  3,  4,  6,  8,  9,  11, 13, 14, 17, 19,
                            21, 23, 26, 28, 29, 31, 33, 34, 36, 38, 39};

// Marks are erased by filling their areas with the background, so the
// artwork must leave those areas plain.
TEST(Tabuleiro, AreasDeMarcasSaoFundoLiso) {
    const QImage t = Carrega("TABULEIRO");
    std::set<int> terrenos = Ruas;
    terrenos.insert(Companhias.begin(), Companhias.end());
    for (int q : terrenos) {
        const Quadrado a = Ancora(q);
        const int X = a.x, Y = a.y;
        // For square 1, anchored at (72, 52), this is x 64 to 92 and y 56 to 62: it fills the
        // width between the lines at 63 and 93 and stops just above the one at y 63. The size
        // equals that of DonoH, or of DonoV with the sides swapped.
        const QRect dono = a.linha ? QRect(X - 8, Y + 4, 29, 7) : QRect(X + 29, Y - 31, 7, 29);
        // A 24 x 24 area, the size of HipoTab. For square 1 it covers x 66 to 89 and y 32 to 55,
        // ending on the row above the owner bar.
        const QRect hipoteca =
            a.linha ? QRect(X - 6, Y - 20, 24, 24) : QRect(X + 5, Y - 29, 24, 24);
        // This area overlaps the mortgage mark. For square 1 it is x 65 to 91 and y 22 to 51.
        const QRect casas = a.linha ? QRect(X - 7, Y - 30, 27, 30) : QRect(X - 6, Y - 30, 32, 28);
        QPoint onde;
        EXPECT_TRUE(Liso(t, dono, &onde))
            << "dono da casa " << q << " em " << onde.x() << "," << onde.y();
        // Companies are held to this too, although their house area must not be plain. Their
        // picture therefore has to show in the part of the house area that the mortgage mark does
        // not cover.
        EXPECT_TRUE(Liso(t, hipoteca, &onde))
            << "hipoteca da casa " << q << " em " << onde.x() << "," << onde.y();
        if (Ruas.count(q))
            EXPECT_TRUE(Liso(t, casas, &onde))
                << "casas da casa " << q << " em " << onde.x() << "," << onde.y();
        else // a company shows its picture there
            EXPECT_FALSE(Liso(t, casas, &onde)) << "companhia " << q << " sem figura";
    }
}

// Each street carries its group's colour, in the clockwise order of the squares.
TEST(Tabuleiro, RuasMostramACorDoGrupoNaOrdemDasCasas) {
    const QImage t = Carrega("TABULEIRO");
    // Two squares are sampled on each side of the board, so a colour placed in the wrong order or
    // on the wrong side shows up.
    const std::vector<std::pair<int, QRgb>> tabela = {
        {1, Rgb(255, 0, 255)},   {9, Rgb(0, 0, 255)},  {11, Rgb(128, 0, 128)},
        {17, Rgb(255, 128, 64)}, {21, Rgb(255, 0, 0)}, {29, Rgb(255, 255, 0)},
        {31, Rgb(0, 128, 0)},    {39, Rgb(0, 0, 128)},
    };
    for (const auto& [q, cor] : tabela) {
        const Quadrado a = Ancora(q);
        // The stripe lies on the side of the square away from its owner bar.
        QPoint p;
        // Worked points: square 1 is read at (78, 12), 11 at (340, 78), 21 at (318, 346) and 31 at
        // (10, 318). For square 1 the owner bar starts at y 56, well below the stripe.
        if (q < 10)
            p = {a.x + 6, 12};
        else if (q < 20)
            p = {340, a.y - 17};
        else if (q < 30)
            p = {a.x + 6, 346};
        else
            p = {10, a.y - 17};
        const QRgb v = t.pixel(p);
        // A light sheen may lie over part of the stripe: compare the hue's strongest channels.
        const auto canal = [](QRgb c) { return std::vector<int>{qRed(c), qGreen(c), qBlue(c)}; };
        // Red, green and blue are compared one by one, and each may differ by up to 40 from the
        // table's value.
        const auto esperado = canal(cor), lido = canal(v);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(lido[c], esperado[c], 40) << "casa " << q << " canal " << c;
    }
}

// ---- the money display -----------------------------------------------------

// Seeds of cell 1 (the rightmost); cell p lies 14 * (p - 1) to the left.
const std::vector<std::pair<int, int>> Sementes = {{76, 5},  {76, 19}, {76, 12}, {72, 8},
                                                   {72, 15}, {81, 8},  {81, 15}};

// The seeds are tested in two ways: the fill from each must stay in its own segment, and all the
// fills together must account for the whole segment colour in the picture. Five cells of seven
// seeds make the 35 segments.
TEST(Visor, CadaSegmentoEUmaAreaSeparadaDe006000EmTornoDaSemente) {
    const QImage v = Carrega("VISOR");
    const QRgb apagado = Rgb(0, 0x60, 0);
    const auto eSegmento = [&](QRgb c) { return Igual(c, apagado); };
    Pontos todos;
    for (int y = 0; y < v.height(); ++y)
        for (int x = 0; x < v.width(); ++x)
            if (eSegmento(v.pixel(x, y))) todos.insert({x, y});
    Pontos cobertos;
    for (int p = 1; p <= 5; ++p)
        for (const auto& [sx, sy] : Sementes) {
            // Cell 5 is shifted left by 56, so its leftmost seed is at x 16, to the right of the
            // 14 columns searched for the currency sign below.
            const int x = sx - 14 * (p - 1);
            // Stops the test here, since a seed off its segment would give an empty fill and
            // misleading failures after it.
            ASSERT_TRUE(eSegmento(v.pixel(x, sy))) << "semente " << x << "," << sy;
            // Even an 8-connected fill must not leak into another segment.
            const Pontos quatro = Preenche(v, x, sy, eSegmento, false);
            // The 8-connected fill contains the 4-connected one, so the two differ exactly when
            // some pixel of the colour is reached through a corner.
            const Pontos oito = Preenche(v, x, sy, eSegmento, true);
            EXPECT_EQ(quatro, oito)
                << "segmento em " << x << "," << sy << " toca outro na diagonal";
            EXPECT_GE(quatro.size(), 8u) << x << "," << sy;
            // insert reports false for a pixel that an earlier seed already reached, which means
            // that two seeds share one area.
            for (const auto& pt : quatro)
                EXPECT_TRUE(cobertos.insert(pt).second) << "segmentos unidos em " << x << "," << sy;
        }
    // No stray pixel of the segment colour outside the 35 segments.
    EXPECT_EQ(cobertos, todos);
    EXPECT_TRUE(Igual(v.pixel(0, 0), Preto));
    // "R$" in lime at the left.
    bool lima = false;
    // One pure lime pixel in the first 14 columns is enough; the shape of the sign is not tested.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 14; ++x)
            lima = lima || Igual(v.pixel(x, y), Rgb(0, 255, 0));
    EXPECT_TRUE(lima);
}

// ---- the cards -------------------------------------------------------------

TEST(Cartas, ForaDoCartaoELima) {
    for (const char* nome : {"CTERR", "CTRANSP"}) {
        const QImage c = Carrega(nome);
        for (const QPoint& p : {QPoint(0, 0), QPoint(143, 0), QPoint(0, 191), QPoint(143, 191)})
            EXPECT_TRUE(Igual(c.pixel(p), Rgb(0, 255, 0))) << nome << " " << p.x() << "," << p.y();
        // A point near the lower right corner, inside the black edge, must be pure white.
        EXPECT_TRUE(Igual(c.pixel(125, 186), Rgb(255, 255, 255))) << nome;
        // Edges of the card are black, not lime, half way along each side.
        for (const QPoint& p : {QPoint(72, 0), QPoint(72, 191), QPoint(0, 96), QPoint(143, 96)})
            EXPECT_TRUE(Igual(c.pixel(p), Preto)) << nome << " " << p.x() << "," << p.y();
    }
}

TEST(Cartas, PreenchimentoDoTituloDaRuaFicaDentroDaCaixa) {
    const QImage c = Carrega("CTERR");
    // The fill stops at exact black alone. A border pixel that is merely dark would let it
    // through, so the box needs an unbroken pure black outline.
    const auto naoPreto = [](QRgb v) { return !Igual(v, Preto); };
    for (bool oito : {false, true}) {
        // The seed is just outside the title memo, which starts at x 16. If the seed itself were
        // black the fill would be empty: the bounds below would hold trivially, but the check of
        // the whole box would fail.
        const Pontos p = Preenche(c, 15, 15, naoPreto, oito);
        for (const auto& [x, y] : p) {
            ASSERT_GE(x, 10) << oito;
            ASSERT_LE(x, 133) << oito;
            ASSERT_GE(y, 10) << oito;
            ASSERT_LE(y, 42) << oito;
        }
        // It colours the whole box behind the title memo at (16, 13), 113 x 26.
        for (int y = 13; y < 39; ++y)
            for (int x = 16; x < 129; ++x)
                ASSERT_TRUE(p.count({x, y})) << x << "," << y;
    }
}

TEST(Cartas, CartaDeSorteTemACorDosRotulosSobOsRotulos) {
    const QImage c = Carrega("CARTA");
    // The match is exact, with no tolerance: a gradient or texture under one of the three label
    // areas fails the test.
    const QRgb cor = Rgb(252, 207, 112);
    for (const QRect& r : {QRect(56, 23, 43, 13), QRect(16, 56, 121, 97), QRect(69, 159, 70, 13)})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_TRUE(Igual(c.pixel(x, y), cor)) << x << "," << y;
    EXPECT_TRUE(Igual(c.pixel(0, 0), Preto)); // the window's black round the corners
}

// ---- marks, dice, pawns ----------------------------------------------------

TEST(Marcas, MolduraDoDonoTemFaixaBrancaELinhaPreta) {
    // DonoV is read with the coordinates swapped, so one loop checks both pictures. a runs along
    // the 29 pixel length without its two end pixels, and b across the 7 pixel depth.
    const QImage h = Carrega("DonoH"), v = Carrega("DonoV");
    for (int a = 1; a <= 27; ++a) {
        for (int b = 2; b <= 4; ++b) {
            EXPECT_TRUE(Igual(h.pixel(a, b), Rgb(255, 255, 255))) << a << "," << b;
            EXPECT_TRUE(Igual(v.pixel(b, a), Rgb(255, 255, 255))) << b << "," << a;
        }
        EXPECT_TRUE(Igual(h.pixel(a, 5), Preto)) << a;
        EXPECT_TRUE(Igual(v.pixel(5, a), Preto)) << a;
    }
    // Drawn opaque over the board: the pictures carry no transparency.
    for (const char* nome :
         {"DonoH", "DonoV", "Casa", "Hotel", "Hotel2", "HipoTab", "DADO", "BOLA", "VISOR"}) {
        const QImage i = Carrega(nome);
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                ASSERT_EQ(qAlpha(i.pixel(x, y)), 255) << nome;
    }
    // Houses and marks sit on the board colour.
    for (const char* nome : {"Casa", "Hotel", "Hotel2", "HipoTab"})
        EXPECT_TRUE(Igual(Carrega(nome).pixel(0, 0), Fundo)) << nome;
}

TEST(Dados, PipsCaemNaFaceLisaComASuaCor) {
    const QImage d = Carrega("DADO"), b = Carrega("BOLA");
    // The face colour is taken from the die, not fixed here, so die and pip may change colour
    // together. The point (21, 20) lies under the centre pip, whose area is x 17 to 26 and y 16 to
    // 25.
    const QRgb face = d.pixel(21, 20);
    // The pip is an opaque 10 x 10 square, so its corners must have the colour of the face or its
    // outline would show on the die.
    EXPECT_TRUE(Igual(b.pixel(0, 0), face));
    EXPECT_TRUE(Igual(b.pixel(9, 9), face));
    // A gray level below 60 is accepted, so the centre may have some shading instead of pure
    // black.
    EXPECT_TRUE(Igual(b.pixel(5, 5), Preto) || qGray(b.pixel(5, 5)) < 60);
    // The pip places on the die, relative to the die's corner.
    for (const QPoint& p : {QPoint(5, 4), QPoint(28, 4), QPoint(5, 16), QPoint(17, 16),
                            QPoint(28, 16), QPoint(5, 27), QPoint(28, 27)})
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_TRUE(Igual(d.pixel(p.x() + x, p.y() + y), face))
                    << p.x() + x << "," << p.y() + y;
    EXPECT_TRUE(Igual(d.pixel(0, 0), Fundo)); // round corners on the board colour
}

TEST(Pinos, QuinzePorQuinzeNumQuadroTransparente) {
    for (const char* nome : {"PinoBlack", "PinoBlue", "PinoCyan", "PinoGreen", "PinoYellow",
                             "PinoRed", "PinoPink", "PinoWhite"}) {
        const QImage p = Carrega(nome);
        // The last column and the last row are empty, which leaves 15 x 15 for the pawn in its 16
        // x 16 picture.
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(qAlpha(p.pixel(15, i)), 0) << nome;
            EXPECT_EQ(qAlpha(p.pixel(i, 15)), 0) << nome;
        }
        EXPECT_EQ(qAlpha(p.pixel(0, 0)), 0) << nome;
        EXPECT_EQ(qAlpha(p.pixel(7, 9)), 255) << nome;
    }
}

// A dark rim outside and a light band just inside it keep every pawn visible
// on the light background, on the dark stripes and on its own colour.
TEST(Pinos, ContornoEscuroPorForaEClaroPorDentro) {
    for (const char* nome : {"PinoBlack", "PinoBlue", "PinoCyan", "PinoGreen", "PinoYellow",
                             "PinoRed", "PinoPink", "PinoWhite"}) {
        const QImage p = Carrega(nome);
        // A point outside the picture counts as not opaque, so a pawn pixel on the picture's edge
        // belongs to the rim. The bounds test comes first because it guards the pixel read.
        // Half-transparent smoothing pixels below alpha 128 count as outside.
        const auto opaco = [&](int x, int y) {
            return p.rect().contains(x, y) && qAlpha(p.pixel(x, y)) >= 128;
        };
        const int vizinhos[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        Pontos borda;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (!opaco(x, y)) continue;
                for (const auto& [dx, dy] : vizinhos)
                    if (!opaco(x + dx, y + dy)) borda.insert({x, y});
            }
        // Found from the finished rim, in a second pass: the opaque neighbours of rim pixels that
        // are not rim themselves. Merging the loops would take pixels for the inner band before
        // the rim is complete.
        Pontos dentro;
        for (const auto& [x, y] : borda)
            for (const auto& [dx, dy] : vizinhos)
                if (opaco(x + dx, y + dy) && !borda.count({x + dx, y + dy}))
                    dentro.insert({x + dx, y + dy});
        // Refuses an empty or tiny shape, for which the rim count below would prove little.
        ASSERT_GE(borda.size(), 20u) << nome;
        std::size_t escuros = 0, claros = 0;
        for (const auto& [x, y] : borda)
            escuros += qGray(p.pixel(x, y)) < 80;
        for (const auto& [x, y] : dentro)
            claros += qGray(p.pixel(x, y)) >= 150;
        // The whole rim must be dark, but just half of the inner band need be light: with 20 inner
        // pixels, 10 light ones pass.
        EXPECT_EQ(escuros, borda.size()) << nome;
        EXPECT_GE(claros * 2, dentro.size()) << nome << ": " << claros << " of " << dentro.size();
    }
}

// ---- sounds ----------------------------------------------------------------

TEST(Sons, WavPcm16MonoComADuracaoCerta) {
    // Name, then shortest and longest duration accepted, in seconds.
    const std::vector<std::tuple<const char*, double, double>> tabela = {{"DADOS", 1.7, 2.1},
                                                                         {"PINO", 0.1, 0.3}};
    for (const auto& [nome, minimo, maximo] : tabela) {
        QFile f(QStringLiteral(":/snd/%1.wav").arg(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        const QByteArray b = f.readAll();
        // The fixed offsets read below go up to byte 43, so this check has to precede them.
        ASSERT_GE(b.size(), 44) << nome;
        // Little-endian, low byte first: the bytes 22 56 in hex give 0x5622, or 22050. The cast to
        // an unsigned byte keeps values from 0x80 up from being sign-extended into the high bits.
        const auto u16 = [&](int i) {
            return int(std::uint8_t(b[i]) | std::uint8_t(b[i + 1]) << 8);
        };
        const auto u32 = [&](int i) {
            return std::uint32_t(u16(i)) | std::uint32_t(u16(i + 2)) << 16;
        };
        EXPECT_EQ(b.left(4), "RIFF");
        EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(u16(20), 1) << nome;  // PCM
        EXPECT_EQ(u16(22), 1) << nome;  // mono
        EXPECT_EQ(u16(34), 16) << nome; // bits
        const std::uint32_t taxa = u32(24);
        EXPECT_TRUE(taxa == 22050 || taxa == 44100) << nome;
        // Finding the data chunk at 36 means that the format chunk has its plain 16 byte form and
        // nothing stands between the two.
        EXPECT_EQ(b.mid(36, 4), "data");
        const std::uint32_t dados = u32(40);
        // The samples must reach exactly to the end of the file, so no further chunk may follow
        // them.
        ASSERT_EQ(dados + 44, std::uint32_t(b.size())) << nome;
        // Two bytes a sample on one channel: at 22050 samples a second, 1.7 seconds take 74970
        // bytes.
        const double segundos = dados / 2.0 / taxa;
        EXPECT_GE(segundos, minimo) << nome;
        EXPECT_LE(segundos, maximo) << nome;
        int pico = 0;
        // The cast to 16 bits restores the sign that u16 drops, and widening to int before abs
        // lets -32768 become 32768. The i + 1 bound keeps the two-byte read inside the data.
        for (int i = 44; i + 1 < b.size(); i += 2)
            pico = std::max(pico, std::abs(int(std::int16_t(u16(i)))));
        // The threshold is about a quarter of the 16-bit full scale.
        EXPECT_GT(pico, 8000) << nome << " quase mudo";
    }
}

} // namespace
