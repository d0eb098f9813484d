// The computer opponents: whole games between computers end, a decision
// depends on the table and the seed alone, debts are paid before giving up,
// and offers are judged.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ComputadorDificil.h"
#include "Piloto.h"
#include "Robo.h"

namespace {

// A table where every seat is a computer.
class TMesaComputadores : public TJanelaComputador {
public:
    explicit TMesaComputadores(std::uint32_t semente, int jogadores)
        : Rng(semente), Aleatorio(Rng), Jogo(*this, Aleatorio), Jogadores(jogadores) {}
    void Pergunta(TJogo& jogo, const TPergunta& p) override {
        if (p.Tipo != TTipoPergunta::NovoJogo) {
            TJanelaComputador::Pergunta(jogo, p);
            return;
        }
        TEstadoJogo novo = *p.Novo;
        novo.NumJogadores = Jogadores;
        for (int i = 1; i <= Jogadores; ++i) {
            novo.Jogadores[i].Nome = "Computador " + std::to_string(i);
            novo.Jogadores[i].Cor = static_cast<std::uint8_t>(i);
        }
        jogo.Responde(p.Jogador, novo);
    }
    void Comeca() {
        Jogo.Iniciar();
        Jogo.Executa({.Tipo = TTipoAcao::Novo});
        Turnos = 0;
    }
    std::mt19937 Rng;
    TAleatorioRobo Aleatorio;
    TJogo Jogo;
    int Jogadores;
};

// A playout budget small enough for tests.
constexpr TOrcamento Pequeno{.Partidas = 3, .Turnos = 9};

struct TPartida {
    TEstadoJogo Final;
    int Turnos = 0;
    std::string Falha;
};

TPartida Joga(std::uint32_t semente, const std::vector<TNivel>& niveis, int limite,
              TOrcamento orcamento = Pequeno) {
    const int n = static_cast<int>(niveis.size());
    TMesaComputadores mesa(semente, n);
    std::vector<std::unique_ptr<IComputador>> seats;
    for (int i = 1; i <= n; ++i) {
        if (niveis[i - 1] == TNivel::Dificil)
            seats.push_back(std::make_unique<TComputadorDificil>(semente + i, orcamento));
        else
            seats.push_back(std::make_unique<TComputadorFacil>());
        mesa.Senta(i, seats.back().get());
    }
    mesa.Comeca();
    TPiloto piloto;
    TPartida r;
    const TEstadoJogo& e = mesa.Jogo.Estado();
    for (long passos = 0; e.JogoAtivo && mesa.Turnos <= limite && passos < 200L * limite;
         ++passos) {
        if (!piloto.Passo(mesa.Jogo, mesa)) {
            r.Falha = "o computador da vez nao agiu";
            break;
        }
        if (r.Falha.empty()) r.Falha = VerificaInvariantes(e);
        if (!r.Falha.empty()) break;
    }
    r.Final = e;
    r.Turnos = mesa.Turnos;
    return r;
}

// A game under way, three seats, with a few squares owned: the table the
// decisions below are asked about.
TEstadoJogo MeioDeJogo() {
    TMesaComputadores mesa(7, 3);
    TComputadorFacil facil;
    for (int i = 1; i <= 3; ++i)
        mesa.Senta(i, &facil);
    mesa.Comeca();
    TPiloto piloto;
    while (mesa.Turnos < 24)
        piloto.Passo(mesa.Jogo, mesa);
    TEstadoJogo e = mesa.Jogo.Estado();
    e.Jogadores[e.Atual].Dinheiro = 420;
    return e;
}

} // namespace

