// Property transactions: the buy offer on landing, trades between players,
// mortgages, buildings, the jail card sale, and dialogs closing on a game
// that moved on. The state is set up directly on a game of three under way.
#include "JogoTeste.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Texto.h"

namespace {

using C = TControle;

std::string Dono(int q, int cor) {
    return "MarcaDono " + std::to_string(q) + " " + std::to_string(CoresPino[cor]);
}

// ----------------------------------------------------------- buy on landing

TEST(OfereceCompra, SoCompraQuemTemMaisQueOPreco) {
    struct TCaso {
        int dinheiro;
        bool responde;
        bool podia, comprou;
        int resta;
    };
    // Square 1 costs R$ 100,00.
    // clang-format off
    const std::vector<TCaso> casos = {
        {100, true,  false, false, 100},
        {101, true,  true,  true,  1},
        {500, false, true,  false, 500},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.dinheiro);
        TMesaEmJogo m;
        m.Dinheiro(1) = caso.dinheiro;
        m.janela.RespostasCompra = {caso.responde};
        m.jogo.Roda(m.jogo.OfereceCompra(1));
        ASSERT_EQ(m.janela.OfertasVistas, std::vector<int>{1});
        EXPECT_EQ(m.janela.OfertasPodiam.front(), caso.podia);
        EXPECT_EQ(m.e.Terrenos[1].Dono, caso.comprou ? 1 : 0);
        EXPECT_EQ(m.Dinheiro(1), caso.resta);
        EXPECT_EQ(m.janela.Chamadas,
                  caso.comprou ? std::vector<std::string>{Dono(1, 1)} : std::vector<std::string>{});
        EXPECT_TRUE(m.janela.Mensagens.empty());
    }
}

// ------------------------------------------------------- sell to a player

TEST(Vender, CandidatosSaoOsOutrosJogadoresEmJogoEmOrdem) {
    TMesaEmJogo m(4);
    m.e.Atual = 2;
    m.e.Jogadores[3].Falido = true;
    m.Da(6, 2);
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6});
    Vende(m.jogo, m.janela);
    ASSERT_EQ(m.janela.CandidatosVistos.size(), 1u);
    EXPECT_EQ(m.janela.CandidatosVistos[0], (std::vector<int>{1, 4}));
    EXPECT_EQ(m.janela.PrecosIniciais, std::vector<int>{240}); // the printed price
}

TEST(Vender, ResultadosDaVenda) {
    struct TCaso {
        const char* nome;
        int dinheiroComprador;
        std::optional<TNegocio> negocio;
        int dono, vendedor, comprador, devedor;
        std::string mensagem;
    };
    // Ana sells square 1 (R$ 100,00); Caio is bankrupt. A buyer must keep
    // something: a sale that would leave them at R$ 0,00 is refused, so it
    // never puts a player who is not on turn into debt.
    // clang-format off
    const std::vector<TCaso> casos = {
        {"price one below the buyer's money", 300, TNegocio{2, 299}, 2, 1299, 1, 0, ""},
        {"price equal to the buyer's money", 300, TNegocio{2, 300}, 1, 1000, 300, 0,
         "Bia não possui R$ 300,00"},
        {"price above the buyer's money", 199, TNegocio{2, 200}, 1, 1000, 199, 0,
         "Bia não possui R$ 200,00"},
        {"given away", 500, TNegocio{2, 0}, 2, 1000, 500, 0, ""},
        {"cancelled", 500, std::nullopt, 1, 1000, 500, 0, ""},
        {"the seller is no buyer", 500, TNegocio{1, 50}, 1, 1000, 500, 0, ""},
        {"a bankrupt player is no buyer", 500, TNegocio{3, 50}, 1, 1000, 500, 0, ""},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaEmJogo m;
        m.e.Jogadores[3].Falido = true;
        m.Da(1, 1);
        m.Dinheiro(2) = caso.dinheiroComprador;
        m.janela.RespostasVender = {caso.negocio};
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
        Vende(m.jogo, m.janela);
        EXPECT_EQ(m.e.Terrenos[1].Dono, caso.dono);
        EXPECT_EQ(m.Dinheiro(1), caso.vendedor);
        EXPECT_EQ(m.Dinheiro(2), caso.comprador);
        EXPECT_EQ(m.e.Devedor, caso.devedor);
        EXPECT_EQ(m.janela.UltimaMensagem(), caso.mensagem);
        if (!caso.mensagem.empty()) {
            EXPECT_EQ(m.janela.Mensagens.back().Tipo, TTipoMensagem::Aviso);
        }
        EXPECT_EQ(m.janela.Chamadas, caso.dono == 2 ? std::vector<std::string>{Dono(1, 2)}
                                                    : std::vector<std::string>{});
        EXPECT_TRUE(m.SemComandosDeTerreno());
    }
}

