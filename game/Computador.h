// Computer opponents: the decisions of a seat the computer plays, and a
// window that carries them out on a table with no one watching.
//
// A computer sees what a person at the table sees, the state TEstadoJogo
// (there is no deck order in it: cards are drawn from the random source, as
// are the dice), and acts through the commands a person uses. Between two
// rolls the driver asks ProximaAcao again and again and carries out each
// answer (ExecutaAcao) until it is TTipoAcao::Dados, the roll; a window
// for people to watch may pause between two actions. The dialogs the rules
// open in the middle of a move are answered at once (CompraTerreno), and so
// are the offers of the people at the table (AceitaCompra, AceitaVenda,
// AceitaCartao): the window asks the seat that did not open the dialog.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Acao.h"
#include "Estado.h"
#include "Janela.h"
#include "Jogo.h"

// The decisions of one computer seat. Every call gets the table as it
// stands and the seat's player number.
class IComputador {
public:
    virtual ~IComputador() = default;
    virtual TNivel Nivel() const = 0;
    // The next thing to do on the player's turn, between rolls (or on a turn
    // lent to settle a debt).
    virtual TAcao ProximaAcao(const TEstadoJogo& e, int jogador) = 0;
    // The buy offer on landing on an unowned square (the player can pay).
    virtual bool CompraTerreno(const TEstadoJogo& e, int jogador, int posicao) = 0;
    // The player on turn offers to sell square posicao to jogador for preco.
    virtual bool AceitaCompra(const TEstadoJogo& e, int jogador, int posicao, int preco) = 0;
    // The player on turn offers preco for jogador's square posicao.
    virtual bool AceitaVenda(const TEstadoJogo& e, int jogador, int posicao, int preco) = 0;
    // The player on turn offers jogador the jail card for preco.
    virtual bool AceitaCartao(const TEstadoJogo& e, int jogador, int preco) = 0;
};

// The offers a seat has made for the other players' squares: for each
// square, its owner then, the last price, the seat's turn then and how many
// offers it made to that owner. An offer is not made again for as much or
// less for a few turns, more after each one: the owner who refused it would
// refuse it again, as a person at the table would. A higher offer waits a
// few turns, and after an offer refused the seat makes no other on that
// turn (one question a turn to the others at the table).
struct TOfertasFeitas {
    static constexpr int Espera = 8; // the seat's own turns
    std::array<int, NumPosicoes> Dono{};
    std::array<int, NumPosicoes> Preco{};
    std::array<int, NumPosicoes> Turno{};
    std::array<int, NumPosicoes> Vezes{};
    // The offers made for posicao to its owner now.
    int Feitas(const TEstadoJogo& e, int posicao) const;
    bool Pode(const TEstadoJogo& e, int posicao, int preco, int turno) const;
    // Whether the last offer, made on this turn, was refused.
    bool Recusada(const TEstadoJogo& e, int jogador, int turno) const;
    void Anota(const TEstadoJogo& e, int posicao, int preco, int turno);
    int Ultima = PosNenhuma; // the square of the last offer
    int TurnoUltima = -1;
};

// The seat's own turns seen so far: a decision between two rolls belongs
// to the turn of the player's square and dice.
class TContaTurnos {
public:
    int Turnos = 0;
    // The own turns after which a game is taken as stuck: each seat then
    // also offers for the streets of a group split among several players
    // where it holds as many as their owner (whoever gathers the group can
    // complete it).
    static constexpr int TurnosLongo = 40;

protected:
    void Conta(const TEstadoJogo& e, int jogador);

private:
    std::uint64_t Ultimo = 0;
};

// Simple rules: buy while a cash reserve is kept, build evenly on complete
// groups, unmortgage when rich, raise money by mortgaging the squares that
// earn least first; offer for the square that completes a group (three
// times its worth, then four and five after a refusal), and in a long game
// for the streets of a group split among several players.
class TComputadorFacil : public IComputador, public TContaTurnos {
public:
    TNivel Nivel() const override { return TNivel::Facil; }
    TAcao ProximaAcao(const TEstadoJogo& e, int jogador) override;
    bool CompraTerreno(const TEstadoJogo& e, int jogador, int posicao) override;
    bool AceitaCompra(const TEstadoJogo& e, int jogador, int posicao, int preco) override;
    bool AceitaVenda(const TEstadoJogo& e, int jogador, int posicao, int preco) override;
    bool AceitaCartao(const TEstadoJogo& e, int jogador, int preco) override;

