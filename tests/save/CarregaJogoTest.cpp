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
#include "Mesa.h"
#include "PropriedadesJogoSalvo.h"

namespace {

using enum TControle;

// A table where an eight-player game is under way, and a saved three-player
// game to put on it.
class CarregaJogo : public testing::Test, public TMesa {
protected:
    void SetUp() override {
        std::vector<std::string> nomes;
        for (int i = 1; i <= 8; ++i)
            nomes.push_back("Antigo " + std::to_string(i));
        Comeca(nomes);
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
        s.Atual = 1;                 // Bia owes and Caio gave up: both skipped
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

// MudaAtual runs from the stored player minus one: the stored player gets the
// turn back unless out of play, then the next one who is not.
TEST_F(CarregaJogo, AVezVoltaParaQuemTinhaOuParaOProximoEmJogo) {
    struct TCaso {
        int Atual;
        bool FalidoDois;
        int Esperado;
    };
    for (const TCaso& c :
         {TCaso{1, false, 1}, TCaso{2, false, 2}, TCaso{2, true, 3}, TCaso{3, false, 1}}) {
        TEstadoJogo s = Salvo();
        s.Devedor = c.FalidoDois ? 2 : 0;
        s.Jogadores[2].Falido = c.FalidoDois;
        s.Jogadores[2].Dinheiro = c.FalidoDois ? -35 : 800;
        s.Jogadores[3].Falido = false;
        s.Atual = c.Atual;
        if (c.Atual == 3) s.Jogadores[3].Falido = true; // wraps round to 1
        jogo.CarregaJogo(s);
        EXPECT_EQ(e.Atual, c.Esperado) << "stored " << c.Atual;
        EXPECT_EQ(janela.Paineis[0], s.Jogadores[c.Esperado].Nome);
        EXPECT_TRUE(janela.Negrito[c.Esperado]);
    }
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
    jogo.MenuJogarDadosClick();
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

} // namespace
