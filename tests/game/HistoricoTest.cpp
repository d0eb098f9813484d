// The history: the events each kind of step reports, the net worth after
// every turn, undoing property actions, and the informative landing
// messages sent to the status bar by choice.
#include "JogoTeste.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Historico.h"

namespace {

using T = TTipoEvento;
using C = TControle;

// Kinds of the events from index desde to the end, oldest first. Callers note Eventos.size()
// before a step and pass it here, so that only what the step reported is compared; 0 gives the
// whole history, and an index at the end gives an empty list.
std::vector<T> Tipos(const THistorico& h, std::size_t desde) {
    std::vector<T> r;
    for (std::size_t i = desde; i < h.Eventos.size(); ++i)
        r.push_back(h.Eventos[i].Tipo);
    return r;
}

// ------------------------------------------------------------ the events

class Historico : public TJogoTeste {};

// Each case starts a new game, sets the table with prepara, notes the size of the history, plays
// the step and compares the kinds reported after that point. One line of text is checked per case,
// that of the kind named last in tipos.
TEST_F(Historico, CadaPassoRegistraSeusEventosComOTexto) {
    struct TCaso {
        const char* nome;
        TNovoJogo novo;
        std::function<void(TMesaTeste&)> prepara; // the table, before the step
        std::function<void(TMesaTeste&)> joga;    // the step
        std::vector<T> tipos;                     // what the step reports
        std::string texto; // the line of the last event of the kind that ends tipos
    };
    // These two build the steps of the table. The inner lambdas capture by value because they run
    // long after the call that made them has returned.
    const auto rola = [](int d1, int d2) { return [=](TMesaTeste& m) { m.Jogada(d1, d2); }; };
    const auto em = [](int q) { return [=](TMesaTeste& m) { m.J(1).Posicao = std::uint8_t(q); }; };
    const TNovoJogo nada = SemOpcoes;
    // A copy of SemOpcoes with a single option turned on, so that no other optional rule can add
    // events to the case.
    TNovoJogo parada = SemOpcoes;
    parada.OpcaoParadaLivre = true;
    TNovoJogo duplas = SemOpcoes;
    duplas.Opcao3Duplas = true;
    // clang-format off
    const std::vector<TCaso> casos = {
        {"andar", nada, em(0), rola(1, 2), {T::Dados, T::Movimento},
         "Ana andou 3 casas até Av. das Paineiras."},
        {"salario", nada, em(38), rola(1, 2), {T::Dados, T::Salario, T::Movimento},
         "Ana andou 3 casas até R. das Camélias."},
        {"aluguel", nada, [](TMesaTeste& m) { m.J(1).Posicao = 38; m.e.Terrenos[1].Dono = 2; },
         rola(1, 2), {T::Dados, T::Salario, T::Movimento, T::Aluguel},
         "Ana pagou R$ 6,00 de aluguel a Bia por R. das Camélias."},
        {"imposto", nada, em(21), rola(1, 2), {T::Dados, T::Movimento, T::Imposto},
         "Ana pagou R$ 200,00 de Imposto de Renda."},
        {"lucros", nada, em(15), rola(1, 2), {T::Dados, T::Movimento, T::Dividendos},
         "Ana recebeu R$ 200,00 de Lucros ou Dividendos."},
        {"parada livre", parada, em(17), rola(1, 2), {T::Dados, T::Movimento, T::ParadaLivre},
         "Ana recebeu R$ 200,00 da Parada Livre."},
        {"carta", nada, [](TMesaTeste& m) { m.J(1).Posicao = 39; },
         [](TMesaTeste& m) { m.sorte.Dados(1, 2); m.ProximaCarta(1);
                        // Played step by step instead of through Jogada, so that the card is set
                        // before the pawn lands. From 39 a roll of 3 passes the start and ends on
                        // square 2, which is why a salary comes before the card.
                        m.jogo.Executa({.Tipo = TTipoAcao::Dados});
                        while (m.jogo.TimerDadosLigado()) m.jogo.Executa({.Tipo = TTipoAcao::QuadroDados});
                        m.Anda(); },
         {T::Dados, T::Salario, T::Movimento, T::Carta},
         "Ana tirou Sorte: Você e seus amigos acertaram os placares da loteria "
         "esportiva da semana. Receba R$ 20,00."},
        {"va para a prisao", nada, em(27), rola(1, 2), {T::Dados, T::Movimento, T::Prisao},
         "Ana foi para a prisão."},
        {"tres duplas", duplas, [](TMesaTeste& m) { m.J(1).ContDuplas = 2; }, rola(1, 1),
         {T::Dados, T::Prisao}, "Ana tirou 3 duplas seguidas e foi para a prisão."},
        {"dupla na prisao", nada, [](TMesaTeste& m) { m.J(1).Posicao = 10; m.J(1).Preso = true; },
         rola(2, 2), {T::Dados, T::SaidaPrisao, T::Movimento}, "Ana andou 4 casas até Av. dos Pinheiros."},
        {"tres tentativas", nada,
         [](TMesaTeste& m) { m.J(1).Posicao = 10; m.J(1).Preso = true; m.J(1).ContDuplas = 2; },
         rola(1, 2), {T::Dados, T::SaidaPrisao, T::Movimento, T::SaidaPrisao},
         "Ana não tirou dupla em 3 tentativas, pagou R$ 50,00 e saiu da prisão."},
        {"multa", nada,
         [](TMesaTeste& m) { m.J(1).Posicao = 10; m.J(1).Preso = true; m.jogo.Roda(m.jogo.MudaPontos(1, 0)); },
         [](TMesaTeste& m) { m.jogo.Executa({.Tipo = TTipoAcao::PagarPrisao}); }, {T::SaidaPrisao},
         "Ana pagou R$ 100,00 e saiu da prisão."},
        {"divida", nada, [](TMesaTeste& m) { m.J(1).Posicao = 2; m.J(1).Dinheiro = 30;
                                         // Square 5 charges R$ 150,00, so Ana goes from 30 to -120
                                         // and the debt is reported after the rent that caused it.
                                         m.e.Terrenos[5].Dono = 2; },
         rola(1, 2), {T::Dados, T::Movimento, T::Aluguel, T::Divida},
         "Ana não tem dinheiro para pagar e precisa vender ou hipotecar."},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The new game has to come first: it puts the pawns back on the start square and would
        // wipe out what prepara sets.
        Comeca({"Ana", "Bia"}, caso.novo);
        caso.prepara(*this);
        // Taken after prepara, so that the event of the new game and whatever the preparation
        // reports stay out of the comparison.
        const std::size_t antes = jogo.Historico().Eventos.size();
        caso.joga(*this);
        const THistorico& h = jogo.Historico();
        std::vector<T> tipos = caso.tipos;
        // A kind named again at the end marks whose line to check.
        const T principal = caso.tipos.empty() ? T::NovoJogo : caso.tipos.back();
        // The mark itself is not an expected event and is dropped. In "tres tentativas" the list
        // ends in a second SaidaPrisao: the events compared are Dados, SaidaPrisao and Movimento,
        // and the line checked is that of SaidaPrisao. When the last kind appears only once it is
        // a real event and stays.
        if (tipos.size() > 1 && std::count(tipos.begin(), tipos.end() - 1, principal) > 0)
            tipos.pop_back();
        EXPECT_EQ(Tipos(h, antes), tipos);
        // Searched from the newest event back, so that an event of the same kind from before the
        // step cannot be taken for this one.
        const auto ev = std::find_if(h.Eventos.rbegin(), h.Eventos.rend(),
                                     [&](const TEvento& x) { return x.Tipo == principal; });
        ASSERT_NE(ev, h.Eventos.rend());
        EXPECT_EQ(TextoEvento(*ev, e), caso.texto);
        EXPECT_FALSE(jogo.TimerPinoLigado());
        // The events belong to Ana's turn 1 even where Bia receives the rent or the turn has
        // already passed to her when the step ends.
        for (std::size_t i = antes; i < h.Eventos.size(); ++i) {
            EXPECT_EQ(h.Eventos[i].Jogador, 1);
            EXPECT_EQ(h.Eventos[i].Turno, 1);
        }
    }
}

// The amounts the lines of a move name add up to what the player's money
// did, whichever way the start square is reached: a roll onto it with the
// R$ 400,00 option (the salary and the landing's extra), a roll past it, and
// the card that sends the pawn there (its own R$ 200,00 and the salary).
TEST_F(Historico, AsLinhasDoPontoDePartidaSomamODinheiro) {
    // A carta of 0 means that no card is set for the case; ganho is what both the money and the
    // lines must come to.
    struct TCaso {
        const char* nome;
        int posicao, d1, d2, carta;
        int ganho;
    };
    TNovoJogo quatrocentos = SemOpcoes;
    quatrocentos.OpcaoInicio400 = true;
    // The board has 40 squares. 35 + 2 + 3 stops exactly on the start, 35 + 3 + 3 passes it and
    // ends on square 1, and 35 + 1 + 1 ends on 37, a chance square, where card 28 is drawn.
    for (const TCaso& c :
         {TCaso{"dados ate a partida", 35, 2, 3, 0, 400}, TCaso{"dados passando", 35, 3, 3, 0, 200},
          TCaso{"carta", 35, 1, 1, 28, 400}}) {
        SCOPED_TRACE(c.nome);
        Comeca({"Ana", "Bia"}, quatrocentos);
        J(1).Posicao = static_cast<std::uint8_t>(c.posicao);
        const int antes = J(1).Dinheiro;
        const std::size_t desde = jogo.Historico().Eventos.size();
        sorte.Dados(c.d1, c.d2);
        if (c.carta) ProximaCarta(c.carta);
        jogo.Executa({.Tipo = TTipoAcao::Dados});
        // The dice must finish rolling before Anda can walk the pawn, so their timer is run out
        // here by hand.
        while (jogo.TimerDadosLigado())
            jogo.Executa({.Tipo = TTipoAcao::QuadroDados});
        Anda();
        EXPECT_EQ(J(1).Dinheiro - antes, c.ganho);
        // Every "R$ ..." a line of the move names, summed.
        int soma = 0;
        const auto& eventos = jogo.Historico().Eventos;
        for (std::size_t i = desde; i < eventos.size(); ++i) {
            const std::string linha = TextoEvento(eventos[i], e);
            // The search goes on after each match, so a line that names two amounts adds both.
            for (std::size_t p = linha.find("R$ "); p != std::string::npos;
                 p = linha.find("R$ ", p + 1)) {
                std::string numero;
                // Reads from just after "R$ " up to the decimal comma and skips the thousands
                // dots: "R$ 2.650,00" gives "2650". The cents are left out of the sum, and
                // std::stoi throws if no digit was found.
                for (std::size_t k = p + 3; k < linha.size() && linha[k] != ','; ++k)
                    if (linha[k] != '.') numero += linha[k];
                soma += std::stoi(numero);
            }
        }
        EXPECT_EQ(soma, c.ganho);
    }
}

TEST_F(Historico, DividaQuitadaFalenciaEVitoria) {
    // Puts Ana in debt in a new game: 30 - 150 = -120. A failed ASSERT_EQ in here leaves only the
    // lambda, and the test goes on after the call.
    const auto deve = [this] {
        Comeca({"Ana", "Bia"}, SemOpcoes);
        J(1).Posicao = 2;
        J(1).Dinheiro = 30;
        e.Terrenos[5].Dono = 2;
        Jogada(1, 2); // rent R$ 150,00
        ASSERT_EQ(e.Devedor, 1);
    };
    deve();
    // Brings Ana from -120 to 80. The debt stays pending until the click on the dice settles it,
    // and the history is measured after this payment so that only the click's event counts.
    jogo.Roda(jogo.MudaPontos(1, 200));
    std::size_t antes = jogo.Historico().Eventos.size();
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    EXPECT_EQ(Tipos(jogo.Historico(), antes), std::vector<T>{T::Quitada});
    EXPECT_EQ(TextoEvento(jogo.Historico().Eventos.back(), e), "Ana quitou a dívida.");

    deve();
    janela.Respostas = {TResposta::Sim};
    antes = jogo.Historico().Eventos.size();
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    const THistorico& h = jogo.Historico();
    // The order matters: Ana's bankruptcy is reported first, and leaves Bia alone in the game. The
    // victory carries the winner's number, 2, though it happens in Ana's turn.
    EXPECT_EQ(Tipos(h, antes), (std::vector<T>{T::Falencia, T::Vitoria}));
    EXPECT_EQ(TextoEvento(h.Eventos.back(), e), "Bia ganhou o jogo!");
    EXPECT_EQ(h.Eventos.back().Jogador, 2);
    // The game ended in Ana's first turn: one turn played, its net worth
    // last, with Ana out of the count.
    EXPECT_EQ(h.Turno, 1);
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(h.Patrimonio.empty());
    EXPECT_EQ(h.Patrimonio.back().Turno, 1);
    // Valor is indexed by player number, from 1. Ana's money had fallen to -120, but a player out
    // of the game is recorded as 0.
    EXPECT_EQ(h.Patrimonio.back().Valor[1], 0);
    EXPECT_EQ(h.Patrimonio.back().Valor[2], Patrimonio(e, 2));
}

TEST_F(Historico, CadaVezQuePassaContaUmTurnoEGuardaOPatrimonio) {
    // Doubles are on only for the last roll of the test; the two turns before it are played with a
    // 1 and a 2.
    TNovoJogo duplas = SemOpcoes;
    duplas.OpcaoDuplas = true;
    Comeca({"Ana", "Bia"}, duplas);
    const THistorico& h = jogo.Historico();
    ASSERT_EQ(Tipos(h, 0), std::vector<T>{T::NovoJogo});
    EXPECT_EQ(TextoEvento(h.Eventos[0], e), "Começa o jogo: Ana e Bia.");
    EXPECT_EQ(h.Turno, 1);
    ASSERT_EQ(h.Patrimonio.size(), 1u); // as the game began
    EXPECT_EQ(h.Patrimonio[0].Valor[1], 2500);

    // Given after the game began, so the first entry stays at 2500 and the square shows up only in
    // the entry made when Ana's turn ends.
    e.Terrenos[6] = {0, 1, false}; // R$ 240,00
    Jogada(1, 2);                  // Ana to square 3: offer declined, Bia's turn
    Jogada(1, 2);                  // Bia
    // Two turns have ended and the third is open. The list holds the entry of the beginning plus
    // one for each finished turn, 1 + 2 = 3, and an entry carries the number of the turn that
    // ended, so index 1 is turn 1.
    EXPECT_EQ(h.Turno, 3);
    ASSERT_EQ(h.Patrimonio.size(), 3u);
    EXPECT_EQ(h.Patrimonio[1].Turno, 1);
    EXPECT_EQ(h.Patrimonio[1].Valor[1], 2500 + 240);
    EXPECT_EQ(h.Patrimonio[2].Valor[2], 2500);
    EXPECT_EQ(h.Patrimonio[2].Valor[3], 0); // no third seat
    // A double keeps the turn: no new turn.
    Jogada(2, 2);
    EXPECT_EQ(h.Turno, 3);
    EXPECT_EQ(h.Eventos.back().Turno, 3);
}

// Works on a bare state, with no game or window. From 1000 in cash, three houses on square 1 give
// 1000 + 100 + 3 * 50 = 1250, and the mortgaged square counts as its price less the cost of
// lifting the mortgage, 1000 + 100 - 55 = 1045. The jail card adds 50, and a debt stays negative
// instead of being cut to 0.
TEST(PatrimonioDeUmJogador, ContaDinheiroTerrenosCasasHipotecasECartao) {
    struct TCaso {
        const char* nome;
        std::function<void(TEstadoJogo&)> prepara;
        int esperado;
    };
    // Square 1 costs R$ 100,00, houses R$ 50,00, mortgage R$ 50,00 (R$ 55,00 to lift).
    // clang-format off
    const std::vector<TCaso> casos = {
        {"so dinheiro", [](TEstadoJogo&) {}, 1000},
        {"terreno", [](TEstadoJogo& e) { e.Terrenos[1].Dono = 1; }, 1100},
        {"casas", [](TEstadoJogo& e) { e.Terrenos[1] = {3, 1, false}; }, 1250},
        {"hipotecado", [](TEstadoJogo& e) { e.Terrenos[1] = {0, 1, true}; }, 1045},
        {"de outro", [](TEstadoJogo& e) { e.Terrenos[1].Dono = 2; }, 1000},
        {"cartao", [](TEstadoJogo& e) { e.Jogadores[1].Cartao = true; }, 1050},
        {"divida", [](TEstadoJogo& e) { e.Jogadores[1].Dinheiro = -40; }, -40},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEstadoJogo e;
        e.NumJogadores = 2;
        // Both players get money before prepara runs, so the debt case can still overwrite Ana's.
        e.Jogadores[1].Dinheiro = e.Jogadores[2].Dinheiro = 1000;
        caso.prepara(e);
        EXPECT_EQ(Patrimonio(e, 1), caso.esperado);
    }
}

// ------------------------------------------------------------------ undo

// The board's marks as the fake window was told them: owner colour,
// buildings and mortgage per square.
std::map<int, std::string> Quadro(const std::vector<std::string>& chamadas) {
    // Per square: owner colour, number of buildings, and 1 if mortgaged. The calls are replayed in
    // order, so the last one about a mark decides it.
    std::map<int, std::array<long, 3>> q;
    for (const std::string& c : chamadas) {
        std::istringstream s(c);
        std::string nome;
        int pos = 0;
        long n = 0;
        // Calls such as "ApagaMarcaDono 3" have no third word; n then keeps its 0.
        s >> nome >> pos >> n;
        // Creates the square's entry even for a call that none of the names below match. Such an
        // entry stays at zero and is dropped at the end.
        auto& t = q[pos];
        if (nome == "MarcaDono") t[0] = n;
        if (nome == "ApagaMarcaDono") t[0] = 0;
        if (nome == "MarcaCasa") t[1] = n;
        // The number is that of the building taken away, so removing building 3 leaves 2.
        if (nome == "RetiraMarcaCasa") t[1] = n - 1;
        if (nome == "ApagaMarcasCasas") t[1] = 0;
        if (nome == "MarcaHipoteca") t[2] = 1;
        if (nome == "ApagaMarcaHipoteca") t[2] = 0;
    }
    std::map<int, std::string> r;
    // Squares without marks are left out, so one that was marked and then cleared compares equal
    // to one never marked. The others read as in "1/2/0": colour 1, two buildings, no mortgage.
    for (const auto& [pos, t] : q)
        if (t != std::array<long, 3>{})
            r[pos] = std::to_string(t[0]) + "/" + std::to_string(t[1]) + "/" + std::to_string(t[2]);
    return r;
}

// Everything an undo must put back.
struct TMesaFoto {
    // Held by value, so that the picture stays as it was while the game goes on changing.
    TEstadoJogo Estado;
    std::vector<std::string> Comandos;
    std::vector<TEvento> Eventos;
    std::array<int, 9> Visores{};
    std::array<std::string, 5> Paineis;
    std::map<int, std::string> Marcas;
    // Compares member by member, so a field added to this struct joins the comparison by itself,
    // provided its type has an operator==.
    bool operator==(const TMesaFoto&) const = default;

