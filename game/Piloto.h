// The driver of the computer seats: a window that carries their actions out
// on a table with no one watching, and one step of a computer's turn.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Computador.h"
#include "Janela.h"
#include "Jogo.h"

// A window that shows nothing. The dialogs of a computer seat are answered
// by its IComputador; a seat without one (nullptr) refuses every offer.
// Derive from it to answer for people.
class TJanelaComputador : public TJanelaMuda {
public:
    std::array<IComputador*, MaxJogadores + 1> Assentos{}; // 1..8
    TJogo* Jogo = nullptr;
    // The action being carried out: the confirmations it raises are
    // answered "Sim", every other question "Não".
    std::optional<TAcao> Acao;
    // Turns begun: the rules bring the pawn on turn to the front.
    int Turnos = 0;

    IComputador* Computador(int jogador) const {
        return jogador >= 1 && jogador <= MaxJogadores ? Assentos[jogador] : nullptr;
    }

    TResposta Mensagem(TTipoMensagem, const std::string&, TBotoes botoes, TResposta) override;
    void PinoNaFrente(int) override { ++Turnos; }
    bool DialogoComprarTerreno(int posicao, bool podeComprar) override;
    bool DialogoNovoJogo(TEstadoJogo&) override { return false; }
    std::optional<TNegocio> DialogoVender(const std::vector<int>&, int) override;
    // A computer's offer (TTipoAcao::Comprar): the owner's answer, a person
    // refusing.
    std::optional<int> DialogoComprar(int) override;
    std::optional<TNegocio> DialogoVenderCartao(const std::vector<int>& candidatos) override;
};

// Carries out one action through the commands a person uses.
void ExecutaAcao(TJogo& jogo, TJanelaComputador& janela, const TAcao& acao);

// One step of a computer's turn: a tick of a running timer, else the
// seat's next action. False (and nothing done) when the player on turn is
// not a computer or the game is over. An action that changes nothing (but
// an offer refused, after which the seat goes on with its turn, unless it
// makes the same offer again), or too many in a row, is followed by the
// roll (by giving up, in debt), so a turn always ends.
class TPiloto {
public:
    bool Passo(TJogo& jogo, TJanelaComputador& janela);
    // The action the last step carried out; none when it was a timer's tick.
    const std::optional<TAcao>& Acao() const { return Feita; }

private:
    std::optional<TAcao> Feita;
    int Acoes = 0;                 // actions since the last roll
    bool ForcaDados = false;       // the last action changed nothing
    std::optional<TAcao> Recusada; // the last offer refused on this turn
};
