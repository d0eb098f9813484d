// Plays many random games and prints a summary: a long run that looks for a
// broken invariant the test suite's few hundred games did not reach. One
// game in four seats computers beside the random player (Seats below).
//
// Every state a player could save ("Salvar..." enabled) is also saved and
// opened again: encoded as the game writes a file (CodificaArquivo: the
// record with the seats and the rule options), decoded and checked as
// "Abrir..." reads one (AbreJogoSalvo), put on a second table and compared
// with the original field by field (the fields the record holds, the seats
// and the rule options). One save in a hundred carries the whole history,
// which must read back as it was. Now and then the opened copy plays on for
// a while, computers in their seats, its invariants checked after every step.
//   soak [games] [threads] [saves: 1 checks them (default), 0 skips them]
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Arquivo.h"
#include "Mista.h"

namespace {

// The steps an opened copy plays on: a few turns.
constexpr int PassosDaCopia = 300;
// One saved state in this many (on average) is played on.
constexpr std::uint32_t UmaCopiaEm = 1000;
// One save in this many (on average) carries the whole history: its cost
// grows with the game, and the record is the same without it.
constexpr std::uint32_t UmHistoricoEm = 100;
// The stronger level's look-ahead here: a few milliseconds a decision at
// full budget would make its games the whole run's time.
constexpr TOrcamento OrcamentoSoak{.Partidas = 4, .Turnos = 20};

using TNiveis = std::array<TNivel, MaxJogadores + 1>;

// Who plays the seats of game i. The games go through the eight player
// counts in turn; one round of eight in four seats computers, at the odd
// seats or the even ones by turns, the simple level; in one such round of
// eight the first computer seat is the stronger level's.
TNiveis Assentos(long i) {
    TNiveis n{};
    const long rodada = i / MaxJogadores;
    if (rodada % 4 != 3) return n;
    const int primeiro = 1 + static_cast<int>(rodada / 4 % 2);
    for (int j = primeiro; j <= MaxJogadores; j += 2)
        n[j] = TNivel::Facil;
    if (rodada / 8 % 8 == 0) n[primeiro] = TNivel::Dificil;
    return n;
}

// One game from "Novo" with computers in the seats given, as JogaPartida
// plays one with the random player alone: the same caps, the same turn
// count, the invariants checked after every step (the computers' moves
// included).
TResultadoPartida JogaComComputadores(std::uint32_t semente, int jogadores, const TNiveis& niveis,
                                      const TObservaPasso& observa) {
    std::mt19937 rng(semente);
    TJanelaMista janela(rng);
    janela.JogadoresNovoJogo = jogadores;
    janela.Niveis = niveis;
    janela.Orcamento = OrcamentoSoak;
    TAleatorioRobo aleatorio(rng);
    TJogo jogo(janela, aleatorio);
    jogo.Iniciar();
    jogo.Executa({.Tipo = TTipoAcao::Novo});
    janela.Senta(jogo.Estado(), semente);

    TResultadoPartida r;
    const TEstadoJogo& e = jogo.Estado();
    const int limiteTurnos = 1000;
    const int limitePassos = limiteTurnos * 60;
    while (e.JogoAtivo && r.Turnos < limiteTurnos && r.Passos < limitePassos) {
        ++r.Passos;
        const bool rolava = jogo.TimerDadosLigado();
        std::string falha = janela.Passo(jogo);
        if (falha.empty()) falha = VerificaInvariantes(e);
        if (observa && falha.empty()) falha = observa(jogo);
        if (!falha.empty()) {
            r.Falha = falha + " (semente " + std::to_string(semente) + ", passo " +
                      std::to_string(r.Passos) + ")";
            return r;
        }
        if (!rolava && jogo.TimerDadosLigado() && janela.TurnoNovo) {
            ++r.Turnos;
            janela.TurnoNovo = false;
        }
    }
    r.Limite = e.JogoAtivo;
    if (!e.JogoAtivo)
        for (int i = 1; i <= e.NumJogadores; ++i)
            if (!e.Jogadores[i].Falido) r.Vencedor = i;
    return r;
}

std::string NomeRecusa(TRecusa r) {
    switch (r) {
    case TRecusa::Assinatura:
        return "Assinatura";
    case TRecusa::NumJogadores:
        return "NumJogadores";
    case TRecusa::Atual:
        return "Atual";
    case TRecusa::Cor:
        return "Cor";
    case TRecusa::CorRepetida:
        return "CorRepetida";
    case TRecusa::Posicao:
        return "Posicao";
    case TRecusa::ContDuplas:
        return "ContDuplas";
    case TRecusa::Nome:
        return "Nome";
    case TRecusa::Devedor:
        return "Devedor";
    case TRecusa::Dados:
        return "Dados";
    case TRecusa::Terreno:
        return "Terreno";
    case TRecusa::Dono:
        return "Dono";
    case TRecusa::Casas:
        return "Casas";
    case TRecusa::Hipoteca:
        return "Hipoteca";
    case TRecusa::NinguemEmJogo:
        return "NinguemEmJogo";
    default:
        return "recusa " + std::to_string(static_cast<int>(r));
    }
}

template <class T> std::string Valor(const T& v) {
    if constexpr (std::is_same_v<T, std::string>)
        return '"' + v + '"';
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<int>(v));
    else
        return std::to_string(+v);
}

