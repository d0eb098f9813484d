// The money display's redraw, which runs against the 50 ms animation tick
// (reload plus up to 35 fills), and the pip flags of a dice frame. The dice
// frame itself, with its repaint, is timed in bench_janela.
#include <benchmark/benchmark.h>

#include <array>

#include "Dados.h"
#include "Visor.h"

namespace {

void BM_RedesenhaVisor(benchmark::State& state) {
    const QImage branco = CarregaVisor();
    if (branco.isNull()) {
        state.SkipWithError("the embedded VISOR did not load");
        return;
    }
    QImage visor;
    const int valor = int(state.range(0));
    for (auto _ : state) {
        DesenhaValor(visor, branco, valor);
        benchmark::DoNotOptimize(visor.constBits());
    }
}
// 88888 lights all 35 segments; -88888 the same in red.
BENCHMARK(BM_RedesenhaVisor)->Arg(88888)->Arg(-88888)->Arg(2500);

// What a dice frame computes before it touches a widget: the visibility of
// the fourteen pips.
struct TFaceDados {
    std::array<std::array<bool, NumPips>, 2> Visivel;
};

void BM_PipsDados(benchmark::State& state) {
    TFaceDados face{};
    int quadro = 0;
    for (auto _ : state) {
        const int valores[2] = {quadro % 6 + 1, (quadro / 6) % 6 + 1};
        for (int d = 0; d < 2; ++d) {
            face.Visivel[d].fill(false);
            const TPips pips = PipsVisiveis(valores[d]);
            for (int pip = 1; pip <= NumPips; ++pip)
                face.Visivel[d][pip - 1] = PipVisivel(pips, pip);
        }
        benchmark::DoNotOptimize(face);
        benchmark::ClobberMemory();
        ++quadro;
    }
}
BENCHMARK(BM_PipsDados);

} // namespace
