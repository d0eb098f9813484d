#include "Fontes.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {
// Joined by EsperaFontes, or at the latest when the program ends.
struct TFio {
    std::thread Fio;
    ~TFio() {
        if (Fio.joinable()) Fio.join();
    }
} Leitura;
}  // namespace

void ComecaFontes() {
    if (!Leitura.Fio.joinable()) Leitura.Fio = std::thread([] { FcInit(); });
}

void EsperaFontes() {
    if (Leitura.Fio.joinable()) Leitura.Fio.join();
}
