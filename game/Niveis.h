// The computer's levels, one row each: what the game needs to know of a
// level besides its own file. A new level is a value of TNivel (Estado.h),
// its file and its row here; the new-game dialog, the player's box, the
// saved game and torneio read this table.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "Computador.h"

struct TNivelComputador {
    TNivel Nivel;
    std::string_view Chave; // on torneio's command line: "facil"
    std::string_view Nome;  // what the player reads, UTF-8: "Fácil"
    std::unique_ptr<IComputador> (*Novo)(std::uint32_t semente);
};

namespace Niveis {

// Every level, in TNivel's order, the first right after TNivel::Pessoa:
// the dialog's list and the saved game's byte are TNivel's values.
std::span<const TNivelComputador> Todos();
// The row of a level; nullptr for a person (or a value no level has).
const TNivelComputador* Do(TNivel nivel);
// The row of a key; nullptr for an unknown one.
const TNivelComputador* DaChave(std::string_view chave);
// The last level: every value from TNivel::Pessoa up to it is valid.
TNivel Maior();

} // namespace Niveis

// The computer for a seat of that level, seeded with semente (the stronger
// level's playouts); nullptr for a person.
std::unique_ptr<IComputador> NovoComputador(TNivel nivel, std::uint32_t semente);
