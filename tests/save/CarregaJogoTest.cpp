// A saved game put on a table where another game is under way (TJogo::CarregaJogo).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "Arquivo.h"
#include "Cenario.h"
#include "JanelaFalsa.h"
#include "Jogo.h"
#include "JogoSalvo.h"
#include "MesaTeste.h"
#include "PropriedadesJogoSalvo.h"

namespace {

using enum TControle;

// A table where an eight-player game is under way, and a saved three-player
// game to put on it.
class CarregaJogo : public testing::Test, public TMesaTeste {
protected:
    void SetUp() override {
        std::vector<std::string> nomes;
        for (int i = 1; i <= 8; ++i)
            nomes.push_back("Antigo " + std::to_string(i));
        Comeca(nomes);
        janela.Ve(e);
        janela.Chamadas.clear();
        janela.Mensagens.clear();
    }

    // Ana (colour 7) owns a street with a hotel, one with two houses and a
    // mortgaged company; Bia (colour 2) is the debtor and has the turn;
    // Caio (colour 5) gave up earlier.
    static TEstadoJogo Salvo() {
        TEstadoJogo s = TCenario()
                            .EmJogo()
                            .Jogador({7, 39, 0, 4120, false, false, false, "Ana"})
                            .Jogador({2, 24, 0, -35, false, true, true, "Bia"})
                            .Jogador({5, 10, 1, 0, true, false, true, "Caio"})
                            .Vez(2)
                            .Devedor(2)
                            .Dados(5, 2)
                            .Dinheiros(3000, 300, 650)
                            .Terreno(38, 1, 5)
                            .Terreno(39, 1, 2)
                            .Terreno(35, 1, 0, true)
                            .Terreno(21, 3); // a bankrupt winner's leftovers stay his
        s.TerrenoSel = 40;
        s.TerrenoMouse = 21;
        return s;
    }

    std::size_t Indice(const std::string& chamada) const {
        const auto it = std::find(janela.Chamadas.begin(), janela.Chamadas.end(), chamada);
        return static_cast<std::size_t>(it - janela.Chamadas.begin());
    }
    bool Chamou(const std::string& chamada) const {
        return Indice(chamada) < janela.Chamadas.size();
    }
};

TEST_F(CarregaJogo, OsJogadoresGuardadosOcupamOsPaineisEOsOutrosFicamEmBranco) {
    jogo.CarregaJogo(Salvo());

    const char* nomes[] = {"", "Ana", "Bia", "Caio"};
    const int cores[] = {0, 7, 2, 5};
    const int posicoes[] = {0, 39, 24, 10};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(janela.Nomes[i], nomes[i]);
        EXPECT_EQ(janela.Icones[i], cores[i]);
        EXPECT_EQ(janela.PosPino[cores[i]], posicoes[i]);
    }
    EXPECT_EQ(janela.Visores[1], 4120);
    for (int i = 4; i <= 8; ++i) {
        EXPECT_EQ(janela.Nomes[i], "") << i;
        EXPECT_EQ(janela.Icones[i], 0) << i;
        EXPECT_EQ(janela.Visores[i], 0) << i;
        EXPECT_FALSE(janela.Faliu[i]) << i;
        EXPECT_FALSE(janela.Negrito[i]) << i;
    }
    // Only Ana's and Bia's pawns: Caio gave up, the other colours are not in play.
    for (int cor = 1; cor <= 8; ++cor)
        EXPECT_EQ(janela.PinoVisivel[cor], cor == 7 || cor == 2) << "colour " << cor;
    // The records of players beyond the stored ones are not touched.
    EXPECT_EQ(e.Jogadores[5].Nome, "Antigo 5");
    EXPECT_TRUE(MesmoEstado(e, [&] {
        TEstadoJogo s = Salvo();
        s.OpcaoDuplas = s.Opcao3Duplas = s.OpcaoInicio400 = true;
        for (int i = 4; i <= 8; ++i)
            s.Jogadores[i] = e.Jogadores[i];
        // Bia owes and holds the turn, as saved.
        s.TerrenoMouse = PosNenhuma; // the details panel starts afresh
        return s;
    }()));
}

