// Money and title texts, as every message, label and panel shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// R$ 2.500,00: one dot before the last three digits only, never centavos.
std::string Moeda(std::int32_t valor);

// Replaces every occurrence of one character (a UTF-8 sequence) by another.
std::string TrocaLetra(std::string texto, std::string_view de, std::string_view para);

// A message as one line: its line breaks (CR LF or LF) become blanks.
std::string EmLinha(std::string_view texto);

// Capitals for a title deed: a-z, then only á ã é ó ú ç are raised.
std::string Maiusc(std::string_view texto);
