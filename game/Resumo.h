// The end-of-game summary, worked out from the history and the final state:
// who came where, how long the game went on, and its biggest rents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Estado.h"
#include "Historico.h"

// One place of the ranking. Saida: the turn the player left in, 0 for one
// who never left (or whose leaving the history does not tell).
struct TColocacao {
    int Jogador = 0;
    std::int32_t Patrimonio = 0; // at the end; 0 for one who left
    bool Saiu = false;
    std::int32_t Saida = 0;
    bool operator==(const TColocacao&) const = default;
};

struct TResumo {
    // The winner first; then the players still at the table and not winning,
    // by net worth (the richest first, the lower number on a tie); then
    // those who left, the last to leave first; those whose leaving the
    // history misses (a game kept by an older version) come last, by number.
    std::vector<TColocacao> Ranking;
    int Vencedor = 0; // 0 when nobody has won yet
    std::int32_t Turnos = 0;
    std::uint32_t Segundos = 0;
    // The biggest rent paid (Valor 0 when no rent was ever paid): Jogador
    // paid Outro for Posicao, in turn Turno. The first such rent on a tie.
    TEvento MaiorAluguel{};
    // The square whose rents summed most (PosNenhuma when none was paid);
    // the lower square on a tie.
    int CasaMaisLucrativa = PosNenhuma;
    std::int64_t LucroCasa = 0;
};

TResumo Resume(const THistorico& h, const TEstadoJogo& e);

// Time played as the end-of-game window shows it: "menos de 1 min",
// "12 min", "1 h 05 min".
std::string TextoTempo(std::uint32_t segundos);
