// The main window's frames. The dice frame, as the game draws it: one tick of the dice
// timer (the engine rolls and shows the new faces, which hides and shows
// the pips) and the repaint of the dice and the board behind them, flushed
// to the window's surface. Offscreen by default; with QT_QPA_PLATFORM=xcb it
// draws on an X server. Besides Google Benchmark's mean, it reports the
// median, 99th percentile and worst single frame of the last run.
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

#include "Ajustes.h"
#include "Aleatorio.h"
#include "Arquivos.h"
#include "Controles.h"
#include "Main.h"
#include "Niveis.h"
#include "PainelJogadores.h"
#include "Piloto.h"

namespace {

// Dice faces in a fixed order, both dice changing on every frame: 1 and 2,
// 3 and 4, 5 and 6, again.
class TAleatorioSequencia : public IAleatorio {
public:
    void Semeia() override {}
    int Sorteia(int n) override { return Proximo++ % n; }

private:
    int Proximo = 0;
};

// Two players on the table, the first one rolling.
TEstadoJogo DoisJogadores() {
    TEstadoJogo e;
    e.JogoAtivo = true;
    e.NumJogadores = 2;
    e.Atual = 1;
    e.DinInicial = 2500;
    e.DinAcumulado = 200;
    const char* nomes[] = {"", "Ana", "Bruno"};
    for (int i = 1; i <= 2; ++i) {
        e.Jogadores[i].Cor = static_cast<std::uint8_t>(i);
        e.Jogadores[i].Nome = nomes[i];
        e.Jogadores[i].Dinheiro = 2500;
    }
    return e;
}

// Lets the window show and paint, as the event loop does at start-up.
void EsperaPintar() {
    QTest::qWait(500);
}

// Counts the paints the widgets receive.
class TContaPinturas : public QObject {
public:
    long Pinturas = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Pinturas;
        return false;
    }
};

// One tick of the dice timer as the event loop runs it: TJogo::TimerDadosTimer
// (new faces, pips hidden and shown), then the posted update request, which
// repaints the region the dice cover (the dice, their pips and the board
// beneath) and flushes it to the window's surface.
void BM_QuadroDados(benchmark::State& state) {
    TPrincipal janela(std::make_unique<TAleatorioSequencia>());
    janela.show();
    EsperaPintar();
    TJogo& jogo = janela.Jogo();
    jogo.CarregaJogo(DoisJogadores());
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    if (!jogo.TimerDadosLigado()) {
        state.SkipWithError("the dice did not start rolling");
        return;
    }
    auto* dado = janela.findChild<QWidget*>(QStringLiteral("Dado1"));
    if (!dado) {
        state.SkipWithError("the dice widgets were not found");
        return;
    }
    // Settle whatever the load and the roll's start left to paint.
    QCoreApplication::sendPostedEvents();
    TContaPinturas conta;
    qApp->installEventFilter(&conta);

    std::vector<double> quadros;
    quadros.reserve(1 << 16);
    QElapsedTimer relogio;
    for (auto _ : state) {
        relogio.start();
        // The 23rd tick ends the roll: stay on the rolling frames.
        if (jogo.Estado().QuadroDados >= 21) jogo.Estado().QuadroDados = 1;
        jogo.Executa({.Tipo = TTipoAcao::QuadroDados});
        QCoreApplication::sendPostedEvents();
        quadros.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1000.0);
    }
    qApp->removeEventFilter(&conta);
    if (quadros.empty()) return;
    // Each frame must paint the pips that changed: else it timed nothing.
    state.counters["pinturas/quadro"] =
        static_cast<double>(conta.Pinturas) / static_cast<double>(quadros.size());
    std::sort(quadros.begin(), quadros.end());
    state.counters["mediana_us"] = quadros[quadros.size() / 2];
    state.counters["p99_us"] = quadros[quadros.size() * 99 / 100];
    state.counters["pior_us"] = quadros.back();
}
BENCHMARK(BM_QuadroDados)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The window at a size: 100 % (0), twice the described layout (1), a 4K
// screen filled (2). Full screen on a 4K screen at 200 % display scale is
// the same as (1) with QT_SCALE_FACTOR=2.
QSize TamanhoDaArea(int64_t caso) {
    switch (caso) {
    case 1:
        return {1348, 890};
    case 2:
        return {3840, 2160 - 24};
    default:
        return {674, 445};
    }
}

void AbreNoTamanho(TPrincipal& janela, int64_t caso) {
    janela.show();
    const QSize area = TamanhoDaArea(caso);
    janela.resize(area.width(), area.height() + janela.menuBar()->height());
    EsperaPintar();
    janela.Jogo().CarregaJogo(DoisJogadores());
    EsperaPintar();
}

