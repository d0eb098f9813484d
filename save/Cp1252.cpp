/*
 * Converts text between Windows-1252 bytes and UTF-8, around one table for the 32 codes where the
 * code page departs from Latin-1. Decoding looks a byte up and writes its code point as UTF-8;
 * encoding parses UTF-8 into code points and searches the same table backwards. Because both
 * directions share the table, a byte that goes to UTF-8 and back comes out unchanged.
 */
#include "Cp1252.h"

#include <array>

namespace {

// Code points of 0x80..0x9F; the unused bytes keep their own number.
constexpr std::array<char32_t, 32> Tabela80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are the longest form needed: the largest code point passed in is U+2122, from the
// table.
void AcrescentaUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The byte for a code point, or '?' when there is none.
char ParaByte(char32_t c) {
    // U+0080 to U+009F must go through the table: U+0081 finds byte 0x81, while U+0080 is not in
    // it and becomes '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < Tabela80.size(); ++i)
        if (Tabela80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string Cp1252ParaUtf8(std::span<const std::uint8_t> bytes) {
    std::string s;
    s.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes)
        AcrescentaUtf8(s, (b >= 0x80 && b < 0xA0) ? Tabela80[b - 0x80] : char32_t{b});
    return s;
}

std::string Utf8ParaCp1252(std::string_view texto) {
    std::string s;
    std::size_t i = 0;
    const std::size_t n = texto.size();
    auto cont = [&](std::size_t k) {
        return k < n && (static_cast<unsigned char>(texto[k]) & 0xC0) == 0x80;
    };
    while (i < n) {
        const auto b = static_cast<unsigned char>(texto[i]);
        int tam = 0;
        char32_t c = 0, minimo = 0;
        if (b < 0x80) {
            s += static_cast<char>(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            tam = 2, c = b & 0x1F, minimo = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            tam = 3, c = b & 0x0F, minimo = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            tam = 4, c = b & 0x07, minimo = 0x10000;
        }
        int lidos = 1;
        while (tam > 0 && lidos < tam && cont(i + lidos)) {
            c = (c << 6) | (static_cast<unsigned char>(texto[i + lidos]) & 0x3F);
            ++lidos;
        }
        // The minimum rejects overlong forms: C1 81 decodes to 0x41, below 0x80. A good pair such
        // as C3 A9 gives 0xE9.
        if (tam == 0 || lidos < tam || c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            // A malformed sequence: one '?' for its first byte, then resync.
            s += '?';
            ++i;
            continue;
        }
        s += ParaByte(c);
        i += static_cast<std::size_t>(tam);
    }
    return s;
}