TEST_F(CarregaJogo, QuemFaliuMostraFaliuEODevedorContinuaEmJogo) {
    jogo.CarregaJogo(Salvo());
    EXPECT_TRUE(janela.Faliu[3]);
    EXPECT_FALSE(janela.Faliu[2]);
    EXPECT_EQ(janela.Visores[2], -35); // in red, still in the game
    EXPECT_FALSE(janela.Faliu[1]);
}

// The stored player gets the turn back, the debtor too; only a player who
// has left the game (Falido, not the debtor) passes it on to the next one
// still in it, the debtor included.
TEST_F(CarregaJogo, AVezVoltaParaQuemTinhaOuParaOProximoEmJogo) {
    struct TCaso {
        const char* Nome;
        int Atual;
        int Devedor; // owes, Falido and R$ -35
        int Saiu;    // gave up earlier, Falido; 0 for nobody
        int Esperado;
    };
    for (const TCaso& c :
         {TCaso{"em jogo", 1, 0, 0, 1}, TCaso{"o ultimo em jogo", 3, 0, 0, 3},
          TCaso{"o devedor", 2, 2, 0, 2}, TCaso{"outro deve", 1, 2, 0, 1},
          TCaso{"saiu: o proximo", 2, 0, 2, 3}, TCaso{"saiu: o proximo e o devedor", 1, 2, 1, 2},
          TCaso{"saiu: da volta", 3, 0, 3, 1}}) {
        TEstadoJogo s = Salvo();
        for (int i = 1; i <= 3; ++i) {
            s.Jogadores[i].Falido = i == c.Devedor || i == c.Saiu;
            s.Jogadores[i].Dinheiro = i == c.Devedor ? -35 : 800;
        }
        s.Devedor = c.Devedor;
        s.Atual = c.Atual;
        jogo.CarregaJogo(s);
        EXPECT_EQ(e.Atual, c.Esperado) << c.Nome;
        EXPECT_EQ(e.Devedor, c.Devedor) << c.Nome;
        EXPECT_EQ(janela.Paineis[0], s.Jogadores[c.Esperado].Nome) << c.Nome;
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(janela.Negrito[i], i == c.Esperado) << c.Nome << ", player " << i;
    }
}

// Two players, the first on turn with R$ 0,00 and not marked, the second
// gone: the load's own money check makes the first the debtor, who keeps
// the turn and is asked about the debt at the next click on the dice.
TEST_F(CarregaJogo, QuemFicaSemDinheiroAoCarregarDeveEFicaComAVez) {
    const TEstadoJogo s = TCenario()
                              .EmJogo()
                              .Jogador({1, 5, 0, 0, false, false, false, "Ana"})
                              .Jogador({2, 9, 0, 700, false, false, true, "Bia"})
                              .Vez(1);
    ASSERT_FALSE(ValidaJogo(s));
    jogo.CarregaJogo(s);
    EXPECT_EQ(e.Atual, 1);
    EXPECT_EQ(e.Devedor, 1);
    EXPECT_TRUE(e.Jogadores[1].Falido);
    EXPECT_EQ(janela.Paineis[0], "Ana");
    EXPECT_TRUE(janela.Negrito[1]);
    EXPECT_EQ(janela.UltimaMensagem(), "Ana não tem dinheiro para pagar!\r\n"
                                       "Venda ou hipoteque seu patrimônio.\r\n"
                                       "Clique nos dados quando acabar.");

    janela.Respostas = {TResposta::Nao};
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    EXPECT_EQ(janela.UltimaMensagem(), "Você ainda não tem dinheiro para pagar sua dívida!\r\n"
                                       "Deseja abandonar o jogo?");
    EXPECT_EQ(e.Atual, 1);
    EXPECT_FALSE(jogo.TimerDadosLigado());
}

