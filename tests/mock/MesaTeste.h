// The rules on a table of their own: TJogo with the fake window and scripted
// chance, and the one way a test starts a game on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "JanelaFalsa.h"
#include "Jogo.h"

// What the new-game dialog is filled in with, besides the names.
struct TNovoJogo {
    std::int32_t DinInicial = 2500;
    std::int32_t DinReposicao = 200;
    bool OpcaoMonopolio = true;
    bool OpcaoParadaLivre = true;
    bool OpcaoDuplas = true;
    bool Opcao3Duplas = true;
    bool OpcaoInicio400 = true;
    std::array<TNivel, MaxJogadores> Niveis{}; // who plays each row: people
};

// Every rule option off.
constexpr TNovoJogo SemOpcoes{.OpcaoMonopolio = false,
                              .OpcaoParadaLivre = false,
                              .OpcaoDuplas = false,
                              .Opcao3Duplas = false,
                              .OpcaoInicio400 = false};

class TMesaTeste {
public:
    TJanelaFalsa janela;
    TAleatorioRoteiro sorte;
    TJogo jogo{janela, sorte};
    TEstadoJogo& e = jogo.Estado();

    // Starts a game through "Novo" with the given names (colours 1, 2, ...),
    // on a table cleared first, whatever was on it. The messages, cards and
    // offers seen before are forgotten; the marks are not.
    void Comeca(const std::vector<std::string>& nomes, const TNovoJogo& novo = {}) {
        janela.Mensagens.clear();
        janela.CartasVistas.clear();
        janela.OfertasVistas.clear();
        jogo.Iniciar();
        janela.RespostasNovoJogo = {true};
        janela.DuranteDialogo = [this, nomes, novo] {
            TEstadoJogo& e = *janela.NovoEmEdicao;
            e.NumJogadores = static_cast<int>(nomes.size());
            for (std::size_t i = 0; i < nomes.size(); ++i) {
                e.Jogadores[i + 1].Nome = nomes[i];
                e.Jogadores[i + 1].Cor = static_cast<std::uint8_t>(i + 1);
                e.Jogadores[i + 1].Nivel = novo.Niveis[i];
            }
            e.DinInicial = novo.DinInicial;
            e.DinReposicao = novo.DinReposicao;
            e.OpcaoMonopolio = novo.OpcaoMonopolio;
            e.OpcaoParadaLivre = novo.OpcaoParadaLivre;
            e.OpcaoDuplas = novo.OpcaoDuplas;
            e.Opcao3Duplas = novo.Opcao3Duplas;
            e.OpcaoInicio400 = novo.OpcaoInicio400;
        };
        jogo.Executa({.Tipo = TTipoAcao::Novo});
        janela.DuranteDialogo = nullptr;
    }

    // Clicks "Jogar Dados" and lets the dice roll to (d1, d2).
    void Rola(int d1, int d2) {
        sorte.Dados(d1, d2);
        jogo.Executa({.Tipo = TTipoAcao::Dados});
        while (jogo.TimerDadosLigado())
            jogo.Executa({.Tipo = TTipoAcao::QuadroDados});
    }
    // Lets the pawn timer run until every move (and jump) has ended.
    void Anda() {
        while (jogo.TimerPinoLigado())
            jogo.Executa({.Tipo = TTipoAcao::PassoPino});
    }
    void Jogada(int d1, int d2) {
        Rola(d1, d2);
        Anda();
    }
    // The next chance card drawn will be card k.
    void ProximaCarta(int k) { sorte.Roteiro.push_back(k - 1); }

    TJogador& J(int i) { return e.Jogadores[i]; }
};
