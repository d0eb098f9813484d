// The Windows-1252 text codec of the saved names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Cp1252.h"

namespace {

// Takes ints so that a byte above 0x7F can stand in the braces without a narrowing error where
// char is signed. Each is cut to one char: 0xE7 becomes the single byte E7.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b)
        s += static_cast<char>(x);
    return s;
}

// Each char converts to an unsigned byte modulo 256, so a negative char such as -25 becomes 0xE7.
std::vector<std::uint8_t> Vetor(const std::string& s) {
    return {s.begin(), s.end()};
}

struct TPar {
    const char* Nome;
    std::string Utf8;
    std::string Cp1252;
};

class Cp1252Pares : public testing::TestWithParam<TPar> {};

// One row serves both directions, so it fits only text whose every character has a byte of its
// own.
TEST_P(Cp1252Pares, CodificaEDecodifica) {
    const TPar& p = GetParam();
    EXPECT_EQ(Utf8ParaCp1252(p.Utf8), p.Cp1252);
    EXPECT_EQ(Cp1252ParaUtf8(Vetor(p.Cp1252)), p.Utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, Cp1252Pares,
    testing::Values(TPar{"Ascii", "Ana", "Ana"},
                    TPar{"Acentos", "Conceição",
                         Bytes({'C', 'o', 'n', 'c', 'e', 'i', 0xE7, 0xE3, 'o'})},
                    TPar{"Maiusculas", "ÉRICA Ü", Bytes({0xC9, 'R', 'I', 'C', 'A', ' ', 0xDC})},
                    TPar{"Euro", "€", Bytes({0x80})},
                    TPar{"AspasETravessao", "“x”—", Bytes({0x93, 'x', 0x94, 0x97})},
                    TPar{"FimDaTabela", "Ÿ™ž", Bytes({0x9F, 0x99, 0x9E})},
                    TPar{"FimDoLatin1", "ÿ", Bytes({0xFF})}, TPar{"Vazio", "", ""}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Going back to the same 256 bytes in the same order means that no two bytes decode to the same
// character.
TEST(Cp1252, TodoByteSobreviveAIdaEVoltaPorUtf8) {
    std::vector<std::uint8_t> todos;
    for (int b = 0; b < 256; ++b)
        todos.push_back(static_cast<std::uint8_t>(b));
    const std::string volta = Utf8ParaCp1252(Cp1252ParaUtf8(todos));
    EXPECT_EQ(Vetor(volta), todos);
}

// From U+0080 to U+00BF the second UTF-8 byte equals the character's number, so b serves as both
// the input and the end of the expected text.
TEST(Cp1252, BytesSemCaractereViramOsControlesDeMesmoNumero) {
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const std::vector<std::uint8_t> um{static_cast<std::uint8_t>(b)};
        const std::string esperado = Bytes({0xC2, b}); // U+0081 etc.
        EXPECT_EQ(Cp1252ParaUtf8(um), esperado) << b;
    }
}

struct TSemLugar {
    const char* Nome;
    std::string Utf8;
    std::string Esperado;
};

class Cp1252SemLugar : public testing::TestWithParam<TSemLugar> {};

// One '?' per character it cannot hold, and per byte of broken UTF-8; the
// rest of the text survives.
TEST_P(Cp1252SemLugar, ViraInterrogacao) {
    // Checked in one direction only, since a '?' does not tell which character it replaced.
    EXPECT_EQ(Utf8ParaCp1252(GetParam().Utf8), GetParam().Esperado);
}

// A well-formed character costs one '?' however long it is: the four bytes of the emoji give one.
// Malformed bytes are counted singly, so ED A0 80 gives three, and E2 82 before an A gives two and
// keeps the A. U+0080 has no place because byte 0x80 is the euro sign. The literal before "A" is
// split because A would be read as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(Textos, Cp1252SemLugar,
                         testing::Values(TSemLugar{"LetraForaDaPagina", "Łukasz", "?ukasz"},
                                         TSemLugar{"Ideograma", "日本", "??"},
                                         TSemLugar{"ForaDoPlanoBasico", "a😀b", "a?b"},
                                         TSemLugar{"ControleC1ComCaractereProprio", "\u0080", "?"},
                                         TSemLugar{"SequenciaCortadaNoFim", "ab\xC3", "ab?"},
                                         TSemLugar{"SequenciaCortadaNoMeio",
                                                   "\xE2\x82"
                                                   "A",
                                                   "??A"},
                                         TSemLugar{"ContinuacaoSolta", "\x80x", "?x"},
                                         TSemLugar{"FormaLonga", "\xC0\xAF", "??"},
                                         TSemLugar{"MeioDeParSubstituto", "\xED\xA0\x80", "???"},
                                         TSemLugar{"AlemDoUnicode", "\xF4\x90\x80\x80", "????"}),
                         [](const auto& info) { return std::string(info.param.Nome); });

} // namespace
