// The computer's decisions, the window that carries them out and the
// lookahead of the stronger level.
#include "Computador.h"

#include <algorithm>
#include <random>

namespace {

using A = TTipoAcao;

const TJogador& Jog(const TEstadoJogo& e, int j) {
    return e.Jogadores[j];
}

bool Saiu(const TEstadoJogo& e, int j) {
    return e.Jogadores[j].Falido && e.Devedor != j;
}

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

// What a square is worth to its owner: its price and buildings, or what is
// left of it once the mortgage is lifted.
int Valor(const TEstadoJogo& e, int q) {
    const TTerreno& t = e.Terrenos[q];
    const TPosicao& pos = Posicoes[q];
    if (t.Hipotecado) return pos.Preco - TJogo::PrecoDesipoteca(q);
    return pos.Preco + t.Casas * pos.PrecoCasa;
}

// The worst rent j may meet on one landing: the most any other player's
// square charges now (a company's at a roll of seven).
int Perigo(const TEstadoJogo& e, int j) {
    int maior = 0;
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& t = e.Terrenos[q];
        if (t.Dono == 0 || t.Dono == j || t.Hipotecado || Saiu(e, t.Dono)) continue;
        const int aluguel =
            PosCompanhias.Contem(q) ? 7 * Posicoes[q].Aluguel : Posicoes[q].AluguelCom(t.Casas);
        maior = std::max(maior, aluguel);
    }
    return maior;
}

// The money kept back when buying or trading.
int ReservaCompra(const TEstadoJogo& e, int j) {
    return std::min(800, 150 + Perigo(e, j) / 3);
}

// Whether owning q would give j (or take from j) a whole colour group.
bool Completa(const TEstadoJogo& e, int q, int j) {
    const int g = Grupo(q);
    if (g == 0) return false;
    for (int r : Grupos[g])
        if (r != q && e.Terrenos[r].Dono != j) return false;
    return true;
}

// Whether another player would complete a group with q.
bool Bloqueia(const TEstadoJogo& e, int q, int j) {
    const int g = Grupo(q);
    if (g == 0) return false;
    int outro = 0;
    for (int r : Grupos[g]) {
        if (r == q) continue;
        const int d = e.Terrenos[r].Dono;
        if (d == 0 || d == j) return false;
        if (outro != 0 && d != outro) return false;
        outro = d;
    }
    return outro != 0;
}

// A building j may put on q now: the rules' own test (a whole group,
// evenly, when the option asks for it) and ours (a whole group, none of it
// mortgaged).
bool PodeConstruir(const TEstadoJogo& e, int j, int q) {
    if (!PosRuas.Contem(q)) return false;
    const TTerreno& t = e.Terrenos[q];
    if (t.Dono != j || t.Hipotecado || t.Casas >= 5) return false;
    const int g = Grupo(q);
    if (!GrupoDe(e, g, j)) return false;
    for (int r : Grupos[g])
        if (e.Terrenos[r].Hipotecado || e.Terrenos[r].Casas < t.Casas) return false;
    return true;
}

// Whether the rules let j sell one building of q.
bool PodeVenderCasa(const TEstadoJogo& e, int j, int q) {
    if (!PosRuas.Contem(q)) return false;
    const TTerreno& t = e.Terrenos[q];
    if (t.Dono != j || t.Hipotecado || t.Casas == 0) return false;
    if (!e.OpcaoMonopolio) return true;
    if (!e.GrupoCompleto(q, j)) return false;
    for (int r : Grupos[Grupo(q)])
        if (t.Casas < e.Terrenos[r].Casas) return false;
    return true;
}

