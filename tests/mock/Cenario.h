// A small game state written in a few lines: players seated in order,
// squares given, and every field no call names left as TEstadoJogo has it.
//   TEstadoJogo e = TCenario().EmJogo().Vez(1).Jogador("Ana", 1, 2500).Terreno(3, 1);
#pragma once

#include <cstdint>
#include <string>

#include "Estado.h"

class TCenario {
public:
    // The game is under way (JogoAtivo).
    TCenario& EmJogo() {
        E.JogoAtivo = true;
        return *this;
    }
    // Player j has the turn.
    TCenario& Vez(int j) {
        E.Atual = j;
        return *this;
    }
    // Seats the next player, number NumJogadores + 1: the whole record, or
    // a name with a colour and money (0 when not given).
    TCenario& Jogador(const TJogador& j) {
        E.Jogadores[++E.NumJogadores] = j;
        return *this;
    }
    TCenario& Jogador(const std::string& nome, int cor = 0, int dinheiro = 0) {
        TJogador j;
        j.Cor = static_cast<std::uint8_t>(cor);
        j.Dinheiro = dinheiro;
        j.Nome = nome;
        return Jogador(j);
    }
    // Square q belongs to dono, with casas buildings (5 is a hotel).
    TCenario& Terreno(int q, int dono, int casas = 0, bool hipotecado = false) {
        E.Terrenos[q] = {static_cast<std::uint8_t>(casas), static_cast<std::uint8_t>(dono),
                         hipotecado};
        return *this;
    }
    // The faces the dice show.
    TCenario& Dados(int d1, int d2) {
        E.ValorDado1 = d1;
        E.ValorDado2 = d2;
        return *this;
    }
    // The starting money, the refill of the Parada Livre pot and what the pot holds.
    TCenario& Dinheiros(int inicial, int reposicao, int acumulado) {
        E.DinInicial = inicial;
        E.DinReposicao = reposicao;
        E.DinAcumulado = acumulado;
        return *this;
    }
    // Player j owes and must pay before the turn goes on.
    TCenario& Devedor(int j) {
        E.Devedor = j;
        return *this;
    }

    operator const TEstadoJogo&() const { return E; }

private:
    TEstadoJogo E;
};
