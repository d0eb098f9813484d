// The level that looks ahead: its offers and the playouts that weigh its
// key decisions.
#include "ComputadorDificil.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "ComputadorComum.h"
#include "Piloto.h"
#include "Regras.h"

using namespace Computador;

namespace {

using A = TTipoAcao;

// What the stronger level offers for on its turn: the square that gives it
// a whole group, as the simple level does (Oferta); else, at half as much
// again as its worth (what the simple level asks for a square of a group it
// does not hold whole), a street that would give another player a whole
// group (so that no one completes it by a trade), else a company (whose
// rent, the dice times its rate, earns more than any bare street). Only
// while j keeps reserva, and not what it has just offered as much for.
std::optional<TAcao> OfertaDificil(const TEstadoJogo& e, int j, int reserva,
                                   const TOfertasFeitas& feitas, int turno) {
    if (auto a = Oferta(e, j, reserva, feitas, turno)) return a;
    std::optional<TAcao> melhor;
    bool melhorBloqueio = false;
    for (int q = 0; q < NumPosicoes; ++q) {
        const int dono = e.Terrenos[q].Dono;
        if (!Regras::PodeComprarDoDono(e, j, q) || Regras::Saiu(e, dono)) continue;
        bool bloqueio = false;
        if (PosRuas.Contem(q)) {
            if (e.GrupoCompleto(q, dono)) continue;
            for (int k = 1; k <= e.NumJogadores; ++k)
                bloqueio =
                    bloqueio || (k != j && k != dono && !Regras::Saiu(e, k) && Completa(e, q, k));
            if (!bloqueio) continue;
        } else if (!PosCompanhias.Contem(q)) {
            continue;
        }
        if (melhor && (melhorBloqueio || !bloqueio)) continue;
        const int preco = std::min(PrecoMaximoNegocio, (3 * std::max(1, Valor(e, q)) + 1) / 2);
        if (Jog(e, j).Dinheiro - preco < reserva || !feitas.Pode(e, q, preco, turno)) continue;
        melhor = TAcao{.Tipo = A::Comprar, .Posicao = q, .Preco = preco};
        melhorBloqueio = bloqueio;
    }
    return melhor;
}

// The next player in the game after j.
int Seguinte(const TEstadoJogo& e, int j) {
    int p = j;
    for (int k = 0; k < e.NumJogadores; ++k) {
        p = p >= e.NumJogadores ? 1 : p + 1;
        if (!Regras::Saiu(e, p)) return p;
    }
    return j;
}

// What a player sees of the table, folded into a number (names aside).
std::uint64_t Impressao(const TEstadoJogo& e) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int64_t v :
         {std::int64_t{e.Atual}, std::int64_t{e.NumJogadores}, std::int64_t{e.Devedor},
          std::int64_t{e.DinAcumulado}, std::int64_t{e.ValorDado1}, std::int64_t{e.ValorDado2}})
        h = Mistura(h, static_cast<std::uint64_t>(v));
    for (int i = 1; i <= e.NumJogadores && i <= MaxJogadores; ++i) {
        const TJogador& p = e.Jogadores[i];
        h = Mistura(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.Dinheiro)));
        h = Mistura(h, p.Posicao | p.ContDuplas << 8 | p.Preso << 16 | p.Cartao << 17 |
                           p.Falido << 18);
    }
    for (const TTerreno& t : e.Terrenos)
        h = Mistura(h, t.Casas | t.Dono << 8 | t.Hipotecado << 16);
    return h;
}

// The playouts' dice and cards.
class TAleatorioSemeado : public IAleatorio {
public:
    void Semeia() override {}
    int Sorteia(int n) override { return static_cast<int>(G() % static_cast<std::uint32_t>(n)); }
    std::mt19937 G;
};

