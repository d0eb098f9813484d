// What happened in a game, as data: every event the rules report, and each
// player's net worth after every turn. The engine keeps it (TJogo::Historico)
// and tells the window each new event (IJanela::Evento); a saved game stores
// it after its 448-byte record (docs/APENDICE.md).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Estado.h"

// The kinds of event. The numbers are stored in saved games: append only.
enum class TTipoEvento : std::uint8_t {
    NovoJogo = 1, // the players sat down
    Dados,        // A, B: the dice as rolled
    Movimento,    // A: the square left, B: squares walked, Posicao: the square reached
    Salario,      // Valor: paid for passing or landing on the start square
    Aluguel,      // Outro: the owner, Posicao, Valor
    Imposto,      // Valor
    Dividendos,   // Valor
    ParadaLivre,  // Valor: the pot taken
    Carta,        // A: the card's number in Cartas
    Compra,       // from the bank, on landing: Posicao, Valor
    Venda,        // Jogador sold Posicao to Outro for Valor
    CompraDono,   // Jogador bought Posicao from Outro for Valor
    VendaCartao,  // Jogador sold the jail card to Outro for Valor
    Hipoteca,     // Posicao, Valor received, A: buildings sold with it
    Desipoteca,   // Posicao, Valor paid
    Construcao,   // Posicao, Valor paid, A: buildings after
    VendaCasa,    // Posicao, Valor received, A: buildings after
    Prisao,       // A: why (TMotivoPrisao)
    SaidaPrisao,  // A: how (TSaidaPrisao), Valor paid
    Divida,       // Jogador owes and must sell or mortgage
    Quitada,      // Jogador's debt is paid
    Falencia,     // Jogador gave up
    Vitoria,      // Jogador won
    Aberto,       // the game was opened from a file
    Salvo,        // the game was saved to a file
    Autosalvo,    // A: 0 the game stopped being kept on the disk after every step, 1 kept again
    Ultimo = Autosalvo
};

enum class TMotivoPrisao : std::int16_t { Casa = 0, TresDuplas = 1, Carta = 2 };
enum class TSaidaPrisao : std::int16_t { Dupla = 0, Multa = 1, Cartao = 2, TresTentativas = 3 };

// One event, 16 bytes. Jogador is the player who acted (1..8, 0 for the
// table); Turno the turn it happened in (1 for the first player's first).
struct TEvento {
    TTipoEvento Tipo = TTipoEvento::NovoJogo;
    std::uint8_t Jogador = 0;
    std::uint8_t Outro = 0;
    std::uint8_t Posicao = PosNenhuma;
    std::int16_t A = 0;
    std::int16_t B = 0;
    std::int32_t Valor = 0;
    std::int32_t Turno = 0;
    bool operator==(const TEvento&) const = default;
};

// Net worth of players 1..8 (slot 0 unused) when turn Turno ended; 0 for a
// seat that is empty or whose player has left.
struct TBalanco {
    std::int32_t Turno = 0;
    std::array<std::int32_t, MaxJogadores + 1> Valor{};
    bool operator==(const TBalanco&) const = default;
};

// The three rule options the 448-byte record leaves out, as bits of
// THistorico::Regras; RegrasConhecidas is set once a game has noted them.
enum TRegra : std::uint8_t {
    RegraDuplas = 1,
    RegraTresDuplas = 2,
    RegraInicio400 = 4,
    RegrasConhecidas = 0x80
};

// A roll whose dice have been shown and whose move has not settled yet: the
// dice and the cards drawn since, in order. A game kept in the middle of a
// roll holds the table as it was before it and this, so that opened again
// it rolls the same dice and draws the same cards (TJogo::Retomada).
struct TLance {
    std::uint8_t Dado1 = 0;
    std::uint8_t Dado2 = 0;
    std::vector<std::uint8_t> Cartas;
    bool operator==(const TLance&) const = default;
};

struct THistorico {
    std::vector<TEvento> Eventos;
    std::vector<TBalanco> Patrimonio;
    std::int32_t Turno = 0;     // turns begun so far
    std::uint32_t Segundos = 0; // time played
    std::uint8_t Regras = 0;    // TRegra bits: a game opened plays on by its own rules
    // Kept in the middle of a roll: the roll to play again.
    std::optional<TLance> Lance;
    bool operator==(const THistorico&) const = default;
};

// A player's net worth: money, plus each square at its printed price and its
// buildings at what they cost, plus R$ 50,00 for the jail card (the least a
// way out of jail costs otherwise). A mortgaged square counts its price less
// what lifting the mortgage costs (110 % of the mortgage): what it is worth
// to its owner once freed. So buying and building leave the net worth as it
// was, mortgaging lowers it by the 10 % interest, selling a building by half
// its cost.
std::int32_t Patrimonio(const TEstadoJogo& e, int jogador);

// A player's net worth for every seat, 0 for those out of the game.
TBalanco Balanco(const TEstadoJogo& e, std::int32_t turno);

// The line the history window shows for an event, in Brazilian Portuguese,
// naming players as e names them (without the turn number).
std::string TextoEvento(const TEvento& ev, const TEstadoJogo& e);
