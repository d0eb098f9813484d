// Plays many random games and prints a summary: a long run that looks for a
// broken invariant the test suite's few hundred games did not reach.
//   soak [games] [threads]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Robo.h"

int main(int argc, char** argv) {
    const long jogos = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const int fios = argc > 2 ? std::atoi(argv[2])
                              : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<long> proximo{0};
    std::atomic<long long> turnos{0};
    std::atomic<long> vencedores{0}, limites{0}, desistencias{0};
    std::atomic<int> maisLonga{0};
    std::mutex trava;
    std::vector<std::string> falhas;
    const auto inicio = std::chrono::steady_clock::now();

    auto trabalha = [&] {
        for (long i = proximo++; i < jogos; i = proximo++) {
            const auto semente = static_cast<std::uint32_t>(i + 1);
            const TResultadoPartida r = JogaPartida(semente, 1 + static_cast<int>(i % 8));
            turnos += r.Turnos;
            if (!r.Falha.empty()) {
                std::lock_guard<std::mutex> g(trava);
                falhas.push_back(r.Falha);
            } else if (r.Limite) {
                ++limites;
            } else if (r.Vencedor) {
                ++vencedores;
            } else {
                ++desistencias;
            }
            int m = maisLonga;
            while (r.Turnos > m && !maisLonga.compare_exchange_weak(m, r.Turnos)) {
            }
        }
    };
    std::vector<std::thread> t;
    for (int i = 0; i < fios; ++i)
        t.emplace_back(trabalha);
    for (auto& x : t)
        x.join();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    std::printf("partidas:            %ld\n", jogos);
    std::printf("turnos:              %lld\n", turnos.load());
    std::printf("com vencedor:        %ld\n", vencedores.load());
    std::printf("desistência (1 jog): %ld\n", desistencias.load());
    std::printf("limite de turnos:    %ld\n", limites.load());
    std::printf("partida mais longa:  %d turnos\n", maisLonga.load());
    std::printf("invariantes:         %zu quebradas\n", falhas.size());
    for (std::size_t i = 0; i < std::min<std::size_t>(falhas.size(), 10); ++i)
        std::printf("  %s\n", falhas[i].c_str());
    std::printf("tempo:               %.1f s (%.0f turnos/s)\n", s, turnos.load() / s);
    return falhas.empty() ? 0 : 1;
}
