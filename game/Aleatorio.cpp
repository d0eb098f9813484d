/*
 * Seeds a Mersenne Twister from two clocks and draws uniform integers with it; n must be at least
 * 1.
 */
#include "Aleatorio.h"

#include <chrono>

void TAleatorioRelogio::Semeia() {
    Gerador.seed(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^
        std::chrono::system_clock::now().time_since_epoch().count()));
}

int TAleatorioRelogio::Sorteia(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(Gerador);
}
