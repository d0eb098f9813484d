// The fuzzer's seeds, replayed in the test suite: every seed is a real saved
// game, and every single-byte change of one keeps the loader's promises.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "PropriedadesJogoSalvo.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Le(const fs::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(CorpusDoFuzzer, SementesESuasMutacoesPassamPeloCarregador) {
    int sementes = 0;
    for (const auto& a : fs::directory_iterator(ZELMORA_SEMENTES)) {
        const std::vector<std::uint8_t> semente = Le(a.path());
        const std::string nome = a.path().filename().string();
        ASSERT_EQ(semente.size(), TamanhoJogoSalvo) << nome;
        EXPECT_TRUE(std::holds_alternative<TEstadoJogo>(
            DecodificaJogo(std::span<const std::uint8_t, TamanhoJogoSalvo>(semente.data(), 448))))
            << nome << " is not a saved game";
        EXPECT_EQ(VerificaJogoSalvo(semente.data(), semente.size()), "") << nome;

        std::vector<std::uint8_t> mutante = semente;
        for (std::size_t i = 0; i < mutante.size(); ++i) {
            for (std::uint8_t v : {0x00, 0x01, 0x07, 0x28, 0x80, 0xFF}) {
                mutante[i] = v;
                const std::string falha = VerificaJogoSalvo(mutante.data(), mutante.size());
                ASSERT_EQ(falha, "") << nome << ", byte " << i << " = " << int{v};
            }
            mutante[i] = semente[i];
        }
        ++sementes;
    }
    EXPECT_GE(sementes, 4);
}

} // namespace
