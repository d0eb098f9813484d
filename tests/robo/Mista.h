// A table of people and computers with no one watching: the random player
// plays the people's seats, a computer level each of the others, and an
// offer made to a seat is answered by whoever plays it. The soak, the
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
    explicit TJanelaMista(std::mt19937& rng) : Rng(rng), Robo(rng) {}

    // Filled into the next new game: the players (the random player's names,
    // money and options) and who plays each seat 1..8.
    int JogadoresNovoJogo = 3;
    std::array<TNivel, MaxJogadores + 1> Niveis{};
    // What the stronger level may spend on one decision.
    TOrcamento Orcamento;

    // Seats a computer wherever the state names one (TJogador::Nivel), the
    // others the random player's: after a new game or a game opened.
    void Senta(const TEstadoJogo& e, std::uint32_t semente) {
        for (int i = 1; i <= MaxJogadores; ++i) {
            const TNivel nivel = i <= e.NumJogadores ? e.Jogadores[i].Nivel : TNivel::Pessoa;
            Computadores[i].reset();
            if (nivel == TNivel::Facil)
                Computadores[i] = std::make_unique<TComputadorFacil>();
            else if (nivel == TNivel::Dificil)
                Computadores[i] =
                    std::make_unique<TComputadorDificil>(semente ^ (0x9E3779B9u * i), Orcamento);
            Assentos[i] = Computadores[i].get();
        }
        Piloto = {};
    }

    // One step: the computer's on its turn (a timer tick or its next action),
    // else the random player's. The random player's broken trade invariant,
    // or "".
    std::string Passo(TJogo& jogo) {
        const TEstadoJogo& e = jogo.Estado();
        if (e.JogoAtivo && DoComputador()) {
            Piloto.Passo(jogo, *this);
            return {};
        }
        return PassoAleatorio(jogo, Rng);
    }

    bool DialogoNovoJogo(TEstadoJogo& novo) override {
        Robo.JogadoresNovoJogo = JogadoresNovoJogo;
        Robo.DialogoNovoJogo(novo);
        for (int i = 1; i <= MaxJogadores; ++i)
            novo.Jogadores[i].Nivel = i <= JogadoresNovoJogo ? Niveis[i] : TNivel::Pessoa;
        return true;
    }
    // Set when the rules hand the turn on, cleared by whoever counts the
    // turns (as TJanelaRobo::TurnoNovo).
    bool TurnoNovo = false;
    void PinoNaFrente(int cor) override {
        TJanelaComputador::PinoNaFrente(cor);
        TurnoNovo = true;
    }

    TResposta Mensagem(TTipoMensagem tipo, const std::string& texto, TBotoes botoes,
                       TResposta padrao) override {
        if (DoComputador()) return TJanelaComputador::Mensagem(tipo, texto, botoes, padrao);
        return Robo.Mensagem(tipo, texto, botoes, padrao);
    }
    bool DialogoComprarTerreno(int posicao, bool podeComprar) override {
        if (DoComputador()) return TJanelaComputador::DialogoComprarTerreno(posicao, podeComprar);
        return Robo.DialogoComprarTerreno(posicao, podeComprar);
    }
    // A person's offer to sell: a computer buyer answers it.
    std::optional<TNegocio> DialogoVender(const std::vector<int>& candidatos, int preco) override {
        auto r = Robo.DialogoVender(candidatos, preco);
        const TEstadoJogo& e = Jogo->Estado();
        if (r)
            if (IComputador* c = Computador(r->Comprador))
                if (!c->AceitaCompra(e, r->Comprador, e.TerrenoSel, r->Preco)) return std::nullopt;
        return r;
    }
    // A computer's offer to buy: a computer owner answers it, a person at
    // random. A person's offer: a computer owner answers it.
    std::optional<int> DialogoComprar(int preco) override {
        const TEstadoJogo& e = Jogo->Estado();
        if (DoComputador()) {
            if (!Acao || Acao->Posicao < 0 || Acao->Posicao >= NumPosicoes ||
                Computador(e.Terrenos[Acao->Posicao].Dono))
                return TJanelaComputador::DialogoComprar(preco);
            if (Rng() % 2) return std::nullopt;
            return Acao->Preco;
        }
        auto r = Robo.DialogoComprar(preco);
        if (r && e.TerrenoSel >= 0 && e.TerrenoSel < NumPosicoes) {
            const int dono = e.Terrenos[e.TerrenoSel].Dono;
            if (IComputador* c = Computador(dono))
                if (!c->AceitaVenda(e, dono, e.TerrenoSel, *r)) return std::nullopt;
        }
        return r;
    }
    std::optional<TNegocio> DialogoVenderCartao(const std::vector<int>& candidatos) override {
        if (DoComputador()) return TJanelaComputador::DialogoVenderCartao(candidatos);
        auto r = Robo.DialogoVenderCartao(candidatos);
        if (r)
            if (IComputador* c = Computador(r->Comprador))
                if (!c->AceitaCartao(Jogo->Estado(), r->Comprador, r->Preco)) return std::nullopt;
        return r;
    }

private:
    bool DoComputador() const { return Jogo && Computador(Jogo->Estado().Atual) != nullptr; }
    std::mt19937& Rng;
    TJanelaRobo Robo;
    TPiloto Piloto;
    std::array<std::unique_ptr<IComputador>, MaxJogadores + 1> Computadores;
};