TEST(Vender, NomesIguaisNaoSeConfundem) {
    TMesaEmJogo m;
    m.e.Jogadores[3].Nome = "Bia";
    m.Da(1, 1);
    m.janela.RespostasVender = {TNegocio{2, 100}};
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
    Vende(m.jogo, m.janela);
    EXPECT_EQ(m.e.Terrenos[1].Dono, 2);
    EXPECT_EQ(m.Dinheiro(2), 900);
    EXPECT_EQ(m.Dinheiro(3), 1000);
}

// ------------------------------------------------------ buy from the owner

TEST(Comprar, OTerrenoMudaDeDonoComSuasCasasEHipoteca) {
    struct TCaso {
        const char* nome;
        std::function<void(TMesaEmJogo&)> prepara;
        int q;
        std::optional<int> preco;
        int dono, comprador, vendedor, devedor;
        std::string mensagem;
    };
    // Ana buys from Bia, who is paid in full even when Ana falls into debt.
    // clang-format off
    const std::vector<TCaso> casos = {
        {"a mortgaged company", [](TMesaEmJogo& m) { m.Da(5, 2, 0, true); }, 5, 150, 1, 850, 1150, 0,
         ""},
        {"a street with a hotel", [](TMesaEmJogo& m) { m.Da(1, 2), m.Da(3, 2, 5), m.Da(4, 2); }, 3,
         500, 1, 500, 1500, 0, ""},
        {"price 0", [](TMesaEmJogo& m) { m.Da(5, 2); }, 5, 0, 1, 1000, 1000, 0, ""},
        {"price equal to the buyer's money", [](TMesaEmJogo& m) { m.Da(5, 2); }, 5, 1000, 1, 0, 2000,
         1,
         "Ana não tem dinheiro para pagar!\r\nVenda ou hipoteque seu patrimônio.\r\n"
         "Clique nos dados quando acabar."},
        {"cancelled", [](TMesaEmJogo& m) { m.Da(5, 2); }, 5, std::nullopt, 2, 1000, 1000, 0, ""},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaEmJogo m;
        caso.prepara(m);
        const TTerreno antes = m.e.Terrenos[caso.q];
        m.janela.RespostasComprar = {caso.preco};
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = caso.q});
        CompraDoDono(m.jogo, m.janela);
        EXPECT_EQ(m.janela.PrecosIniciais, std::vector<int>{Posicoes[caso.q].Preco});
        EXPECT_EQ(m.e.Terrenos[caso.q].Dono, caso.dono);
        EXPECT_EQ(m.e.Terrenos[caso.q].Casas, antes.Casas);
        EXPECT_EQ(m.e.Terrenos[caso.q].Hipotecado, antes.Hipotecado);
        EXPECT_EQ(m.Dinheiro(1), caso.comprador);
        EXPECT_EQ(m.Dinheiro(2), caso.vendedor);
        EXPECT_EQ(m.e.Devedor, caso.devedor);
        EXPECT_EQ(m.janela.UltimaMensagem(), caso.mensagem);
        // Only the owner mark is repainted: buildings and mortgage mark stay.
        EXPECT_EQ(m.janela.Chamadas, caso.dono == 1 ? std::vector<std::string>{Dono(caso.q, 1)}
                                                    : std::vector<std::string>{});
        EXPECT_TRUE(m.SemComandosDeTerreno());
    }
}

