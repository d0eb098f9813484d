// The money and title texts.
#include <gtest/gtest.h>

#include <utility>

#include "Texto.h"

// Checks the money and title texts against pairs of input and expected result. Moeda puts in one
// thousands point at most, so 1234567 gives 1234.567, and its minus sign follows the R$.
TEST(Texto, Moeda) {
    // clang-format off
    const std::pair<int, const char*> casos[] = {
        {0, "R$ 0,00"},           {50, "R$ 50,00"},           {999, "R$ 999,00"},
        {1000, "R$ 1.000,00"},    {2500, "R$ 2.500,00"},      {12345, "R$ 12.345,00"},
        {100000, "R$ 100.000,00"}, {1000000, "R$ 1000.000,00"}, {1234567, "R$ 1234.567,00"},
        {-50, "R$ -50,00"},       {-999, "R$ -999,00"},       {-1500, "R$ -1.500,00"},
    };
    // clang-format on
    for (auto [v, texto] : casos)
        EXPECT_EQ(Moeda(v), texto) << v;
}

TEST(Texto, Maiusc) {
    const std::pair<const char*, const char*> casos[] = {
        {"Sorte ou Revés", "SORTE OU REVÉS"},
        {"Av. das Magnólias", "AV. DAS MAGNÓLIAS"},
        {"Prisão", "PRISÃO"},
        {"Viação Sabiá", "VIAÇÃO SABIÁ"},
        {"você íntegro", "VOCê íNTEGRO"}, // ê and í are not raised
        {"", ""},
    };
    for (auto [de, para] : casos)
        EXPECT_EQ(Maiusc(de), para) << de;
    // Replacement covers each occurrence, not just the first, and leaves the other letters in
    // place.
    EXPECT_EQ(TrocaLetra("banana", "a", "o"), "bonono");
}
