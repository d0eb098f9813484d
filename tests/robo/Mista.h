// A table of people and computers with no one watching: the random player
// sits at the people's seats, a computer level at each of the others, and
// every question goes to the seat of the player it names. The soak, the
// fuzzer and its seed files play on it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ComputadorDificil.h"
#include "Piloto.h"
#include "Robo.h"

class TJanelaMista : public TJanelaComputador {
public:
    explicit TJanelaMista(std::mt19937& rng)
        : Rng(rng), Robo(rng), Pessoa(std::make_shared<TAssentoPessoa>(*this)) {
        // The random player at every place until a computer is seated; the
        // new game is the table's question (place 0), whoever is at it.
        for (int i = 0; i <= MaxJogadores; ++i)
            Mesa.Senta(i, Pessoa);
    }

    // Filled into the next new game: the players (the random player's names,
    // money and options) and who plays each seat 1..8.
    int JogadoresNovoJogo = 3;
    std::array<TNivel, MaxJogadores + 1> Niveis{};
    // What the stronger level may spend on one decision.
    TOrcamento Orcamento;

    // Seats a computer wherever the state names one (TJogador::Nivel), the
    // others the random player's: after a new game or a game opened.
    using TJanelaComputador::Senta;
    void Senta(const TEstadoJogo& e, std::uint32_t semente) {
        for (int i = 1; i <= MaxJogadores; ++i) {
            const TNivel nivel = i <= e.NumJogadores ? e.Jogadores[i].Nivel : TNivel::Pessoa;
            Computadores[i].reset();
            if (nivel == TNivel::Facil)
                Computadores[i] = std::make_unique<TComputadorFacil>();
            else if (nivel == TNivel::Dificil)
                Computadores[i] =
                    std::make_unique<TComputadorDificil>(semente ^ (0x9E3779B9u * i), Orcamento);
            if (Computadores[i])
                Senta(i, Computadores[i].get());
            else
                Mesa.Senta(i, Pessoa);
        }
        Piloto = {};
    }

    // One step: the computer's on its turn (a timer tick or its next action),
    // else the random player's. The random player's broken trade invariant,
    // or "".
    std::string Passo(TJogo& jogo) {
        const TEstadoJogo& e = jogo.Estado();
        if (e.JogoAtivo && Computador(e.Atual)) {
            Piloto.Passo(jogo, *this);
            return {};
        }
        return PassoAleatorio(jogo, Rng);
    }

    // The new game's players: the random player's names, money and options,
    // and who plays each seat.
    virtual void PreencheNovoJogo(TEstadoJogo& novo) {
        Robo.JogadoresNovoJogo = JogadoresNovoJogo;
        Robo.PreencheNovoJogo(novo);
        for (int i = 1; i <= MaxJogadores; ++i)
            novo.Jogadores[i].Nivel = i <= JogadoresNovoJogo ? Niveis[i] : TNivel::Pessoa;
    }

    // Set when the rules hand the turn on, cleared by whoever counts the
    // turns (as TJanelaRobo::TurnoNovo).
    bool TurnoNovo = false;
    void PinoNaFrente(int cor) override {
        TJanelaComputador::PinoNaFrente(cor);
        TurnoNovo = true;
    }

private:
    // A seat of the random player's: it answers at random; a deal between
    // two of its seats is agreed, and a computer's offer to one of them
    // taken or not at random (its card refused). It fills in the new game.
    class TAssentoPessoa : public IAssento {
    public:
        explicit TAssentoPessoa(TJanelaMista& mesa) : M(mesa) {}
        void Pergunta(TJogo& jogo, const TPergunta& p) override {
            using P = TTipoPergunta;
            if (p.Tipo == P::NovoJogo) {
                TEstadoJogo novo = *p.Novo;
                M.PreencheNovoJogo(novo);
                jogo.Responde(p.Jogador, novo);
                return;
            }
            if (p.Tipo != P::AceitaCompra && p.Tipo != P::AceitaVenda &&
                p.Tipo != P::AceitaCartao) {
                M.Robo.Pergunta(jogo, p);
                return;
            }
            TResposta r = TResposta::Sim;
            if (M.Computador(p.Outro)) {
                if (p.Tipo == P::AceitaVenda)
                    r = M.Rng() % 2 ? TResposta::Nao : TResposta::Sim;
                else
                    r = TResposta::Nao;
            }
            jogo.Responde(p.Jogador, r);
        }

    private:
        TJanelaMista& M;
    };

    std::mt19937& Rng;
    TJanelaRobo Robo;
    TPiloto Piloto;
    std::shared_ptr<TAssentoPessoa> Pessoa;
    std::array<std::unique_ptr<IComputador>, MaxJogadores + 1> Computadores;
};