// An offer above what the buyer has, or above what a deal may be, is refused
// before the owner hears of it: nobody is asked, nothing changes, and the
// commands stay as they were for another try.
TEST(Comprar, OfertaQueOCompradorNaoPodePagarNemChegaAoDono) {
    for (const int preco : {1001, PrecoMaximoNegocio + 1, -5}) {
        SCOPED_TRACE(preco);
        TMesaEmJogo m;
        m.Da(5, 2);
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 5});
        const std::string antes = m.Retrato();
        const TResultado r =
            m.jogo.Executa({.Tipo = TTipoAcao::Comprar, .Posicao = 5, .Preco = preco});
        EXPECT_FALSE(r.Aceita);
        EXPECT_FALSE(r.Motivo.empty());
        EXPECT_TRUE(m.janela.Aceites.empty());
        EXPECT_TRUE(m.janela.Mensagens.empty());
        EXPECT_EQ(m.Retrato(), antes);
        EXPECT_TRUE(m.jogo.Habilitado(C::MenuComprar));
    }
    // A buyer with more than a deal may carry is still held to its limit.
    TMesaEmJogo m;
    m.Da(5, 2);
    m.Dinheiro(1) = 50000;
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 5});
    EXPECT_FALSE(m.jogo.Executa({.Tipo = TTipoAcao::Comprar, .Posicao = 5, .Preco = 20000}));
    EXPECT_EQ(m.e.Terrenos[5].Dono, 2);
    EXPECT_TRUE(m.jogo.Executa({.Tipo = TTipoAcao::Comprar, .Posicao = 5, .Preco = 10000}));
    EXPECT_EQ(m.e.Terrenos[5].Dono, 1);
    EXPECT_EQ(m.Dinheiro(2), 11000);
}

// -------------------------------------------------------------- mortgages

TEST(Hipoteca, PerguntaEValorPeloNumeroDeCasas) {
    struct TCaso {
        int q, casas;
        std::string pergunta;
        int valor;
        std::vector<std::string> chamadas;
    };
    // clang-format off
    const std::vector<TCaso> casos = {
        {5, 0, "Deseja hipotecar Ferrovia Central?\r\nHipoteca: R$ 100,00", 100,
         {"MarcaHipoteca 5"}},
        {1, 0, "Deseja hipotecar R. das Camélias?\r\nHipoteca: R$ 50,00", 50,
         {"ApagaMarcasCasas 1", "MarcaHipoteca 1"}},
        {6, 1,
         "Av. dos Jacarandás possui uma casa, você precisa vendê-la para hipotecar o terreno.\r\n"
         "Hipoteca: R$ 120,00\r\nCasa: R$ 150,00\r\n"
         "Valor a receber pela hipoteca e pela casa: R$ 195,00\r\n"
         "Deseja vender a casa e hipotecar o terreno?",
         195,
         {"ApagaMarcasCasas 6", "MarcaHipoteca 6"}},
        {14, 3,
         "Av. dos Pinheiros possui 3 casas, você precisa vendê-las para hipotecar o terreno.\r\n"
         "Hipoteca: R$ 90,00\r\nCada casa: R$ 100,00\r\n"
         "Valor a receber pela hipoteca e pelas casas: R$ 240,00\r\n"
         "Deseja vender as casas e hipotecar o terreno?",
         240,
         {"ApagaMarcasCasas 14", "MarcaHipoteca 14"}},
        {3, 5,
         "Av. das Paineiras possui um hotel, você precisa vendê-lo para hipotecar o terreno.\r\n"
         "Hipoteca: R$ 30,00\r\nHotel: R$ 250,00\r\n"
         "Valor a receber pela hipoteca e pelo hotel: R$ 155,00\r\n"
         "Deseja vender o hotel e hipotecar o terreno?",
         155,
         {"ApagaMarcasCasas 3", "MarcaHipoteca 3"}},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.q);
        TMesaEmJogo m;
        m.e.OpcaoMonopolio = false;
        m.Da(caso.q, 1, caso.casas);
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = caso.q});
        m.jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = m.jogo.Estado().TerrenoSel});
        ASSERT_EQ(m.janela.Mensagens.size(), 1u);
        EXPECT_EQ(m.janela.Mensagens[0].Texto, caso.pergunta);
        EXPECT_EQ(m.janela.Mensagens[0].Tipo, TTipoMensagem::Confirmacao);
        EXPECT_EQ(m.janela.Mensagens[0].Botoes, TBotoes::SimNao);
        EXPECT_EQ(m.Dinheiro(1), 1000 + caso.valor);
        EXPECT_EQ(m.e.Terrenos[caso.q].Casas, 0);
        EXPECT_TRUE(m.e.Terrenos[caso.q].Hipotecado);
        EXPECT_EQ(m.janela.Chamadas, caso.chamadas);
        // "Vender" is greyed out where the selection left it: shown for a bare square.
        ConfereComandos(m.jogo, {.menuHabil = true, .desipotecar = true}, caso.casas == 0);
    }
}

