// The checks a player, a computer or a view needs about what the rules
// allow, as plain functions of a game state: the engine asks them before it
// acts, and anyone else may ask them without touching a game.
#pragma once

#include <vector>

#include "Estado.h"

namespace Regras {

// Player j is seated (1..NumJogadores).
inline bool Sentado(const TEstadoJogo& e, int j) {
    return j >= 1 && j <= e.NumJogadores && j <= MaxJogadores;
}
// Player j has left the game: gave up, and is not the debtor still
// deciding whether to.
inline bool Saiu(const TEstadoJogo& e, int j) {
    return e.Jogadores[j].Falido && e.Devedor != j;
}

namespace detalhe {
// j's own square.
inline bool De(const TEstadoJogo& e, int j, int q) {
    return q >= 0 && q < NumPosicoes && Sentado(e, j) && e.Terrenos[q].Dono == j;
}
} // namespace detalhe

// What player j may do with square q, by the rules alone (whether the
// command is switched on at this moment is the engine's business). The
// simple ones are defined here: the computer's playouts ask them of every
// square on every decision.

// To another player: bare, unmortgaged.
inline bool PodeVender(const TEstadoJogo& e, int j, int q) {
    return detalhe::De(e, j, q) && !e.Terrenos[q].Hipotecado && e.Terrenos[q].Casas == 0;
}
// Someone else's.
inline bool PodeComprarDoDono(const TEstadoJogo& e, int j, int q) {
    return q >= 0 && q < NumPosicoes && Sentado(e, j) && e.Terrenos[q].Dono != 0 &&
           e.Terrenos[q].Dono != j;
}
inline bool PodeHipotecar(const TEstadoJogo& e, int j, int q) {
    return detalhe::De(e, j, q) && !e.Terrenos[q].Hipotecado;
}
inline bool PodeDesipotecar(const TEstadoJogo& e, int j, int q) {
    return detalhe::De(e, j, q) && e.Terrenos[q].Hipotecado;
}
// A building on q: a street of j's, unmortgaged, below a hotel; with the
// monopoly option, the whole group j's and built evenly (only on a street
// with the fewest).
bool PodeCasa(const TEstadoJogo& e, int j, int q);
// Why player j may not build on q, in the player's words; nullptr when he may.
const char* PorqueNaoConstroi(const TEstadoJogo& e, int j, int q);
// Selling one of q's buildings: evenly too, from a street with the most.
bool PodeVenderCasa(const TEstadoJogo& e, int j, int q);

// The players who may buy from the seller (a square or the jail card), in order.
std::vector<int> Candidatos(const TEstadoJogo& e, int vendedor);

} // namespace Regras