// A state nobody checked, with everybody out: the turn still lands on a
// seated player, never on the empty slot 0.
TEST_F(CarregaJogo, SemNinguemEmJogoAVezFicaNumJogadorSentado) {
    const TEstadoJogo s = TCenario()
                              .EmJogo()
                              .Jogador({1, 5, 0, 300, false, false, true, "Ana"})
                              .Jogador({2, 9, 0, 700, false, false, true, "Bia"})
                              .Vez(1);
    ASSERT_TRUE(ValidaJogo(s));
    jogo.CarregaJogo(s);
    EXPECT_GE(e.Atual, 1);
    EXPECT_LE(e.Atual, 2);
}

TEST_F(CarregaJogo, OTabuleiroEApagadoERedesenhadoComOQueFoiCarregado) {
    jogo.CarregaJogo(Salvo());

    for (int q = 0; q < 40; ++q) {
        const std::string n = std::to_string(q);
        EXPECT_EQ(Chamou("ApagaMarcaDono " + n), PosTerrenos.Contem(q)) << q;
        EXPECT_EQ(Chamou("ApagaMarcaHipoteca " + n), PosTerrenos.Contem(q)) << q;
        // A company's building area is its picture.
        EXPECT_EQ(Chamou("ApagaMarcasCasas " + n), PosRuas.Contem(q)) << q;
    }
    const auto ultimaApagada = Indice("ApagaMarcaHipoteca 39");
    const std::string desenhos[] = {
        "MarcaDono 21 " + std::to_string(CoresPino[5]),
        "MarcaDono 35 " + std::to_string(CoresPino[7]),
        "MarcaHipoteca 35",
        "MarcaDono 38 " + std::to_string(CoresPino[7]),
        "MarcaCasa 38 1",
        "MarcaCasa 38 2",
        "MarcaCasa 38 3",
        "MarcaCasa 38 4",
        "MarcaCasa 38 5",
        "MarcaDono 39 " + std::to_string(CoresPino[7]),
        "MarcaCasa 39 1",
        "MarcaCasa 39 2",
    };
    std::vector<std::string> vistos;
    for (std::size_t i = ultimaApagada + 1; i < janela.Chamadas.size(); ++i)
        if (janela.Chamadas[i].rfind("Marca", 0) == 0) vistos.push_back(janela.Chamadas[i]);
    EXPECT_EQ(vistos, std::vector<std::string>(std::begin(desenhos), std::end(desenhos)));
    EXPECT_EQ(Indice("MarcaDono 21 " + std::to_string(CoresPino[5])) > ultimaApagada, true);
}

TEST_F(CarregaJogo, OsDadosMostramOsValoresGuardados) {
    janela.Duplas = true;
    jogo.CarregaJogo(Salvo());
    EXPECT_EQ(janela.Dado1, 5);
    EXPECT_EQ(janela.Dado2, 2);
    EXPECT_FALSE(janela.Duplas);
}

// Two options travel in the file; the other three stay as the table had them.
TEST_F(CarregaJogo, AsOpcoesNaoGuardadasFicamComoEstavam) {
    for (bool antes : {true, false}) {
        e.OpcaoDuplas = e.Opcao3Duplas = e.OpcaoInicio400 = antes;
        e.OpcaoMonopolio = e.OpcaoParadaLivre = antes;
        TEstadoJogo s = Salvo();
        s.OpcaoMonopolio = s.OpcaoParadaLivre = !antes;
        s.OpcaoDuplas = s.Opcao3Duplas = s.OpcaoInicio400 = !antes;
        jogo.CarregaJogo(s);
        EXPECT_EQ(e.OpcaoMonopolio, !antes);
        EXPECT_EQ(e.OpcaoParadaLivre, !antes);
        EXPECT_EQ(e.OpcaoDuplas, antes);
        EXPECT_EQ(e.Opcao3Duplas, antes);
        EXPECT_EQ(e.OpcaoInicio400, antes);
    }
}

