// The table of the computer's levels: each row makes a computer of its own
// level and is found again by its level and by its key; a person is no
// level.
#include <gtest/gtest.h>

#include <string>

#include "Niveis.h"

namespace {

TEST(Niveis, CadaNivelCriaUmComputadorDoSeuNivelEEAchadoPelaChave) {
    ASSERT_FALSE(Niveis::Todos().empty());
    for (const TNivelComputador& n : Niveis::Todos()) {
        SCOPED_TRACE(std::string(n.Chave));
        const auto computador = NovoComputador(n.Nivel, 7);
        ASSERT_NE(computador, nullptr);
        EXPECT_EQ(computador->Nivel(), n.Nivel);
        EXPECT_EQ(Niveis::Do(n.Nivel), &n);
        EXPECT_EQ(Niveis::DaChave(n.Chave), &n);
        EXPECT_FALSE(n.Nome.empty());
    }
}

TEST(Niveis, PessoaEChaveDesconhecidaNaoSaoNivel) {
    EXPECT_EQ(NovoComputador(TNivel::Pessoa, 7), nullptr);
    EXPECT_EQ(Niveis::Do(TNivel::Pessoa), nullptr);
    EXPECT_EQ(Niveis::Do(static_cast<TNivel>(static_cast<int>(Niveis::Maior()) + 1)), nullptr);
    for (const char* chave : {"aleatorio", "", "Facil", "facil "})
        EXPECT_EQ(Niveis::DaChave(chave), nullptr) << chave;
}

} // namespace
