// The record of the board's marks: painted again into a fresh board, at the
// same or another scale, it gives what the operations gave as they came.
#include <gtest/gtest.h>

#include <random>

#include "Imagens.h"
#include "Registro.h"
#include "Tabelas.h"

namespace {

QImage Tabuleiro(qreal escala) {
    return ImagemArte(QStringLiteral("TABULEIRO"), escala).convertToFormat(QImage::Format_RGB32);
}

// Any operation on any square, corners included, in any order: the record
// must not rely on the rules asking only for sensible ones.
TMarca MarcaQualquer(std::mt19937& sorte) {
    const auto tipo = static_cast<TTipoMarca>(std::uniform_int_distribution(0, 6)(sorte));
    const int posicao = std::uniform_int_distribution(0, NumPosicoes - 1)(sorte);
    int valor = std::uniform_int_distribution(1, 5)(sorte);
    if (tipo == TTipoMarca::Dono) valor = int(CoresPino[std::size_t(valor)]);
    return {tipo, posicao, valor};
}

} // namespace

TEST(RegistroMarcas, RepintadoDaOMesmoTabuleiroQueAsOperacoes) {
    for (const qreal escala : {1.0, 2.0, 1.5}) {
        const TPecasTabuleiro pecas = CarregaPecas(escala);
        std::mt19937 sorte(7);
        QImage direto = Tabuleiro(escala);
        TRegistroMarcas registro;
        for (int i = 0; i < 5000; ++i) {
            const TMarca m = MarcaQualquer(sorte);
            AplicaMarca(direto, pecas, m);
            registro.Anota(m);
            if (i % 500 == 499) {
                QImage repintado = Tabuleiro(escala);
                registro.Repinta(repintado, pecas);
                ASSERT_EQ(repintado, direto) << "escala " << escala << ", operacao " << i;
            }
        }
    }
}

TEST(RegistroMarcas, GuardaPoucasOperacoesPorCasaEmQualquerPartida) {
    std::mt19937 sorte(11);
    TRegistroMarcas registro;
    for (int i = 0; i < 100000; ++i)
        registro.Anota(MarcaQualquer(sorte));
    // Owner, mortgage, the building area and its five slots at most.
    EXPECT_LE(registro.Tamanho(), std::size_t(NumPosicoes) * 8);
}
