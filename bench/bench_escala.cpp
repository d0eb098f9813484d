// The pictures drawn at the scale of a larger window: the board picture at
// 2 and at a full-screen 4K window's scale (about 4.6), the money display
// at 2, and every mark of a full board at 2. ImagemArte keeps what it drew,
// so a window pays the drawing once per scale; these time the drawing itself.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "Arte.h"
#include "Imagens.h"
#include "Marcas.h"
#include "Tabelas.h"
#include "Visor.h"

namespace {

// The scale in hundredths, as the benchmark's argument.
qreal Escala(const benchmark::State& state) {
    return qreal(state.range(0)) / 100;
}

void BM_DesenhaTabuleiro(benchmark::State& state) {
    const qreal k = Escala(state);
    for (auto _ : state) {
        const QImage img = arte::Desenha(QStringLiteral("TABULEIRO"), k);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DesenhaTabuleiro)->Arg(200)->Arg(460)->Unit(benchmark::kMillisecond);

// The blank display drawn, then a value lit on it.
void BM_VisorEscalado(benchmark::State& state) {
    const qreal k = Escala(state);
    QImage visor;
    for (auto _ : state) {
        const QImage branco =
            arte::Desenha(QStringLiteral("VISOR"), k).convertToFormat(QImage::Format_RGB32);
        DesenhaValor(visor, branco, 2500, k);
        benchmark::DoNotOptimize(visor.constBits());
    }
}
BENCHMARK(BM_VisorEscalado)->Arg(200)->Unit(benchmark::kMicrosecond);

// A value lit on the blank display kept at that scale: the money animation's tick.
void BM_RedesenhaVisorEscalado(benchmark::State& state) {
    const qreal k = Escala(state);
    const QImage branco = CarregaVisor(k);
    QImage visor;
    for (auto _ : state) {
        DesenhaValor(visor, branco, 88888, k);
        benchmark::DoNotOptimize(visor.constBits());
    }
}
BENCHMARK(BM_RedesenhaVisorEscalado)->Arg(200)->Unit(benchmark::kMicrosecond);

// Every square owned, every street with its four houses and then its hotel,
// every company mortgaged, on a fresh copy of the board.
void BM_MarcasTabuleiroCheio(benchmark::State& state) {
    const qreal k = Escala(state);
    const QImage tabuleiro =
        ImagemArte(QStringLiteral("TABULEIRO"), k).convertToFormat(QImage::Format_RGB32);
    const TPecasTabuleiro pecas = CarregaPecas(k);
    for (auto _ : state) {
        QImage tab = tabuleiro.copy();
        for (int q = 0; q < NumPosicoes; ++q) {
            if (!PosTerrenos.Contem(q)) continue;
            DesenhaDono(tab, pecas, q, CoresPino[q % 8 + 1]);
            if (PosRuas.Contem(q))
                for (int n = 1; n <= 5; ++n)
                    DesenhaCasa(tab, pecas, q, n);
            else
                DesenhaHipoteca(tab, pecas, q);
        }
        benchmark::DoNotOptimize(tab.constBits());
    }
}
BENCHMARK(BM_MarcasTabuleiroCheio)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
