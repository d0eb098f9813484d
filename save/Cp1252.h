// Windows-1252, the text of the saved-game file. It is Latin-1 except for
// 0x80..0x9F, where 27 bytes hold typographic characters and five are unused.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Bytes to UTF-8. Every byte decodes; the five unused ones become the C1
// controls of the same number, as Windows itself does, so they survive a
// round trip.
std::string Cp1252ParaUtf8(std::span<const std::uint8_t> bytes);

// UTF-8 to bytes, one byte per character. A character Windows-1252 cannot
// hold, and every byte of a malformed UTF-8 sequence, becomes '?'.
std::string Utf8ParaCp1252(std::string_view texto);