TEST_F(CarregaJogo, ComandosDepoisDeCarregar) {
    // A finished game: "Salvar", "Informações" and "Jogar Dados" were off.
    for (TControle c : {MenuJogarDados, MenuSalvar, MenuInfo, BotJogar, BotSalvar, BotInfo})
        ASSERT_TRUE(jogo.Habilitado(c));
    e.JogoAtivo = false;
    TEstadoJogo s = Salvo();
    s.Atual = 3; // Caio, in jail with R$ 0: skipped; Ana has the turn
    s.Jogadores[1].Preso = true;
    s.Jogadores[1].Cartao = true;
    jogo.CarregaJogo(s);
    for (TControle c : {MenuJogarDados, MenuSalvar, MenuInfo, BotJogar, BotSalvar, BotInfo})
        EXPECT_TRUE(jogo.Habilitado(c));
    EXPECT_TRUE(jogo.Visivel(MenuPrisao)); // jailed with more than R$ 100
    EXPECT_TRUE(jogo.Habilitado(MenuCartao));
    EXPECT_TRUE(jogo.Habilitado(MenuVenderCartao));
    EXPECT_FALSE(jogo.Visivel(MenuTerreno));
    EXPECT_EQ(janela.Paineis[3], "Preso");
    EXPECT_EQ(janela.Paineis[4], "Cartão");
    EXPECT_TRUE(e.JogoAtivo);
}

TEST_F(CarregaJogo, UmaJogadaEmCursoNaoContinuaDepoisDeCarregar) {
    sorte.Dados(3, 4);
    jogo.Executa({.Tipo = TTipoAcao::Dados});
    ASSERT_TRUE(jogo.TimerDadosLigado());
    jogo.CarregaJogo(Salvo());
    EXPECT_FALSE(jogo.TimerDadosLigado());
    EXPECT_FALSE(jogo.TimerPinoLigado());
    EXPECT_FALSE(jogo.EmMovimento());
    EXPECT_TRUE(jogo.Habilitado(MenuNovo));
    EXPECT_TRUE(jogo.Habilitado(MenuAbrir));
}

TEST_F(CarregaJogo, ACasaZeroFicaVaziaSejaOQueForQueVenha) {
    TEstadoJogo s = Salvo();
    s.Terrenos[0] = {3, 1, true};
    jogo.CarregaJogo(s);
    EXPECT_EQ(e.Terrenos[0].Casas, 0);
    EXPECT_EQ(e.Terrenos[0].Dono, 0);
    EXPECT_FALSE(e.Terrenos[0].Hipotecado);
}

// Saved to a file in the middle of a game, opened on a fresh table.
TEST_F(CarregaJogo, SalvarEAbrirDevolveOMesmoJogo) {
    jogo.CarregaJogo(Salvo());
    const TEstadoJogo antes = e;
    const auto pasta = std::filesystem::path(testing::TempDir());
    const std::string caminho = (pasta / "zelmora-ida-e-volta.zel").string();
    ASSERT_FALSE(SalvaJogo(caminho, e));
    EXPECT_TRUE(MesmoEstado(e, antes)) << "saving changed the game";

    TJanelaFalsa outraJanela;
    TJogo outro{outraJanela, sorte};
    outro.Iniciar();
    const TAbertura aberto = AbreJogoSalvo(caminho);
    std::filesystem::remove(caminho);
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(aberto));
    outro.CarregaJogo(std::get<TEstadoJogo>(aberto));

    TEstadoJogo esperado = antes;
    esperado.OpcaoDuplas = esperado.Opcao3Duplas = esperado.OpcaoInicio400 = false;
    for (int i = 4; i <= 8; ++i)
        esperado.Jogadores[i] = outro.Estado().Jogadores[i];
    EXPECT_TRUE(MesmoEstado(outro.Estado(), esperado));
    EXPECT_EQ(outraJanela.Nomes, janela.Nomes);
    EXPECT_EQ(outraJanela.Visores, janela.Visores);
    EXPECT_EQ(outraJanela.Faliu, janela.Faliu);
    EXPECT_EQ(outraJanela.Paineis, janela.Paineis);
}