// The next building while reserva is kept: on the street with the fewest,
// the dearer group first (its rents climb faster).
std::optional<TAcao> Construcao(const TEstadoJogo& e, int j, int reserva) {
    const int dinheiro = Jog(e, j).Dinheiro;
    int melhor = PosNenhuma;
    for (int g = 1; g <= NumGrupos; ++g) {
        if (!GrupoDe(e, g, j)) continue;
        for (int q : Grupos[g]) {
            if (!PodeConstruir(e, j, q)) continue;
            const int custo = Posicoes[q].PrecoCasa;
            if (dinheiro - custo < reserva || custo >= dinheiro) continue;
            if (melhor == PosNenhuma || e.Terrenos[q].Casas < e.Terrenos[melhor].Casas ||
                (e.Terrenos[q].Casas == e.Terrenos[melhor].Casas && q > melhor))
                melhor = q;
        }
    }
    if (melhor == PosNenhuma) return std::nullopt;
    return TAcao{.Tipo = A::Construir, .Posicao = melhor};
}

// A mortgage lifted when there is money to spare: a street of a whole
// group first.
std::optional<TAcao> Desipoteca(const TEstadoJogo& e, int j, int folga) {
    const int dinheiro = Jog(e, j).Dinheiro;
    int melhor = PosNenhuma;
    bool melhorGrupo = false;
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& t = e.Terrenos[q];
        if (t.Dono != j || !t.Hipotecado) continue;
        if (dinheiro - TJogo::PrecoDesipoteca(q) < folga) continue;
        const bool grupo = e.GrupoCompleto(q, j);
        if (melhor == PosNenhuma || (grupo && !melhorGrupo)) {
            melhor = q;
            melhorGrupo = grupo;
        }
    }
    if (melhor == PosNenhuma) return std::nullopt;
    return TAcao{.Tipo = A::Desipotecar, .Posicao = melhor};
}

// Money for a debt, losing the least: first the squares that earn least
// (companies, streets of a group not whole), then the buildings, the
// cheaper group first, then the rest; last the jail card, to the richest.
std::optional<TAcao> LevantaDinheiro(const TEstadoJogo& e, int j) {
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& t = e.Terrenos[q];
        if (t.Dono == j && !t.Hipotecado && t.Casas == 0 && !e.GrupoCompleto(q, j))
            return TAcao{.Tipo = A::Hipotecar, .Posicao = q};
    }
    for (int q = 0; q < NumPosicoes; ++q)
        if (PodeVenderCasa(e, j, q)) return TAcao{.Tipo = A::VenderCasa, .Posicao = q};
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& t = e.Terrenos[q];
        if (t.Dono == j && !t.Hipotecado) return TAcao{.Tipo = A::Hipotecar, .Posicao = q};
    }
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

// A square of another player in the game that would give j a whole group,
// and the price j offers for it: three times what it is worth (what the
// simple level asks), four and five times after the owner refused; when j
// can pay it and keep reserva, and has not just offered as much for it.
std::optional<TAcao> Oferta(const TEstadoJogo& e, int j, int reserva, const TOfertasFeitas& feitas,
                            int turno) {
    for (int q = 0; q < NumPosicoes; ++q) {
        const int dono = e.Terrenos[q].Dono;
        if (dono == 0 || dono == j || Saiu(e, dono) || !Completa(e, q, j)) continue;
        const int vezes = std::min(feitas.Feitas(e, q), 2);
        const int preco = std::min(PrecoMaximoNegocio, (3 + vezes) * std::max(1, Valor(e, q)));
        if (Jog(e, j).Dinheiro - preco >= reserva && feitas.Pode(e, q, preco, turno))
            return TAcao{.Tipo = A::Comprar, .Posicao = q, .Preco = preco};
    }
    return std::nullopt;
}

