// The command switches: which property commands a square selection turns
// on, that no command acts while off or while the dice roll or a pawn
// moves, and command states that must not change at the wrong moment.
#include "JogoTeste.h"
#include "Regras.h"

#include <functional>
#include <string>
#include <vector>

class Comandos : public TJogoTeste {};

namespace {

using C = TControle;

TEST(Selecao, CadaTipoDeTerrenoLigaSeusComandos) {
    struct TCaso {
        const char* nome;
        std::function<void(TMesaEmJogo&)> prepara;
        int q;
        TComandos esperado;
    };
    // Expected: menu enabled, sell, buy, mortgage, unmortgage, build, sell building.
    // clang-format off
    const std::vector<TCaso> casos = {
        {"nobody's street", [](TMesaEmJogo&) {}, 1, {false, false, false, false, false, false, false}},
        {"square that cannot be owned", [](TMesaEmJogo&) {}, 0,
         {false, false, false, false, false, false, false}},
        {"another player's street with a hotel",
         [](TMesaEmJogo& m) { m.Da(1, 2), m.Da(3, 2, 5), m.Da(4, 2); }, 3,
         {true, false, true, false, false, false, false}},
        {"another player's mortgaged company", [](TMesaEmJogo& m) { m.Da(5, 2, 0, true); }, 5,
         {true, false, true, false, false, false, false}},
        {"own mortgaged company", [](TMesaEmJogo& m) { m.Da(5, 1, 0, true); }, 5,
         {true, false, false, false, true, false, false}},
        {"own bare company", [](TMesaEmJogo& m) { m.Da(5, 1); }, 5,
         {true, true, false, true, false, false, false}},
        {"own bare street, whole group", [](TMesaEmJogo& m) { m.Da(17, 1), m.Da(19, 1); }, 17,
         {true, true, false, true, false, true, false}},
        {"own bare street, part of its group", [](TMesaEmJogo& m) { m.Da(1, 1); }, 1,
         {true, true, false, true, false, false, false}},
        {"own street with two houses", [](TMesaEmJogo& m) { m.Da(17, 1, 2), m.Da(19, 1, 2); }, 17,
         {true, false, false, true, false, true, true}},
        {"own street with a hotel", [](TMesaEmJogo& m) { m.Da(17, 1, 5), m.Da(19, 1, 4); }, 17,
         {true, false, false, true, false, false, true}},
    };
    // clang-format on
    // Each case from a fresh table and from one where every command was left
    // on: the selection must set every command, not only some.
    for (bool tudoLigado : {false, true}) {
        for (const TCaso& caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + (tudoLigado ? ", after all on" : ""));
            TMesaEmJogo m;
            caso.prepara(m);
            if (tudoLigado) m.jogo.LigaMenuTerreno(true);
            m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = caso.q});
            EXPECT_EQ(m.e.TerrenoSel, caso.q);
            EXPECT_EQ(m.janela.TituloTerreno, Posicoes[caso.q].Nome);
            ConfereComandos(m.jogo, caso.esperado);
        }
    }
}

TEST(Selecao, ForaDoTabuleiroSemJogoOuDuranteMovimentoDesligaTudo) {
    struct TCaso {
        const char* nome;
        std::function<void(TMesaEmJogo&)> prepara;
        int q;
    };
    // clang-format off
    const std::vector<TCaso> casos = {
        {"click between the squares", [](TMesaEmJogo&) {}, 40},
        {"no game in progress", [](TMesaEmJogo& m) { m.e.JogoAtivo = false; }, 5},
        {"dice rolling", [](TMesaEmJogo& m) { m.jogo.LigaMenu(false); }, 5},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaEmJogo m;
        m.Da(5, 1);
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1}); // a caption to keep
        caso.prepara(m);
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = caso.q});
        EXPECT_EQ(m.e.TerrenoSel, caso.q);
        EXPECT_TRUE(m.SemComandosDeTerreno());
        EXPECT_EQ(m.janela.TituloTerreno, Posicoes[1].Nome);
    }
}

