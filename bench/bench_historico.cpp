// The history of a long game: what it costs in memory and on disk, and what
// it adds to every step through the autosave (encoding the record and the
// appendix, and comparing them with the bytes written last).
#include <benchmark/benchmark.h>

#include "Apendice.h"
#include "Cenario.h"
#include "HistoricoFicticio.h"
#include "JogoSalvo.h"

namespace {
constexpr int Turnos = 1000;
constexpr double UmMB = 1024.0 * 1024.0;

// The vectors' memory as push_back grew them, as the engine does.
std::size_t Memoria(const THistorico& h) {
    return h.Eventos.capacity() * sizeof(TEvento) + h.Patrimonio.capacity() * sizeof(TBalanco);
}

TEstadoJogo Mesa() {
    return TCenario()
        .EmJogo()
        .Vez(2)
        .Jogador("Ana", 1, 2500)
        .Jogador("Beto", 2, 1800)
        .Jogador("Caio", 3, 3100)
        .Jogador("Dora", 4, 900)
        .Terreno(1, 1, 2)
        .Terreno(3, 1, 3)
        .Terreno(39, 3, 5);
}

// Building a 1,000-turn history, with its size in memory and encoded.
void BM_HistoricoMilTurnos(benchmark::State& state) {
    THistorico h;
    for (auto _ : state) {
        h = HistoricoFicticio(Turnos);
        benchmark::DoNotOptimize(h.Eventos.data());
    }
    const std::size_t codificado = CodificaApendice(h).size();
    state.counters["eventos"] = static_cast<double>(h.Eventos.size());
    state.counters["memoria_KB"] = static_cast<double>(Memoria(h)) / 1024.0;
    state.counters["apendice_KB"] = static_cast<double>(codificado) / 1024.0;
    if (Memoria(h) >= UmMB || codificado >= UmMB)
        state.SkipWithError("a 1,000-turn history must stay under 1 MB");
}
BENCHMARK(BM_HistoricoMilTurnos)->Unit(benchmark::kMillisecond);

// What one step adds through the autosave: the record and the appendix
// encoded on the window's thread, and compared with the last bytes queued
// (different here, as after a real step). The write itself is on another
// thread.
void BM_BytesDoAutosalvo(benchmark::State& state) {
    const THistorico h = HistoricoFicticio(static_cast<int>(state.range(0)));
    const TEstadoJogo e = Mesa();
    TJogoSalvo ultimoRegistro = CodificaJogo(e);
    std::vector<std::uint8_t> ultimoApendice;
    for (auto _ : state) {
        TJogoSalvo registro = CodificaJogo(e);
        std::vector<std::uint8_t> apendice = CodificaApendice(h);
        const bool iguais = registro == ultimoRegistro && apendice == ultimoApendice;
        benchmark::DoNotOptimize(iguais);
        ultimoRegistro = registro;
        ultimoApendice = std::move(apendice);
        ultimoApendice.back() ^= 1; // the next step's bytes differ
    }
    state.counters["bytes"] = static_cast<double>(TamanhoJogoSalvo + ultimoApendice.size());
}
BENCHMARK(BM_BytesDoAutosalvo)->Arg(100)->Arg(Turnos)->Unit(benchmark::kMicrosecond);

// Opening: the appendix of a 1,000-turn game read back, checksum included.
void BM_DecodificaApendice(benchmark::State& state) {
    const std::vector<std::uint8_t> b = CodificaApendice(HistoricoFicticio(Turnos));
    for (auto _ : state) {
        THistorico h = DecodificaApendice(b);
        benchmark::DoNotOptimize(h.Eventos.data());
    }
}
BENCHMARK(BM_DecodificaApendice)->Unit(benchmark::kMicrosecond);
} // namespace
