// torneio: seeded games between strategies, each seat played by the random
// player of the tests (aleatorio) or a computer level (facil, dificil).
//
//   torneio --partidas 200 --semente 1 --jogadores dificil,aleatorio,aleatorio
//
// Seats rotate from one game to the next; a game that does not end is a
// draw, counted by why it did not end. Games are shared among threads, each
// with its own engines, and every game is seeded from the seed and its
// number alone, so the result does not depend on the threads.
//
// The game's invariants are checked after every step: the random player's
// (tests/robo), the saved record's limits, and what a computer must keep (a
// trade only moves money between players, a building goes evenly on a whole
// group of the builder's). A broken one stops the tournament: the game's
// number, seed and step go to the output, which then has no results, and
// the exit status is 1. "--apenas N" plays game N alone, to follow it.
//
// The output ends with two lines: the draws by cause, then "vitorias <w1>
// <w2> ... empates <d>", the wins by strategy in the order given (other
// tools read this last line). The progress goes to stderr.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "JogoSalvo.h"
#include "Mista.h"
#include "Niveis.h"
#include "Piloto.h"
#include "Robo.h"

namespace {

struct TConfig {
    int Partidas = 100;
    std::uint32_t Semente = 1;
    // Each strategy: a computer level, or TNivel::Pessoa for the random
    // player.
    std::vector<TNivel> Jogadores;
    int Turnos = 1000;
    int Linhas = 2;
    int Apenas = -1; // one game alone, by its number
};

// How a game ended. Every kind but Vencedor is a draw.
enum class TFim {
    Vencedor,
    LimiteTurnos, // the turn limit, with the players left all solvent
    LimitePassos, // the step limit before the turn limit: turns that never end
    Parado,       // a step where the seat on turn could not act
    SemVencedor,  // over, with nobody left
    Falha,        // an invariant broken
};

struct TDesfecho {
    TFim Fim = TFim::Vencedor;
    int Vencedor = -1; // the winner's strategy
    // At the turn limit: whether someone held a whole group, and whether
    // anything was built on the table.
    bool GrupoInteiro = false;
    bool Casas = false;
    int Turnos = 0;
    std::string Falha;
};

// The table's window: a computer's questions go to its level, a person's to
// the random player, whose offers a computer seat accepts or refuses (the
// mixed table of the soak); a new game has the players named and coloured,
// the money and the options as a new game proposes them.
class TJanelaTorneio : public TJanelaMista {
public:
    TJanelaTorneio(std::mt19937& rng, int jogadores) : TJanelaMista(rng), Jogadores(jogadores) {}

