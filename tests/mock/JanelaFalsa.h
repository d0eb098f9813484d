// A window that records what the rules asked of it and answers the dialogs
// from a script, so a whole turn runs headless in microseconds.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Aleatorio.h"
#include "Janela.h"
#include "Jogo.h"
#include "Regras.h"

struct TMensagemVista {
    TTipoMensagem Tipo;
    std::string Texto;
    TBotoes Botoes;
    TResposta Padrao; // the button Enter would press
};

class TJanelaFalsa : public IJanela {
public:
    // Answers, taken in order; when a queue is empty the defaults apply:
    // OK / Sim for messages, "Não" for the buy offer, "Cancelar" for the
    // new game, "Sim" for the other party of a deal (agreed aloud).
    std::deque<TResposta> Respostas;
    std::deque<bool> RespostasCompra;
    std::deque<bool> RespostasNovoJogo;
    std::deque<bool> RespostasAceite;
    // The deals' dialogs, which the window opens before the action (Vende,
    // CompraDoDono, VendeCartao below): what the player enters.
    std::deque<std::optional<TNegocio>> RespostasVender;
    std::deque<std::optional<int>> RespostasComprar;
    std::deque<std::optional<TNegocio>> RespostasCartao;

    // What was seen.
    std::vector<TMensagemVista> Mensagens;
    std::vector<std::string> Chamadas; // marks and other effects, in order
    std::array<std::string, 5> Paineis;
    std::array<int, 9> Visores{}; // last value drawn, per player
    std::array<bool, 9> Faliu{};
    std::array<std::string, 9> Nomes;
    std::array<bool, 9> Negrito{};
    std::array<int, 9> Icones{};
    std::array<int, 9> PosPino{}; // by colour
    std::array<bool, 9> PinoVisivel{};
    bool Duplas = false;
    bool DadosLigado = false, PinoLigado = false;
    int Dado1 = 0, Dado2 = 0;
    int SonsDados = 0, SonsPino = 0;
    std::string TituloTerreno;
    struct TCartaVista {
        std::string Titulo, Texto, Valor;
    };
    std::vector<TCartaVista> CartasVistas;
    std::vector<int> OfertasVistas;                 // squares offered
    std::vector<int> Vezes;                         // the players shown on turn
    std::vector<bool> OfertasPodiam;                // was "Comprar" enabled
    std::vector<TPergunta> Aceites;                 // deals put to the other party
    std::vector<std::vector<int>> CandidatosVistos; // the deals' dialogs: the buyers offered
    std::vector<int> PrecosIniciais;                // and the price proposed
    std::vector<std::string> Notas;                 // status-bar lines sent instead of a box
    int HistoricosRefeitos = 0;
    // Called instead of the default when set: lets a test act while a
    // dialog is "open" (the state may change under it).
    std::function<void()> DuranteDialogo;
    // The game the new-game dialog is filling in, while it is "open".
    TEstadoJogo* NovoEmEdicao = nullptr;
    // When set, questions are kept unanswered (Pendentes) for the test to
    // answer later through TJogo::Responde.
    bool Adia = false;
    std::vector<TPergunta> Pendentes;

    const std::string& UltimaMensagem() const {
        static const std::string nada;
        return Mensagens.empty() ? nada : Mensagens.back().Texto;
    }

    void Pergunta(TJogo& jogo, const TPergunta& p) override;

    // The deals' dialogs the window opens before the action: what the
    // player enters, from the script.
    virtual std::optional<TNegocio> DialogoVender(const std::vector<int>& candidatos, int preco) {
        CandidatosVistos.push_back(candidatos);
        PrecosIniciais.push_back(preco);
        if (DuranteDialogo) DuranteDialogo();
        return Tira(RespostasVender).value_or(std::nullopt);
    }
    virtual std::optional<int> DialogoComprar(int preco) {
        PrecosIniciais.push_back(preco);
        if (DuranteDialogo) DuranteDialogo();
        return Tira(RespostasComprar).value_or(std::nullopt);
    }
    virtual std::optional<TNegocio> DialogoVenderCartao(const std::vector<int>& candidatos) {
        CandidatosVistos.push_back(candidatos);
        if (DuranteDialogo) DuranteDialogo();
        return Tira(RespostasCartao).value_or(std::nullopt);
    }

