// The "Histórico" window over a long game: opening it (built, shown, laid
// out and painted once, the list and the chart), one event appended while
// it follows the end, and the wealth chart alone. The goal is under 200 ms
// to open at any length. Its own main, for the QApplication; offscreen
// unless QT_QPA_PLATFORM says otherwise.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "Cenario.h"
#include "Grafico.h"
#include "HistoricoFicticio.h"
#include "HistoricoJanela.h"

namespace {

TEstadoJogo Mesa() {
    return TCenario()
        .EmJogo()
        .Vez(2)
        .Jogador("Ana", 1, 2500)
        .Jogador("Beto", 2, 1800)
        .Jogador("Caio", 3, 3100)
        .Jogador("Dora", 4, 900);
}

// A fictitious game cut to exactly `eventos` events, its balances up to the
// last turn those reach.
THistorico Historico(int eventos) {
    THistorico h = HistoricoFicticio(eventos / 5 + 1);
    h.Eventos.resize(static_cast<std::size_t>(eventos));
    const int turno = h.Eventos.back().Turno;
    while (!h.Patrimonio.empty() && h.Patrimonio.back().Turno > turno)
        h.Patrimonio.pop_back();
    h.Turno = turno;
    return h;
}

// Counts the paints a widget receives.
class TPinturas : public QObject {
public:
    int Total = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Total;
        return false;
    }
};

// Runs the event loop until both widgets have painted since the call.
void EsperaPintar(QWidget* a, QWidget* b) {
    TPinturas pa, pb;
    a->installEventFilter(&pa);
    b->installEventFilter(&pb);
    // One pass of the event loop at a time (a wait of 0 ms never sleeps).
    while (pa.Total == 0 || pb.Total == 0)
        QTest::qWait(0);
    a->removeEventFilter(&pa);
    b->removeEventFilter(&pb);
}

// Where the wealth chart paints: its view's viewport (the chart is a
// graphics view, drawn by its module).
QWidget* Tela(const TGrafico* g) {
    auto* vista = qobject_cast<QAbstractScrollArea*>(g->Vista());
    if (!vista) std::abort(); // the chart's module is missing
    return vista->viewport();
}

double Segundos(const QElapsedTimer& relogio) {
    return static_cast<double>(relogio.nsecsElapsed()) / 1e9;
}

// Jogo → Histórico: the window made, shown, laid out and painted, with the
// newest line at the bottom. Closing it is not counted.
void Abre(benchmark::State& state, const THistorico& h) {
    const TEstadoJogo e = Mesa();
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        auto w = std::make_unique<THistoricoJanela>(h, e);
        w->show();
        EsperaPintar(w->Lista()->viewport(), Tela(w->Grafico()));
        state.SetIterationTime(Segundos(relogio));
        w.reset();
        QTest::qWait(0);
    }
    state.counters["eventos"] = static_cast<double>(h.Eventos.size());
    state.counters["turnos"] = static_cast<double>(h.Patrimonio.size());
}

void BM_AbreHistorico(benchmark::State& state) {
    Abre(state, Historico(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_AbreHistorico)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(260000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same with an empty chart: the list's share.
void BM_AbreSoALista(benchmark::State& state) {
    THistorico h = Historico(static_cast<int>(state.range(0)));
    h.Patrimonio.clear();
    Abre(state, h);
}
BENCHMARK(BM_AbreSoALista)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(260000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The game goes on with the window open at the end: one event and the
// turn's balance appended, the list and the chart painted again.
void BM_AcrescentaEvento(benchmark::State& state) {
    const TEstadoJogo e = Mesa();
    THistorico h = Historico(static_cast<int>(state.range(0)));
    h.Eventos.reserve(h.Eventos.size() + 100000);
    h.Patrimonio.reserve(h.Patrimonio.size() + 100000);
    THistoricoJanela w(h, e);
    w.show();
    EsperaPintar(w.Lista()->viewport(), Tela(w.Grafico()));
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        TEvento ev = h.Eventos.back();
        ev.Turno = ++h.Turno;
        h.Eventos.push_back(ev);
        TBalanco b = h.Patrimonio.back();
        b.Turno = h.Turno;
        h.Patrimonio.push_back(b);
        w.Atualiza();
        EsperaPintar(w.Lista()->viewport(), Tela(w.Grafico()));
        state.SetIterationTime(Segundos(relogio));
    }
    if (!w.SegueOFim()) state.SkipWithError("the list stopped following the end");
}
BENCHMARK(BM_AcrescentaEvento)
    ->Arg(1000)
    ->Arg(260000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The wealth chart alone over `turnos` balances of four players: made,
// shown and painted.
void BM_Grafico(benchmark::State& state) {
    const TEstadoJogo e = Mesa();
    const THistorico h = HistoricoFicticio(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        auto g = std::make_unique<TGrafico>(h, e);
        g->resize(410, 230);
        g->show();
        EsperaPintar(Tela(g.get()), Tela(g.get()));
        state.SetIterationTime(Segundos(relogio));
        g.reset();
        QTest::qWait(0);
    }
}
BENCHMARK(BM_Grafico)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(36000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
