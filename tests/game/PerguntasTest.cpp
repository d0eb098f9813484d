// The rules driven by actions alone, their questions answered later: a whole
// game of four seats, two people (a scripted seat) and two computers, where
// every question waits for its answer and nothing else gets in meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Niveis.h"
#include "Piloto.h"
#include "Robo.h"

namespace {

// A window that answers nothing: each question is kept for the test.
class TJanelaQueGuarda : public TJanelaMuda {
public:
    void Pergunta(TJogo&, const TPergunta& p) override { Perguntas.push_back(p); }
    void PinoNaFrente(int) override { ++Turnos; }
    std::vector<TPergunta> Perguntas;
    int Turnos = 0;
};

// The people's seat: buys what it can pay for, reads every message, takes
// every deal put to it, and gives up a debt it cannot pay.
TResposta RespostaDaPessoa(const TPergunta& p) {
    switch (p.Tipo) {
    case TTipoPergunta::Aviso:
    case TTipoPergunta::Carta:
        return TResposta::OK;
    case TTipoPergunta::CompraTerreno:
        return p.PodeComprar ? TResposta::Sim : TResposta::Nao;
    default:
        return TResposta::Sim;
    }
}

TEST(Perguntas, QuatroAssentosJogamUmaPartidaInteiraSoPorAcoesERespostas) {
    std::mt19937 rng(2026);
    TJanelaQueGuarda janela;
    TAleatorioRobo aleatorio(rng);
    TJogo jogo(janela, aleatorio);
    const TNivel niveis[] = {TNivel::Pessoa, TNivel::Facil, TNivel::Pessoa, TNivel::Dificil};
    std::vector<std::unique_ptr<IComputador>> computadores(5);
    for (int i = 1; i <= 4; ++i)
        if (niveis[i - 1] != TNivel::Pessoa)
            computadores[i] = NovoComputador(niveis[i - 1], 77u + static_cast<unsigned>(i));
    TPiloto piloto;
    const TEstadoJogo& e = jogo.Estado();

    jogo.Iniciar();
    ASSERT_TRUE(jogo.Executa({.Tipo = TTipoAcao::Novo}));
    // The new game is asked of whoever is at the table, and waits for it.
    ASSERT_NE(jogo.PerguntaPendente(), nullptr);
    ASSERT_EQ(jogo.PerguntaPendente()->Tipo, TTipoPergunta::NovoJogo);
    EXPECT_FALSE(jogo.Responde(1, TResposta::Cancelar)) << "only the table answers it";
    TEstadoJogo novo = *jogo.PerguntaPendente()->Novo;
    novo.NumJogadores = 4;
    for (int i = 1; i <= 4; ++i) {
        novo.Jogadores[i].Nome = "Assento " + std::to_string(i);
        novo.Jogadores[i].Cor = static_cast<std::uint8_t>(i);
        novo.Jogadores[i].Nivel = niveis[i - 1];
    }
    ASSERT_TRUE(jogo.Responde(0, novo));
    ASSERT_TRUE(e.JogoAtivo);

    int perguntas = 0;
    for (int passos = 0; e.JogoAtivo && janela.Turnos < 3000 && passos < 2'000'000; ++passos) {
        if (const TPergunta* p = jogo.PerguntaPendente()) {
            ++perguntas;
            const TPergunta pergunta = *p;
            // Nothing but the answer of the player asked gets in.
            EXPECT_FALSE(jogo.Executa({.Tipo = TTipoAcao::Dados}));
            EXPECT_FALSE(jogo.Executa({.Tipo = TTipoAcao::PassoPino}));
            EXPECT_FALSE(jogo.Responde(pergunta.Jogador % 4 + 1, TResposta::Sim));
            ASSERT_EQ(jogo.PerguntaPendente()->Tipo, pergunta.Tipo);
            const IComputador* c = computadores[static_cast<std::size_t>(pergunta.Jogador)].get();
            const TResposta r =
                c ? RespostaDoComputador(*computadores[static_cast<std::size_t>(pergunta.Jogador)],
                                         e, pergunta)
                        .value_or(TResposta::Nao)
                  : RespostaDaPessoa(pergunta);
            ASSERT_TRUE(jogo.Responde(pergunta.Jogador, r)) << static_cast<int>(pergunta.Tipo);
            continue;
        }
        if (jogo.TimerDadosLigado()) {
            ASSERT_TRUE(jogo.Executa({.Tipo = TTipoAcao::QuadroDados}));
        } else if (jogo.TimerPinoLigado()) {
            ASSERT_TRUE(jogo.Executa({.Tipo = TTipoAcao::PassoPino}));
        } else if (IComputador* c = computadores[static_cast<std::size_t>(e.Atual)].get()) {
            const auto imposta = piloto.Imposta(e);
            piloto.Faz(jogo, imposta ? *imposta : c->ProximaAcao(e, e.Atual));
        } else {
            // A person rolls; in debt, the roll settles it or asks to give up.
            ASSERT_TRUE(jogo.Executa({.Tipo = TTipoAcao::Dados}));
        }
        ASSERT_EQ(VerificaInvariantes(e), "");
    }
    EXPECT_FALSE(e.JogoAtivo) << "still on after " << janela.Turnos << " turns";
    EXPECT_GT(janela.Turnos, 20);
    EXPECT_GT(perguntas, 50);
    // Every question went out once, and each was answered before the next.
    EXPECT_EQ(static_cast<int>(janela.Perguntas.size()), perguntas + 1);
}

} // namespace
