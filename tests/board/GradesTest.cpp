// The bars over a jailed pawn: seen on a pawn of every colour, at every
// scale the board is drawn at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CorQt.h"
#include "Grades.h"
#include "Posicoes.h"

namespace {

TEST(Grades, CadaBarraApareceEmPinoDeQualquerCorEEscala) {
    for (qreal escala : {1.0, 1.5, 2.0, 3.0}) {
        for (int cor = 1; cor <= 8; ++cor) {
            SCOPED_TRACE(::testing::Message() << "escala " << escala << ", cor " << cor);
            const QRgb pino = RgbQt(CoresPino[static_cast<std::size_t>(cor)]);
            const int lado = qRound(TamanhoPino * escala);
            QImage figura(lado, lado, QImage::Format_ARGB32);
            figura.fill(pino);
            const QImage grade = ComGrades(figura);
            ASSERT_EQ(grade.size(), figura.size());
            // Across the middle rows, between the rails: three bars, each
            // with a line far from the pawn's colour, the pawn between them.
            const int claro = qGray(pino);
            for (int y = qRound(2 * escala); y < lado - qRound(2 * escala); ++y) {
                int barras = 0, vistas = 0;
                bool dentro = false, vista = false;
                for (int x = 0; x <= lado; ++x) {
                    const bool barra = x < lado && grade.pixel(x, y) != pino;
                    if (barra && std::abs(qGray(grade.pixel(x, y)) - claro) > 96) vista = true;
                    if (dentro && !barra) {
                        ++barras;
                        vistas += vista;
                    }
                    if (!barra) vista = false;
                    dentro = barra;
                }
                ASSERT_EQ(barras, 3) << "linha " << y;
                ASSERT_EQ(vistas, 3) << "linha " << y;
            }
            // The rails run edge to edge along the top and the bottom.
            for (int x = 0; x < lado; ++x) {
                EXPECT_NE(grade.pixel(x, 0), pino) << x;
                EXPECT_NE(grade.pixel(x, lado - 1), pino) << x;
            }
        }
    }
}

} // namespace