    explicit TMesaFoto(const TMesaTeste& m)
        : Estado(m.jogo.Estado()), Eventos(m.jogo.Historico().Eventos), Visores(m.janela.Visores),
          Paineis(m.janela.Paineis), Marcas(Quadro(m.janela.Chamadas)) {
        for (int c = 0; c < NumControles; ++c) {
            const auto k = static_cast<C>(c);
            // The undo command is left out because an action is meant to switch it on; the tests
            // check it separately.
            if (k == C::MenuDesfazer) continue;
            // One entry per command, such as "5+v" for command 5 enabled and visible; "-" stands
            // for disabled and "h" for hidden.
            Comandos.push_back(std::to_string(c) + (m.jogo.Habilitado(k) ? "+" : "-") +
                               (m.jogo.Visivel(k) ? "v" : "h"));
        }
    }
};

// A game of three under way, its marks painted as a loaded game paints them.
struct TMesaDesfazer : TMesaEmJogo {
    // Loads the table's own state back, so that the window is told of marks for squares dealt
    // directly. The tests call it after dealing and before taking a TMesaFoto, whose Marcas come
    // only from the window's calls. The copy keeps the argument apart from the state being loaded.
    void Pinta() {
        const TEstadoJogo copia = e;
        jogo.CarregaJogo(copia);
    }
};

// Each case takes a picture of the table, acts, undoes and takes another. The two must agree in
// the state, the commands, the history and what the window shows, so an action that changes
// something new has to take that back as well.
TEST(Desfazer, CadaAcaoVoltaAoQueEraCampoACampo) {
    struct TCaso {
        const char* nome;
        std::function<void(TMesaDesfazer&)> prepara;
        std::function<void(TMesaDesfazer&)> age;
        T tipo;
    };
    // clang-format off
    const std::vector<TCaso> casos = {
        {"compra na chegada", [](TMesaDesfazer&) {},
         [](TMesaDesfazer& m) { m.janela.RespostasCompra = {true}; m.jogo.Roda(m.jogo.OfereceCompra(6)); },
         T::Compra},
        {"venda", [](TMesaDesfazer& m) { m.Da(6, 1); m.Pinta(); m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6}); },
         [](TMesaDesfazer& m) { m.janela.RespostasVender = {TNegocio{2, 300}};
                                // The answer, buyer 2 and a price of 300, is queued before the
                                // sale asks for it.
                                Vende(m.jogo, m.janela); },
         T::Venda},
        {"compra do dono", [](TMesaDesfazer& m) { m.Da(6, 3, 2); m.Pinta(); m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6}); },
         [](TMesaDesfazer& m) { m.janela.RespostasComprar = {500}; CompraDoDono(m.jogo, m.janela); },
         T::CompraDono},
        {"compra do dono com tudo o que tem",
         [](TMesaDesfazer& m) { m.Da(6, 3); m.Pinta(); m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6}); },
         [](TMesaDesfazer& m) { m.janela.RespostasComprar = {1000}; CompraDoDono(m.jogo, m.janela); },
         T::CompraDono},
        {"venda do cartao", [](TMesaDesfazer& m) { m.J(1).Cartao = true; m.Pinta(); },
         [](TMesaDesfazer& m) { m.janela.RespostasCartao = {TNegocio{3, 80}};
                                VendeCartao(m.jogo, m.janela); },
         T::VendaCartao},
        {"hipoteca com casas",
         [](TMesaDesfazer& m) { m.Da(1, 1, 2); m.Da(3, 1, 2); m.Da(4, 1, 2); m.Pinta();
                                // The three squares carry two houses each, so the undo has houses
                                // to put back besides lifting the mortgage.
                                m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1}); },
         [](TMesaDesfazer& m) { m.janela.Respostas = {TResposta::Sim}; m.jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = m.jogo.Estado().TerrenoSel}); },
         T::Hipoteca},
        {"desipoteca", [](TMesaDesfazer& m) { m.Da(6, 1, 0, true); m.Pinta(); m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6}); },
         [](TMesaDesfazer& m) { m.janela.Respostas = {TResposta::Sim}; m.jogo.Executa({.Tipo = TTipoAcao::Desipotecar, .Posicao = m.jogo.Estado().TerrenoSel}); },
         T::Desipoteca},
        {"construcao do hotel",
         [](TMesaDesfazer& m) { m.Da(1, 1, 4); m.Da(3, 1, 4); m.Da(4, 1, 4); m.Pinta();
                                // With four houses on each of the three squares, the next building
                                // on square 1 is the fifth, the hotel.
                                m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1}); },
         [](TMesaDesfazer& m) { m.jogo.Executa({.Tipo = TTipoAcao::Construir, .Posicao = m.jogo.Estado().TerrenoSel}); },
         T::Construcao},
        {"venda de casa",
         [](TMesaDesfazer& m) { m.Da(1, 1, 1); m.Da(3, 1, 1); m.Da(4, 1, 1); m.Pinta();
                                // Square 1 goes from one house to none, so the undo has to bring
                                // back a mark that was cleared completely.
                                m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1}); },
         [](TMesaDesfazer& m) { m.jogo.Executa({.Tipo = TTipoAcao::VenderCasa, .Posicao = m.jogo.Estado().TerrenoSel}); },
         T::VendaCasa},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaDesfazer m;
        caso.prepara(m);
        // The preparation must leave nothing to undo, or the single undo below could take back
        // something other than the action.
        EXPECT_FALSE(m.jogo.Habilitado(C::MenuDesfazer));
        const TMesaFoto antes(m);
        caso.age(m);
        ASSERT_EQ(m.jogo.Historico().Eventos.back().Tipo, caso.tipo);
        // Without this check, an action that was refused would leave the table as it was and the
        // comparisons below would pass for nothing.
        ASSERT_NE(TMesaFoto(m), antes) << "the action did nothing";
        EXPECT_TRUE(m.jogo.Habilitado(C::MenuDesfazer));
        m.jogo.Executa({.Tipo = TTipoAcao::Desfazer});
        const TMesaFoto depois(m);
        // Compared one field at a time, so that a failure tells which part did not come back.
        // Equal Eventos also means that the action's event is removed and the undo adds none of
        // its own.
        EXPECT_EQ(depois.Estado, antes.Estado);
        EXPECT_EQ(depois.Comandos, antes.Comandos);
        EXPECT_EQ(depois.Eventos, antes.Eventos);
        EXPECT_EQ(depois.Visores, antes.Visores);
        EXPECT_EQ(depois.Paineis, antes.Paineis);
        EXPECT_EQ(depois.Marcas, antes.Marcas);
        EXPECT_FALSE(m.jogo.Habilitado(C::MenuDesfazer));
    }
}

