// libFuzzer target: arbitrary bytes through the saved-game decoder, the
// limits check and the Windows-1252 codec. Every record the decoder accepts
// is then opened on a table, as "Abrir..." does, and played on for a few
// random steps, the seats the file gives the computer played by it: whatever
// a file may hold, the rules and the computers must never read or write out
// of bounds, overflow, or make money in a trade. The bytes after the record
// go through the history's decoder: what it accepts must encode back to the
// bytes it came from (its flags aside), and goes on the table with the game,
// the rule options of the record over the history's (LeRegras).
//
// The history's checksum would turn away nearly every change the fuzzer
// makes to the events and net-worth points, so an input of even length has
// its appendix's length and checksum made right first (ConsertaApendice); an
// odd length takes the bytes as they are, and keeps the frame's own checks
// covered.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <variant>
#include <vector>

#include "Apendice.h"
#include "Mista.h"
#include "PropriedadesJogoSalvo.h"

namespace {

// Enough for a roll, the pawn's walk and a few commands around them.
constexpr int PassosAdiante = 200;
// The stronger level looks ahead this little here: its decisions on any
// table, not their quality, are what is tried.
constexpr TOrcamento OrcamentoCurto{.Partidas = 2, .Turnos = 6};

[[noreturn]] void Falha(const std::string& falha) {
    std::fprintf(stderr, "%s\n", falha.c_str());
    std::abort();
}

// The same bytes always play the same game.
std::uint32_t Semente(const std::uint8_t* dados, std::size_t tam) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < tam; ++i)
        h = (h ^ dados[i]) * 16777619u;
    return h;
}

void JogaAdiante(const TEstadoJogo& aberto, const THistorico& historico, std::uint32_t semente) {
    std::mt19937 rng(semente);
    TJanelaMista janela(rng);
    janela.Orcamento = OrcamentoCurto;
    TAleatorioRobo aleatorio(rng);
    TJogo jogo(janela, aleatorio);
    jogo.Iniciar();
    // Now and then a game was on the table already: its options and the
    // records of the players beyond the file's stay on it.
    if (rng() % 2) {
        janela.JogadoresNovoJogo = 1 + static_cast<int>(rng() % MaxJogadores);
        jogo.Executa({.Tipo = TTipoAcao::Novo});
    }
    jogo.CarregaJogo(aberto, historico);
    janela.Senta(jogo.Estado(), semente);
    // Whatever the opened game leaves usable, a player may use, over or not.
    for (int p = 0; p < PassosAdiante; ++p)
        if (const std::string falha = janela.Passo(jogo); !falha.empty())
            Falha("opened game, step " + std::to_string(p + 1) + ": " + falha);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tam) {
    if (const std::string falha = VerificaJogoSalvo(dados, tam); !falha.empty()) Falha(falha);

    // As VerificaJogoSalvo reads it: short inputs padded with zeros.
    TJogoSalvo r{};
    for (std::size_t i = 0; i < tam && i < r.size(); ++i)
        r[i] = dados[i];
    std::vector<std::uint8_t> resto;
    if (tam > r.size()) resto.assign(dados + r.size(), dados + tam);
    if (tam % 2 == 0) ConsertaApendice(resto);
    if (const std::string falha = VerificaApendice(resto); !falha.empty()) Falha(falha);

    // What AbreJogoSalvo makes of a file with these bytes.
    const TJogoLido lido = DecodificaJogo(r);
    if (const auto* e = std::get_if<TEstadoJogo>(&lido)) {
        THistorico historico = DecodificaApendice(resto);
        if (const std::uint8_t regras = LeRegras(r)) historico.Regras = regras;
        JogaAdiante(*e, historico, Semente(dados, tam));
    }
    return 0;
}