// Every table of computers plays to its end, with one player left, and the
// same seed plays the same game.
TEST(Computador, PartidasEntreComputadoresTerminamERepetemComASemente) {
    using enum TNivel;
    const struct {
        const char* caso;
        std::vector<TNivel> niveis;
    } casos[] = {
        {"dois faceis", {Facil, Facil}},
        {"facil contra dificil", {Facil, Dificil}},
        {"tres", {Dificil, Facil, Facil}},
        {"quatro", {Facil, Dificil, Facil, Dificil}},
    };
    for (const auto& c : casos) {
        for (std::uint32_t semente : {1u, 2u, 3u}) {
            const TPartida r = Joga(semente, c.niveis, 3000);
            SCOPED_TRACE(std::string(c.caso) + ", semente " + std::to_string(semente));
            ASSERT_EQ(r.Falha, "");
            EXPECT_FALSE(r.Final.JogoAtivo) << r.Turnos << " turnos";
            int emJogo = 0;
            for (int i = 1; i <= r.Final.NumJogadores; ++i)
                emJogo += !r.Final.Jogadores[i].Falido;
            EXPECT_EQ(emJogo, 1);
            EXPECT_EQ(Joga(semente, c.niveis, 3000).Final, r.Final);
        }
    }
}

// Three stronger computers (one playout of four turns a choice, for speed)
// on a table that once ran past 3,000 turns: an offer refused ended the
// turn before any building, and no offer was ever raised. It now ends in
// about 200.
TEST(Computador, TresDificeisTerminamAPartida) {
    using enum TNivel;
    const TPartida r =
        Joga(6, {Dificil, Dificil, Dificil}, 1000, TOrcamento{.Partidas = 1, .Turnos = 4});
    ASSERT_EQ(r.Falha, "");
    EXPECT_FALSE(r.Final.JogoAtivo) << r.Turnos << " turnos";
}

// A decision reads the table and its seed, nothing else: the future dice
// and cards are not on the table (they come from the game's random source,
// which a computer is never given), and what the window shows (the square
// under the mouse, the names) changes nothing.
TEST(Computador, DecisaoDependeSoDaMesaEDaSemente) {
    const TEstadoJogo e = MeioDeJogo();
    const int j = e.Atual;
    int livre = PosNenhuma;
    for (int q = 0; q < NumPosicoes && livre == PosNenhuma; ++q)
        if (PosTerrenos.Contem(q) && e.Terrenos[q].Dono == 0 && Posicoes[q].Preco < 400) livre = q;
    ASSERT_NE(livre, PosNenhuma);

    TEstadoJogo vista = e;
    vista.TerrenoMouse = (e.TerrenoMouse + 7) % NumPosicoes;
    for (int i = 1; i <= e.NumJogadores; ++i)
        vista.Jogadores[i].Nome = "Outro " + std::to_string(i);

    TComputadorDificil a(99, Pequeno);
    TComputadorDificil b(99, Pequeno);
    const auto notas = a.Avalia({e, e}, j);
    EXPECT_EQ(notas[0], notas[1]);
    EXPECT_EQ(b.Avalia({vista, vista}, j), notas);
    EXPECT_EQ(TComputadorDificil(99, Pequeno).CompraTerreno(e, j, livre),
              TComputadorDificil(99, Pequeno).CompraTerreno(vista, j, livre));
    EXPECT_EQ(TComputadorDificil(99, Pequeno).ProximaAcao(e, j),
              TComputadorDificil(99, Pequeno).ProximaAcao(vista, j));
}

