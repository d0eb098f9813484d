// A table with players seated, ready to play through TJogo and the fake window.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JanelaFalsa.h"
#include "Jogo.h"

class JogoTeste : public ::testing::Test {
protected:
    TJanelaFalsa janela;
    TAleatorioRoteiro sorte;
    TJogo jogo{janela, sorte};
    TEstadoJogo& e = jogo.Estado();

    // Starts a game through "Novo" with the given names (colours 1, 2, ...).
    void Comeca(const std::vector<std::string>& nomes, bool todasOpcoes = true) {
        janela.Mensagens.clear();
        janela.CartasVistas.clear();
        janela.OfertasVistas.clear();
        jogo.Iniciar();
        janela.RespostasNovoJogo = {true};
        janela.DuranteDialogo = [this, nomes, todasOpcoes] {
            TEstadoJogo& e = *janela.NovoEmEdicao;
            e.NumJogadores = static_cast<int>(nomes.size());
            for (std::size_t i = 0; i < nomes.size(); ++i) {
                e.Jogadores[i + 1].Nome = nomes[i];
                e.Jogadores[i + 1].Cor = static_cast<std::uint8_t>(i + 1);
            }
            e.DinInicial = 2500;
            e.DinReposicao = 200;
            if (!todasOpcoes)
                e.OpcaoMonopolio = e.OpcaoParadaLivre = e.OpcaoDuplas = e.Opcao3Duplas =
                    e.OpcaoInicio400 = false;
        };
        jogo.MenuNovoClick();
        janela.DuranteDialogo = nullptr;
    }

    // Clicks "Jogar Dados" and lets the dice roll to (d1, d2).
    void Rola(int d1, int d2) {
        sorte.Dados(d1, d2);
        jogo.MenuJogarDadosClick();
        while (jogo.TimerDadosLigado()) jogo.TimerDadosTimer();
    }
    // Lets the pawn timer run until every move (and jump) has ended.
    void Anda() {
        while (jogo.TimerPinoLigado()) jogo.TimerPinoTimer();
    }
    void Jogada(int d1, int d2) {
        Rola(d1, d2);
        Anda();
    }
    // The next chance card drawn will be card k.
    void ProximaCarta(int k) { sorte.Roteiro.push_back(k - 1); }

    TJogador& J(int i) { return e.Jogadores[i]; }
};
