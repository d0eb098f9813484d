// The checks a player, a computer or a view needs about what the rules
// allow, as plain functions of a game state: the engine asks them before it
// acts, and anyone else may ask them without touching a game.
#pragma once

#include <vector>

#include "Estado.h"

namespace Regras {

// Player j is seated (1..NumJogadores).
bool Sentado(const TEstadoJogo& e, int j);
// Player j has left the game: gave up, and is not the debtor still
// deciding whether to.
bool Saiu(const TEstadoJogo& e, int j);

// What player j may do with square q, by the rules alone (whether the
// command is switched on at this moment is the engine's business).
bool PodeVender(const TEstadoJogo& e, int j, int q);        // to another player: bare, unmortgaged
bool PodeComprarDoDono(const TEstadoJogo& e, int j, int q); // someone else's
bool PodeHipotecar(const TEstadoJogo& e, int j, int q);
bool PodeDesipotecar(const TEstadoJogo& e, int j, int q);
// A building on q: a street of j's, unmortgaged, below a hotel; with the
// monopoly option, the whole group j's and built evenly (only on a street
// with the fewest).
bool PodeCasa(const TEstadoJogo& e, int j, int q);
// Selling one of q's buildings: evenly too, from a street with the most.
bool PodeVenderCasa(const TEstadoJogo& e, int j, int q);

// The players who may buy from the seller (a square or the jail card), in order.
std::vector<int> Candidatos(const TEstadoJogo& e, int vendedor);

} // namespace Regras