    // The money kept back before building (the stronger level keeps the
    // same: weighing it by playouts won nothing).
    static constexpr int ReservaConstrucao = 250;

private:
    TOfertasFeitas Ofertas;
};

// How much the stronger level looks ahead for one decision.
struct TOrcamento {
    int Partidas = 24; // playouts per candidate choice
    int Turnos = 60;   // turns each playout runs (every player's turn counts)
};

// Looks ahead: for its key decisions (buy or not when money is short, pay
// to leave jail or not, accept a trade) it plays the game on from copies of
// the table for each candidate choice, all players following the simple
// rules, and keeps the choice whose playouts leave it the largest share of
// the table's net worth. The trades follow rules the playouts are too short
// to find: it never hands another player a whole group, nor breaks its own,
// for less than five times the square (three in a long game); it offers for
// the square that completes a group of its own as the simple level does
// (and gathers a split group in a long game as it does), and at half as
// much again as their worth (what the simple level accepts)
// for the street that would complete another player's group (so the other
// players cannot trade it whole) and for the companies (the best earners
// while streets are bare); it buys on landing a square that completes a
// group, its own or another's, as the simple level does. Playouts draw from
// a generator seeded from the seed and the table, never from the real
// game's random source: a decision depends on the table and the seed alone.
class TComputadorDificil : public IComputador, public TContaTurnos {
public:
    explicit TComputadorDificil(std::uint32_t semente, TOrcamento orcamento = {})
        : Semente(semente), Orcamento(orcamento) {}
    TNivel Nivel() const override { return TNivel::Dificil; }
    TAcao ProximaAcao(const TEstadoJogo& e, int jogador) override;
    bool CompraTerreno(const TEstadoJogo& e, int jogador, int posicao) override;
    bool AceitaCompra(const TEstadoJogo& e, int jogador, int posicao, int preco) override;
    bool AceitaVenda(const TEstadoJogo& e, int jogador, int posicao, int preco) override;
    bool AceitaCartao(const TEstadoJogo& e, int jogador, int preco) override;

    // Mean score of each candidate table for jogador: the playouts of all
    // candidates share their dice (common random numbers). The first
    // candidate is the table as it would be had the choice not been made.
    std::vector<double> Avalia(const std::vector<TEstadoJogo>& candidatos, int jogador);

    // The own turns after which a game is taken as stuck (groups blocked,
    // no one building, no one going broke): a whole group is then sold at
    // the simple level's price.
    static constexpr int TurnosImpasse = 150;

private:
    std::uint32_t Semente;
    TOrcamento Orcamento;
    TComputadorFacil Facil;
    // Whether to leave jail on this turn.
    int TurnoPrisao = -1;
    bool SaiDaPrisao = false;
    TOfertasFeitas Ofertas;
};

std::unique_ptr<IComputador> NovoComputador(TNivel nivel, std::uint32_t semente);

// The answer of a computer seat to a question of the rules, by the kind of
// question: its own confirmations (it chose to mortgage, or to give up) are
// "Sim", a message "OK", the buy offer and the other players' offers are
// its level's decisions. nullopt when the question is no seat's (a new game).
std::optional<TResposta> RespostaDoComputador(IComputador& c, const TEstadoJogo& e,
                                              const TPergunta& p);

// A window that shows nothing. The questions of a computer seat are answered
// by its IComputador; a seat without one (nullptr) refuses every offer.
// Derive from it to answer for people.
class TJanelaComputador : public TJanelaMuda {
public:
    std::array<IComputador*, MaxJogadores + 1> Assentos{}; // 1..8
    // Turns begun: the rules bring the pawn on turn to the front.
    int Turnos = 0;

    IComputador* Computador(int jogador) const {
        return jogador >= 1 && jogador <= MaxJogadores ? Assentos[jogador] : nullptr;
    }

    void Pergunta(TJogo& jogo, const TPergunta& p) override;
    void PinoNaFrente(int) override { ++Turnos; }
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
    // The action the last step carried out; none when it was a timer's tick.
    const std::optional<TAcao>& Acao() const { return Feita; }

private:
    std::optional<TAcao> Feita;
    int Acoes = 0;                 // actions since the last roll
    bool ForcaDados = false;       // the last action changed nothing
    std::optional<TAcao> Recusada; // the last offer refused on this turn
};