// Builds on squares 1, 3 and 4, then mortgages 4, and undoes the four actions from the last to the
// first. fotos[i] is the table just before action i, so it is what undoing action i must give
// back.
TEST(Desfazer, VoltaUmaAcaoDeCadaVezAteOsDados) {
    TMesaDesfazer m;
    m.Da(1, 1);
    m.Da(3, 1);
    m.Da(4, 1);
    m.Pinta();
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
    std::vector<TMesaFoto> fotos;
    for (int i = 0; i < 3; ++i) {
        fotos.emplace_back(m);
        m.jogo.Executa({.Tipo = TTipoAcao::Construir, .Posicao = m.jogo.Estado().TerrenoSel});
        // Moves on to the next square to build on: 3 after the first house, 4 after the second.
        // After the third it selects 4 again.
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = i == 0 ? 3 : 4});
    }
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 4});
    fotos.emplace_back(m);
    m.janela.Respostas = {TResposta::Sim};
    m.jogo.Executa(
        {.Tipo = TTipoAcao::Hipotecar,
         .Posicao = m.jogo.Estado().TerrenoSel}); // the house on 4 sold with the mortgage
    // Goes through pictures 3 to 0. If the undo ran out early the loop would stop without failing;
    // the checks after it, for no houses and the starting R$ 1.000,00, catch that.
    for (int i = static_cast<int>(fotos.size()) - 1; i >= 0 && m.jogo.PodeDesfazer(); --i) {
        m.jogo.Executa({.Tipo = TTipoAcao::Desfazer});
        SCOPED_TRACE(i);
        // Only the squares and the events are compared, as the selection also changes between one
        // action and the next.
        EXPECT_EQ(TMesaFoto(m).Estado.Terrenos, fotos[static_cast<std::size_t>(i)].Estado.Terrenos);
        EXPECT_EQ(TMesaFoto(m).Eventos, fotos[static_cast<std::size_t>(i)].Eventos);
    }
    EXPECT_EQ(m.e.Terrenos[1].Casas + m.e.Terrenos[3].Casas + m.e.Terrenos[4].Casas, 0);
    EXPECT_EQ(m.Dinheiro(1), 1000);
    EXPECT_FALSE(m.jogo.PodeDesfazer());
}