// What the stronger level offers for on its turn: the square that gives it
// a whole group, as above; else, at half as much again as its worth (what
// the simple level asks for a square of a group it does not hold whole), a
// street that would give another player a whole group (so that no one
// completes it by a trade), else a company (whose rent, the dice times its
// rate, earns more than any bare street). Only while j keeps reserva, and
// not what it has just offered as much for.
std::optional<TAcao> OfertaDificil(const TEstadoJogo& e, int j, int reserva,
                                   const TOfertasFeitas& feitas, int turno) {
    if (auto a = Oferta(e, j, reserva, feitas, turno)) return a;
    std::optional<TAcao> melhor;
    bool melhorBloqueio = false;
    for (int q = 0; q < NumPosicoes; ++q) {
        const int dono = e.Terrenos[q].Dono;
        if (dono == 0 || dono == j || Saiu(e, dono)) continue;
        bool bloqueio = false;
        if (PosRuas.Contem(q)) {
            if (e.GrupoCompleto(q, dono)) continue;
            for (int k = 1; k <= e.NumJogadores; ++k)
                bloqueio = bloqueio || (k != j && k != dono && !Saiu(e, k) && Completa(e, q, k));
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

// In a long game, a street of a group split among several players, none
// of whom can complete it with one trade, from an owner who holds no more
// of it than j: gathering a group is the way to a whole one. The group
// where j holds the largest share first; twice the street's worth, three
// and four times after the owner refused (what the stronger level takes
// for a street that gives no group).
std::optional<TAcao> Ajunta(const TEstadoJogo& e, int j, int reserva, const TOfertasFeitas& feitas,
                            int turno) {
    std::optional<TAcao> melhor;
    int melhorMeus = 0;
    int melhorTamanho = 1;
    for (int q = 0; q < NumPosicoes; ++q) {
        const int dono = e.Terrenos[q].Dono;
        const int g = Grupo(q);
        if (g == 0 || dono == 0 || dono == j || Saiu(e, dono) || Completa(e, q, j)) continue;
        int meus = 0;
        int dele = 0;
        for (int r : Grupos[g]) {
            meus += e.Terrenos[r].Dono == j;
            dele += e.Terrenos[r].Dono == dono;
        }
        const int tamanho = Grupos[g].Tamanho;
        if (meus == 0 || meus < dele || dele == tamanho) continue;
        if (melhor && meus * melhorTamanho <= melhorMeus * tamanho) continue;
        const int vezes = std::min(feitas.Feitas(e, q), 2);
        const int preco = std::min(PrecoMaximoNegocio, (2 + vezes) * std::max(1, Valor(e, q)));
        if (Jog(e, j).Dinheiro - preco < reserva || !feitas.Pode(e, q, preco, turno)) continue;
        melhor = TAcao{.Tipo = A::Comprar, .Posicao = q, .Preco = preco};
        melhorMeus = meus;
        melhorTamanho = tamanho;
    }
    return melhor;
}

// Squares nobody owns yet.
int Livres(const TEstadoJogo& e) {
    int n = 0;
    for (int q = 0; q < NumPosicoes; ++q)
        n += PosTerrenos.Contem(q) && e.Terrenos[q].Dono == 0;
    return n;
}

// The next player in the game after j.
int Seguinte(const TEstadoJogo& e, int j) {
    int p = j;
    for (int k = 0; k < e.NumJogadores; ++k) {
        p = p >= e.NumJogadores ? 1 : p + 1;
        if (!Saiu(e, p)) return p;
    }
    return j;
}

std::uint64_t Mistura(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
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

// What an action may change on the table, to tell whether it changed
// anything (cheaper than the whole state, names and all).
struct TVista {
    std::array<TTerreno, NumPosicoes> Terrenos{};
    std::array<std::int32_t, MaxJogadores + 1> Dinheiro{};
    std::array<int, MaxJogadores + 1> Jogador{};
    std::array<std::int32_t, 6> Mesa{};
    explicit TVista(const TEstadoJogo& e)
        : Terrenos(e.Terrenos), Mesa{e.Atual,        e.NumJogadores, e.Devedor,
                                     e.DinAcumulado, e.ValorDado1,   e.ValorDado2} {
        for (int i = 1; i <= MaxJogadores; ++i) {
            const TJogador& p = e.Jogadores[i];
            Dinheiro[i] = p.Dinheiro;
            Jogador[i] =
                p.Posicao | p.ContDuplas << 8 | p.Preso << 16 | p.Cartao << 17 | p.Falido << 18;
        }
    }
    bool operator==(const TVista&) const = default;
};

// The turn a decision belongs to: the same player, square and roll.
std::uint64_t Turno(const TEstadoJogo& e, int j) {
    const TJogador& p = Jog(e, j);
    return Mistura(Mistura(static_cast<std::uint64_t>(j), p.Posicao | p.ContDuplas << 8),
                   static_cast<std::uint64_t>(e.ValorDado1 * 7 + e.ValorDado2)) |
           1u;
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

int TOfertasFeitas::Feitas(const TEstadoJogo& e, int q) const {
    const auto i = static_cast<std::size_t>(q);
    return Dono[i] == e.Terrenos[i].Dono ? Vezes[i] : 0;
}

bool TOfertasFeitas::Pode(const TEstadoJogo& e, int q, int preco, int turno) const {
    const int vezes = Feitas(e, q);
    if (vezes == 0) return true;
    const auto i = static_cast<std::size_t>(q);
    const int espera = preco > Preco[i] ? Espera : Espera * std::min(vezes, 4);
    return turno >= Turno[i] + espera;
}

bool TOfertasFeitas::Recusada(const TEstadoJogo& e, int j, int turno) const {
    return TurnoUltima == turno && Ultima >= 0 && Ultima < NumPosicoes &&
           e.Terrenos[Ultima].Dono != j;
}

void TOfertasFeitas::Anota(const TEstadoJogo& e, int q, int preco, int turno) {
    Ultima = q;
    TurnoUltima = turno;
    const auto i = static_cast<std::size_t>(q);
    Vezes[i] = Feitas(e, q) + 1;
    Dono[i] = e.Terrenos[i].Dono;
    Preco[i] = preco;
    Turno[i] = turno;
}

void TContaTurnos::Conta(const TEstadoJogo& e, int j) {
    const std::uint64_t turno = Turno(e, j);
    if (turno == Ultimo) return;
    Ultimo = turno;
    ++Turnos;
}

// --- The simple level -------------------------------------------------------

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
    const int valor = Valor(e, q);
    const int teto = Completa(e, q, j) ? valor * 3 / 2 : valor;
    return preco <= teto && Jog(e, j).Dinheiro - preco >= ReservaCompra(e, j);
}

bool TComputadorFacil::AceitaVenda(const TEstadoJogo& e, int j, int q, int preco) {
    const int valor = std::max(1, Valor(e, q));
    // Handing over a group, or breaking one's own, costs far more than the
    // square.
    const bool caro = Completa(e, q, e.Atual) || e.GrupoCompleto(q, j);
    return preco >= (caro ? 3 * valor : 3 * valor / 2);
}

bool TComputadorFacil::AceitaCartao(const TEstadoJogo& e, int j, int preco) {
    return preco <= 50 && Jog(e, j).Dinheiro - preco >= ReservaCompra(e, j);
}

// --- The level that looks ahead ---------------------------------------------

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
                janela.Assentos[i] = &faceis[i];
            aleatorio.G.seed(static_cast<std::uint32_t>(Mistura(base, static_cast<unsigned>(k))));
            TEstadoJogo& mesa = jogo.Estado();
            mesa.OpcaoDuplas = inicio.OpcaoDuplas;
            mesa.Opcao3Duplas = inicio.Opcao3Duplas;
            mesa.OpcaoInicio400 = inicio.OpcaoInicio400;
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
                if (Saiu(e, i)) continue;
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
    const bool grupo = Completa(e, q, comprador) || e.GrupoCompleto(q, j);
    if (grupo && Turnos >= TurnosImpasse && preco >= 3 * valor) return true;
    if (grupo && preco < 5 * valor) return false;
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

std::unique_ptr<IComputador> NovoComputador(TNivel nivel, std::uint32_t semente) {
    switch (nivel) {
    case TNivel::Facil:
        return std::make_unique<TComputadorFacil>();
    case TNivel::Dificil:
        return std::make_unique<TComputadorDificil>(semente);
    case TNivel::Pessoa:
        break;
    }
    return nullptr;
}

// --- The window and the driver ----------------------------------------------

std::optional<TResposta> RespostaDoComputador(IComputador& c, const TEstadoJogo& e,
                                              const TPergunta& p) {
    using P = TTipoPergunta;
    const auto sim = [](bool b) { return b ? TResposta::Sim : TResposta::Nao; };
    switch (p.Tipo) {
    case P::Aviso:
    case P::Carta:
        return TResposta::OK;
    case P::Hipotecar:
    case P::Desipotecar:
    case P::Desistir:
        // Only its own commands ask these: it has decided already.
        return TResposta::Sim;
    case P::CompraTerreno:
        return sim(p.PodeComprar && c.CompraTerreno(e, p.Jogador, p.Posicao));
    case P::AceitaCompra:
        return sim(c.AceitaCompra(e, p.Jogador, p.Posicao, p.Preco));
    case P::AceitaVenda:
        return sim(c.AceitaVenda(e, p.Jogador, p.Posicao, p.Preco));
    case P::AceitaCartao:
        return sim(c.AceitaCartao(e, p.Jogador, p.Preco));
    case P::Abandonar:
    case P::NovoJogo:
        break;
    }
    return std::nullopt;
}

void TJanelaComputador::Pergunta(TJogo& jogo, const TPergunta& p) {
    IComputador* c = Computador(p.Jogador);
    std::optional<TResposta> r;
    if (c) r = RespostaDoComputador(*c, jogo.Estado(), p);
    if (!r) {
        // No one to ask: a message is read, anything else refused.
        switch (p.Tipo) {
        case TTipoPergunta::Aviso:
        case TTipoPergunta::Carta:
            r = TResposta::OK;
            break;
        case TTipoPergunta::NovoJogo:
            r = TResposta::Cancelar;
            break;
        default:
            r = TResposta::Nao;
            break;
        }
    }
    jogo.Responde(p.Jogador, *r);
}

TResultado ExecutaAcao(TJogo& jogo, const TAcao& acao) {
    if (acao.Posicao != PosNenhuma) jogo.Executa({.Tipo = A::Seleciona, .Posicao = acao.Posicao});
    return jogo.Executa(acao);
}

bool TPiloto::Passo(TJogo& jogo, TJanelaComputador& janela) {
    const TEstadoJogo& e = jogo.Estado();
    Feita.reset();
    if (!e.JogoAtivo) return false;
    if (jogo.TimerDadosLigado()) {
        jogo.Executa({.Tipo = A::QuadroDados});
        return true;
    }
    if (jogo.TimerPinoLigado()) {
        jogo.Executa({.Tipo = A::PassoPino});
        return true;
    }
    IComputador* c = janela.Computador(e.Atual);
    if (!c) return false;
    constexpr int maximo = 80;
    TAcao a;
    if (ForcaDados || Acoes >= maximo) {
        const bool deve = e.Devedor == e.Atual && Jog(e, e.Atual).Dinheiro <= 0;
        a.Tipo = deve ? A::Desistir : A::Dados;
    } else {
        a = c->ProximaAcao(e, e.Atual);
    }
    const TVista antes(e);
    Feita = a;
    ExecutaAcao(jogo, a);
    const bool nada = !jogo.TimerDadosLigado() && TVista(e) == antes;
    if (a.Tipo == A::Dados || a.Tipo == A::Desistir) {
        Acoes = 0;
        Recusada.reset();
        ForcaDados = nada; // a refused roll: in debt, the next one gives up
        return true;
    }
    // An offer the owner refused changes nothing, and the turn goes on: the
    // seats make each offer once a turn, and the same one again ends it.
    const bool oferta = a.Tipo == A::Comprar && a != Recusada;
    if (nada && a.Tipo == A::Comprar) Recusada = a;
    ForcaDados = nada && !oferta;
    ++Acoes;
    return true;
}
