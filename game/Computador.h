// Computer opponents: the decisions of a seat the computer plays, what a
// seat remembers between them, and the actions it answers with. The levels
// are in ComputadorFacil.h and ComputadorDificil.h, the table of levels in
// Niveis.h, the window that carries the actions out in Piloto.h.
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

#include "Acao.h"
#include "Estado.h"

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
    // The most the seat offered for posicao to its owner now (0 for no
    // offer): a price it offered itself it never refuses from that owner.
    int Oferecido(const TEstadoJogo& e, int posicao) const;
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