// A purchase on landing taken back (a double keeps the turn, so undo is
// there) puts the offer up again: the player buys again, or not, as before.
TEST(Desfazer, CompraNaChegadaDesfeitaVoltaAOferecer) {
    for (const bool compraDeNovo : {true, false}) {
        SCOPED_TRACE(compraDeNovo);
        TMesaTeste m;
        TNovoJogo novo = SemOpcoes;
        novo.OpcaoDuplas = true;
        m.Comeca({"Ana", "Bia"}, novo);
        // The first answer is for the landing, the second for the offer that the undo brings back.
        m.janela.RespostasCompra = {true, compraDeNovo};
        m.Jogada(3, 3);
        const int q = 6;
        ASSERT_EQ(m.e.Terrenos[q].Dono, 1);
        ASSERT_TRUE(m.jogo.PodeDesfazer());
        ASSERT_TRUE(m.jogo.Executa({.Tipo = TTipoAcao::Desfazer}));
        EXPECT_EQ(m.janela.OfertasVistas, (std::vector<int>{q, q}));
        EXPECT_EQ(m.e.Terrenos[q].Dono, compraDeNovo ? 1 : 0);
        // The first payment is returned before the second offer is answered: buying again leaves
        // 2500 - 240 = 2260, one price and not two, and declining leaves the full 2500.
        EXPECT_EQ(m.J(1).Dinheiro, 2500 - (compraDeNovo ? Posicoes[q].Preco : 0));
        int compras = 0;
        // The comparison adds 1 for each purchase in the history. The one taken back must be gone,
        // so buying again gives 1, not 2.
        for (const TEvento& ev : m.jogo.Historico().Eventos)
            compras += ev.Tipo == T::Compra;
        EXPECT_EQ(compras, compraDeNovo ? 1 : 0);
        // The second purchase can be undone like the first, while a declined offer leaves nothing
        // to take back.
        EXPECT_EQ(m.jogo.PodeDesfazer(), compraDeNovo);
        EXPECT_EQ(m.e.Atual, 1);
        EXPECT_TRUE(m.jogo.Habilitado(C::MenuJogarDados));
    }
}

