// The bars over a jailed pawn. A pawn in jail stands on the jail square as a
// visitor does; the bars, drawn over its picture and never into the board
// picture, tell the two apart.
#pragma once

#include <QImage>
#include <QRect>

#include <array>

// The bars in the pawn's box at 1 (TamanhoPino pixels square): three upright
// ones across the whole height and a rail along the top and the bottom. Each
// is a light line beside a dark one, so it shows on a pawn of any colour and
// on the board around it.
struct TBarra {
    QRect Area;
    QRgb Cor;
};
constexpr QRgb ClaroGrade = qRgb(224, 224, 224);
constexpr QRgb EscuroGrade = qRgb(24, 24, 24);
constexpr std::array<TBarra, 10> BarrasGrade = {{
    {{0, 0, 16, 1}, ClaroGrade},
    {{0, 1, 16, 1}, EscuroGrade},
    {{0, 14, 16, 1}, ClaroGrade},
    {{0, 15, 16, 1}, EscuroGrade},
    {{2, 0, 1, 16}, ClaroGrade},
    {{3, 0, 1, 16}, EscuroGrade},
    {{7, 0, 1, 16}, ClaroGrade},
    {{8, 0, 1, 16}, EscuroGrade},
    {{12, 0, 1, 16}, ClaroGrade},
    {{13, 0, 1, 16}, EscuroGrade},
}};

// A pawn's picture (TamanhoPino pixels square at 1, or as many times larger
// as its width says) with the bars drawn over it, edge to edge at any scale.
QImage ComGrades(const QImage& pino);
