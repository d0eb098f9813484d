// A long history shaped like a real one, without playing: each turn a roll,
// a walk, and what landing and trading bring (five to eight events), then
// one net-worth point. For the appendix's tests and its benchmark.
#pragma once

#include <cstdint>
#include <random>

#include "Historico.h"

// Builds the history from one seeded generator, so an added or reordered draw changes what follows
// it. Needs jogadores from 1 to MaxJogadores: it is a divisor here and bounds the index into pos.
// With turnos 0 only the NovoJogo event remains, with no net-worth point.
inline THistorico HistoricoFicticio(int turnos, int jogadores = 4, std::uint32_t semente = 7) {
    std::mt19937 sorte(semente);
    auto ate = [&](int n) { return static_cast<int>(sorte() % static_cast<unsigned>(n)); };
    THistorico h;
    h.Eventos.push_back({.Tipo = TTipoEvento::NovoJogo, .Turno = 1});
    std::array<int, MaxJogadores + 1> pos{};
    for (int t = 1; t <= turnos; ++t) {
        // Seats rotate from 1: with four players, turn 4 is player 4 and turn 5 is player 1 again.
        const auto j = static_cast<std::uint8_t>(1 + (t - 1) % jogadores);
        const int d1 = 1 + ate(6), d2 = 1 + ate(6);
        const int de = pos[j];
        pos[j] = (de + d1 + d2) % NumPosicoes;
        const auto q = static_cast<std::uint8_t>(pos[j]);
        // Events of one turn share its player, roll and landing square; only type, value and other
        // player vary.
        auto ev = [&](TTipoEvento tipo, std::int32_t valor = 0, std::uint8_t outro = 0) {
            h.Eventos.push_back({.Tipo = tipo,
                                 .Jogador = j,
                                 .Outro = outro,
                                 .Posicao = q,
                                 .A = static_cast<std::int16_t>(d1),
                                 .B = static_cast<std::int16_t>(d2),
                                 .Valor = valor,
                                 .Turno = t});
        };
        ev(TTipoEvento::Dados);
        ev(TTipoEvento::Movimento);
        // A smaller position means the walk wrapped round: on 40 squares, 35 plus 8 gives 3.
        if (pos[j] < de) ev(TTipoEvento::Salario, 20000);
        // The other party is the next seat: on turn 4 of four players, player 4 is paired with
        // player 1.
        ev(TTipoEvento::Aluguel, 50 * (1 + ate(40)), static_cast<std::uint8_t>(1 + t % jogadores));
        const int extras = 2 + ate(3);
        for (int k = 0; k < extras; ++k) {
            static constexpr TTipoEvento Tipos[] = {TTipoEvento::Compra,    TTipoEvento::Construcao,
                                                    TTipoEvento::Hipoteca,  TTipoEvento::Imposto,
                                                    TTipoEvento::Carta,     TTipoEvento::VendaCasa,
                                                    TTipoEvento::Dividendos};
            // The 7 must match the length of Tipos.
            ev(Tipos[ate(7)], 100 * (1 + ate(300)));
        }
        TBalanco b{.Turno = t};
        // Odd players get 150000 to 349900, even ones 150000 down to -49900, so negative worth can
        // occur too.
        for (int k = 1; k <= jogadores; ++k)
            b.Valor[k] = 150000 + 100 * ate(2000) * (k % 2 ? 1 : -1);
        h.Patrimonio.push_back(b);
    }
    h.Turno = turnos;
    h.Segundos = static_cast<std::uint32_t>(turnos) * 25;
    return h;
}