// Rolling the dice and paying to leave the prison each end the way back for what was done before
// them in the same turn.
TEST(Desfazer, DadosEMultaFechamOCaminhoDeVolta) {
    {
        TMesaDesfazer m;
        m.Da(6, 1);
        m.Pinta();
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6});
        m.janela.Respostas = {TResposta::Sim};
        m.jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = m.jogo.Estado().TerrenoSel});
        ASSERT_TRUE(m.jogo.PodeDesfazer());
        m.Rola(1, 2);
        // Closed by the roll itself, before the pawn walks, and still closed after the walk. The
        // mortgage stands.
        EXPECT_FALSE(m.jogo.PodeDesfazer());
        m.Anda();
        EXPECT_FALSE(m.jogo.PodeDesfazer());
        EXPECT_TRUE(m.e.Terrenos[6].Hipotecado);
    }
    {
        TMesaDesfazer m;
        m.Da(6, 1);
        m.J(1).Preso = true;
        m.J(1).Posicao = 10;
        m.Pinta();
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6});
        m.janela.Respostas = {TResposta::Sim};
        m.jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = m.jogo.Estado().TerrenoSel});
        // The mortgage made just before can no longer be undone once the fine is paid, although no
        // dice were rolled and it is still Ana's turn.
        m.jogo.Executa({.Tipo = TTipoAcao::PagarPrisao});
        EXPECT_FALSE(m.J(1).Preso);
        EXPECT_FALSE(m.jogo.PodeDesfazer());
    }
}