// Fills d with "Campo (salvo 3, aberto 1)" when the two values differ.
template <class T>
bool Difere(std::string& d, const char* prefixo, const char* campo, const T& salvo,
            const T& aberto) {
    if (salvo == aberto) return false;
    d = std::string(prefixo) + campo + " (salvo " + Valor(salvo) + ", aberto " + Valor(aberto) +
        ")";
    return true;
}

template <class T> struct TCampo {
    const char* Nome;
    T TEstadoJogo::*Membro;
};
constexpr TCampo<bool> Flags[] = {
    {"JogoAtivo", &TEstadoJogo::JogoAtivo},
    {"AvancoCarta", &TEstadoJogo::AvancoCarta},
    {"JogadaDados", &TEstadoJogo::JogadaDados},
    {"OpcaoMonopolio", &TEstadoJogo::OpcaoMonopolio},
    {"OpcaoParadaLivre", &TEstadoJogo::OpcaoParadaLivre},
    // Kept behind the rules' marker (CodificaArquivo).
    {"OpcaoDuplas", &TEstadoJogo::OpcaoDuplas},
    {"Opcao3Duplas", &TEstadoJogo::Opcao3Duplas},
    {"OpcaoInicio400", &TEstadoJogo::OpcaoInicio400},
};
// TerrenoMouse is stored but a load empties it on purpose.
constexpr TCampo<std::int32_t> Inteiros[] = {
    {"NumJogadores", &TEstadoJogo::NumJogadores}, {"Atual", &TEstadoJogo::Atual},
    {"ValorDado1", &TEstadoJogo::ValorDado1},     {"ValorDado2", &TEstadoJogo::ValorDado2},
    {"TerrenoSel", &TEstadoJogo::TerrenoSel},     {"DinReposicao", &TEstadoJogo::DinReposicao},
    {"DinAcumulado", &TEstadoJogo::DinAcumulado}, {"DinInicial", &TEstadoJogo::DinInicial},
    {"Devedor", &TEstadoJogo::Devedor},
};
constexpr TCampo<std::uint8_t> Passos[] = {
    {"PassoAtual", &TEstadoJogo::PassoAtual},
    {"PassosTotal", &TEstadoJogo::PassosTotal},
    {"QuadroDados", &TEstadoJogo::QuadroDados},
};

// The first field the file holds that differs between the two states, as
// "Campo (salvo x, aberto y)", or "". The players beyond NumJogadores,
// square 0 and the square under the mouse are not compared.
std::string CampoDiferente(const TEstadoJogo& a, const TEstadoJogo& b) {
    std::string d;
    for (const auto& c : Flags)
        if (Difere(d, "", c.Nome, a.*c.Membro, b.*c.Membro)) return d;
    for (const auto& c : Inteiros)
        if (Difere(d, "", c.Nome, a.*c.Membro, b.*c.Membro)) return d;
    for (const auto& c : Passos)
        if (Difere(d, "", c.Nome, a.*c.Membro, b.*c.Membro)) return d;
    for (int i = 1; i <= std::clamp(a.NumJogadores, 0, MaxJogadores); ++i) {
        const TJogador& x = a.Jogadores[i];
        const TJogador& y = b.Jogadores[i];
        if (x == y) continue;
        const std::string j = "Jogadores[" + std::to_string(i) + "].";
        const char* p = j.c_str();
        if (Difere(d, p, "Cor", x.Cor, y.Cor) || Difere(d, p, "Posicao", x.Posicao, y.Posicao) ||
            Difere(d, p, "ContDuplas", x.ContDuplas, y.ContDuplas) ||
            Difere(d, p, "Dinheiro", x.Dinheiro, y.Dinheiro) ||
            Difere(d, p, "Preso", x.Preso, y.Preso) || Difere(d, p, "Cartao", x.Cartao, y.Cartao) ||
            Difere(d, p, "Falido", x.Falido, y.Falido) || Difere(d, p, "Nome", x.Nome, y.Nome) ||
            Difere(d, p, "Nivel", x.Nivel, y.Nivel))
            return d;
    }
    for (int q = 1; q < NumPosicoes; ++q) {
        const TTerreno& x = a.Terrenos[q];
        const TTerreno& y = b.Terrenos[q];
        if (x == y) continue;
        const std::string t = "Terrenos[" + std::to_string(q) + "].";
        const char* p = t.c_str();
        if (Difere(d, p, "Casas", x.Casas, y.Casas) || Difere(d, p, "Dono", x.Dono, y.Dono) ||
            Difere(d, p, "Hipotecado", x.Hipotecado, y.Hipotecado))
            return d;
    }
    return {};
}