// A table ready to play on from a decision: nothing under way, the turn on
// whoever plays next.
TEstadoJogo Pronto(TEstadoJogo e, int vez) {
    e.Atual = vez;
    e.JogadaDados = e.AvancoCarta = false;
    e.PassoAtual = e.PassosTotal = e.QuadroDados = 0;
    e.TerrenoSel = PosNenhuma;
    return e;
}

} // namespace

std::vector<double> TComputadorDificil::Avalia(const std::vector<TEstadoJogo>& candidatos,
                                               int jogador) {
    std::vector<double> soma(candidatos.size(), 0.0);
    if (candidatos.empty()) return soma;
    TJanelaComputador janela;
    TAleatorioSemeado aleatorio;
    TJogo jogo(janela, aleatorio);
    const std::uint64_t base = Mistura(Semente, Impressao(candidatos.front()));
    for (int k = 0; k < Orcamento.Partidas; ++k) {
        for (std::size_t c = 0; c < candidatos.size(); ++c) {
            if (c > 0 && candidatos[c] == candidatos[c - 1]) {
                soma[c] = soma[c - 1];
                continue;
            }
            const TEstadoJogo& inicio = candidatos[c];
            // Each seat a simple player of its own: its turns and offers
            // are its own.
            std::array<TComputadorFacil, MaxJogadores + 1> faceis;
            for (int i = 1; i <= MaxJogadores; ++i)
                janela.Senta(i, &faceis[i]);
            aleatorio.G.seed(static_cast<std::uint32_t>(Mistura(base, static_cast<unsigned>(k))));
            TEstadoJogo& mesa = jogo.Estado();
            mesa.Regras() = inicio.Regras();
            jogo.CarregaJogo(inicio);
            janela.Turnos = 0;
            TPiloto piloto;
            const TEstadoJogo& e = jogo.Estado();
            for (int passos = 0; e.JogoAtivo && janela.Turnos <= Orcamento.Turnos &&
                                 passos < 200 * Orcamento.Turnos;
                 ++passos)
                piloto.Passo(jogo, janela);
            // The share of the table's net worth the player holds.
            double meu = 0;
            double total = 0;
            for (int i = 1; i <= e.NumJogadores; ++i) {
                if (Regras::Saiu(e, i)) continue;
                const double v = std::max(0, Patrimonio(e, i));
                total += v;
                if (i == jogador) meu = v;
            }
            soma[c] += total > 0 ? meu / total : 0.0;
        }
    }
    for (double& s : soma)
        s /= Orcamento.Partidas;
    return soma;
}

TAcao TComputadorDificil::ProximaAcao(const TEstadoJogo& e, int j) {
    const TJogador& p = Jog(e, j);
    if (e.Devedor == j) return Facil.ProximaAcao(e, j);
    Conta(e, j);
    if (p.Preso && (p.Cartao || p.Dinheiro > 100)) {
        if (TurnoPrisao != Turnos) {
            TurnoPrisao = Turnos;
            TEstadoJogo sai = e;
            TJogador& s = sai.Jogadores[j];
            s.Preso = false;
            s.ContDuplas = 0;
            if (s.Cartao)
                s.Cartao = false;
            else
                s.Dinheiro -= 100;
            const auto notas = Avalia({Pronto(e, j), Pronto(sai, j)}, j);
            SaiDaPrisao = notas[1] > notas[0];
        }
        if (SaiDaPrisao) return {.Tipo = p.Cartao ? A::UsarCartao : A::PagarPrisao};
    }
    if (auto a = Desipoteca(e, j, ReservaCompra(e, j) + 300)) return *a;
    // Offers for a square that gives a whole group, one that would give
    // another player one, or a company, at the prices the simple level
    // accepts: playing on undervalues a group, whose rents come after the
    // few turns a playout looks at.
    const int reserva = ReservaCompra(e, j) + 200;
    const bool oferece = !Ofertas.Recusada(e, j, Turnos);
    if (auto a = oferece ? OfertaDificil(e, j, reserva, Ofertas, Turnos) : std::nullopt) {
        Ofertas.Anota(e, a->Posicao, a->Preco, Turnos);
        return *a;
    }
    // Building as the simple level does: weighing the reserve kept by
    // playouts won no games against it.
    if (auto a = Construcao(e, j, TComputadorFacil::ReservaConstrucao)) return *a;
    if (oferece && Turnos >= TurnosLongo)
        if (auto a = Ajunta(e, j, reserva, Ofertas, Turnos)) {
            Ofertas.Anota(e, a->Posicao, a->Preco, Turnos);
            return *a;
        }
    return {.Tipo = A::Dados};
}

