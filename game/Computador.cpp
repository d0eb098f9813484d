// What the computer levels share: the memory of offers and turns, and the
// reading of a table and the moves both levels choose by the simple rules.
#include "Computador.h"

#include <algorithm>
#include <array>

#include "ComputadorComum.h"
#include "Jogo.h"
#include "Regras.h"

using namespace Computador;

namespace {

using A = TTipoAcao;

// Each square's colour group (0 for none), looked up: asked for many
// squares on every decision of every playout.
constexpr std::array<int, NumPosicoes> GrupoDaCasa = [] {
    std::array<int, NumPosicoes> g{};
    for (int q = 0; q < NumPosicoes; ++q)
        g[static_cast<std::size_t>(q)] = ::GrupoDe(q);
    return g;
}();

int Grupo(int q) {
    return GrupoDaCasa[static_cast<std::size_t>(q)];
}

// Whether every street of g belongs to j.
bool GrupoDe(const TEstadoJogo& e, int g, int j) {
    for (int q : Grupos[g])
        if (e.Terrenos[q].Dono != j) return false;
    return true;
}

// The worst rent j may meet on one landing: the most any other player's
// square charges now (a company's at a roll of seven).
int Perigo(const TEstadoJogo& e, int j) {
    int maior = 0;
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& t = e.Terrenos[q];
        // Squares that charge nothing are passed over, so the result is 0 when no other player
        // still in the game holds an unmortgaged one.
        if (t.Dono == 0 || t.Dono == j || t.Hipotecado || Regras::Saiu(e, t.Dono)) continue;
        const int aluguel =
            PosCompanhias.Contem(q) ? 7 * Posicoes[q].Aluguel : Posicoes[q].AluguelCom(t.Casas);
        maior = std::max(maior, aluguel);
    }
    return maior;
}

// A building j may put on q now: the rules' own test (a whole group,
// evenly, when the option asks for it) and ours (a whole group, evenly,
// none of it mortgaged, whatever the option).
bool PodeConstruir(const TEstadoJogo& e, int j, int q) {
    if (!Regras::PodeCasa(e, j, q)) return false;
    const int g = Grupo(q);
    if (!GrupoDe(e, g, j)) return false;
    const int casas = e.Terrenos[q].Casas;
    // The loop takes in q itself, so a mortgage on q refuses it too. With 2, 1 and 1 buildings,
    // the street with 2 waits until both others reach 2.
    for (int r : Grupos[g])
        if (e.Terrenos[r].Hipotecado || e.Terrenos[r].Casas < casas) return false;
    return true;
}

// The turn a decision belongs to: the same player, square and roll.
std::uint64_t Turno(const TEstadoJogo& e, int j) {
    const TJogador& p = Jog(e, j);
    // The doubles count sits above the square's low byte, and 7 * d1 + d2 keeps a roll of 3 and 4
    // (25) apart from 4 and 3 (31). The low bit is forced on so that the mark is never 0, the
    // value Ultimo starts from: a seat's first turn is then counted.
    return Mistura(Mistura(static_cast<std::uint64_t>(j), p.Posicao | p.ContDuplas << 8),
                   static_cast<std::uint64_t>(e.ValorDado1 * 7 + e.ValorDado2)) |
           1u;
}

} // namespace

int TOfertasFeitas::Feitas(const TEstadoJogo& e, int q) const {
    const auto i = static_cast<std::size_t>(q);
    // A change of owner erases nothing: the old count is just not read while the owner differs
    // from the one noted.
    return Dono[i] == e.Terrenos[i].Dono ? Vezes[i] : 0;
}

bool TOfertasFeitas::Pode(const TEstadoJogo& e, int q, int preco, int turno) const {
    const int vezes = Feitas(e, q);
    if (vezes == 0) return true;
    const auto i = static_cast<std::size_t>(q);
    // After a third offer, of 400 on turn 10, an offer of 500 may go out from turn 18 (8 turns),
    // but 400 again only from turn 34 (3 * 8). The wait stops growing at 32 turns.
    const int espera = preco > Preco[i] ? Espera : Espera * std::min(vezes, 4);
    return turno >= Turno[i] + espera;
}

int TOfertasFeitas::Oferecido(const TEstadoJogo& e, int q) const {
    // Each offer again for a square is for more: the last is the most.
    return Feitas(e, q) > 0 ? Preco[static_cast<std::size_t>(q)] : 0;
}

