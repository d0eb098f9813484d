// The whole mutable state of a game, as plain data. Players are numbered
// 1..8 (slot 0 unused, 0 means nobody) and squares 0..39 (40 means none), so
// the arrays read exactly like the rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Tabelas.h"

constexpr int MaxJogadores = 8;
constexpr int MaxNome = 15; // characters of a player's name
// The most money a player, the Parada Livre pot or a money setting may hold,
// either way: far beyond any game, and far enough below the integer's limit
// that the sum of two amounts never overflows.
constexpr std::int32_t LimiteDinheiro = 1'000'000'000;

// Who plays a seat: a person, or the computer at one of its levels.
enum class TNivel : std::uint8_t { Pessoa, Facil, Dificil };

struct TJogador {
    std::uint8_t Cor = 0;        // 1..8, index into CoresPino
    std::uint8_t Posicao = 0;    // 0..39
    std::uint8_t ContDuplas = 0; // doubles in a row, or failed escapes while in jail
    std::int32_t Dinheiro = 0;
    bool Preso = false;
    bool Cartao = false; // holds "Saída livre da prisão"
    bool Falido = false;
    std::string Nome; // UTF-8, at most 15 characters
    TNivel Nivel = TNivel::Pessoa;
    bool operator==(const TJogador&) const = default;
};

struct TTerreno {
    std::uint8_t Casas = 0; // 0 none, 1..4 houses, 5 a hotel
    std::uint8_t Dono = 0;  // 0 = the bank
    bool Hipotecado = false;
    bool operator==(const TTerreno&) const = default;
};

// The five rule options of a game as one value: chosen together in the
// new-game dialog, and copied, saved and loaded together.
struct TRegras {
    bool OpcaoMonopolio = false;
    bool OpcaoParadaLivre = false;
    bool OpcaoDuplas = false;
    bool Opcao3Duplas = false;
    bool OpcaoInicio400 = false;
    // Every option on, as a new game proposes them.
    static constexpr TRegras Todas() { return {true, true, true, true, true}; }
    bool operator==(const TRegras&) const = default;
};

// The options are read by name where a rule needs one (e.OpcaoDuplas);
// Regras() is the five of them as one value.
struct TEstadoJogo : TRegras {
    TRegras& Regras() { return *this; }
    const TRegras& Regras() const { return *this; }

    bool JogoAtivo = false;
    bool AvancoCarta = false; // the move under way is the card's jump to the start square
    bool JogadaDados = false; // the move under way came from the dice
    std::int32_t NumJogadores = 0;
    std::int32_t Atual = 0;
    std::int32_t ValorDado1 = 0;
    std::int32_t ValorDado2 = 0;
    std::int32_t TerrenoSel = PosNenhuma;
    std::int32_t TerrenoMouse = 0;
    std::int32_t DinReposicao = 0;
    std::int32_t DinAcumulado = 0;
    std::int32_t DinInicial = 0;
    std::int32_t Devedor = 0;
    std::uint8_t PassoAtual = 0;
    std::uint8_t PassosTotal = 0;
    std::uint8_t QuadroDados = 0;
    std::array<TJogador, MaxJogadores + 1> Jogadores{}; // 1..8
    std::array<TTerreno, NumPosicoes> Terrenos{};

    TJogador& JogadorAtual() { return Jogadores[Atual]; }
    const TJogador& JogadorAtual() const { return Jogadores[Atual]; }
    // Whether dono holds every street of the colour group of pos (false for
    // a square in no group).
    bool GrupoCompleto(int pos, int dono) const {
        const int g = GrupoDe(pos);
        if (g == 0) return false;
        for (int q : Grupos[g])
            if (Terrenos[q].Dono != dono) return false;
        return true;
    }
    bool operator==(const TEstadoJogo&) const = default;
};