// A command runs only while enabled, and never while the dice roll or a pawn
// moves, even if something left it enabled.
TEST(Selecao, ComandosNaoAgemDesligadosNemDuranteMovimento) {
    using A = TTipoAcao;
    for (bool movendo : {false, true}) {
        SCOPED_TRACE(movendo ? "while moving" : "never selected");
        TMesaEmJogo m;
        m.Da(17, 1, 1), m.Da(19, 1, 1), m.Da(5, 2), m.Da(15, 1, 0, true);
        m.e.Jogadores[1].Cartao = true;
        m.e.TerrenoSel = 17;
        if (movendo) {
            m.jogo.LigaMenu(false);
            m.jogo.LigaMenuTerreno(true);
        }
        const std::string antes = m.Retrato();
        for (int sel : {17, 5, 15}) {
            m.e.TerrenoSel = sel;
            for (const TAcao& a :
                 {TAcao{.Tipo = A::Vender, .Posicao = sel, .Comprador = 2, .Preco = 100},
                  TAcao{.Tipo = A::Comprar, .Posicao = sel, .Preco = 100},
                  TAcao{.Tipo = A::Hipotecar, .Posicao = sel},
                  TAcao{.Tipo = A::Desipotecar, .Posicao = sel},
                  TAcao{.Tipo = A::Construir, .Posicao = sel},
                  TAcao{.Tipo = A::VenderCasa, .Posicao = sel},
                  TAcao{.Tipo = A::VenderCartao, .Comprador = 2, .Preco = 100}})
                m.jogo.Executa(a);
        }
        EXPECT_EQ(m.Retrato(), antes);
        EXPECT_TRUE(m.janela.Mensagens.empty());
        EXPECT_TRUE(m.janela.Aceites.empty());
        EXPECT_TRUE(m.janela.Chamadas.empty());
    }
}

} // namespace

using enum TControle;

// Mortgaging greys "Vender" out but leaves it where it was: shown for a bare
// square, hidden for one that had buildings.
TEST_F(Comandos, HipotecarDesligaVenderSemEsconderNemMostrar) {
    struct Caso {
        int q, casas;
        bool vendaVisivel;
    } casos[] = {
        {5, 0, true},  // company
        {1, 0, true},  // bare street
        {6, 2, false}, // street with two houses
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.q);
        Comeca({"Ana", "Beto"});
        e.OpcaoMonopolio = false;
        e.Terrenos[c.q] = {static_cast<std::uint8_t>(c.casas), 1, false};
        jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = c.q});
        ASSERT_EQ(jogo.Visivel(MenuVender), c.vendaVisivel);
        jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = jogo.Estado().TerrenoSel});
        ASSERT_TRUE(e.Terrenos[c.q].Hipotecado);
        EXPECT_FALSE(jogo.Habilitado(MenuVender));
        EXPECT_FALSE(jogo.Habilitado(BotVender));
        EXPECT_EQ(jogo.Visivel(MenuVender), c.vendaVisivel);
        EXPECT_TRUE(jogo.Habilitado(MenuDesipotecar));
    }
}