    void PreencheNovoJogo(TEstadoJogo& novo) override {
        novo.NumJogadores = Jogadores;
        for (int i = 1; i <= Jogadores; ++i) {
            novo.Jogadores[i].Nome = "Jogador " + std::to_string(i);
            novo.Jogadores[i].Cor = static_cast<std::uint8_t>(i);
        }
    }

private:
    int Jogadores;
};

std::uint32_t SementePartida(std::uint32_t semente, int partida) {
    std::seed_seq s{semente, static_cast<std::uint32_t>(partida), 0x746f726eu};
    std::uint32_t r = 0;
    s.generate(&r, &r + 1);
    return r;
}

long long TotalDinheiro(const TEstadoJogo& e) {
    long long t = 0;
    for (int i = 1; i <= e.NumJogadores; ++i)
        t += e.Jogadores[i].Dinheiro;
    return t;
}

// What a step may change, kept from before it for the checks after it.
struct TAntes {
    long long Dinheiro = 0;
    int Atual = 0;
    std::array<TTerreno, NumPosicoes> Terrenos{};
    void Le(const TEstadoJogo& e) {
        Dinheiro = TotalDinheiro(e);
        Atual = e.Atual;
        Terrenos = e.Terrenos;
    }
};

// What a computer's action must keep, beyond the rules: a trade moves money
// between players only, and a building goes on a whole group of the
// builder's, none of it mortgaged, on a street with the fewest.
std::string ConfereAcao(const TAntes& antes, const TEstadoJogo& e, const TAcao& a) {
    if ((a.Tipo == TTipoAcao::Comprar || a.Tipo == TTipoAcao::VenderCartao) &&
        TotalDinheiro(e) != antes.Dinheiro)
        return "dinheiro criado numa troca do computador";
    if (a.Tipo != TTipoAcao::Construir || a.Posicao < 0 || a.Posicao >= NumPosicoes ||
        e.Terrenos[a.Posicao].Casas == antes.Terrenos[a.Posicao].Casas)
        return {};
    const int q = a.Posicao;
    const int casas = antes.Terrenos[q].Casas;
    for (int r : Grupos[GrupoDe(q)]) {
        const TTerreno& t = antes.Terrenos[r];
        if (t.Dono != antes.Atual || t.Hipotecado || t.Casas < casas)
            return "construção do computador fora de um grupo inteiro e por igual (casa " +
                   std::to_string(q) + ")";
    }
    return {};
}

// The invariants after a step: the random player's, the saved record's
// limits (the engine's own states always pass them), and what a computer's
// action keeps.
std::string Confere(const TAntes& antes, const TEstadoJogo& e, const std::optional<TAcao>& a) {
    if (std::string f = VerificaInvariantes(e); !f.empty()) return f;
    if (e.JogoAtivo)
        if (const auto recusa = ValidaJogo(e))
            return "estado recusado pela validação do jogo salvo (recusa " +
                   std::to_string(static_cast<int>(*recusa)) + ")";
    return a ? ConfereAcao(antes, e, *a) : std::string();
}

// Whether a player in play holds a whole group, and whether anything is
// built.
void Mesa(const TEstadoJogo& e, TDesfecho& r) {
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& t = e.Terrenos[q];
        r.Casas = r.Casas || t.Casas > 0;
        r.GrupoInteiro = r.GrupoInteiro ||
                         (t.Dono != 0 && !e.Jogadores[t.Dono].Falido && e.GrupoCompleto(q, t.Dono));
    }
}

// A strategy's key on the command line.
std::string Nome(TNivel s) {
    const TNivelComputador* n = Niveis::Do(s);
    return n ? std::string(n->Chave) : "aleatorio";
}

// The table as a game ended, for the game followed alone: each player's
// money, each group's owners and buildings ("2h" a street of player 2,
// mortgaged; "3:4" player 3's with four houses), the companies' owners.
void Mostra(const TEstadoJogo& e, int turnos, const std::vector<TNivel>& estrategias) {
    std::fprintf(stderr, "turno %d, %s\n", turnos, e.JogoAtivo ? "em jogo" : "acabada");
    for (int i = 1; i <= e.NumJogadores; ++i)
        std::fprintf(stderr, "  jogador %d (%s): %s R$ %d%s\n", i,
                     Nome(estrategias[static_cast<std::size_t>(i)]).c_str(),
                     e.Jogadores[i].Falido ? "falido," : "", e.Jogadores[i].Dinheiro,
                     e.Jogadores[i].Cartao ? ", cartao" : "");
    auto terreno = [&](int q) {
        const TTerreno& t = e.Terrenos[q];
        std::string s = std::to_string(t.Dono);
        if (t.Hipotecado) s += "h";
        if (t.Casas) s += ":" + std::to_string(t.Casas);
        return s;
    };
    for (int g = 1; g <= NumGrupos; ++g) {
        std::string linha;
        for (int q : Grupos[g])
            linha += " " + terreno(q);
        std::fprintf(stderr, "  grupo %d:%s\n", g, linha.c_str());
    }
    std::string linha;
    for (int q = 0; q < NumPosicoes; ++q)
        if (PosCompanhias.Contem(q)) linha += " " + terreno(q);
    std::fprintf(stderr, "  companhias:%s\n", linha.c_str());
}

