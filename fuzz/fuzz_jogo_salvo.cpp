// libFuzzer target: arbitrary bytes through the saved-game decoder, the
// limits check and the Windows-1252 codec.
#include <cstdio>
#include <cstdlib>

#include "PropriedadesJogoSalvo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tam) {
    const std::string falha = VerificaJogoSalvo(dados, tam);
    if (!falha.empty()) {
        std::fprintf(stderr, "%s\n", falha.c_str());
        std::abort();
    }
    return 0;
}