// Money at the limit a file may hold: the Parada Livre pot, as big, is paid
// out without overflowing, and the game still saves and opens again.
TEST_F(CarregaJogo, DinheiroNoLimiteNaoPassaDeleEOJogoSalvaDeNovo) {
    TEstadoJogo s = TCenario()
                        .EmJogo()
                        .Jogador({1, 10, 0, LimiteDinheiro - 50, false, false, false, "Rica"})
                        .Jogador({2, 0, 0, -LimiteDinheiro, false, false, true, "Pobre"})
                        .Vez(1)
                        .Dinheiros(2500, LimiteDinheiro, LimiteDinheiro);
    s.OpcaoParadaLivre = true;
    ASSERT_FALSE(ValidaJogo(s));
    jogo.CarregaJogo(s);
    Jogada(4, 6); // Parada Livre
    EXPECT_EQ(J(1).Posicao, 20);
    EXPECT_EQ(J(1).Dinheiro, LimiteDinheiro);
    EXPECT_EQ(e.DinAcumulado, LimiteDinheiro);
    EXPECT_FALSE(ValidaJogo(e));

    // A debt does not go beyond the limit either.
    jogo.Roda(jogo.MudaPontos(2, -500));
    EXPECT_EQ(J(2).Dinheiro, -LimiteDinheiro);
    EXPECT_FALSE(ValidaJogo(e));
}

// Games saved at the moments that used to be refused or changed on
// opening: each is played to that moment, saved to a file, opened on a
// fresh table and must be the same game, with the same player on turn.
TEST(SalvarNoMeioDoJogo, CadaMomentoSalvoAbreDeNovoComoEstava) {
    struct TCaso {
        const char* Nome;
        std::vector<std::string> Jogadores;
        void (*Joga)(TMesaTeste&);
        bool Deve; // the player on turn owes: the next click on the dice asks about it
    };
    const TCaso casos[] = {
        {"fora da prisao com dupla de seis",
         {"Ana", "Beto"},
         [](TMesaTeste& m) {
             m.J(1).Preso = true;
             m.J(1).Posicao = 10;
             m.Rola(6, 6); // out, and on to the chance square 22
             m.ProximaCarta(1);
             m.Anda();
             ASSERT_EQ(m.e.ValorDado1, 5);
             ASSERT_EQ(m.e.ValorDado2, 7);
         },
         false},
        {"um jogador so, devendo",
         {"Ana"},
         [](TMesaTeste& m) {
             m.J(1).Dinheiro = 100;
             m.J(1).Posicao = 20;
             m.Jogada(1, 3); // the tax of R$ 200 on 24
             ASSERT_EQ(m.e.Devedor, 1);
         },
         true},
        {"o devedor com a vez",
         {"Ana", "Beto", "Caio"},
         [](TMesaTeste& m) {
             m.J(1).Dinheiro = 100;
             m.J(1).Posicao = 20;
             m.Jogada(1, 3);
             ASSERT_EQ(m.e.Devedor, 1);
             ASSERT_EQ(m.e.Atual, 1);
         },
         true},
    };
    const std::string caminho =
        (std::filesystem::path(testing::TempDir()) / "zelmora-momento.zel").string();
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TMesaTeste antes;
        antes.Comeca(c.Jogadores, SemOpcoes);
        c.Joga(antes);
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_FALSE(antes.jogo.TimerPinoLigado());
        ASSERT_FALSE(SalvaJogo(caminho, antes.e));

        const TAbertura aberto = AbreJogoSalvo(caminho);
        std::filesystem::remove(caminho);
        if (const auto* recusa = std::get_if<TRecusa>(&aberto)) {
            ADD_FAILURE() << "refused, reason " << static_cast<int>(*recusa);
            continue;
        }
        TMesaTeste depois;
        depois.jogo.Iniciar();
        depois.jogo.CarregaJogo(std::get<TEstadoJogo>(aberto));
        TEstadoJogo esperado = antes.e;
        esperado.TerrenoMouse = PosNenhuma;
        for (int i = esperado.NumJogadores + 1; i <= MaxJogadores; ++i)
            esperado.Jogadores[i] = depois.e.Jogadores[i];
        EXPECT_TRUE(MesmoEstado(depois.e, esperado));
        EXPECT_EQ(depois.janela.Paineis, antes.janela.Paineis);

        depois.janela.Respostas = {TResposta::Nao};
        depois.sorte.Dados(1, 2);
        depois.jogo.Executa({.Tipo = TTipoAcao::Dados});
        EXPECT_EQ(depois.jogo.TimerDadosLigado(), !c.Deve);
        if (c.Deve) {
            EXPECT_EQ(depois.janela.UltimaMensagem(),
                      "Você ainda não tem dinheiro para pagar sua dívida!\r\n"
                      "Deseja abandonar o jogo?");
        }
    }
}