// What a player did on their turn is theirs to take back until the turn
// passes, and never the next player's.
TEST_F(Historico, CompraNaChegadaSoSeDesfazNaVezDeQuemComprou) {
    Comeca({"Ana", "Bia"}, SemOpcoes);
    janela.RespostasCompra = {true};
    Jogada(1, 2); // Ana buys square 3 and the turn passes to Bia
    ASSERT_EQ(e.Terrenos[3].Dono, 1);
    ASSERT_EQ(e.Atual, 2);
    const std::size_t eventos = jogo.Historico().Eventos.size();
    EXPECT_FALSE(jogo.Habilitado(C::MenuDesfazer));
    // Sent in spite of the disabled menu: the game itself has to refuse it. Square 3 cost 60, so
    // Ana stays at 2500 - 60 = 2440 and the history does not change.
    jogo.Executa({.Tipo = TTipoAcao::Desfazer});
    EXPECT_EQ(e.Terrenos[3].Dono, 1);
    EXPECT_EQ(J(1).Dinheiro, 2440);
    EXPECT_EQ(jogo.Historico().Eventos.size(), eventos);

    // With doubles rolling again the turn stays with Ana, and so does the
    // way back.
    Comeca({"Ana", "Bia"});
    janela.RespostasCompra = {true};
    Jogada(3, 3); // Ana buys square 6 and rolls again
    ASSERT_EQ(e.Terrenos[6].Dono, 1);
    ASSERT_EQ(e.Atual, 1);
    ASSERT_TRUE(jogo.Habilitado(C::MenuDesfazer));
    // The only queued answer was spent on the purchase, so the offer that comes back is not
    // accepted and the square ends without an owner.
    jogo.Executa({.Tipo = TTipoAcao::Desfazer});
    EXPECT_EQ(e.Terrenos[6].Dono, 0);
    EXPECT_EQ(J(1).Dinheiro, 2500);
    EXPECT_TRUE(jogo.Habilitado(C::MenuJogarDados));
}

