// The saved game: one 448-byte TJogoSalvo record, the game state field by
// field (little-endian integers, one-byte flags, Windows-1252 names).
//
// What the file holds and what it does not: the three options OpcaoDuplas,
// Opcao3Duplas and OpcaoInicio400 are not stored; neither are the records of
// players beyond NumJogadores nor square 0. A loaded state carries those as
// false, empty and cleared; TJogo::CarregaJogo keeps the options and the
// extra player records that were on the table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "Estado.h"

constexpr std::size_t TamanhoJogoSalvo = 448;
using TJogoSalvo = std::array<std::uint8_t, TamanhoJogoSalvo>;

// Where things are in the record.
namespace JogoSalvo {
constexpr std::string_view Assinatura = "ZM 1.02";
// Who plays each seat, in bytes the record leaves reserved: the marker,
// then one byte a seat 1..8 (0 a person, 1 "Fácil", 2 "Difícil"). Written
// only when a computer sits at the table, so a game of people is the plain
// record; a file without the marker opens with every seat a person.
constexpr std::string_view MarcaAssentos = "CPU1";
constexpr std::size_t OfsMarcaAssentos = 8;
constexpr std::size_t OfsAssentos = 12; // seat i at 12 + (i - 1)
// The three rule options the record's own fields leave out (TRegra bits,
// game/Historico.h), in reserved bytes behind a marker of their own, so a
// damaged history after the record cannot change the rules a game is played
// by. Written with the history (CodificaArquivo, save/Arquivo.h), never by
// CodificaJogo alone.
constexpr std::string_view MarcaRegras = "RGR1";
constexpr std::size_t OfsMarcaRegras = 20;
constexpr std::size_t OfsRegras = 24;
constexpr std::size_t OfsFlags = 50;      // JogoAtivo .. OpcaoParadaLivre
constexpr std::size_t OfsInteiros = 60;   // NumJogadores .. Devedor
constexpr std::size_t OfsPassos = 100;    // PassoAtual, PassosTotal, QuadroDados
constexpr std::size_t OfsJogadores = 104; // slot i at 104 + 28 * (i - 1)
constexpr std::size_t TamJogador = 28;
constexpr std::size_t OfsNome = 11;      // within a slot: length byte, 15 characters
constexpr std::size_t OfsTerrenos = 325; // square k at 325 + 3 * k; overlaps slot 8
constexpr std::size_t TamTerreno = 3;
} // namespace JogoSalvo

// The warning for a file that is not a saved game, or not one that can be played.
constexpr std::string_view MsgArquivoInvalido =
    "Este arquivo não é um jogo salvo válido do Zelmora!";

// Why a record was refused. Every reason shows the player the same warning;
// the reason tells the tests which check caught it.
enum class TRecusa {
    Assinatura,    // not "ZM 1.02" with its length byte 7
    NumJogadores,  // not 1..8
    Atual,         // not 1..NumJogadores
    Cor,           // a player's colour not 1..8
    CorRepetida,   // two players with one colour
    Posicao,       // a pawn off the board
    ContDuplas,    // not 0..2
    Nome,          // a length byte above 15
    Devedor,       // not 0..NumJogadores
    Dados,         // the first die not 0..6, the second not 0..7 (out of jail with a
                   // double the dice keep their sum but stop being a double: 6 and 6
                   // become 5 and 7)
    Terreno,       // TerrenoSel or TerrenoMouse not 0..40
    Dono,          // an owner not in the game, or on a square nobody can own
    Casas,         // above 5, or on a square that is not an owned street
    Hipoteca,      // on a square without an owner, or with buildings
    NinguemEmJogo, // nobody left in play: every player Falido, and none the debtor
    Dinheiro,      // a player's money, the pot or a money setting beyond +-LimiteDinheiro
    Assento,       // with the seats' marker, a seat's level not 0..2
};

// The record for a game. Players beyond NumJogadores and reserved bytes are
// written as 0 (the seats' levels aside, with a computer at the table); names are cut to 15
// characters of Windows-1252, with '?' for a character it cannot hold.
TJogoSalvo CodificaJogo(const TEstadoJogo& estado);

// The rule options in the record: writes the marker and the TRegra bits of
// regras when it has RegrasConhecidas, else leaves the record as it is.
void GravaRegras(TJogoSalvo& registro, std::uint8_t regras);
// RegrasConhecidas with the options the record keeps, or 0 when it keeps
// none (no marker, or a bit no version writes).
std::uint8_t LeRegras(std::span<const std::uint8_t, TamanhoJogoSalvo> registro);

// The first 448 bytes of a file (the rest is ignored) as a game, or why it
// cannot be put on the table. The caller checks the length: fewer than 448
// bytes is a read error, not a refusal.
using TJogoLido = std::variant<TEstadoJogo, TRecusa>;
TJogoLido DecodificaJogo(std::span<const std::uint8_t, TamanhoJogoSalvo> bytes);

// The limits every rule indexes its tables with, and the money the rules can
// add to without overflowing; the first broken one, or nothing. A player
// is in play unless Falido, and the debtor is in play while the debt is
// pending, Falido or not. DecodificaJogo applies it; the engine's own states
// always pass.
std::optional<TRecusa> ValidaJogo(const TEstadoJogo& estado);