// Every file the loader accepts leaves a game that can go on: the fuzzer's
// seeds and each single-byte change of them, put on a table, give the turn
// to a seated player who is still in the game.
TEST(SalvarNoMeioDoJogo, TodoArquivoAceitoDeixaAVezComQuemEstaEmJogo) {
    TMesaTeste mesa;
    int aceitos = 0;
    for (const auto& a : std::filesystem::directory_iterator(ZELMORA_SEMENTES)) {
        const auto lido = LeArquivoJogo(a.path().string());
        ASSERT_TRUE(std::holds_alternative<TJogoSalvo>(lido)) << a.path();
        const TJogoSalvo semente = std::get<TJogoSalvo>(lido);
        TJogoSalvo mutante = semente;
        for (std::size_t i = 0; i < mutante.size(); ++i) {
            for (std::uint8_t v : {0x00, 0x01, 0x07, 0x28, 0x80, 0xFF}) {
                mutante[i] = v;
                const TJogoLido jogo = DecodificaJogo(mutante);
                if (!std::holds_alternative<TEstadoJogo>(jogo)) continue;
                ++aceitos;
                mesa.jogo.CarregaJogo(std::get<TEstadoJogo>(jogo));
                const TEstadoJogo& e = mesa.e;
                ASSERT_GE(e.Atual, 1) << a.path() << ", byte " << i << " = " << int{v};
                ASSERT_LE(e.Atual, e.NumJogadores) << a.path() << ", byte " << i;
                ASSERT_TRUE(!e.JogadorAtual().Falido || e.Devedor == e.Atual)
                    << a.path() << ", byte " << i << " = " << int{v};
                ASSERT_EQ(mesa.janela.Paineis[0], e.JogadorAtual().Nome) << a.path();
            }
            mutante[i] = semente[i];
        }
    }
    EXPECT_GT(aceitos, 1000);
}

} // namespace

