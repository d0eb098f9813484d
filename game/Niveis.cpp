/*
 * Holds one row per computer level in a constant table, searched by level or by key, and builds a
 * computer through the row's function pointer.
 */
#include "Niveis.h"

#include <array>

#include "ComputadorDificil.h"
#include "ComputadorFacil.h"

namespace {

constexpr std::array<TNivelComputador, 2> Tabela{{
    {TNivel::Facil, "facil", "Fácil",
     [](std::uint32_t) -> std::unique_ptr<IComputador> {
         // This level ignores the seed; the parameter is there so that both rows share one
         // function type.
         return std::make_unique<TComputadorFacil>();
     }},
    {TNivel::Dificil, "dificil", "Difícil",
     [](std::uint32_t semente) -> std::unique_ptr<IComputador> {
         return std::make_unique<TComputadorDificil>(semente);
     }},
}};

// The rows follow TNivel from its first level on, with no gap.
constexpr bool EmOrdem() {
    // Row 0 must hold the level of value 1 and row 1 that of value 2; a misplaced row stops the
    // compilation.
    for (std::size_t i = 0; i < Tabela.size(); ++i)
        if (static_cast<std::size_t>(Tabela[i].Nivel) != i + 1) return false;
    return true;
}
static_assert(EmOrdem(), "the levels' rows go in TNivel's order");

} // namespace

namespace Niveis {

std::span<const TNivelComputador> Todos() {
    return Tabela;
}

const TNivelComputador* Do(TNivel nivel) {
    for (const TNivelComputador& n : Tabela)
        if (n.Nivel == nivel) return &n;
    return nullptr;
}

const TNivelComputador* DaChave(std::string_view chave) {
    for (const TNivelComputador& n : Tabela)
        if (n.Chave == chave) return &n;
    return nullptr;
}

TNivel Maior() {
    // The last row is the highest level because EmOrdem has checked the order.
    return Tabela.back().Nivel;
}

} // namespace Niveis

std::unique_ptr<IComputador> NovoComputador(TNivel nivel, std::uint32_t semente) {
    const TNivelComputador* n = Niveis::Do(nivel);
    return n ? n->Novo(semente) : nullptr;
}
