// The simple level.
#include "ComputadorFacil.h"

#include <algorithm>
#include <optional>

#include "ComputadorComum.h"
#include "Regras.h"

using namespace Computador;

namespace {

using A = TTipoAcao;

// Money for a debt, losing the least: first the squares that earn least
// (companies, streets of a group not whole), then the buildings, the
// cheaper group first, then the rest; last the jail card, to the richest.
std::optional<TAcao> LevantaDinheiro(const TEstadoJogo& e, int j) {
    for (int q = 0; q < NumPosicoes; ++q) {
        if (Regras::PodeHipotecar(e, j, q) && e.Terrenos[q].Casas == 0 && !e.GrupoCompleto(q, j))
            return TAcao{.Tipo = A::Hipotecar, .Posicao = q};
    }
    for (int q = 0; q < NumPosicoes; ++q)
        if (Regras::PodeVenderCasa(e, j, q)) return TAcao{.Tipo = A::VenderCasa, .Posicao = q};
    for (int q = 0; q < NumPosicoes; ++q)
        if (Regras::PodeHipotecar(e, j, q)) return TAcao{.Tipo = A::Hipotecar, .Posicao = q};
    if (Jog(e, j).Cartao) {
        int rico = 0;
        for (int i = 1; i <= e.NumJogadores; ++i)
            if (i != j && !e.Jogadores[i].Falido &&
                (rico == 0 || e.Jogadores[i].Dinheiro > e.Jogadores[rico].Dinheiro))
                rico = i;
        if (rico != 0 && e.Jogadores[rico].Dinheiro > 50)
            return TAcao{.Tipo = A::VenderCartao, .Comprador = rico, .Preco = 50};
    }
    return std::nullopt;
}

// Squares nobody owns yet.
int Livres(const TEstadoJogo& e) {
    int n = 0;
    for (int q = 0; q < NumPosicoes; ++q)
        n += PosTerrenos.Contem(q) && e.Terrenos[q].Dono == 0;
    return n;
}

} // namespace

TAcao TComputadorFacil::ProximaAcao(const TEstadoJogo& e, int j) {
    const TJogador& p = Jog(e, j);
    Conta(e, j);
    if (e.Devedor == j) {
        if (p.Dinheiro > 0) return {.Tipo = A::Dados};
        if (auto a = LevantaDinheiro(e, j)) return *a;
        return {.Tipo = A::Desistir};
    }
    // Out of jail while there is land to buy; later, sitting there is safer.
    const int compra = ReservaCompra(e, j);
    if (p.Preso && Livres(e) >= 6) {
        if (p.Cartao) return {.Tipo = A::UsarCartao};
        if (p.Dinheiro - 100 >= compra) return {.Tipo = A::PagarPrisao};
    }
    if (auto a = Desipoteca(e, j, compra + 300)) return *a;
    if (auto a = Construcao(e, j, ReservaConstrucao)) return *a;
    if (Ofertas.Recusada(e, j, Turnos)) return {.Tipo = A::Dados};
    const int reserva = compra + 200;
    auto a = Oferta(e, j, reserva, Ofertas, Turnos);
    if (!a && Turnos >= TurnosLongo) a = Ajunta(e, j, reserva, Ofertas, Turnos);
    if (!a) return {.Tipo = A::Dados};
    Ofertas.Anota(e, a->Posicao, a->Preco, Turnos);
    return *a;
}

bool TComputadorFacil::CompraTerreno(const TEstadoJogo& e, int j, int q) {
    const int resto = Jog(e, j).Dinheiro - Posicoes[q].Preco;
    if (resto <= 0) return false;
    if (Completa(e, q, j) || Bloqueia(e, q, j)) return resto >= 50;
    return resto >= ReservaCompra(e, j);
}

bool TComputadorFacil::AceitaCompra(const TEstadoJogo& e, int j, int q, int preco) {
    if (AceitaOQueOfereceu(e, j, q, preco, Ofertas)) return true;
    const int valor = Valor(e, q);
    const int teto = Completa(e, q, j) ? valor * 3 / 2 : valor;
    return preco <= teto && Jog(e, j).Dinheiro - preco >= ReservaCompra(e, j);
}

bool TComputadorFacil::AceitaVenda(const TEstadoJogo& e, int j, int q, int preco) {
    const int valor = std::max(1, Valor(e, q));
    // Handing over a group, or breaking one's own, costs far more than the
    // square, mortgaged or not.
    const bool caro = Completa(e, q, e.Atual) || e.GrupoCompleto(q, j);
    return preco >= (caro ? 3 * ValorNegocio(e, q) : 3 * valor / 2);
}

bool TComputadorFacil::AceitaCartao(const TEstadoJogo& e, int j, int preco) {
    return preco <= 50 && Jog(e, j).Dinheiro - preco >= ReservaCompra(e, j);
}
