// The stronger level: the simple rules, and playouts for its key decisions.
#pragma once

#include <cstdint>
#include <vector>

#include "ComputadorFacil.h"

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