namespace {

// A game kept in the middle of a roll (the program killed while the buy
// offer or the card waits) opens again before that roll, and the roll
// played again shows the same dice and draws the same card, whatever the
// random source would give now: killing the game is no second roll.
TEST(Retomada, LanceInterrompidoVoltaComOsMesmosDadosEAMesmaCarta) {
    struct TCaso {
        const char* nome;
        int d1, d2;
        int carta; // 0: none drawn
        int chegada;
    };
    for (const TCaso& c : {TCaso{"oferta de compra", 1, 2, 0, 3}, TCaso{"carta", 1, 1, 5, 2}}) {
        SCOPED_TRACE(c.nome);
        // The dice, then the card the move draws.
        const auto joga = [](TMesaTeste& t, int d1, int d2, int carta) {
            t.sorte.Dados(d1, d2);
            t.ProximaCarta(carta);
            t.jogo.Executa({.Tipo = TTipoAcao::Dados});
            while (t.jogo.TimerDadosLigado())
                t.jogo.Executa({.Tipo = TTipoAcao::QuadroDados});
            t.Anda();
        };
        TMesaTeste m;
        m.Comeca({"Ana", "Bia"}, SemOpcoes);
        m.janela.Adia = true;
        joga(m, c.d1, c.d2, c.carta ? c.carta : 9);
        ASSERT_EQ(m.J(1).Posicao, c.chegada);
        ASSERT_NE(m.jogo.PerguntaPendente(), nullptr);
        EXPECT_TRUE(m.jogo.LanceEmCurso());

        // What the autosave writes now, read back as a file is.
        const TJogoCodificado bytes = CodificaRetomada(m.jogo);
        const TJogoLido lido = DecodificaJogo(bytes.Registro);
        ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(lido));
        const TEstadoJogo& salvo = std::get<TEstadoJogo>(lido);
        const THistorico historico = DecodificaApendice(bytes.Apendice);
        EXPECT_EQ(salvo.Jogadores[1].Posicao, 0) << "the table before the roll";
        EXPECT_EQ(salvo.Jogadores[1].Dinheiro, 2500);
        ASSERT_TRUE(historico.Lance.has_value());
        EXPECT_EQ(historico.Lance->Dado1, c.d1);
        EXPECT_EQ(historico.Lance->Dado2, c.d2);
        EXPECT_EQ(historico.Lance->Cartas, c.carta
                                               ? std::vector<std::uint8_t>{std::uint8_t(c.carta)}
                                               : std::vector<std::uint8_t>{});
        EXPECT_EQ(historico.Eventos.back().Tipo, TTipoEvento::NovoJogo) << "no event of the roll";
        // This table goes on as if nothing happened: the question answered.
        m.jogo.Responde(1, c.carta ? TResposta::OK : TResposta::Nao);
        EXPECT_FALSE(m.jogo.LanceEmCurso());

        // The next start: the game goes on from there, with other dice and
        // another card in the random source.
        TMesaTeste n;
        n.Comeca({"Outro", "Mais"}, SemOpcoes);
        n.jogo.CarregaJogo(salvo, historico);
        EXPECT_FALSE(n.jogo.LanceEmCurso());
        joga(n, 6, 5, c.carta == 5 ? 6 : 5);
        EXPECT_EQ(n.e.ValorDado1, c.d1);
        EXPECT_EQ(n.e.ValorDado2, c.d2);
        EXPECT_EQ(n.J(1).Posicao, c.chegada);
        if (c.carta) {
            ASSERT_EQ(n.janela.CartasVistas.size(), 1u);
            EXPECT_EQ(n.janela.CartasVistas[0].Texto, m.janela.CartasVistas[0].Texto);
        } else {
            EXPECT_EQ(n.janela.OfertasVistas, std::vector<int>{c.chegada});
        }
        EXPECT_EQ(n.J(1).Dinheiro, m.J(1).Dinheiro);
        // Settled, the game is kept as it stands, and the roll after is the
        // random source's again.
        EXPECT_FALSE(n.jogo.LanceEmCurso());
        const TJogoCodificado depois = CodificaRetomada(n.jogo);
        EXPECT_FALSE(DecodificaApendice(depois.Apendice).Lance.has_value());
        n.sorte.Roteiro.clear(); // the card scripted for n was never drawn
        n.Jogada(4, 5);          // Bia
        EXPECT_EQ(n.e.ValorDado1 + n.e.ValorDado2, 9);
    }
}

// The roll's section is all or nothing, and a file without it (or written
// before it existed) opens between rolls as it always did.
TEST(Retomada, SecaoDoLanceDanificadaOuAusenteNaoTemLance) {
    THistorico h;
    h.Turno = 3;
    h.Eventos.push_back({.Tipo = TTipoEvento::NovoJogo, .Turno = 1});
    std::vector<std::uint8_t> sem = CodificaApendice(h);
    EXPECT_FALSE(DecodificaApendice(sem).Lance.has_value());
    h.Lance = TLance{.Dado1 = 6, .Dado2 = 4, .Cartas = {28}};
    const std::vector<std::uint8_t> com = CodificaApendice(h);
    ASSERT_EQ(std::vector(com.begin(), com.begin() + std::ptrdiff_t(sem.size())), sem);
    EXPECT_EQ(DecodificaApendice(com), h);
    for (std::size_t i = sem.size(); i < com.size(); ++i) {
        std::vector<std::uint8_t> ruim = com;
        ruim[i] ^= 0x40;
        const THistorico lido = DecodificaApendice(ruim);
        EXPECT_FALSE(lido.Lance.has_value()) << i;
        EXPECT_EQ(lido.Eventos, h.Eventos) << i;
    }
    EXPECT_FALSE(DecodificaApendice(std::span(com).first(com.size() - 1)).Lance.has_value());
}

} // namespace