bool TOfertasFeitas::Recusada(const TEstadoJogo& e, int j, int turno) const {
    // Nobody reports a refusal: it is read from the square not being j's after the offer. The
    // range check keeps the initial PosNenhuma from being used as an index.
    return TurnoUltima == turno && Ultima >= 0 && Ultima < NumPosicoes &&
           e.Terrenos[Ultima].Dono != j;
}

void TOfertasFeitas::Anota(const TEstadoJogo& e, int q, int preco, int turno) {
    Ultima = q;
    TurnoUltima = turno;
    const auto i = static_cast<std::size_t>(q);
    // Counted before Dono is overwritten: Feitas compares the noted owner with the present one,
    // and the other order would carry offers made to a former owner over to the new one.
    Vezes[i] = Feitas(e, q) + 1;
    Dono[i] = e.Terrenos[i].Dono;
    Preco[i] = preco;
    Turno[i] = turno;
}

void TContaTurnos::Conta(const TEstadoJogo& e, int j) {
    const std::uint64_t turno = Turno(e, j);
    // The levels may call this on each decision; those between the same two rolls give the same
    // mark and add nothing.
    if (turno == Ultimo) return;
    Ultimo = turno;
    ++Turnos;
}

// --- What both levels read and choose -------------------------------------

namespace Computador {

int Valor(const TEstadoJogo& e, int q) {
    const TTerreno& t = e.Terrenos[q];
    const TPosicao& pos = Posicoes[q];
    if (t.Hipotecado) return pos.Preco - TJogo::PrecoDesipoteca(q);
    return pos.Preco + t.Casas * pos.PrecoCasa;
}

int ReservaCompra(const TEstadoJogo& e, int j) {
    // From 150 with no rent to fear up to 800: a worst rent of 900 keeps 450, and from 1950 on the
    // cap holds.
    return std::min(800, 150 + Perigo(e, j) / 3);
}

int ValorNegocio(const TEstadoJogo& e, int q) {
    return std::max(Valor(e, q), Posicoes[q].Preco);
}

bool AceitaOQueOfereceu(const TEstadoJogo& e, int j, int q, int preco,
                        const TOfertasFeitas& feitas) {
    // This is 0 once the square has passed to another owner, so an old offer binds the seat only
    // towards the owner it was made to.
    const int oferecido = feitas.Oferecido(e, q);
    return oferecido > 0 && preco <= oferecido && preco < Jog(e, j).Dinheiro &&
           Jog(e, j).Dinheiro - preco >= ReservaCompra(e, j);
}

bool Completa(const TEstadoJogo& e, int q, int j) {
    const int g = Grupo(q);
    if (g == 0) return false;
    // The present owner of q is left out of the test, so it answers alike for a free square,
    // another player's or one already j's.
    for (int r : Grupos[g])
        if (r != q && e.Terrenos[r].Dono != j) return false;
    return true;
}

bool Bloqueia(const TEstadoJogo& e, int q, int j) {
    const int g = Grupo(q);
    if (g == 0) return false;
    int outro = 0;
    for (int r : Grupos[g]) {
        if (r == q) continue;
        const int d = e.Terrenos[r].Dono;
        // One free street, or one of j's, is enough to keep the others from completing the group.
        // In a group of three, the two besides q must both be the same rival's.
        if (d == 0 || d == j) return false;
        if (outro != 0 && d != outro) return false;
        outro = d;
    }
    return outro != 0;
}

std::optional<TAcao> Construcao(const TEstadoJogo& e, int j, int reserva) {
    const int dinheiro = Jog(e, j).Dinheiro;
    int melhor = PosNenhuma;
    for (int g = 1; g <= NumGrupos; ++g) {
        if (!GrupoDe(e, g, j)) continue;
        for (int q : Grupos[g]) {
            if (!PodeConstruir(e, j, q)) continue;
            const int custo = Posicoes[q].PrecoCasa;
            // The second test matters when reserva is 0 or less: a building that would take the
            // last of the money is still refused.
            if (dinheiro - custo < reserva || custo >= dinheiro) continue;
            // Fewest buildings wins across all of j's groups, and a tie goes to the higher square:
            // with 1, 0 and 0 buildings, the later of the two bare streets.
            if (melhor == PosNenhuma || e.Terrenos[q].Casas < e.Terrenos[melhor].Casas ||
                (e.Terrenos[q].Casas == e.Terrenos[melhor].Casas && q > melhor))
                melhor = q;
        }
    }
    if (melhor == PosNenhuma) return std::nullopt;
    return TAcao{.Tipo = A::Construir, .Posicao = melhor};
}

std::optional<TAcao> Desipoteca(const TEstadoJogo& e, int j, int folga) {
    const int dinheiro = Jog(e, j).Dinheiro;
    int melhor = PosNenhuma;
    bool melhorGrupo = false;
    for (int q = 0; q < NumPosicoes; ++q) {
        if (!Regras::PodeDesipotecar(e, j, q)) continue;
        if (dinheiro - TJogo::PrecoDesipoteca(q) < folga) continue;
        const bool grupo = e.GrupoCompleto(q, j);
        // The first square that can be lifted stands until one of a whole group turns up; after
        // that nothing replaces it.
        if (melhor == PosNenhuma || (grupo && !melhorGrupo)) {
            melhor = q;
            melhorGrupo = grupo;
        }
    }
    if (melhor == PosNenhuma) return std::nullopt;
    return TAcao{.Tipo = A::Desipotecar, .Posicao = melhor};
}

std::optional<TAcao> Oferta(const TEstadoJogo& e, int j, int reserva, const TOfertasFeitas& feitas,
                            int turno) {
    for (int q = 0; q < NumPosicoes; ++q) {
        const int dono = e.Terrenos[q].Dono;
        // Completa also turns away squares without a colour group, so only streets get past this
        // line.
        if (!Regras::PodeComprarDoDono(e, j, q) || Regras::Saiu(e, dono) || !Completa(e, q, j))
            continue;
        const int vezes = std::min(feitas.Feitas(e, q), 2);
        // A square worth 200 is asked for at 600, then 800, then 1000. From there the price rises
        // no more while the worth stays the same, so Pode makes further offers wait its longer
        // time. The floor of 1 keeps the price above zero.
        const int preco = std::min(PrecoMaximoNegocio, (3 + vezes) * std::max(1, Valor(e, q)));
        if (Jog(e, j).Dinheiro - preco >= reserva && feitas.Pode(e, q, preco, turno))
            return TAcao{.Tipo = A::Comprar, .Posicao = q, .Preco = preco};
    }
    return std::nullopt;
}

std::optional<TAcao> Ajunta(const TEstadoJogo& e, int j, int reserva, const TOfertasFeitas& feitas,
                            int turno) {
    std::optional<TAcao> melhor;
    int melhorMeus = 0;
    int melhorTamanho = 1;
    for (int q = 0; q < NumPosicoes; ++q) {
        const int dono = e.Terrenos[q].Dono;
        const int g = Grupo(q);
        // What one trade would complete is left to Oferta, which asks a higher multiple for it.
        if (g == 0 || !Regras::PodeComprarDoDono(e, j, q) || Regras::Saiu(e, dono) ||
            Completa(e, q, j))
            continue;
        int meus = 0;
        int dele = 0;
        for (int r : Grupos[g]) {
            meus += e.Terrenos[r].Dono == j;
            dele += e.Terrenos[r].Dono == dono;
        }
        const int tamanho = Grupos[g].Tamanho;
        // j needs a foothold in the group and at least as many streets as the owner: with one each
        // the offer goes on, with one against two it does not.
        if (meus == 0 || meus < dele || dele == tamanho) continue;
        // Shares are compared by cross-multiplying, without division: 2 of 4 beats 1 of 3 because
        // 2 * 3 > 1 * 4. Equal shares keep the earlier square.
        if (melhor && meus * melhorTamanho <= melhorMeus * tamanho) continue;
        const int vezes = std::min(feitas.Feitas(e, q), 2);
        const int preco = std::min(PrecoMaximoNegocio, (2 + vezes) * std::max(1, Valor(e, q)));
        // Money and waiting time are tested before melhor is replaced, so a larger share that
        // cannot be offered for now does not push out a smaller one that can.
        if (Jog(e, j).Dinheiro - preco < reserva || !feitas.Pode(e, q, preco, turno)) continue;
        melhor = TAcao{.Tipo = A::Comprar, .Posicao = q, .Preco = preco};
        melhorMeus = meus;
        melhorTamanho = tamanho;
    }
    return melhor;
}

} // namespace Computador