TEST(Hipoteca, RespostaNaoNadaMuda) {
    TMesaEmJogo m;
    m.Da(17, 1, 2), m.Da(19, 1, 2);
    m.janela.Respostas = {TResposta::Nao};
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 17});
    const std::string antes = m.Retrato();
    m.jogo.Executa({.Tipo = TTipoAcao::Hipotecar, .Posicao = m.jogo.Estado().TerrenoSel});
    EXPECT_EQ(m.Retrato(), antes);
    EXPECT_TRUE(m.janela.Chamadas.empty());
    EXPECT_TRUE(m.jogo.Habilitado(C::BotHipot));
}

TEST(Hipoteca, PrecoDesipotecaMaisDezPorCentoTruncado) {
    // Square: mortgage value -> price to lift it.
    for (auto [q, preco] : std::vector<std::pair<int, int>>{{3, 33}, {15, 82}, {17, 192}}) {
        SCOPED_TRACE(q);
        EXPECT_EQ(TJogo::PrecoDesipoteca(q), preco);
    }
}

TEST(Hipoteca, DesipotecarPrecisaDeMaisQueOPreco) {
    // R. dos Cravos: mortgage R$ 175,00, R$ 192,00 to lift it; the group is whole.
    TMesaEmJogo m;
    m.Da(17, 1, 0, true), m.Da(19, 1);
    m.Dinheiro(1) = 192;
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 17});
    m.jogo.Executa({.Tipo = TTipoAcao::Desipotecar, .Posicao = m.jogo.Estado().TerrenoSel});
    ASSERT_EQ(m.janela.Mensagens.size(), 1u);
    EXPECT_EQ(m.janela.Mensagens[0].Texto,
              "Você não tem os R$ 192,00 necessários para desipotecar esse terreno");
    EXPECT_EQ(m.janela.Mensagens[0].Tipo, TTipoMensagem::Confirmacao);
    EXPECT_EQ(m.janela.Mensagens[0].Botoes, TBotoes::OK);
    EXPECT_TRUE(m.e.Terrenos[17].Hipotecado);
    EXPECT_EQ(m.Dinheiro(1), 192);

    m.Dinheiro(1) = 193;
    m.jogo.Executa({.Tipo = TTipoAcao::Desipotecar, .Posicao = m.jogo.Estado().TerrenoSel});
    ASSERT_EQ(m.janela.Mensagens.size(), 2u);
    EXPECT_EQ(
        m.janela.Mensagens[1].Texto,
        "Deseja desipotecar R. dos Cravos?\r\nHipoteca: R$ 175,00\r\nPreço a pagar: R$ 192,00");
    EXPECT_EQ(m.janela.Mensagens[1].Botoes, TBotoes::SimNao);
    EXPECT_FALSE(m.e.Terrenos[17].Hipotecado);
    EXPECT_EQ(m.Dinheiro(1), 1);
    EXPECT_EQ(m.janela.Chamadas, std::vector<std::string>{"ApagaMarcaHipoteca 17"});
    // Sell, mortgage and build follow the square's new state at once.
    ConfereComandos(m.jogo,
                    {.menuHabil = true, .vender = true, .hipotecar = true, .construir = true});
}

// ----------------------------------------------------------------- buildings