// Redrawing the whole board (a mark changed, a window uncovered), flushed.
void BM_TabuleiroInteiro(benchmark::State& state) {
    TPrincipal janela(std::make_unique<TAleatorioSequencia>());
    AbreNoTamanho(janela, state.range(0));
    QWidget* tab = janela.Tabuleiro();
    for (auto _ : state)
        tab->repaint();
    state.counters["fator"] = janela.FatorEscala() * tab->devicePixelRatioF();
}
BENCHMARK(BM_TabuleiroInteiro)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A money display changing: drawn for its scale, set, repainted, flushed.
void BM_Visor(benchmark::State& state) {
    TPrincipal janela(std::make_unique<TAleatorioSequencia>());
    AbreNoTamanho(janela, state.range(0));
    auto* visor = janela.findChild<QWidget*>(QStringLiteral("Pontos1"));
    int valor = 1000;
    for (auto _ : state) {
        janela.PainelJogadores().Visor(1, valor++, QStringLiteral("Ana"));
        visor->repaint();
    }
}
BENCHMARK(BM_Visor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A fixed seed: the same games every run.
class TAleatorioFixo : public IAleatorio {
public:
    void Semeia() override {}
    int Sorteia(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(Gerador); }

private:
    std::mt19937 Gerador{2026u};
};

// Three computers of the simple level, the first on turn.
TEstadoJogo TresComputadores() {
    TEstadoJogo e = DoisJogadores();
    e.NumJogadores = 3;
    const char* nomes[] = {"", "Ana", "Bruno", "Caio"};
    for (int i = 1; i <= 3; ++i) {
        e.Jogadores[i].Cor = static_cast<std::uint8_t>(i);
        e.Jogadores[i].Nome = nomes[i];
        e.Jogadores[i].Dinheiro = 2500;
        e.Jogadores[i].Nivel = TNivel::Facil;
    }
    return e;
}

// The CPU time of the whole process, every thread: the window's, the
// computers' thinking, the autosave's writer.
double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One turn of a game of computers at "Instantâneo", as the window plays it:
// the computer's timer, its thinking on a thread, the dice and the pawn
// with no pause, the views brought up to date, the game kept on the disk.
// The time is the process's CPU time from one turn's start to the next's.
void BM_TurnoComputadores(benchmark::State& state) {
    Ajustes().setValue(QStringLiteral("Jogo/Ritmo"), 2);
    TPrincipal janela(std::make_unique<TAleatorioFixo>());
    janela.show();
    EsperaPintar();
    TJogo& jogo = janela.Jogo();
    jogo.CarregaJogo(TresComputadores());
    for (auto _ : state) {
        const int antes = jogo.Historico().Turno;
        const double inicio = Cpu();
        while (jogo.Historico().Turno == antes && jogo.Estado().JogoAtivo)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(Cpu() - inicio);
        // A game won: the next one, from the start.
        if (!jogo.Estado().JogoAtivo) jogo.CarregaJogo(TresComputadores());
    }
    janela.Arquivos().EncerraAutosalvo();
    Ajustes().remove(QStringLiteral("Jogo/Ritmo"));
}
BENCHMARK(BM_TurnoComputadores)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same turns with no window: the rules and the same computers alone.
void BM_TurnoComputadoresMotor(benchmark::State& state) {
    TJanelaComputador mesa;
    TAleatorioFixo aleatorio;
    TJogo jogo(mesa, aleatorio);
    std::vector<std::unique_ptr<IComputador>> computadores;
    for (int j = 1; j <= 3; ++j) {
        computadores.push_back(NovoComputador(TNivel::Facil, static_cast<std::uint32_t>(j)));
        mesa.Senta(j, computadores.back().get());
    }
    TPiloto piloto;
    jogo.CarregaJogo(TresComputadores());
    for (auto _ : state) {
        const int antes = mesa.Turnos;
        const double inicio = Cpu();
        while (mesa.Turnos == antes && jogo.Estado().JogoAtivo)
            piloto.Passo(jogo, mesa);
        state.SetIterationTime(Cpu() - inicio);
        if (!jogo.Estado().JogoAtivo) jogo.CarregaJogo(TresComputadores());
    }
}
BENCHMARK(BM_TurnoComputadoresMotor)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZELMORA_SILENCIO", "1");
    TPrincipal::PreparaProcesso(); // the game's own event loop
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TPrincipal::PreparaAplicacao();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
