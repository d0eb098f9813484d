// The board follows the state: the marks a window paints as the squares
// change, step after step, leave the same picture as a board painted afresh
// from the last state alone, the way an opened game is painted.
#include <gtest/gtest.h>

#include <random>

#include "Imagens.h"
#include "Quadro.h"
#include "Registro.h"
#include "Tabelas.h"

namespace {

QImage Tabuleiro(qreal escala) {
    return ImagemArte(QStringLiteral("TABULEIRO"), escala).convertToFormat(QImage::Format_RGB32);
}

void Pinta(QImage& tab, const TPecasTabuleiro& pecas, const std::vector<TMarca>& marcas) {
    for (const TMarca& m : marcas)
        AplicaMarca(tab, pecas, m);
}

// The board an opened game shows: a fresh one, every ownable square wiped,
// then the state's marks.
QImage DoEstado(const TEstadoJogo& e, const TPecasTabuleiro& pecas) {
    QImage tab = Tabuleiro(pecas.Escala);
    TQuadro quadro;
    Pinta(tab, pecas, quadro.Atualiza(e, TPasso::MesaNova));
    return tab;
}

// One square changed as the rules change it, or at random (anything a
// saved game may hold): a street's houses, a mortgage, a new owner, the bank.
void Muda(TEstadoJogo& e, std::mt19937& sorte) {
    auto numero = [&sorte](int de, int ate) {
        return std::uniform_int_distribution(de, ate)(sorte);
    };
    int q = numero(0, NumPosicoes - 1);
    while (!PosTerrenos.Contem(q))
        q = numero(0, NumPosicoes - 1);
    TTerreno& t = e.Terrenos[q];
    const bool rua = PosRuas.Contem(q);
    switch (numero(0, 5)) {
    case 0: // bought, sold, given over
        t.Dono = static_cast<std::uint8_t>(numero(1, 3));
        break;
    case 1: // built on, or sold back, one at a time
        if (rua && t.Dono != 0 && !t.Hipotecado)
            t.Casas =
                static_cast<std::uint8_t>(std::clamp(t.Casas + (numero(0, 1) ? 1 : -1), 0, 5));
        break;
    case 2: // mortgaged, its buildings sold with it
        if (t.Dono != 0) {
            t.Casas = 0;
            t.Hipotecado = !t.Hipotecado;
        }
        break;
    case 3: // back to the bank
        t = TTerreno{};
        break;
    default: // anything
        t.Dono = static_cast<std::uint8_t>(numero(0, 3));
        t.Casas = t.Dono != 0 && rua ? static_cast<std::uint8_t>(numero(0, 5)) : 0;
        t.Hipotecado = t.Dono != 0 && numero(0, 1);
        break;
    }
}

} // namespace

TEST(Quadro, OTabuleiroDosPassosEOTabuleiroDoEstado) {
    for (const qreal escala : {1.0, 2.0}) {
        SCOPED_TRACE(escala);
        const TPecasTabuleiro pecas = CarregaPecas(escala);
        std::mt19937 sorte(2026);
        TEstadoJogo e;
        e.NumJogadores = 3;
        for (int j = 1; j <= 3; ++j)
            e.Jogadores[j].Cor = static_cast<std::uint8_t>(j + 2);
        // The window's picture, which sees the states one step at a time.
        QImage visto = Tabuleiro(escala);
        TQuadro quadro;
        Pinta(visto, pecas, quadro.Atualiza(e, TPasso::MesaNova));
        for (int passo = 0; passo < 600; ++passo) {
            // A step changes one square, or several (a bankruptcy, an undo).
            const int mudancas = std::uniform_int_distribution(1, 3)(sorte);
            for (int k = 0; k < mudancas; ++k)
                Muda(e, sorte);
            const TPasso tipo =
                std::uniform_int_distribution(0, 9)(sorte) == 0 ? TPasso::Desfeito : TPasso::Comum;
            Pinta(visto, pecas, quadro.Atualiza(e, tipo));
            if (passo % 20 == 19) {
                ASSERT_EQ(visto, DoEstado(e, pecas)) << "passo " << passo;
            }
        }
        // Nothing changed: nothing to paint.
        EXPECT_TRUE(quadro.Atualiza(e).empty());
    }
}
