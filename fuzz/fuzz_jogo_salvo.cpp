// libFuzzer target: arbitrary bytes through the saved-game decoder, the
// limits check and the Windows-1252 codec. Every record the decoder accepts
// is then opened on a table, as "Abrir..." does, and played on for a few
// random steps: whatever a file may hold, the rules must never read or
// write out of bounds, overflow, or make money in a trade. The bytes after
// the record go through the history's decoder: what it accepts must encode
// back to the very bytes it came from, and goes on the table with the game.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <variant>

#include "Apendice.h"
#include "PropriedadesJogoSalvo.h"
#include "Robo.h"

namespace {

// Enough for a roll, the pawn's walk and a few commands around them.
constexpr int PassosAdiante = 200;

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
    TJanelaRobo janela(rng);
    TAleatorioRobo aleatorio(rng);
    TJogo jogo(janela, aleatorio);
    janela.Jogo = &jogo;
    jogo.Iniciar();
    // Now and then a game was on the table already: its options and the
    // records of the players beyond the file's stay on it.
    if (rng() % 2) {
        janela.JogadoresNovoJogo = 1 + static_cast<int>(rng() % MaxJogadores);
        jogo.MenuNovoClick();
    }
    jogo.CarregaJogo(aberto, historico);
    // Whatever the opened game leaves usable, a player may use, over or not.
    for (int p = 0; p < PassosAdiante; ++p)
        if (const std::string falha = PassoAleatorio(jogo, rng); !falha.empty())
            Falha("opened game, step " + std::to_string(p + 1) + ": " + falha);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tam) {
    if (const std::string falha = VerificaJogoSalvo(dados, tam); !falha.empty()) Falha(falha);

    // As VerificaJogoSalvo reads it: short inputs padded with zeros.
    TJogoSalvo r{};
    for (std::size_t i = 0; i < tam && i < r.size(); ++i)
        r[i] = dados[i];
    const std::span<const std::uint8_t> resto = tam > r.size()
                                                    ? std::span(dados + r.size(), tam - r.size())
                                                    : std::span<const std::uint8_t>{};
    const THistorico historico = DecodificaApendice(resto);
    if (historico != THistorico{}) {
        const std::vector<std::uint8_t> deNovo = CodificaApendice(historico);
        if (deNovo.size() > resto.size() ||
            !std::equal(deNovo.begin(), deNovo.end(), resto.begin()))
            Falha("an accepted appendix does not encode back to its bytes");
    }
    const TJogoLido lido = DecodificaJogo(r);
    if (const auto* e = std::get_if<TEstadoJogo>(&lido))
        JogaAdiante(*e, historico, Semente(dados, tam));
    return 0;
}
