// A random player: drives TJogo through whole games choosing, at every step,
// among the commands a player could use at that moment, and checks the
// invariants of the game state after each step.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "Janela.h"
#include "Jogo.h"

// A window that shows nothing and answers every question at random; the
// deals it proposes (buyer and price) are drawn at random too. A deal put to
// the other party is agreed: both seats are the random player's.
class TJanelaRobo : public TJanelaMuda {
public:
    explicit TJanelaRobo(std::mt19937& rng) : Rng(rng) {}
    int JogadoresNovoJogo = 3;
    // Set when the rules hand the turn on (they bring the pawn on turn to
    // the front), cleared by whoever counts the turns.
    bool TurnoNovo = false;

    void Pergunta(TJogo& jogo, const TPergunta& p) override;
    void PinoNaFrente(int) override { TurnoNovo = true; }
    // The random answer to a question of the rules (a new game's settings
    // are written into novo).
    TResposta Resposta(const TPergunta& p, TEstadoJogo& novo);
    void PreencheNovoJogo(TEstadoJogo& novo);
    // The deals, as the player would enter them in the dialogs.
    std::optional<TNegocio> EscolheVenda(const std::vector<int>& candidatos, int preco);
    std::optional<int> EscolheCompra(int preco);
    std::optional<TNegocio> EscolheVendaCartao(const std::vector<int>& candidatos);

private:
    bool Chance(int porCento) { return static_cast<int>(Rng() % 100) < porCento; }
    int Preco(int base);
    std::mt19937& Rng;
};

// The clock of the dice and the card draws, from the same generator.
class TAleatorioRobo : public IAleatorio {
public:
    explicit TAleatorioRobo(std::mt19937& rng) : Rng(rng) {}
    void Semeia() override {}
    int Sorteia(int n) override { return static_cast<int>(Rng() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937& Rng;
};

struct TResultadoPartida {
    int Vencedor = 0; // 0: nobody (a lone player gave up, or the turn cap)
    // Turns taken: the rolls started on a fresh turn. A double's roll again
    // belongs to the turn it came from; each attempt to roll out of jail is
    // a turn. A lone player's turns are its rolls, less the rolls again.
    int Turnos = 0;
    int Passos = 0;
    bool Limite = false; // stopped by the turn cap
    std::string Falha;   // the first invariant broken, empty when none
};

// One step of the random player: a timer tick, or (always when no timer
// runs, now and then between two ticks) a command a player could use. The
// broken invariant of a trade (money made or lost), or "".
std::string PassoAleatorio(TJogo& jogo, std::mt19937& rng);

// Called after every step whose invariants hold; what it returns, when not
// empty, is reported as a broken invariant.
using TObservaPasso = std::function<std::string(TJogo&)>;

// Plays one game from "Novo" to its end (or the turn cap). Without the
// checks it measures the engine alone.
TResultadoPartida JogaPartida(std::uint32_t semente, int jogadores, int limiteTurnos = 1000,
                              bool verifica = true, const TObservaPasso& observa = {});

// The invariants of a game state; returns the first one broken, or "".
std::string VerificaInvariantes(const TEstadoJogo& e);