// "Vender Cartão" is decided at the turn change: a card drawn during the turn
// can be sold from the holder's next turn, not after a second roll.
TEST_F(Comandos, VenderCartaoSoNaTrocaDeVez) {
    struct Caso {
        const char* nome;
        bool cartaoNoInicio;
        bool vendeDepoisDaDupla;
    } casos[] = {
        {"held when the turn began", true, true},
        {"drawn during the turn", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Comeca({"Ana", "Beto"});
        if (c.cartaoNoInicio) {
            J(1).Cartao = true;
            jogo.MudaAtual();
            jogo.MudaAtual(); // Ana's turn again
            ASSERT_TRUE(jogo.Habilitado(MenuVenderCartao));
        } else {
            Rola(1, 1); // square 2, another roll to come
            ProximaCarta(27);
            Anda();
            ASSERT_TRUE(J(1).Cartao);
            ASSERT_EQ(e.Atual, 1);
            EXPECT_FALSE(jogo.Habilitado(MenuVenderCartao));
        }
        Jogada(2, 2); // a street, refused; still Ana's turn
        ASSERT_EQ(e.Atual, 1);
        EXPECT_EQ(jogo.Habilitado(MenuVenderCartao), c.vendeDepoisDaDupla);
        jogo.MudaAtual();
        jogo.MudaAtual();
        EXPECT_TRUE(jogo.Habilitado(MenuVenderCartao));
    }
}

// A square selected before a roll keeps its commands after the move while
// the turn is still the same player's; the next player starts with none.
TEST(Selecao, OTerrenoEscolhidoVoltaDepoisDoMovimentoNaMesmaVez) {
    TMesaEmJogo m;
    m.e.OpcaoDuplas = true;
    for (int q : {4, 7, 39})
        m.Da(q, 1);
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 39});
    ASSERT_TRUE(m.jogo.Habilitado(TControle::MenuHipotecar));
    m.Jogada(2, 2); // a double onto her own 4: Ana plays again
    ASSERT_EQ(m.e.Atual, 1);
    EXPECT_EQ(m.e.TerrenoSel, 39);
    EXPECT_TRUE(m.jogo.Visivel(TControle::MenuTerreno));
    EXPECT_TRUE(m.jogo.Habilitado(TControle::MenuHipotecar));
    EXPECT_TRUE(m.jogo.Habilitado(TControle::BotHipot));
    EXPECT_EQ(m.janela.TituloTerreno, Posicoes[39].Nome);
    m.Jogada(1, 2); // onto her own 7: the turn passes
    ASSERT_EQ(m.e.Atual, 2);
    EXPECT_TRUE(m.SemComandosDeTerreno());
}

// A greyed "Construir" has a reason a player can read; none when it is on.
TEST(Selecao, PorQueNaoSeConstroi) {
    struct TCaso {
        const char* Nome;
        std::function<void(TMesaEmJogo&)> Prepara;
        int Casa;
        const char* Motivo; // nullptr: Ana may build
    };
    const TCaso casos[] = {
        {"o grupo inteiro, por igual",
         [](TMesaEmJogo& m) {
             m.Da(38, 1);
             m.Da(39, 1);
         },
         39, nullptr},
        {"uma companhia", [](TMesaEmJogo& m) { m.Da(5, 1); }, 5, "Companhias não recebem casas."},
        {"de outro",
         [](TMesaEmJogo& m) {
             m.Da(38, 2);
             m.Da(39, 2);
         },
         39, "Só se constrói nos próprios terrenos."},
        {"hipotecado",
         [](TMesaEmJogo& m) {
             m.Da(38, 1);
             m.Da(39, 1, 0, true);
         },
         39, "Um terreno hipotecado não recebe casas."},
        {"com hotel",
         [](TMesaEmJogo& m) {
             m.Da(38, 1, 5);
             m.Da(39, 1, 5);
         },
         39, "Este terreno já tem hotel."},
        {"falta um da cor", [](TMesaEmJogo& m) { m.Da(39, 1); }, 39,
         "Para construir é preciso ter todos os terrenos da cor."},
        {"fora de ordem",
         [](TMesaEmJogo& m) {
             m.Da(38, 1, 1);
             m.Da(39, 1, 2);
         },
         39, "As casas vão por igual: outro terreno da cor tem menos."},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TMesaEmJogo m;
        c.Prepara(m);
        const char* motivo = Regras::PorqueNaoConstroi(m.e, 1, c.Casa);
        EXPECT_EQ(motivo == nullptr, Regras::PodeCasa(m.e, 1, c.Casa));
        if (c.Motivo)
            EXPECT_STREQ(motivo, c.Motivo);
        else
            EXPECT_EQ(motivo, nullptr);
    }
}
