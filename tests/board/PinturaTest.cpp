// The painting primitives: flood fill, image copy and rectangle fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pintura.h"

namespace {

// Small pictures written as text: '.' the surface colour, '#' a wall, 'o' filled.
const QRgb Superficie = qRgb(0, 0x60, 0);
const QRgb Parede = qRgb(0, 0, 0);
const QRgb Tinta = qRgb(0, 255, 0);

// The width comes from the first row alone, so linhas must not be empty and no later row may be
// shorter. Any character other than '.' and 'o' becomes a wall.
QImage DeTexto(const std::vector<std::string>& linhas) {
    QImage img(int(linhas[0].size()), int(linhas.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const char c = linhas[y][x];
            img.setPixel(x, y, c == '.' ? Superficie : c == 'o' ? Tinta : Parede);
        }
    return img;
}

// Undoes DeTexto so that a failure prints readable rows. Any colour but the two known ones reads
// as '#', so a stray colour shows up as a wall.
std::vector<std::string> ParaTexto(const QImage& img) {
    std::vector<std::string> linhas;
    for (int y = 0; y < img.height(); ++y) {
        std::string s;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            s += p == Superficie ? '.' : p == Tinta ? 'o' : '#';
        }
        linhas.push_back(s);
    }
    return linhas;
}

TEST(PreencheArea, SoAAreaLigadaPorLados) {
    // The second case needs a fill that climbs again: from (0, 0) it goes down column 1, across
    // row 2, up column 3, along the top and down column 5. The last two cases expect an untouched
    // picture; there the seed lies on a wall, or at x = 2 in a picture two pixels wide.
    const struct {
        const char* Nome;
        std::vector<std::string> Antes;
        int X, Y;
        std::vector<std::string> Depois;
    } casos[] = {
        {"diagonal nao liga", {".#", "#."}, 0, 0, {"o#", "#."}},
        {"volta para cima por outra coluna",
         {"..#...", "#.#.#.", "#...#.", "#####."},
         0,
         0,
         {"oo#ooo", "#o#o#o", "#ooo#o", "#####o"}},
        {"desce por dois braços",
         {"......", ".#..#.", ".#..#.", "##..##"},
         2,
         3,
         {"oooooo", "o#oo#o", "o#oo#o", "##oo##"}},
        {"semente em outra cor", {"#.", ".."}, 0, 0, {"#.", ".."}},
        {"semente fora da imagem", {"..", ".."}, 2, 0, {"..", ".."}},
    };
    for (const auto& c : casos) {
        QImage img = DeTexto(c.Antes);
        PreencheArea(img, c.X, c.Y, Superficie, Tinta);
        EXPECT_EQ(ParaTexto(img), c.Depois) << c.Nome;
    }
}

TEST(CopiaImagem, CortaNaBordaEConverteOFormato) {
    QImage destino = DeTexto({"....", "....", "....", "...."});
    QImage origem(3, 3, QImage::Format_ARGB32);
    origem.fill(Tinta);
    // The 3x3 source at (-1, 2) spans x -1..1 and y 2..4. Only x 0..1 and y 2..3 lie inside the
    // 4x4 target, so two pixels change in each of the last two rows.
    CopiaImagem(destino, origem, -1, 2);
    EXPECT_EQ(ParaTexto(destino), (std::vector<std::string>{"....", "....", "oo..", "oo.."}));
}

TEST(PreencheRetangulo, CortaNaBorda) {
    QImage img = DeTexto({"....", "....", "...."});
    // The rectangle spans x 2..6 and y -1..1, which the 4x3 picture cuts to x 2..3 and y 0..1.
    PreencheRetangulo(img, QRect(2, -1, 5, 3), Parede);
    EXPECT_EQ(ParaTexto(img), (std::vector<std::string>{"..##", "..##", "...."}));
}

} // namespace