// A broken invariant's kind: its words before the details in brackets.
std::string Tipo(const std::string& falha) {
    return falha.substr(0, falha.find(" ("));
}

// The second table, where each saved state is opened, and what it found.
// A fault found here leaves the game on the first table as it was, so the
// game plays on; the first fault of each kind is kept.
class TConfereSalvos {
public:
    explicit TConfereSalvos(std::uint32_t semente) : Rng(semente), Janela(Rng), Aleatorio(Rng) {
        Janela.Orcamento = OrcamentoSoak;
        Copia.Iniciar();
    }

    long Conferidos = 0; // saved states checked (one per change of a saveable state)
    long Historicos = 0; // of them, saved with the whole history
    long Jogadas = 0;    // opened copies played on
    // The first fault of each kind, and the step of the game it came after.
    std::map<std::string, std::pair<std::string, long>> Falhas;

    // After each step of the game on the first table.
    void operator()(const TJogo& jogo) {
        ++Passo;
        if (!jogo.Habilitado(TControle::MenuSalvar)) return;
        const TEstadoJogo& e = jogo.Estado();
        // The same state as the last one checked gives the same record and
        // the same opened game: nothing new to check. Nor when only the
        // selected square changed (the random player selects one before most
        // commands): it is a plain number in the record, and every state
        // checked carries one. This halves the checks.
        Ultimo.TerrenoSel = e.TerrenoSel;
        if (Conferidos > 0 && e == Ultimo) return;
        Ultimo = e;
        ++Conferidos;
        if (std::string f = Confere(e, jogo.Historico()); !f.empty())
            Falhas.try_emplace(Tipo(f), f, Passo);
    }

private:
    std::string Confere(const TEstadoJogo& e, const THistorico& historico) {
        // The file as the game writes it; mostly with a history of the rule
        // options alone, which gives the same record.
        THistorico soRegras;
        soRegras.Regras = historico.Regras;
        const bool inteiro = Rng() % UmHistoricoEm == 0;
        Historicos += inteiro;
        const THistorico& salvo = inteiro ? historico : soRegras;
        const TJogoCodificado arquivo = CodificaArquivo(e, salvo);
        // Read back as AbreJogoSalvo reads a file.
        const TJogoLido lido = DecodificaJogo(arquivo.Registro);
        if (const auto* recusa = std::get_if<TRecusa>(&lido)) {
            // The engine's own state, or what the record made of it?
            if (const auto propria = ValidaJogo(e))
                return "estado salvável recusado pela validação: " + NomeRecusa(*propria);
            return "jogo salvo recusado ao abrir: " + NomeRecusa(*recusa);
        }
        // The rule options are in the record itself, whatever the history.
        if (LeRegras(arquivo.Registro) != historico.Regras)
            return "regras do registro diferem das do jogo";
        THistorico aberto = DecodificaApendice(arquivo.Apendice);
        if (aberto != salvo) return "histórico aberto difere do salvo";
        if (const std::uint8_t regras = LeRegras(arquivo.Registro)) aberto.Regras = regras;
        Copia.CarregaJogo(std::get<TEstadoJogo>(lido), aberto);
        if (const std::string campo = CampoDiferente(e, Copia.Estado()); !campo.empty())
            return "jogo aberto difere do salvo: " + campo;

        if (Rng() % UmaCopiaEm != 0) return {};
        ++Jogadas;
        Janela.Senta(Copia.Estado(), Rng());
        for (int p = 1; p <= PassosDaCopia && Copia.Estado().JogoAtivo; ++p) {
            std::string falha = Janela.Passo(Copia);
            if (falha.empty()) falha = VerificaInvariantes(Copia.Estado());
            if (!falha.empty())
                return "jogo aberto e jogado adiante: " + falha + " (passo " + std::to_string(p) +
                       " da cópia)";
        }
        return {};
    }

    std::mt19937 Rng;
    TJanelaMista Janela;
    TAleatorioRobo Aleatorio;
    TJogo Copia{Janela, Aleatorio};
    TEstadoJogo Ultimo;
    long Passo = 0;
};

} // namespace