TDesfecho Partida(const TConfig& cfg, int numero) {
    const int n = static_cast<int>(cfg.Jogadores.size());
    const std::uint32_t semente = SementePartida(cfg.Semente, numero);
    std::mt19937 rng(semente);
    TJanelaTorneio janela(rng, n);
    TAleatorioRobo aleatorio(rng);
    TJogo jogo(janela, aleatorio);
    // Seat i holds strategy (i - 1 + numero) mod n.
    std::vector<int> estrategia(n + 1);
    std::vector<std::unique_ptr<IComputador>> computadores;
    for (int i = 1; i <= n; ++i) {
        estrategia[i] = (i - 1 + numero) % n;
        const TNivel s = cfg.Jogadores[estrategia[i]];
        if (s == TNivel::Pessoa) continue;
        computadores.push_back(NovoComputador(s, semente ^ (0x9E3779B9u * i)));
        janela.Senta(i, computadores.back().get());
    }
    jogo.Iniciar();
    jogo.Executa({.Tipo = TTipoAcao::Novo});
    janela.Turnos = 0;
    TPiloto piloto;
    TDesfecho r;
    const TEstadoJogo& e = jogo.Estado();
    const long long limitePassos = 400LL * cfg.Turnos;
    TAntes antes;
    long long passos = 0;
    for (; e.JogoAtivo && janela.Turnos <= cfg.Turnos && passos < limitePassos; ++passos) {
        antes.Le(e);
        std::string falha;
        std::optional<TAcao> acao;
        if (janela.Computador(e.Atual)) {
            if (!piloto.Passo(jogo, janela)) {
                r.Fim = TFim::Parado;
                break;
            }
            acao = piloto.Acao();
        } else {
            falha = PassoAleatorio(jogo, rng);
        }
        if (falha.empty()) falha = Confere(antes, e, acao);
        if (!falha.empty()) {
            r.Fim = TFim::Falha;
            r.Falha = falha + " (partida " + std::to_string(numero) + ", semente " +
                      std::to_string(semente) + ", passo " + std::to_string(passos + 1) +
                      ", turno " + std::to_string(janela.Turnos) + ")";
            return r;
        }
    }
    r.Turnos = janela.Turnos;
    if (cfg.Apenas >= 0) {
        std::vector<TNivel> estrategias(static_cast<std::size_t>(n + 1));
        for (int i = 1; i <= n; ++i)
            estrategias[static_cast<std::size_t>(i)] =
                cfg.Jogadores[static_cast<std::size_t>(estrategia[i])];
        Mostra(e, janela.Turnos, estrategias);
    }
    if (r.Fim == TFim::Parado) return r;
    if (e.JogoAtivo) {
        r.Fim = janela.Turnos > cfg.Turnos ? TFim::LimiteTurnos : TFim::LimitePassos;
        Mesa(e, r);
        return r;
    }
    r.Fim = TFim::SemVencedor;
    for (int i = 1; i <= n; ++i)
        if (!e.Jogadores[i].Falido) {
            r.Fim = TFim::Vencedor;
            r.Vencedor = estrategia[i];
        }
    return r;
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
        } else if (chave == "--apenas") {
            cfg.Apenas = std::atoi(valor.c_str());
            if (cfg.Apenas < 0) return false;
        } else if (chave == "--jogadores") {
            std::stringstream s(valor);
            std::string nome;
            while (std::getline(s, nome, ',')) {
                if (nome == "aleatorio")
                    cfg.Jogadores.push_back(TNivel::Pessoa);
                else if (const TNivelComputador* n = Niveis::DaChave(nome))
                    cfg.Jogadores.push_back(n->Nivel);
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
        std::string estrategias = Nome(TNivel::Pessoa);
        for (const TNivelComputador& n : Niveis::Todos())
            estrategias += ", " + std::string(n.Chave);
        std::fprintf(stderr,
                     "uso: torneio --partidas N --semente S --jogadores "
                     "dificil,aleatorio,aleatorio [--turnos 1000] [--linhas 2] "
                     "[--apenas P]\n"
                     "estrategias: %s (2 a 8 jogadores)\n"
                     "--apenas P: so a partida P (0 a N-1), com os assentos dela\n",
                     estrategias.c_str());
        return 2;
    }
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<int> numeros;
    if (cfg.Apenas >= 0)
        numeros.push_back(cfg.Apenas);
    else
        for (int p = 0; p < cfg.Partidas; ++p)
            numeros.push_back(p);
    const int total = static_cast<int>(numeros.size());
    std::vector<TDesfecho> resultados(numeros.size());
    std::atomic<int> proxima{0};
    std::atomic<int> feitas{0};
    std::atomic<bool> quebrou{false};
    auto trabalha = [&] {
        for (int k = proxima++; k < total && !quebrou; k = proxima++) {
            TDesfecho& r = resultados[static_cast<std::size_t>(k)];
            r = Partida(cfg, numeros[static_cast<std::size_t>(k)]);
            if (r.Fim == TFim::Falha) quebrou = true;
            const int f = ++feitas;
            if (f % 50 == 0 || f == total)
                std::fprintf(
                    stderr, "%d/%d partidas, %.0f s\n", f, total,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio)
                        .count());
        }
    };
    std::vector<std::thread> linhas;
    for (int i = 0; i < cfg.Linhas; ++i)
        linhas.emplace_back(trabalha);
    for (std::thread& t : linhas)
        t.join();

    if (quebrou) {
        for (const TDesfecho& r : resultados)
            if (r.Fim == TFim::Falha) std::printf("invariante quebrada: %s\n", r.Falha.c_str());
        std::printf("repita com --semente %u e --apenas <partida>\n", cfg.Semente);
        return 1;
    }

    std::vector<int> vitorias(cfg.Jogadores.size(), 0);
    int turnos = 0, semGrupo = 0, semCasas = 0, comCasas = 0, passos = 0, parado = 0, ninguem = 0;
    long long somaTurnos = 0;
    int acabadas = 0, maisLonga = 0;
    for (const TDesfecho& r : resultados) {
        switch (r.Fim) {
        case TFim::Vencedor:
            ++vitorias[static_cast<std::size_t>(r.Vencedor)];
            somaTurnos += r.Turnos;
            ++acabadas;
            maisLonga = std::max(maisLonga, r.Turnos);
            break;
        case TFim::LimiteTurnos:
            ++turnos;
            if (!r.GrupoInteiro)
                ++semGrupo;
            else if (!r.Casas)
                ++semCasas;
            else
                ++comCasas;
            break;
        case TFim::LimitePassos:
            ++passos;
            break;
        case TFim::Parado:
            ++parado;
            break;
        case TFim::SemVencedor:
        case TFim::Falha:
            ++ninguem;
            break;
        }
    }
    const int empates = turnos + passos + parado + ninguem;
    // The first draws, to follow with --apenas.
    std::string primeiros;
    int mostrados = 0;
    for (std::size_t k = 0; k < resultados.size() && mostrados < 12; ++k)
        if (resultados[k].Fim != TFim::Vencedor) {
            primeiros += " " + std::to_string(numeros[k]);
            ++mostrados;
        }
    if (empates > 0) std::fprintf(stderr, "primeiros empates:%s\n", primeiros.c_str());
    std::fprintf(stderr,
                 "partidas com vencedor: %d, media de %.0f turnos, a mais longa %d; %.1f s\n",
                 acabadas, acabadas ? static_cast<double>(somaTurnos) / acabadas : 0.0, maisLonga,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    std::printf("empates por causa: limite-turnos %d (sem-grupo-inteiro %d grupo-sem-casas %d "
                "com-casas %d) limite-passos %d parado %d sem-vencedor %d\n",
                turnos, semGrupo, semCasas, comCasas, passos, parado, ninguem);
    std::printf("vitorias");
    for (int v : vitorias)
        std::printf(" %d", v);
    std::printf(" empates %d\n", empates);
    return 0;
}