TEST(Casas, PodeCasaEPodeVenderCasa) {
    struct TCaso {
        const char* nome;
        bool monopolio;
        std::function<void(TMesaEmJogo&)> prepara;
        int q;
        bool casa, vende;
    };
    // clang-format off
    const std::vector<TCaso> casos = {
        {"whole group, all bare", true, [](TMesaEmJogo& m) { m.Da(17, 1), m.Da(19, 1); }, 19, true,
         false},
        {"even building: the ahead square waits", true,
         [](TMesaEmJogo& m) { m.Da(17, 1, 1), m.Da(19, 1); }, 17, false, true},
        {"even building: the behind square builds", true,
         [](TMesaEmJogo& m) { m.Da(17, 1, 1), m.Da(19, 1); }, 19, true, false},
        {"two of three squares of the group", true, [](TMesaEmJogo& m) { m.Da(1, 1), m.Da(3, 1); },
         1, false, false},
        {"two of three, with a house, sells nothing", true,
         [](TMesaEmJogo& m) { m.Da(1, 1, 1), m.Da(3, 1), m.Da(4, 2); }, 1, false, false},
        {"mortgaged group member: first house", true,
         [](TMesaEmJogo& m) { m.Da(21, 1), m.Da(23, 1, 0, true); }, 21, true, false},
        {"mortgaged group member: no second house", true,
         [](TMesaEmJogo& m) { m.Da(21, 1, 1), m.Da(23, 1, 0, true); }, 21, false, true},
        {"hotel next to four houses", true, [](TMesaEmJogo& m) { m.Da(38, 1, 5), m.Da(39, 1, 4); },
         38, false, true},
        {"four houses next to a hotel", true, [](TMesaEmJogo& m) { m.Da(38, 1, 5), m.Da(39, 1, 4); },
         39, true, false},
        {"no monopoly: a lone street in any order", false,
         [](TMesaEmJogo& m) { m.Da(1, 1, 4), m.Da(3, 2); }, 1, true, true},
        {"no monopoly: a hotel is the last building", false, [](TMesaEmJogo& m) { m.Da(1, 1, 5); },
         1, false, true},
        {"no monopoly: a bare street sells nothing", false, [](TMesaEmJogo& m) { m.Da(1, 1); }, 1,
         true, false},
        {"no monopoly: a company", false, [](TMesaEmJogo& m) { m.Da(5, 1); }, 5, false, false},
        {"monopoly: a company", true, [](TMesaEmJogo& m) { m.Da(5, 1); }, 5, false, false},
        {"no monopoly: another player's street", false, [](TMesaEmJogo& m) { m.Da(1, 2, 1); }, 1,
         false, false},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaEmJogo m;
        m.e.OpcaoMonopolio = caso.monopolio;
        caso.prepara(m);
        EXPECT_EQ(m.jogo.PodeCasa(caso.q), caso.casa);
        EXPECT_EQ(m.jogo.PodeVenderCasa(caso.q), caso.vende);
    }
}

TEST(Casas, ConstruirPrecisaDeMaisQueOPreco) {
    // R. dos Cravos: R$ 200,00 a building.
    TMesaEmJogo m;
    m.Da(17, 1), m.Da(19, 1);
    m.Dinheiro(1) = 200;
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 17});
    m.jogo.Executa({.Tipo = TTipoAcao::Construir, .Posicao = m.jogo.Estado().TerrenoSel});
    EXPECT_EQ(m.janela.UltimaMensagem(),
              "Você não possui os R$ 200,00 necessários para construir neste terreno.");
    EXPECT_EQ(m.janela.Mensagens.back().Tipo, TTipoMensagem::Aviso);
    EXPECT_EQ(m.e.Terrenos[17].Casas, 0);
    EXPECT_EQ(m.Dinheiro(1), 200);
    EXPECT_TRUE(m.janela.Chamadas.empty());

    m.Dinheiro(1) = 201;
    m.jogo.Executa({.Tipo = TTipoAcao::Construir, .Posicao = m.jogo.Estado().TerrenoSel});
    EXPECT_EQ(m.janela.Mensagens.size(), 1u);
    EXPECT_EQ(m.e.Terrenos[17].Casas, 1);
    EXPECT_EQ(m.Dinheiro(1), 1);
    EXPECT_EQ(m.janela.Chamadas, std::vector<std::string>{"MarcaCasa 17 1"});
    // Even building waits for 19; with a house the square can no longer be sold.
    ConfereComandos(m.jogo, {.menuHabil = true, .hipotecar = true, .venderCasa = true});
}

