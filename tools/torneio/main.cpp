// torneio: seeded games between strategies, each seat played by the random
// player of the tests (aleatorio) or a computer level (facil, dificil).
//
//   torneio --partidas 200 --semente 1 --jogadores dificil,aleatorio,aleatorio
//
// Seats rotate from one game to the next; a game that reaches the turn
// limit is a draw. Games are shared among threads, each with its own
// engines, and every game is seeded from the seed and its number alone, so
// the result does not depend on the threads. The last line of the output
// is "vitorias <w1> <w2> ... empates <d>", the wins by strategy in the order
// given; the progress goes to stderr.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Computador.h"
#include "Robo.h"

namespace {

enum class TEstrategia { Aleatorio, Facil, Dificil };

struct TConfig {
    int Partidas = 100;
    std::uint32_t Semente = 1;
    std::vector<TEstrategia> Jogadores;
    int Turnos = 1000;
    int Linhas = 2;
};

// The table's window: a computer's dialogs go to its level, a person's to
// the random player, whose offers a computer seat accepts or refuses.
class TJanelaTorneio : public TJanelaComputador {
public:
    TJanelaTorneio(std::mt19937& rng, int jogadores) : Rng(rng), Robo(rng), Jogadores(jogadores) {}

    bool DialogoNovoJogo(TEstadoJogo& novo) override {
        novo.NumJogadores = Jogadores;
        for (int i = 1; i <= Jogadores; ++i) {
            novo.Jogadores[i].Nome = "Jogador " + std::to_string(i);
            novo.Jogadores[i].Cor = static_cast<std::uint8_t>(i);
        }
        return true; // the money and the options as a new game proposes them
    }
    TResposta Mensagem(TTipoMensagem tipo, const std::string& texto, TBotoes botoes,
                       TResposta padrao) override {
        if (DoComputador()) return TJanelaComputador::Mensagem(tipo, texto, botoes, padrao);
        return Robo.Mensagem(tipo, texto, botoes, padrao);
    }
    bool DialogoComprarTerreno(int posicao, bool podeComprar) override {
        if (DoComputador()) return TJanelaComputador::DialogoComprarTerreno(posicao, podeComprar);
        return Robo.DialogoComprarTerreno(posicao, podeComprar);
    }
    std::optional<TNegocio> DialogoVender(const std::vector<int>& candidatos, int preco) override {
        auto r = Robo.DialogoVender(candidatos, preco);
        const TEstadoJogo& e = Jogo->Estado();
        if (r)
            if (IComputador* c = Computador(r->Comprador))
                if (!c->AceitaCompra(e, r->Comprador, e.TerrenoSel, r->Preco)) return std::nullopt;
        return r;
    }
    std::optional<int> DialogoComprar(int preco) override {
        const TEstadoJogo& e = Jogo->Estado();
        if (DoComputador()) {
            // A computer's offer: a computer owner answers for itself, the
            // random player at random.
            if (!Acao || Computador(e.Terrenos[Acao->Posicao].Dono))
                return TJanelaComputador::DialogoComprar(preco);
            if (Rng() % 2) return std::nullopt;
            return Acao->Preco;
        }
        auto r = Robo.DialogoComprar(preco);
        if (r && e.TerrenoSel < NumPosicoes) {
            const int dono = e.Terrenos[e.TerrenoSel].Dono;
            if (IComputador* c = Computador(dono))
                if (!c->AceitaVenda(e, dono, e.TerrenoSel, *r)) return std::nullopt;
        }
        return r;
    }
    std::optional<TNegocio> DialogoVenderCartao(const std::vector<int>& candidatos) override {
        if (DoComputador()) return TJanelaComputador::DialogoVenderCartao(candidatos);
        auto r = Robo.DialogoVenderCartao(candidatos);
        if (r)
            if (IComputador* c = Computador(r->Comprador))
                if (!c->AceitaCartao(Jogo->Estado(), r->Comprador, r->Preco)) return std::nullopt;
        return r;
    }

private:
    bool DoComputador() const { return Computador(Jogo->Estado().Atual) != nullptr; }
    std::mt19937& Rng;
    TJanelaRobo Robo;
    int Jogadores;
};

std::uint32_t SementePartida(std::uint32_t semente, int partida) {
    std::seed_seq s{semente, static_cast<std::uint32_t>(partida), 0x746f726eu};
    std::uint32_t r = 0;
    s.generate(&r, &r + 1);
    return r;
}

// One game; the index of the winning strategy, or -1 for a draw.
int Partida(const TConfig& cfg, int numero) {
    const int n = static_cast<int>(cfg.Jogadores.size());
    const std::uint32_t semente = SementePartida(cfg.Semente, numero);
    std::mt19937 rng(semente);
    TJanelaTorneio janela(rng, n);
    TAleatorioRobo aleatorio(rng);
    TJogo jogo(janela, aleatorio);
    janela.Jogo = &jogo;
    // Seat i holds strategy (i - 1 + numero) mod n.
    std::vector<int> estrategia(n + 1);
    std::vector<std::unique_ptr<IComputador>> computadores;
    for (int i = 1; i <= n; ++i) {
        estrategia[i] = (i - 1 + numero) % n;
        const TEstrategia s = cfg.Jogadores[estrategia[i]];
        if (s == TEstrategia::Aleatorio) continue;
        computadores.push_back(
            NovoComputador(s == TEstrategia::Facil ? TNivel::Facil : TNivel::Dificil,
                           semente ^ (0x9E3779B9u * i)));
        janela.Assentos[i] = computadores.back().get();
    }
    jogo.Iniciar();
    jogo.MenuNovoClick();
    janela.Turnos = 0;
    TPiloto piloto;
    const TEstadoJogo& e = jogo.Estado();
    const long long limitePassos = 400LL * cfg.Turnos;
    for (long long passos = 0; e.JogoAtivo && janela.Turnos <= cfg.Turnos && passos < limitePassos;
         ++passos) {
        if (janela.Computador(e.Atual)) {
            if (!piloto.Passo(jogo, janela)) break;
        } else {
            PassoAleatorio(jogo, rng);
        }
    }
    if (e.JogoAtivo) return -1;
    for (int i = 1; i <= n; ++i)
        if (!e.Jogadores[i].Falido) return estrategia[i];
    return -1;
}

bool Le(int argc, char** argv, TConfig& cfg) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string chave = argv[i];
        const std::string valor = argv[i + 1];
        if (chave == "--partidas") {
            cfg.Partidas = std::atoi(valor.c_str());
        } else if (chave == "--semente") {
            cfg.Semente = static_cast<std::uint32_t>(std::strtoul(valor.c_str(), nullptr, 10));
        } else if (chave == "--turnos") {
            cfg.Turnos = std::atoi(valor.c_str());
        } else if (chave == "--linhas") {
            cfg.Linhas = std::atoi(valor.c_str());
        } else if (chave == "--jogadores") {
            std::stringstream s(valor);
            std::string nome;
            while (std::getline(s, nome, ',')) {
                if (nome == "aleatorio")
                    cfg.Jogadores.push_back(TEstrategia::Aleatorio);
                else if (nome == "facil")
                    cfg.Jogadores.push_back(TEstrategia::Facil);
                else if (nome == "dificil")
                    cfg.Jogadores.push_back(TEstrategia::Dificil);
                else
                    return false;
            }
        } else {
            return false;
        }
    }
    const auto n = cfg.Jogadores.size();
    return n >= 2 && n <= MaxJogadores && cfg.Partidas >= 1 && cfg.Turnos >= 1 && cfg.Linhas >= 1;
}

} // namespace

