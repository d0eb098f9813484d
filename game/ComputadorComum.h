// What both computer levels read of a table and the moves they share: the
// worth of a square, the reserve kept, the groups, and the building, the
// mortgage lifted and the offers that the simple rules choose. For the
// levels' own files only (Computador.cpp defines them).
#pragma once

#include <cstdint>
#include <optional>

#include "Computador.h"

namespace Computador {

inline const TJogador& Jog(const TEstadoJogo& e, int j) {
    return e.Jogadores[j];
}

// What a square is worth to its owner: its price and buildings, or what is
// left of it once the mortgage is lifted.
int Valor(const TEstadoJogo& e, int q);
// The money kept back when buying or trading.
int ReservaCompra(const TEstadoJogo& e, int j);
// Whether owning q would give j (or take from j) a whole colour group.
bool Completa(const TEstadoJogo& e, int q, int j);
// Whether another player would complete a group with q.
bool Bloqueia(const TEstadoJogo& e, int q, int j);
// What a square handed over whole counts for in a trade: its worth, and
// never less than its printed price (a mortgage lifted later costs the
// buyer little next to the group it gives).
int ValorNegocio(const TEstadoJogo& e, int q);
// The owner on turn offers j the square q for preco: a price j offered
// itself for it (feitas) it takes, while it can pay it and keep the
// reserve.
bool AceitaOQueOfereceu(const TEstadoJogo& e, int j, int q, int preco,
                        const TOfertasFeitas& feitas);

// The next building while reserva is kept: on the street with the fewest,
// the dearer group first (its rents climb faster).
std::optional<TAcao> Construcao(const TEstadoJogo& e, int j, int reserva);
// A mortgage lifted when there is money to spare: a street of a whole
// group first.
std::optional<TAcao> Desipoteca(const TEstadoJogo& e, int j, int folga);
// A square of another player in the game that would give j a whole group,
// and the price j offers for it: three times what it is worth (what the
// simple level asks), four and five times after the owner refused; when j
// can pay it and keep reserva, and has not just offered as much for it.
std::optional<TAcao> Oferta(const TEstadoJogo& e, int j, int reserva, const TOfertasFeitas& feitas,
                            int turno);
// In a long game, a street of a group split among several players, none
// of whom can complete it with one trade, from an owner who holds no more
// of it than j: gathering a group is the way to a whole one. The group
// where j holds the largest share first; twice the street's worth, three
// and four times after the owner refused (what the stronger level takes
// for a street that gives no group).
std::optional<TAcao> Ajunta(const TEstadoJogo& e, int j, int reserva, const TOfertasFeitas& feitas,
                            int turno);

inline std::uint64_t Mistura(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

} // namespace Computador