    void EstadoComando(TControle, bool, bool) override {}
    void TituloMenuTerreno(const std::string& nome) override { TituloTerreno = nome; }
    void Painel(TPainel painel, const std::string& texto) override {
        Paineis.at(static_cast<int>(painel)) = texto;
    }
    void TimerDados(bool ligado) override { DadosLigado = ligado; }
    void TimerPino(bool ligado) override { PinoLigado = ligado; }
    void Som(TSom som) override { (som == TSom::Dados ? SonsDados : SonsPino)++; }
    void PosicionaPino(int cor, int posicao) override { PosPino.at(cor) = posicao; }
    void MostraPino(int cor, bool visivel) override { PinoVisivel.at(cor) = visivel; }
    void PinoNaFrente(int) override {}
    void NomeJogador(int j, const std::string& nome) override { Nomes.at(j) = nome; }
    void NegritoJogador(int j, bool negrito) override { Negrito.at(j) = negrito; }
    void IconeJogador(int j, int cor) override { Icones.at(j) = cor; }
    void VisorBranco(int j) override {
        Visores.at(j) = 0;
        Faliu.at(j) = false;
    }
    void Visor(int j, int valor) override {
        Visores.at(j) = valor;
        Faliu.at(j) = false;
    }
    void VisorFaliu(int j) override { Faliu.at(j) = true; }
    void MostraDados(int d1, int d2) override {
        Dado1 = d1;
        Dado2 = d2;
    }
    void MostraDuplas(bool visivel) override { Duplas = visivel; }
    void Nota(const std::string& texto) override { Notas.push_back(texto); }
    void HistoricoRefeito() override { ++HistoricosRefeitos; }
    void VezMostrada(int j) override { Vezes.push_back(j); }
    // The board's marks, as a view that reads the state paints them.
    void PassoTerminado(const TEstadoJogo& e, TPasso passo) override {
        for (const TMarca& m : Quadro.Atualiza(e, passo))
            Chamadas.push_back(TextoMarca(m));
    }
    static std::string TextoMarca(const TMarca& m) {
        static const char* const nomes[] = {
            "MarcaDono",        "ApagaMarcaDono", "MarcaHipoteca",  "ApagaMarcaHipoteca",
            "ApagaMarcasCasas", "MarcaCasa",      "RetiraMarcaCasa"};
        std::string t = nomes[static_cast<int>(m.Tipo)] + (" " + std::to_string(m.Posicao));
        if (m.Tipo == TTipoMarca::Dono || m.Tipo == TTipoMarca::Casa ||
            m.Tipo == TTipoMarca::RetiraCasa)
            t += " " + std::to_string(m.Valor);
        return t;
    }
    // The squares a test set by hand, shown on the board as they stand: the
    // rules' changes are painted, a test's own are not.
    void Ve(const TEstadoJogo& e) { Quadro.Atualiza(e); }
    TQuadro Quadro;

    template <class T> static std::optional<T> Tira(std::deque<T>& fila) {
        if (fila.empty()) return std::nullopt;
        auto r = fila.front();
        fila.pop_front();
        return r;
    }
};

// The window's part of the deals, as the main window plays it: while the
// command can run, its dialog (answered from the script) and then the
// action with what was entered.
inline void Vende(TJogo& jogo, TJanelaFalsa& janela) {
    const TEstadoJogo& e = jogo.Estado();
    const int q = e.TerrenoSel;
    if (!e.JogoAtivo || jogo.EmMovimento() ||
        !(jogo.Habilitado(TControle::MenuVender) || jogo.Habilitado(TControle::BotVender)) ||
        !Regras::PodeVender(e, e.Atual, q))
        return;
    const auto n = janela.DialogoVender(Regras::Candidatos(e, e.Atual), Posicoes[q].Preco);
    jogo.Executa({.Tipo = TTipoAcao::Vender,
                  .Posicao = q,
                  .Comprador = n ? n->Comprador : 0,
                  .Preco = n ? n->Preco : SemNegocio});
}