int main(int argc, char** argv) {
    TConfig cfg;
    if (argc % 2 == 0 || !Le(argc, argv, cfg)) {
        std::fprintf(stderr, "uso: torneio --partidas N --semente S --jogadores "
                             "dificil,aleatorio,aleatorio [--turnos 1000] [--linhas 2]\n"
                             "estrategias: aleatorio, facil, dificil (2 a 8 jogadores)\n");
        return 2;
    }
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<int> vencedor(static_cast<std::size_t>(cfg.Partidas), -1);
    std::atomic<int> proxima{0};
    std::atomic<int> feitas{0};
    auto trabalha = [&] {
        for (int p = proxima++; p < cfg.Partidas; p = proxima++) {
            vencedor[static_cast<std::size_t>(p)] = Partida(cfg, p);
            const int f = ++feitas;
            if (f % 50 == 0 || f == cfg.Partidas)
                std::fprintf(
                    stderr, "%d/%d partidas, %.0f s\n", f, cfg.Partidas,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio)
                        .count());
        }
    };
    std::vector<std::thread> linhas;
    for (int i = 0; i < cfg.Linhas; ++i)
        linhas.emplace_back(trabalha);
    for (std::thread& t : linhas)
        t.join();

    std::vector<int> vitorias(cfg.Jogadores.size(), 0);
    int empates = 0;
    for (int v : vencedor) {
        if (v < 0)
            ++empates;
        else
            ++vitorias[static_cast<std::size_t>(v)];
    }
    std::printf("vitorias");
    for (int v : vitorias)
        std::printf(" %d", v);
    std::printf(" empates %d\n", empates);
    return 0;
}
