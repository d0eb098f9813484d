// The simple level: fixed rules, no lookahead.
#pragma once

#include "Computador.h"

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
