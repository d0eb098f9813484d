// The driver of the computer seats: a window that carries their actions out
// on a table with no one watching, and one step of a computer's turn.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Acao.h"
#include "Computador.h"
#include "Janela.h"
#include "Jogo.h"
#include "Mesa.h"

// The answer of a computer seat to a question of the rules, by the kind of
// question: its own confirmations (it chose to mortgage, or to give up) are
// "Sim", a message "OK", the buy offer and the other players' offers are
// its level's decisions. nullopt when the question is no seat's (a new game).
std::optional<TResposta> RespostaDoComputador(IComputador& c, const TEstadoJogo& e,
                                              const TPergunta& p);

// A computer's seat at a table no one watches: its level answers at once.
// A seat with no computer, or a question that is no seat's, gets what a
// player who is not there would give: a message is read, a new game
// cancelled, anything else refused.
class TAssentoComputador : public IAssento {
public:
    IComputador* Computador = nullptr;
    void Pergunta(TJogo& jogo, const TPergunta& p) override;
    static void Ninguem(TJogo& jogo, const TPergunta& p);
};

// A window that shows nothing, and the table where its questions go: every
// place 1..8 a computer's seat until another kind is seated there (a
// derived table seats people its own way).
class TJanelaComputador : public TJanelaMuda {
public:
    TJanelaComputador();
    TMesa Mesa;
    // Turns begun: the rules bring the pawn on turn to the front.
    int Turnos = 0;

    // Seats computer c at place jogador (nullptr: a seat that refuses every
    // offer).
    void Senta(int jogador, IComputador* c);
    // The computer at that place; nullptr when none, or another kind sits
    // there.
    IComputador* Computador(int jogador) const;

    void Pergunta(TJogo& jogo, const TPergunta& p) override;
    void PinoNaFrente(int) override { ++Turnos; }

private:
    std::array<std::shared_ptr<TAssentoComputador>, MaxJogadores + 1> Computadores;
};

// Carries out one of a computer's actions: a command on a square chooses the
// square first, as a click would, then goes to TJogo::Executa.
TResultado ExecutaAcao(TJogo& jogo, const TAcao& acao);

// One step of a computer's turn: a tick of a running timer, else the
// seat's next action. False (and nothing done) when the player on turn is
// not a computer or the game is over. An action that changes nothing (but
// an offer refused, after which the seat goes on with its turn, unless it
// makes the same offer again), or too many in a row, is followed by the
// roll (by giving up, in debt), so a turn always ends.
class TPiloto {
public:
    bool Passo(TJogo& jogo, TJanelaComputador& janela);
    // The same step in two halves, for a seat that thinks elsewhere: the
    // action the pilot imposes (the roll, or giving up in debt) when the
    // seat's last one changed nothing or it made too many, else nullopt
    // and the seat is asked; then Faz carries the action out.
    std::optional<TAcao> Imposta(const TEstadoJogo& e) const;
    void Faz(TJogo& jogo, const TAcao& a);
    // The action the last step carried out; none when it was a timer's tick.
    const std::optional<TAcao>& Acao() const { return Feita; }

private:
    std::optional<TAcao> Feita;
    int Acoes = 0;                 // actions since the last roll
    bool ForcaDados = false;       // the last action changed nothing
    std::optional<TAcao> Recusada; // the last offer refused on this turn
};
