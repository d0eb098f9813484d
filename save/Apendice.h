// The history after the 448-byte record: a saved game's appendix. A reader
// of the record alone never looks past byte 448, so files that carry it still
// open there; a file without it, or with a damaged one, opens with an empty
// history. The layout is in docs/APENDICE.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Historico.h"

namespace Apendice {
constexpr std::string_view Marca = "ZMH\x1A"; // the first four bytes
constexpr std::uint16_t Versao = 1;
constexpr std::size_t TamCabecalho = 16; // Marca, version, flags, length, CRC-32
constexpr std::size_t TamResumo = 20;    // Turno, Segundos, Regras and the two counts
constexpr std::size_t TamEvento = 16;
constexpr std::size_t TamBalanco = 4 + 4 * MaxJogadores; // turn, players 1..8
// The most a file may carry after its record; anything longer is refused
// unread.
constexpr std::size_t Limite = 4 * 1024 * 1024;
// The roll under way (THistorico::Lance), in a section of its own right
// after the history: its mark, its version, the two dice, the count of
// cards and the cards, and the CRC-32 of all that. A reader that knows no
// such section ignores it, as it ignores anything after the history.
constexpr std::string_view MarcaLance = "ZML\x1A";
constexpr std::uint16_t VersaoLance = 1;
constexpr std::size_t MaxCartasLance = 64;
} // namespace Apendice

// The bytes that follow the record for this history, never more than
// Apendice::Limite in all, so that what is written is always read back: a
// longer history keeps its newest events (and, should the net-worth points
// alone be too many, the newest of those), the oldest dropped.
std::vector<std::uint8_t> CodificaApendice(const THistorico& historico);

// The history the bytes after a record hold. Any damage (too short, a wrong
// length, another mark or version, a wrong checksum, an event or count out of
// range, more than Apendice::Limite) gives an empty history: it is all or
// nothing, never some of it. Bytes after the appendix's own length are ignored.
THistorico DecodificaApendice(std::span<const std::uint8_t> bytes);

// CRC-32 (IEEE 802.3, as zlib computes it).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