TEST(Casas, VenderCasaDevolveMetadeEReligaVenda) {
    // R. dos Cravos, one house each side: sell them back.
    TMesaEmJogo m;
    m.Da(17, 1, 1), m.Da(19, 1, 1);
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 17});
    EXPECT_FALSE(m.jogo.Habilitado(C::BotVender));
    m.jogo.Executa({.Tipo = TTipoAcao::VenderCasa, .Posicao = m.jogo.Estado().TerrenoSel});
    EXPECT_EQ(m.e.Terrenos[17].Casas, 0);
    EXPECT_EQ(m.Dinheiro(1), 1100);
    EXPECT_EQ(m.janela.Chamadas, std::vector<std::string>{"RetiraMarcaCasa 17 1"});
    EXPECT_TRUE(m.janela.Mensagens.empty());
    // 19 still has its house: build back here, sell nothing more here, and
    // the bare square can be sold at once.
    ConfereComandos(m.jogo,
                    {.menuHabil = true, .vender = true, .hipotecar = true, .construir = true});
}

TEST(Casas, HotelSeguidoEVendido) {
    // Without the monopoly rule a lone street takes five buildings in a row;
    // selling the hotel pays half a building and leaves four houses.
    TMesaEmJogo m;
    m.e.OpcaoMonopolio = false;
    m.Da(6, 1); // R$ 150,00 a building
    m.Dinheiro(1) = 2000;
    m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 6});
    for (int i = 0; i < 6; ++i)
        m.jogo.Executa({.Tipo = TTipoAcao::Construir,
                        .Posicao = m.jogo.Estado().TerrenoSel}); // the sixth is refused
    EXPECT_EQ(m.e.Terrenos[6].Casas, 5);
    EXPECT_EQ(m.Dinheiro(1), 2000 - 5 * 150);
    EXPECT_FALSE(m.jogo.Habilitado(C::BotConst));
    m.jogo.Executa({.Tipo = TTipoAcao::VenderCasa, .Posicao = m.jogo.Estado().TerrenoSel});
    EXPECT_EQ(m.e.Terrenos[6].Casas, 4);
    EXPECT_EQ(m.Dinheiro(1), 2000 - 5 * 150 + 75);
    EXPECT_EQ(m.janela.Chamadas,
              (std::vector<std::string>{"MarcaCasa 6 1", "MarcaCasa 6 2", "MarcaCasa 6 3",
                                        "MarcaCasa 6 4", "MarcaCasa 6 5", "RetiraMarcaCasa 6 5"}));
    EXPECT_TRUE(m.jogo.Habilitado(C::BotConst));
}

// -------------------------------------------------------------- jail card

// Ana holds the card and her turn has just begun.
void CartaoComAna(TMesaEmJogo& m) {
    m.e.Jogadores[1].Cartao = true;
    m.e.Atual = m.e.NumJogadores;
    m.jogo.MudaAtual();
    ASSERT_EQ(m.e.Atual, 1);
    ASSERT_TRUE(m.jogo.Habilitado(C::MenuVenderCartao));
    ASSERT_EQ(m.janela.Paineis[4], "Cartão");
}

// The buyer must keep something: a price that would leave them at R$ 0,00
// or below is refused, so the sale never puts a player who is not on turn
// into debt.
TEST(VenderCartao, SoVendeAQuemFicaComDinheiro) {
    struct TCaso {
        const char* nome;
        int preco;
        bool vendeu;
    };
    // Duda has R$ 50,00; Caio is bankrupt.
    // clang-format off
    const std::vector<TCaso> casos = {
        {"price one below the buyer's money", 49, true},
        {"price equal to the buyer's money",  50, false},
        {"price above the buyer's money",     51, false},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaEmJogo m(4);
        m.e.Jogadores[3].Falido = true;
        m.Dinheiro(4) = 50;
        CartaoComAna(m);
        m.janela.RespostasCartao = {TNegocio{4, caso.preco}};
        VendeCartao(m.jogo, m.janela);
        EXPECT_EQ(m.janela.CandidatosVistos, (std::vector<std::vector<int>>{{2, 4}}));
        EXPECT_EQ(m.e.Jogadores[1].Cartao, !caso.vendeu);
        EXPECT_EQ(m.e.Jogadores[4].Cartao, caso.vendeu);
        EXPECT_EQ(m.Dinheiro(1), caso.vendeu ? 1049 : 1000);
        EXPECT_EQ(m.Dinheiro(4), caso.vendeu ? 1 : 50);
        EXPECT_EQ(m.e.Devedor, 0);
        EXPECT_EQ(m.janela.UltimaMensagem(),
                  caso.vendeu ? "" : "Duda não possui " + Moeda(caso.preco));
        EXPECT_EQ(m.jogo.Habilitado(C::MenuVenderCartao), !caso.vendeu);
        EXPECT_FALSE(m.jogo.Habilitado(C::MenuCartao));
        EXPECT_FALSE(m.jogo.Habilitado(C::BotCartao));
        EXPECT_EQ(m.janela.Paineis[4], caso.vendeu ? "" : "Cartão");
    }
}

