// The engine's speed with a window that does nothing: whole random games,
// one pawn tick, one landing, and the board's point-to-square lookup.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "ComputadorDificil.h"
#include "Geometria.h"
#include "Jogo.h"
#include "Piloto.h"
#include "Robo.h"

namespace {

void BM_PartidaInteira(benchmark::State& state) {
    std::uint32_t semente = 1;
    long long turnos = 0;
    for (auto _ : state) {
        const TResultadoPartida r = JogaPartida(semente++, 4, 1000, false);
        turnos += r.Turnos;
        benchmark::DoNotOptimize(r.Vencedor);
    }
    state.counters["turnos/s"] =
        benchmark::Counter(static_cast<double>(turnos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartidaInteira)->Unit(benchmark::kMillisecond);

// A table of four players, ready to move.
struct TMesaTeste {
    std::mt19937 rng{7};
    TJanelaRobo janela{rng};
    TAleatorioRobo aleatorio{rng};
    TJogo jogo{janela, aleatorio};
    TEstadoJogo& e = jogo.Estado();
    TMesaTeste() {
        janela.JogadoresNovoJogo = 4;
        jogo.Iniciar();
        jogo.Executa({.Tipo = TTipoAcao::Novo});
    }
};

void BM_TiquePino(benchmark::State& state) {
    TMesaTeste m;
    // A long walk that never arrives: every tick is one step.
    m.jogo.Executa({.Tipo = TTipoAcao::Dados});
    while (m.jogo.TimerDadosLigado())
        m.jogo.Executa({.Tipo = TTipoAcao::QuadroDados});
    for (auto _ : state) {
        if (m.e.PassoAtual >= 200) m.e.PassoAtual = 0;
        m.e.PassosTotal = 255;
        m.jogo.Executa({.Tipo = TTipoAcao::PassoPino});
    }
}
BENCHMARK(BM_TiquePino);

void BM_AterrissagemComAluguel(benchmark::State& state) {
    TMesaTeste m;
    m.e.Terrenos[19] = {5, 2, false};
    m.e.Atual = 1;
    for (auto _ : state) {
        m.e.Jogadores[1].Dinheiro = 1'000'000;
        m.jogo.Roda(m.jogo.TestaPos(19));
    }
}
BENCHMARK(BM_AterrissagemComAluguel);

void BM_VerificaPos(benchmark::State& state) {
    int x = 0, y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VerificaPos(x, y));
        x = (x + 37) % 399;
        y = (y + 53) % 399;
    }
}
BENCHMARK(BM_VerificaPos);

} // namespace

// One decision of the look-ahead level at a mid-game table: the buy offer
// for a square when money is short, weighed by playouts (the default
// budget). The goal: under 200 ms on one core.
static void BM_DecisaoDificil(benchmark::State& estado) {
    class TMesaTeste : public TJanelaComputador {
    public:
        void Pergunta(TJogo& jogo, const TPergunta& p) override {
            if (p.Tipo != TTipoPergunta::NovoJogo) {
                TJanelaComputador::Pergunta(jogo, p);
                return;
            }
            TEstadoJogo novo = *p.Novo;
            novo.NumJogadores = 3;
            for (int i = 1; i <= 3; ++i) {
                novo.Jogadores[i].Nome = "Computador " + std::to_string(i);
                novo.Jogadores[i].Cor = static_cast<std::uint8_t>(i);
            }
            jogo.Responde(p.Jogador, novo);
        }
    } janela;
    std::mt19937 rng(11);
    TAleatorioRobo aleatorio(rng);
    TJogo jogo(janela, aleatorio);
    TComputadorFacil facil;
    for (int i = 1; i <= 3; ++i)
        janela.Senta(i, &facil);
    jogo.Iniciar();
    jogo.Executa({.Tipo = TTipoAcao::Novo});
    TPiloto piloto;
    while (janela.Turnos < 30)
        piloto.Passo(jogo, janela);
    TEstadoJogo e = jogo.Estado();
    // A square the playouts weigh: one that completes no group, the
    // buyer's or another's (a company, or a street with another of its
    // group still unowned); those are bought without looking ahead.
    const auto semGrupo = [&e](int q) {
        const int g = GrupoDe(q);
        if (g == 0) return true;
        for (int r : Grupos[g])
            if (r != q && e.Terrenos[r].Dono == 0) return true;
        return false;
    };
    int livre = PosNenhuma;
    for (int q = 0; q < NumPosicoes && livre == PosNenhuma; ++q)
        if (PosTerrenos.Contem(q) && e.Terrenos[q].Dono == 0 && semGrupo(q)) livre = q;
    e.Jogadores[e.Atual].Dinheiro = Posicoes[livre == PosNenhuma ? 1 : livre].Preco + 300;
    std::uint32_t semente = 0;
    for (auto _ : estado) {
        TComputadorDificil dificil(++semente);
        benchmark::DoNotOptimize(dificil.CompraTerreno(e, e.Atual, livre));
    }
}
BENCHMARK(BM_DecisaoDificil)->Unit(benchmark::kMillisecond);