bool TComputadorDificil::CompraTerreno(const TEstadoJogo& e, int j, int q) {
    const int resto = Jog(e, j).Dinheiro - Posicoes[q].Preco;
    if (resto <= 0) return false;
    if (resto >= 700) return true; // plenty left: land is never a bad buy then
    // A square that completes a group, its own or another's, as the simple
    // level buys it: a playout of a few turns sees little of a group.
    if (Completa(e, q, j) || Bloqueia(e, q, j)) return resto >= 50;
    TEstadoJogo compra = e;
    compra.Jogadores[j].Dinheiro = resto;
    compra.Terrenos[q].Dono = static_cast<std::uint8_t>(j);
    const int vez = Seguinte(e, j);
    const auto notas = Avalia({Pronto(e, vez), Pronto(compra, vez)}, j);
    return notas[1] > notas[0];
}

bool TComputadorDificil::AceitaCompra(const TEstadoJogo& e, int j, int q, int preco) {
    if (preco >= Jog(e, j).Dinheiro || e.Terrenos[q].Dono == 0) return false;
    // What it offered itself for the square it takes: the playouts would
    // not always agree with the rule that made the offer.
    if (AceitaOQueOfereceu(e, j, q, preco, Ofertas)) return true;
    const int valor = Valor(e, q);
    if (2 * preco <= valor && Jog(e, j).Dinheiro - preco >= 100) return true; // a bargain
    if (preco > 2 * valor && !Completa(e, q, j)) return false;
    TEstadoJogo compra = e;
    compra.Jogadores[j].Dinheiro -= preco;
    compra.Jogadores[e.Terrenos[q].Dono].Dinheiro += preco;
    compra.Terrenos[q].Dono = static_cast<std::uint8_t>(j);
    const auto notas = Avalia({Pronto(e, e.Atual), Pronto(compra, e.Atual)}, j);
    return notas[1] > notas[0];
}

bool TComputadorDificil::AceitaVenda(const TEstadoJogo& e, int j, int q, int preco) {
    const int comprador = e.Atual;
    if (comprador == j || e.Terrenos[q].Dono != j || preco > Jog(e, comprador).Dinheiro)
        return false;
    const int valor = std::max(1, Valor(e, q));
    if (preco <= valor) return false; // never below what it is worth
    // A whole group handed over, or one's own broken, for less than five
    // times the square: never, until the game has gone on long enough to be
    // stuck (groups blocked, no one building, no one going broke); then for
    // three times, as the simple level does.
    // Counted on its printed price at least: a mortgaged street is still
    // the key to a group.
    const bool grupo = Completa(e, q, comprador) || e.GrupoCompleto(q, j);
    const int chave = ValorNegocio(e, q);
    if (grupo && Turnos >= TurnosImpasse && preco >= 3 * chave) return true;
    if (grupo && preco < 5 * chave) return false;
    if (!grupo && preco >= 4 * valor) return true;
    TEstadoJogo venda = e;
    venda.Jogadores[j].Dinheiro += preco;
    venda.Jogadores[comprador].Dinheiro -= preco;
    venda.Terrenos[q].Dono = static_cast<std::uint8_t>(comprador);
    const auto notas = Avalia({Pronto(e, e.Atual), Pronto(venda, e.Atual)}, j);
    return notas[1] > notas[0];
}

bool TComputadorDificil::AceitaCartao(const TEstadoJogo& e, int j, int preco) {
    return Facil.AceitaCartao(e, j, preco);
}