// ------------------------------------------------ fewer interruptions

TEST_F(Historico, AvisosDeChegadaVaoParaABarraQuandoEscolhido) {
    for (bool soNotas : {false, true}) {
        SCOPED_TRACE(soNotas);
        Comeca({"Ana", "Bia"}, SemOpcoes);
        // With true, the informative message goes to Notas instead of Mensagens; the tax is
        // charged either way, leaving 2500 - 200 = 2300.
        jogo.AvisosNoHistorico(soNotas);
        janela.Notas.clear();
        J(1).Posicao = 21;
        Jogada(1, 2); // the tax: purely informative
        EXPECT_EQ(janela.Mensagens.size(), soNotas ? 0u : 1u);
        EXPECT_EQ(janela.Notas, soNotas
                                    ? std::vector<std::string>{"Imposto de Renda! Pague R$ 200,00"}
                                    : std::vector<std::string>{});
        EXPECT_EQ(J(1).Dinheiro, 2300);
        // A warning stays a box.
        J(2).Posicao = 27;
        // The turn has passed to Bia, who goes from 27 to 30 and is sent to prison. That message
        // must appear in Mensagens in both modes.
        Jogada(1, 2);
        ASSERT_FALSE(janela.Mensagens.empty());
        EXPECT_EQ(janela.Mensagens.back().Texto, "Vá para a prisão!");
    }
}