int main(int argc, char** argv) {
    const long jogos = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const int fios = argc > 2 ? std::atoi(argv[2])
                              : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const bool salvos = argc > 3 ? std::atoi(argv[3]) != 0 : true;
    std::atomic<long> proximo{0};
    std::atomic<long long> turnos{0}, passos{0}, conferidos{0}, historicos{0};
    std::atomic<long> vencedores{0}, limites{0}, desistencias{0}, copias{0};
    std::atomic<long> comComputador{0}, comDificil{0};
    std::atomic<int> maisLonga{0};
    std::mutex trava;
    // Broken invariants by kind: the games (seed, where) that broke them,
    // each game counted once for each kind it broke.
    std::map<std::string, std::vector<std::pair<std::uint32_t, std::string>>> falhas;
    long quebradas = 0;
    const auto inicio = std::chrono::steady_clock::now();

    auto trabalha = [&] {
        for (long i = proximo++; i < jogos; i = proximo++) {
            const auto semente = static_cast<std::uint32_t>(i + 1);
            const int jogadores = 1 + static_cast<int>(i % 8);
            std::optional<TConfereSalvos> confere;
            TObservaPasso observa;
            if (salvos) {
                confere.emplace(semente ^ 0x5a17e5u);
                observa = [&confere](TJogo& jogo) {
                    (*confere)(jogo);
                    return std::string();
                };
            }
            const TNiveis niveis = Assentos(i);
            bool computador = false, dificil = false;
            for (int j = 1; j <= jogadores; ++j) {
                computador = computador || niveis[j] != TNivel::Pessoa;
                dificil = dificil || niveis[j] == TNivel::Dificil;
            }
            comComputador += computador;
            comDificil += dificil;
            const TResultadoPartida r =
                computador ? JogaComComputadores(semente, jogadores, niveis, observa)
                           : JogaPartida(semente, jogadores, 1000, true, observa);
            turnos += r.Turnos;
            passos += r.Passos;
            // The game's own broken invariant, and the faults of its saves.
            std::vector<std::pair<std::string, std::string>> achadas;
            if (!r.Falha.empty()) achadas.emplace_back(Tipo(r.Falha), r.Falha);
            if (confere) {
                conferidos += confere->Conferidos;
                historicos += confere->Historicos;
                copias += confere->Jogadas;
                for (const auto& [tipo, f] : confere->Falhas)
                    achadas.emplace_back(tipo, f.first + " (semente " + std::to_string(semente) +
                                                   ", passo " + std::to_string(f.second) + ")");
            }
            if (!achadas.empty()) {
                std::lock_guard<std::mutex> g(trava);
                ++quebradas;
                for (const auto& [tipo, f] : achadas)
                    falhas[tipo].emplace_back(semente, f.substr(tipo.size() + 1) + ", " +
                                                           std::to_string(jogadores) + " jog." +
                                                           (computador ? ", computadores" : ""));
            }
            if (r.Falha.empty()) {
                if (r.Limite)
                    ++limites;
                else if (r.Vencedor)
                    ++vencedores;
                else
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
    std::printf("com computadores:    %ld (com o difícil: %ld)\n", comComputador.load(),
                comDificil.load());
    std::printf("turnos:              %lld\n", turnos.load());
    std::printf("passos:              %lld\n", passos.load());
    if (salvos) {
        std::printf("salvos conferidos:   %lld (com o histórico inteiro: %lld)\n",
                    conferidos.load(), historicos.load());
        std::printf("cópias jogadas:      %ld\n", copias.load());
    } else {
        std::printf("salvos conferidos:   não (terceiro argumento 0)\n");
    }
    std::printf("com vencedor:        %ld\n", vencedores.load());
    std::printf("desistência (1 jog): %ld\n", desistencias.load());
    std::printf("limite de turnos:    %ld\n", limites.load());
    std::printf("partida mais longa:  %d turnos\n", maisLonga.load());
    std::printf("invariantes:         quebradas em %ld partidas\n", quebradas);
    std::vector<std::pair<std::string, std::vector<std::pair<std::uint32_t, std::string>>>> tipos(
        falhas.begin(), falhas.end());
    std::stable_sort(tipos.begin(), tipos.end(), [](const auto& a, const auto& b) {
        return a.second.size() > b.second.size();
    });
    for (auto& [tipo, casos] : tipos) {
        std::sort(casos.begin(), casos.end());
        std::printf("  %zu partidas: %s\n", casos.size(), tipo.c_str());
        for (std::size_t k = 0; k < std::min<std::size_t>(casos.size(), 3); ++k)
            std::printf("      %s\n", casos[k].second.c_str());
    }
    std::printf("tempo:               %.1f s (%.0f turnos/s)\n", s, turnos.load() / s);
    return quebradas == 0 ? 0 : 1;
}