inline void CompraDoDono(TJogo& jogo, TJanelaFalsa& janela) {
    const TEstadoJogo& e = jogo.Estado();
    const int q = e.TerrenoSel;
    if (!e.JogoAtivo || jogo.EmMovimento() ||
        !(jogo.Habilitado(TControle::MenuComprar) || jogo.Habilitado(TControle::BotComprar)) ||
        !Regras::PodeComprarDoDono(e, e.Atual, q))
        return;
    const auto preco = janela.DialogoComprar(Posicoes[q].Preco);
    jogo.Executa({.Tipo = TTipoAcao::Comprar, .Posicao = q, .Preco = preco.value_or(SemNegocio)});
}

inline void VendeCartao(TJogo& jogo, TJanelaFalsa& janela) {
    const TEstadoJogo& e = jogo.Estado();
    if (!e.JogoAtivo || jogo.EmMovimento() || !jogo.Habilitado(TControle::MenuVenderCartao) ||
        !Regras::Sentado(e, e.Atual) || !e.JogadorAtual().Cartao)
        return;
    const auto n = janela.DialogoVenderCartao(Regras::Candidatos(e, e.Atual));
    if (!n) return;
    jogo.Executa({.Tipo = TTipoAcao::VenderCartao, .Comprador = n->Comprador, .Preco = n->Preco});
}

inline void TJanelaFalsa::Pergunta(TJogo& jogo, const TPergunta& p) {
    using P = TTipoPergunta;
    switch (p.Tipo) {
    case P::CompraTerreno: {
        OfertasVistas.push_back(p.Posicao);
        OfertasPodiam.push_back(p.PodeComprar);
        if (DuranteDialogo) DuranteDialogo();
        if (Adia) break;
        const bool compra = Tira(RespostasCompra).value_or(false) && p.PodeComprar;
        jogo.Responde(p.Jogador, compra ? TResposta::Sim : TResposta::Nao);
        return;
    }
    case P::Carta:
        CartasVistas.push_back({p.Titulo, p.Texto, p.Valor});
        if (Adia) break;
        jogo.Responde(p.Jogador, TResposta::OK);
        return;
    case P::NovoJogo: {
        TEstadoJogo novo = *p.Novo;
        NovoEmEdicao = &novo;
        if (DuranteDialogo) DuranteDialogo();
        NovoEmEdicao = nullptr;
        if (Adia) break;
        if (Tira(RespostasNovoJogo).value_or(false))
            jogo.Responde(p.Jogador, novo);
        else
            jogo.Responde(p.Jogador, TResposta::Cancelar);
        return;
    }
    case P::AceitaCompra:
    case P::AceitaVenda:
    case P::AceitaCartao:
        Aceites.push_back(p);
        if (Adia) break;
        jogo.Responde(p.Jogador,
                      Tira(RespostasAceite).value_or(true) ? TResposta::Sim : TResposta::Nao);
        return;
    default:
        Mensagens.push_back({p.Mensagem, p.Texto, p.Botoes, p.Padrao});
        if (Adia) break;
        jogo.Responde(p.Jogador, Tira(Respostas).value_or(
                                     p.Botoes == TBotoes::OK ? TResposta::OK : TResposta::Sim));
        return;
    }
    Pendentes.push_back(p);
}

// Random numbers from a script; when the script runs out, a fixed
// generator takes over so long games never stall.
class TAleatorioRoteiro : public IAleatorio {
public:
    std::deque<int> Roteiro; // values 0..n-1 as Sorteia returns them
    unsigned Semente = 12345;

    void Semeia() override {}
    int Sorteia(int n) override {
        if (!Roteiro.empty()) {
            int v = Roteiro.front();
            Roteiro.pop_front();
            return v % n;
        }
        Semente = Semente * 1103515245u + 12345u;
        return static_cast<int>((Semente >> 16) % static_cast<unsigned>(n));
    }
    // Script one roll of the dice: 23 frames, the last one counts.
    void Dados(int d1, int d2) {
        for (int i = 0; i < 22; ++i) {
            Roteiro.push_back(0);
            Roteiro.push_back(0);
        }
        Roteiro.push_back(d1 - 1);
        Roteiro.push_back(d2 - 1);
    }
};