// In debt, a computer sells and mortgages until the debt is covered and
// settles it; with nothing left, it gives up.
TEST(Computador, PagaADividaAntesDeDesistir) {
    const struct {
        const char* caso;
        TNivel nivel;
        bool temTerrenos;
    } casos[] = {
        {"facil com terrenos", TNivel::Facil, true},
        {"dificil com terrenos", TNivel::Dificil, true},
        {"facil sem nada", TNivel::Facil, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TMesaComputadores mesa(5, 3);
        auto devedor = c.nivel == TNivel::Facil
                           ? std::unique_ptr<IComputador>(std::make_unique<TComputadorFacil>())
                           : std::make_unique<TComputadorDificil>(5, Pequeno);
        TComputadorFacil outros;
        mesa.Senta(1, devedor.get());
        mesa.Senta(2, &outros);
        mesa.Senta(3, &outros);
        mesa.Comeca();
        TEstadoJogo& e = mesa.Jogo.Estado();
        ASSERT_EQ(e.Atual, 1);
        if (c.temTerrenos) {
            // A group with houses and a lone square: R$ 300,00 short.
            e.Terrenos[38] = {.Casas = 2, .Dono = 1};
            e.Terrenos[39] = {.Casas = 2, .Dono = 1};
            e.Terrenos[5] = {.Dono = 1};
        }
        mesa.Jogo.Roda(mesa.Jogo.MudaPontos(1, -e.Jogadores[1].Dinheiro - 300));
        ASSERT_EQ(e.Devedor, 1);
        TPiloto piloto;
        for (int passos = 0; passos < 200 && e.Devedor == 1; ++passos)
            ASSERT_TRUE(piloto.Passo(mesa.Jogo, mesa));
        EXPECT_EQ(e.Devedor, 0);
        if (c.temTerrenos) {
            EXPECT_FALSE(e.Jogadores[1].Falido);
            EXPECT_GT(e.Jogadores[1].Dinheiro, 0);
            EXPECT_TRUE(e.Terrenos[5].Hipotecado) << "the company goes first";
        } else {
            EXPECT_TRUE(e.Jogadores[1].Falido);
        }
    }
}

// An offer far in the computer's favour is taken, one far against it refused.
TEST(Computador, AceitaOfertaBoaERecusaMa) {
    TEstadoJogo e = MeioDeJogo();
    const int vendedor = e.Atual;
    const int j = vendedor % e.NumJogadores + 1;
    e.Jogadores[j].Dinheiro = 3000;
    e.Jogadores[vendedor].Dinheiro = 9500;
    // A lone street of the seller, and one of the computer's.
    e.Terrenos[1] = {.Dono = static_cast<std::uint8_t>(vendedor)};
    e.Terrenos[3] = {};
    e.Terrenos[6] = {.Dono = static_cast<std::uint8_t>(j)};
    e.Terrenos[8] = {};
    TComputadorFacil facil;
    TComputadorDificil dificil(3, Pequeno);
    for (IComputador* c : std::initializer_list<IComputador*>{&facil, &dificil}) {
        SCOPED_TRACE(c->Nivel() == TNivel::Facil ? "facil" : "dificil");
        EXPECT_TRUE(c->AceitaCompra(e, j, 1, 1));
        EXPECT_FALSE(c->AceitaCompra(e, j, 1, 2900));
        EXPECT_TRUE(c->AceitaVenda(e, j, 6, 9000));
        EXPECT_FALSE(c->AceitaVenda(e, j, 6, 1));
        EXPECT_TRUE(c->AceitaCartao(e, j, 10));
        EXPECT_FALSE(c->AceitaCartao(e, j, 2900));
    }
}

namespace {

// A three-seat table at its first turn, every square back with the bank:
// the stronger level on seat 1, the simple level on the others.
struct TMesaDeNegocios {
    TMesaComputadores Mesa{5, 3};
    TComputadorDificil Dificil{5, Pequeno};
    TComputadorFacil Facil;
    TEstadoJogo& E = Mesa.Jogo.Estado();
    TMesaDeNegocios() {
        Mesa.Senta(1, &Dificil);
        Mesa.Senta(2, &Facil);
        Mesa.Senta(3, &Facil);
        Mesa.Comeca();
        for (TTerreno& t : E.Terrenos)
            t = {};
        for (int i = 1; i <= 3; ++i)
            E.Jogadores[i].Dinheiro = 2000;
    }
    void Dono(const std::vector<int>& posicoes, int jogador) {
        for (int q : posicoes)
            E.Terrenos[q].Dono = static_cast<std::uint8_t>(jogador);
    }
};

} // namespace

// On its turn the stronger level offers, at prices the simple level takes,
// for the street that completes its own group, then for one that would
// complete another player's (a block), then for a company; never for a
// square of a group its owner holds whole, nor below its cash reserve.
TEST(Computador, DificilOfereceOQueCompletaOuBloqueiaUmGrupoEAsCompanhias) {
    const struct {
        const char* caso;
        std::vector<std::pair<std::vector<int>, int>> donos; // squares, owner
        int hipotecada;                                      // a square mortgaged, or PosNenhuma
        int dinheiro;
        TAcao esperada;
    } casos[] = {
        {"completa o proprio grupo",
         {{{11, 13}, 1}, {{14}, 2}},
         PosNenhuma,
         2000,
         {.Tipo = TTipoAcao::Comprar, .Posicao = 14, .Preco = 3 * 180}},
        {"bloqueio antes da companhia",
         {{{11, 13}, 2}, {{14}, 3}, {{5}, 2}},
         PosNenhuma,
         2000,
         {.Tipo = TTipoAcao::Comprar, .Posicao = 14, .Preco = 270}},
        {"bloqueia o grupo de quatro",
         {{{31, 33, 34}, 3}, {{36}, 2}},
         PosNenhuma,
         2000,
         {.Tipo = TTipoAcao::Comprar, .Posicao = 36, .Preco = 450}},
        {"companhia",
         {{{5}, 2}, {{11}, 2}, {{13}, 3}},
         PosNenhuma,
         2000,
         {.Tipo = TTipoAcao::Comprar, .Posicao = 5, .Preco = 300}},
        {"companhia hipotecada pelo que vale",
         {{{7}, 3}},
         7,
         2000,
         {.Tipo = TTipoAcao::Comprar, .Posicao = 7, .Preco = 135}},
        {"grupo inteiro do dono",
         {{{11, 13, 14}, 2}},
         PosNenhuma,
         2000,
         {.Tipo = TTipoAcao::Dados}},
        {"ruas soltas", {{{11}, 2}, {{13}, 3}}, PosNenhuma, 2000, {.Tipo = TTipoAcao::Dados}},
        {"sem reserva", {{{11, 13}, 2}, {{14}, 3}}, PosNenhuma, 400, {.Tipo = TTipoAcao::Dados}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TMesaDeNegocios m;
        ASSERT_EQ(m.E.Atual, 1);
        for (const auto& [posicoes, dono] : c.donos)
            m.Dono(posicoes, dono);
        if (c.hipotecada != PosNenhuma) m.E.Terrenos[c.hipotecada].Hipotecado = true;
        m.E.Jogadores[1].Dinheiro = c.dinheiro;
        const TAcao a = m.Dificil.ProximaAcao(m.E, 1);
        EXPECT_EQ(a, c.esperada) << "tipo " << static_cast<int>(a.Tipo) << ", posicao " << a.Posicao
                                 << ", preco " << a.Preco;
        if (a.Tipo != TTipoAcao::Comprar || a != c.esperada) continue;
        // The owner, a simple player, takes the price offered.
        const int dono = m.E.Terrenos[a.Posicao].Dono;
        const int antes = m.E.Jogadores[dono].Dinheiro;
        ExecutaAcao(m.Mesa.Jogo, a);
        EXPECT_EQ(m.E.Terrenos[a.Posicao].Dono, 1);
        EXPECT_EQ(m.E.Jogadores[dono].Dinheiro, antes + a.Preco);
        EXPECT_EQ(m.E.Jogadores[1].Dinheiro, c.dinheiro - a.Preco);
    }
}

// The stronger level never lets another player complete a group by a trade
// at the prices the simple level offers, nor breaks its own, until the game
// has gone on long enough to be stuck; and on landing
// it buys what completes a group, its own or another's, whatever the
// playouts say, while it can pay.
TEST(Computador, DificilRecusaVenderGrupoECompraOQueOCompleta) {
    TMesaDeNegocios m;
    m.Dono({11, 13}, 2);
    m.Dono({14}, 1);
    m.Dono({21, 23}, 1);
    m.E.Atual = 2;
    for (int vezes : {3, 4}) {
        SCOPED_TRACE(vezes);
        EXPECT_FALSE(m.Dificil.AceitaVenda(m.E, 1, 14, vezes * 180)) << "completes seat 2's";
        EXPECT_FALSE(m.Dificil.AceitaVenda(m.E, 1, 21, vezes * 120)) << "breaks its own";
    }
    // A long game, likely stuck: three times the square is then enough.
    for (int turno = 0; turno < TComputadorDificil::TurnosImpasse; ++turno) {
        m.E.Jogadores[1].Posicao = static_cast<std::uint8_t>(turno % NumPosicoes);
        m.E.ValorDado1 = 1 + turno / NumPosicoes;
        m.Dificil.ProximaAcao(m.E, 1);
    }
    EXPECT_FALSE(m.Dificil.AceitaVenda(m.E, 1, 14, 3 * 180 - 1));
    EXPECT_TRUE(m.Dificil.AceitaVenda(m.E, 1, 14, 3 * 180));
    EXPECT_TRUE(m.Dificil.AceitaVenda(m.E, 1, 21, 3 * 120));

    m.E.Atual = 1;
    m.Dono({14}, 0);
    m.Dono({31, 33, 34}, 1);
    m.Dono({1, 3}, 3);
    const struct {
        int posicao;
        int sobra; // money left after paying the price
        bool compra;
    } casos[] = {
        {14, 60, true},  // seat 2's group
        {36, 60, true},  // its own group
        {4, 60, true},   // seat 3's group
        {14, 40, false}, // too little left
        {36, 0, false},  // nothing left
        {4, 40, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.posicao) + ", sobra " + std::to_string(c.sobra));
        m.E.Jogadores[1].Dinheiro = Posicoes[c.posicao].Preco + c.sobra;
        EXPECT_EQ(TComputadorDificil(5, Pequeno).CompraTerreno(m.E, 1, c.posicao), c.compra);
    }
}

// A level keeps to its own prices: what it offered for a square it takes
// when that owner, now on turn, asks exactly that (once, the simple level
// offered three times the street and then refused the same price; the
// stronger one left it to playouts that said no). Above its own offer it
// is free to say no.
TEST(Computador, AceitaOPrecoQueEleMesmoOfereceu) {
    for (const TNivel nivel : {TNivel::Facil, TNivel::Dificil}) {
        SCOPED_TRACE(nivel == TNivel::Facil ? "facil" : "dificil");
        TMesaDeNegocios m;
        m.Dono({11, 13}, 1); // 14 completes seat 1's group
        m.Dono({14}, 3);
        std::unique_ptr<IComputador> c;
        if (nivel == TNivel::Facil)
            c = std::make_unique<TComputadorFacil>();
        else
            c = std::make_unique<TComputadorDificil>(5, Pequeno);
        m.E.Atual = 1;
        const TAcao oferta = c->ProximaAcao(m.E, 1);
        ASSERT_EQ(oferta.Tipo, TTipoAcao::Comprar);
        ASSERT_EQ(oferta.Posicao, 14);
        // Refused: nothing changed. Two turns on, the owner offers it back.
        m.E.Atual = 3;
        EXPECT_TRUE(c->AceitaCompra(m.E, 1, 14, oferta.Preco));
        EXPECT_TRUE(c->AceitaCompra(m.E, 1, 14, oferta.Preco - 1));
        // Not what it cannot pay.
        m.E.Jogadores[1].Dinheiro = oferta.Preco;
        EXPECT_FALSE(c->AceitaCompra(m.E, 1, 14, oferta.Preco));
    }
}

// A street that completes another player's group is never let go cheaply,
// mortgaged or not: its printed price is what the multiple counts on (once,
// a mortgaged street of R$ 100,00 went for R$ 300,00 to the player it gave
// a whole group).
TEST(Computador, RuaQueCompletaOGrupoDeOutroNaoSaiBarata) {
    for (const bool hipotecada : {false, true}) {
        SCOPED_TRACE(hipotecada ? "hipotecada" : "livre");
        TMesaDeNegocios m;
        m.Dono({3, 4}, 2);
        m.Dono({1}, 1);
        m.E.Terrenos[1].Hipotecado = hipotecada;
        m.E.Atual = 2;
        const int preco = Posicoes[1].Preco;
        TComputadorFacil facil;
        EXPECT_FALSE(facil.AceitaVenda(m.E, 1, 1, 3 * preco - 1));
        EXPECT_TRUE(facil.AceitaVenda(m.E, 1, 1, 3 * preco));
        EXPECT_FALSE(m.Dificil.AceitaVenda(m.E, 1, 1, 3 * preco));
        EXPECT_FALSE(m.Dificil.AceitaVenda(m.E, 1, 1, 5 * preco - 1));
    }
}

namespace {

// A table set by hand: a computer of the given level on each seat, at the
// first turn, every square back with the bank and R$ 2.000,00 each. A
// turn of a seat is asked of it as the driver asks it (TJogador::Posicao
// and the dice tell one turn from the next).
struct TMesaMontada {
    TMesaComputadores Mesa;
    std::vector<std::unique_ptr<IComputador>> Computadores;
    TEstadoJogo& E = Mesa.Jogo.Estado();
    int Turno = 0;

    explicit TMesaMontada(const std::vector<TNivel>& niveis)
        : Mesa(11, static_cast<int>(niveis.size())) {
        for (std::size_t i = 0; i < niveis.size(); ++i) {
            if (niveis[i] == TNivel::Dificil)
                Computadores.push_back(
                    std::make_unique<TComputadorDificil>(static_cast<std::uint32_t>(i), Pequeno));
            else
                Computadores.push_back(std::make_unique<TComputadorFacil>());
            Mesa.Senta(i + 1, Computadores.back().get());
        }
        Mesa.Comeca();
        for (TTerreno& t : E.Terrenos)
            t = {};
        for (std::size_t i = 1; i <= niveis.size(); ++i)
            E.Jogadores[i].Dinheiro = 2000;
    }
    void Dono(const std::vector<int>& posicoes, int jogador) {
        for (int q : posicoes)
            E.Terrenos[q].Dono = static_cast<std::uint8_t>(jogador);
    }
    // A new turn of seat j, up to its roll (not made): every action it
    // chooses carried out through the commands, the offers answered by the
    // owners. The offers made, in order.
    std::vector<TAcao> Vez(int j) {
        ++Turno;
        E.Atual = j;
        E.Jogadores[j].Posicao = static_cast<std::uint8_t>(Turno % NumPosicoes);
        E.ValorDado1 = 1 + Turno / NumPosicoes % 6;
        std::vector<TAcao> ofertas;
        IComputador& c = *Mesa.Computador(j);
        for (int acoes = 0; acoes < 60; ++acoes) {
            const TAcao a = c.ProximaAcao(E, j);
            if (a.Tipo == TTipoAcao::Dados) break;
            if (a.Tipo == TTipoAcao::Comprar) ofertas.push_back(a);
            ExecutaAcao(Mesa.Jogo, a);
        }
        return ofertas;
    }
};

int Casas(const TEstadoJogo& e, const std::vector<int>& posicoes) {
    int n = 0;
    for (int q : posicoes)
        n += e.Terrenos[q].Casas;
    return n;
}

} // namespace

// An offer refused does not end the computer's turn: it makes no other
// offer on that turn, builds on the group it holds whole, and rolls. (Once, the refusal ended
// the turn at once: a stronger computer that offered every turn for a
// square another one would not sell never built at all.)
TEST(Computador, OfertaRecusadaNaoEncerraOTurnoEOComputadorConstroi) {
    for (TNivel nivel : {TNivel::Dificil, TNivel::Facil}) {
        SCOPED_TRACE(nivel == TNivel::Dificil ? "dificil" : "facil");
        TMesaMontada m({nivel, TNivel::Dificil, TNivel::Facil});
        m.Dono({38, 39, 11, 13}, 1);
        m.Dono({14}, 2); // completes seat 1's group; its owner asks for five times
        m.Dono({5}, 3);  // a company, which the stronger level would offer for next
        TPiloto piloto;
        int ofertas = 0;
        for (int passos = 0; passos < 100 && !m.Mesa.Jogo.TimerDadosLigado(); ++passos) {
            ASSERT_TRUE(piloto.Passo(m.Mesa.Jogo, m.Mesa));
            ofertas += piloto.Acao() && piloto.Acao()->Tipo == TTipoAcao::Comprar;
        }
        EXPECT_TRUE(m.Mesa.Jogo.TimerDadosLigado()) << "the turn ends with the roll";
        EXPECT_EQ(ofertas, nivel == TNivel::Dificil ? 1 : 0) << "the simple level builds first";
        EXPECT_EQ(m.E.Terrenos[14].Dono, 2);
        EXPECT_GE(Casas(m.E, {38, 39}), 2);
        EXPECT_GE(m.E.Jogadores[1].Dinheiro, TComputadorFacil::ReservaConstrucao);
    }
}

// Two computers each holding the street that completes the other's group:
// the offer refused is made again after a few turns for more, up to five
// times the street's worth, which the stronger level takes; the second
// trade follows the first. Money only changes hands, or pays for buildings.
TEST(Computador, DoisComputadoresQueSeBloqueiamNegociamComOTempo) {
    using enum TNivel;
    const struct {
        const char* caso;
        TNivel um, dois;
        std::vector<int> precos29; // what seat 2 offers for seat 1's street
    } casos[] = {
        {"dois dificeis", Dificil, Dificil, {420, 560, 700}},
        {"facil e dificil", Facil, Dificil, {420}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TMesaMontada m({c.um, c.dois});
        m.Dono({11, 13, 29}, 1); // 14 would complete seat 1's group
        m.Dono({14, 26, 28}, 2); // 29 would complete seat 2's
        std::vector<int> precos14, precos29;
        for (int turno = 0; turno < 4 * TOfertasFeitas::Espera &&
                            !(m.E.GrupoCompleto(14, 1) && m.E.GrupoCompleto(29, 2));
             ++turno)
            for (int j : {1, 2})
                for (const TAcao& a : m.Vez(j))
                    (a.Posicao == 14 ? precos14 : precos29).push_back(a.Preco);
        EXPECT_TRUE(m.E.GrupoCompleto(14, 1));
        EXPECT_TRUE(m.E.GrupoCompleto(29, 2));
        // Three, four, then five times the square, each after a wait.
        EXPECT_EQ(precos14, (std::vector<int>{540, 720, 900}));
        EXPECT_EQ(precos29, c.precos29);
        EXPECT_EQ(m.E.Jogadores[1].Dinheiro + m.E.Jogadores[2].Dinheiro +
                      Casas(m.E, {11, 13, 14}) * Posicoes[14].PrecoCasa +
                      Casas(m.E, {26, 28, 29}) * Posicoes[29].PrecoCasa,
                  4000);
    }
}

// In a long game a group split so that no one completes it with one trade
// is gathered: a seat offers for a street of it to an owner who holds no
// more of it (twice its worth; the simple level takes half as much again),
// then for the last one as for any street that completes its group. Not
// before the game has gone on long, nor from an owner who holds more.
TEST(Computador, JogoLongoAjuntaUmGrupoDividido) {
    for (TNivel nivel : {TNivel::Dificil, TNivel::Facil}) {
        SCOPED_TRACE(nivel == TNivel::Dificil ? "dificil" : "facil");
        TMesaMontada m({nivel, TNivel::Facil, TNivel::Facil});
        m.Dono({31, 33}, 1);
        m.Dono({34, 36}, 2);
        m.Dono({1}, 1);
        m.Dono({3, 4}, 3); // seat 3 holds more of this one
        for (int turno = 1; turno < TContaTurnos::TurnosLongo; ++turno)
            ASSERT_EQ(m.Vez(1), std::vector<TAcao>{}) << "turno " << turno;
        const std::vector<TAcao> ofertas = m.Vez(1);
        ASSERT_EQ(ofertas.size(), 2u);
        EXPECT_EQ(
            ofertas[0],
            (TAcao{.Tipo = TTipoAcao::Comprar, .Posicao = 34, .Preco = 2 * Posicoes[34].Preco}));
        EXPECT_EQ(
            ofertas[1],
            (TAcao{.Tipo = TTipoAcao::Comprar, .Posicao = 36, .Preco = 3 * Posicoes[36].Preco}));
        EXPECT_TRUE(m.E.GrupoCompleto(31, 1));
        EXPECT_EQ(m.E.Terrenos[3].Dono, 3);
    }
}