// ----------------------------------------------------- replay, load

TEST_F(Historico, RecomecaComOsMesmosJogadoresEUmHistoricoNovo) {
    TNovoJogo novo = SemOpcoes;
    // Different from the usual 2500, so that the check after the replay shows the chosen amount
    // was kept and not a default.
    novo.DinInicial = 1500;
    novo.OpcaoDuplas = true;
    novo.Niveis = {TNivel::Pessoa, TNivel::Dificil, TNivel::Facil};
    Comeca({"Ana", "Bia", "Caio"}, novo);
    EXPECT_EQ(J(2).Nivel, TNivel::Dificil);
    Jogada(1, 2);
    // A leftover the replay has to clear. Bia is also on turn by now, so going back to player 1 is
    // a real change too.
    J(2).Dinheiro = 7;
    jogo.Executa({.Tipo = TTipoAcao::Recomeca});
    EXPECT_TRUE(e.JogoAtivo);
    EXPECT_EQ(e.NumJogadores, 3);
    EXPECT_EQ(J(3).Nome, "Caio");
    EXPECT_EQ(J(3).Cor, 3);
    EXPECT_EQ(J(3).Nivel, TNivel::Facil);
    EXPECT_EQ(J(1).Nivel, TNivel::Pessoa);
    EXPECT_EQ(J(2).Dinheiro, 1500);
    EXPECT_EQ(J(1).Posicao, 0);
    EXPECT_TRUE(e.OpcaoDuplas);
    EXPECT_FALSE(e.OpcaoMonopolio);
    EXPECT_EQ(e.Atual, 1);
    // The move played before the replay is gone from the history, which holds only the start of
    // the new game.
    EXPECT_EQ(Tipos(jogo.Historico(), 0), std::vector<T>{T::NovoJogo});
}

TEST_F(Historico, JogoAbertoTrazSeuHistoricoEContinuaAContagem) {
    TNovoJogo duplas = SemOpcoes;
    duplas.OpcaoDuplas = true;
    Comeca({"Ana", "Bia"}, duplas);
    Jogada(1, 2);
    Jogada(1, 2);
    // Both are copies, as the next Comeca replaces the state and the history of the table.
    const THistorico guardado = jogo.Historico();
    const TEstadoJogo salvo = e;
    // Another game with the options off, so that OpcaoDuplas can be true after loading only if the
    // load itself brought it back.
    Comeca({"Caio"}, SemOpcoes);
    const int refeitos = janela.HistoricosRefeitos;
    jogo.CarregaJogo(salvo, guardado);
    const THistorico& h = jogo.Historico();
    EXPECT_GT(janela.HistoricosRefeitos, refeitos);
    EXPECT_EQ(h.Turno, guardado.Turno);
    EXPECT_EQ(h.Patrimonio, guardado.Patrimonio);
    // The load keeps the saved events and adds one of its own, the opening, at the end.
    ASSERT_EQ(h.Eventos.size(), guardado.Eventos.size() + 1);
    EXPECT_EQ(h.Eventos.back().Tipo, T::Aberto);
    // The options the 448 bytes leave out came with the history.
    EXPECT_TRUE(e.OpcaoDuplas);
    // Without a history, the count starts at the first turn.
    e.OpcaoDuplas = false;
    // The state in salvo has OpcaoDuplas set, yet the option stays off: loading without a history
    // keeps the table's own options.
    jogo.CarregaJogo(salvo);
    EXPECT_FALSE(e.OpcaoDuplas); // as on the table
    EXPECT_EQ(jogo.Historico().Turno, 1);
    EXPECT_EQ(Tipos(jogo.Historico(), 0), std::vector<T>{T::Aberto});
}

} // namespace