TEST(VenderCartao, SemCompradorValidoNadaMuda) {
    struct TCaso {
        const char* nome;
        std::optional<TNegocio> negocio;
    };
    // Caio is bankrupt.
    // clang-format off
    const std::vector<TCaso> casos = {
        {"cancelled",                     std::nullopt},
        {"the seller is no buyer",        TNegocio{1, 50}},
        {"a bankrupt player is no buyer", TNegocio{3, 50}},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaEmJogo m;
        m.e.Jogadores[3].Falido = true;
        CartaoComAna(m);
        m.janela.RespostasCartao = {caso.negocio};
        const std::string antes = m.Retrato();
        VendeCartao(m.jogo, m.janela);
        EXPECT_EQ(m.Retrato(), antes);
        EXPECT_TRUE(m.jogo.Habilitado(C::MenuVenderCartao));
        EXPECT_EQ(m.janela.Paineis[4], "Cartão");
    }
}

// --------------------------------------- dialogs closing on a changed game

// A tick of a timer may change the game while a dialog is open: when the
// dialog closes on another turn, or with the dice rolling, the deal is off.
TEST(DialogoAberto, NegocioDesfeitoSeOJogoAndou) {
    struct TCaso {
        const char* nome;
        std::function<void(TMesaEmJogo&)> abre;
        std::function<void(TMesaEmJogo&)> durante;
    };
    const auto vende = [](TMesaEmJogo& m) {
        m.Da(1, 1);
        m.janela.RespostasVender = {TNegocio{2, 100}};
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 1});
        Vende(m.jogo, m.janela);
    };
    // Caio's square: Bia, who gets the turn, could buy it too.
    const auto compra = [](TMesaEmJogo& m) {
        m.Da(5, 3);
        m.janela.RespostasComprar = {100};
        m.jogo.Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = 5});
        CompraDoDono(m.jogo, m.janela);
    };
    const auto cartao = [](TMesaEmJogo& m) {
        CartaoComAna(m);
        m.janela.RespostasCartao = {TNegocio{2, 100}};
        VendeCartao(m.jogo, m.janela);
    };
    const auto rola = [](TMesaEmJogo& m) { m.jogo.LigaMenu(false); };
    const auto passa = [](TMesaEmJogo& m) { m.jogo.MudaAtual(); };
    const auto outro = [](TMesaEmJogo& m) { m.e.TerrenoSel = 3; };
    // clang-format off
    const std::vector<TCaso> casos = {
        {"sale, dice rolling", vende, rola},       {"sale, turn passed", vende, passa},
        {"sale, other square", vende, outro},      {"buy, dice rolling", compra, rola},
        {"buy, turn passed", compra, passa},       {"card, dice rolling", cartao, rola},
        {"card, turn passed", cartao, passa},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TMesaEmJogo m;
        std::string antes;
        m.janela.DuranteDialogo = [&] {
            antes = m.Retrato();
            caso.durante(m);
        };
        caso.abre(m);
        ASSERT_FALSE(antes.empty()) << "the dialog was not opened";
        EXPECT_EQ(m.Retrato(), antes);
        EXPECT_TRUE(m.janela.Chamadas.empty());
        EXPECT_TRUE(m.janela.Mensagens.empty());
    }
}

} // namespace
