// The window that answers for the computer seats, and their turn step by
// step.
#include "Piloto.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using A = TTipoAcao;

// What an action may change on the table, to tell whether it changed
// anything (cheaper than the whole state, names and all).
struct TVista {
    std::array<TTerreno, NumPosicoes> Terrenos{};
    std::array<std::int32_t, MaxJogadores + 1> Dinheiro{};
    std::array<int, MaxJogadores + 1> Jogador{};
    std::array<std::int32_t, 6> Mesa{};
    explicit TVista(const TEstadoJogo& e)
        : Terrenos(e.Terrenos), Mesa{e.Atual,        e.NumJogadores, e.Devedor,
                                     e.DinAcumulado, e.ValorDado1,   e.ValorDado2} {
        for (int i = 1; i <= MaxJogadores; ++i) {
            const TJogador& p = e.Jogadores[i];
            Dinheiro[i] = p.Dinheiro;
            Jogador[i] =
                p.Posicao | p.ContDuplas << 8 | p.Preso << 16 | p.Cartao << 17 | p.Falido << 18;
        }
    }
    bool operator==(const TVista&) const = default;
};

} // namespace

TResposta TJanelaComputador::Mensagem(TTipoMensagem, const std::string&, TBotoes botoes,
                                      TResposta) {
    if (botoes == TBotoes::OK) return TResposta::OK;
    const bool sim = Acao && (Acao->Tipo == A::Hipotecar || Acao->Tipo == A::Desipotecar ||
                              Acao->Tipo == A::Desistir);
    return sim ? TResposta::Sim : TResposta::Nao;
}

bool TJanelaComputador::DialogoComprarTerreno(int posicao, bool podeComprar) {
    if (!podeComprar || !Jogo) return false;
    const TEstadoJogo& e = Jogo->Estado();
    IComputador* c = Computador(e.Atual);
    return c && c->CompraTerreno(e, e.Atual, posicao);
}

std::optional<TNegocio> TJanelaComputador::DialogoVender(const std::vector<int>&, int) {
    return std::nullopt;
}

std::optional<int> TJanelaComputador::DialogoComprar(int) {
    if (!Jogo || !Acao || Acao->Tipo != A::Comprar) return std::nullopt;
    const TEstadoJogo& e = Jogo->Estado();
    const int q = Acao->Posicao;
    const int dono = q >= 0 && q < NumPosicoes ? e.Terrenos[q].Dono : 0;
    IComputador* c = Computador(dono);
    if (!c || !c->AceitaVenda(e, dono, q, Acao->Preco)) return std::nullopt;
    return Acao->Preco;
}

std::optional<TNegocio> TJanelaComputador::DialogoVenderCartao(const std::vector<int>& candidatos) {
    if (!Jogo || !Acao || Acao->Tipo != A::VenderCartao) return std::nullopt;
    const int b = Acao->Comprador;
    if (std::find(candidatos.begin(), candidatos.end(), b) == candidatos.end()) return std::nullopt;
    IComputador* c = Computador(b);
    if (!c || !c->AceitaCartao(Jogo->Estado(), b, Acao->Preco)) return std::nullopt;
    return TNegocio{b, Acao->Preco};
}

void ExecutaAcao(TJogo& jogo, TJanelaComputador& janela, const TAcao& acao) {
    janela.Acao = acao;
    auto noTerreno = [&](void (TJogo::*comando)()) {
        jogo.SelecionaTerreno(acao.Posicao);
        (jogo.*comando)();
    };
    switch (acao.Tipo) {
    case A::Dados:
    case A::Desistir:
        jogo.MenuJogarDadosClick();
        break;
    case A::Construir:
        noTerreno(&TJogo::MenuConstruirClick);
        break;
    case A::VenderCasa:
        noTerreno(&TJogo::MenuVenderCasaClick);
        break;
    case A::Hipotecar:
        noTerreno(&TJogo::MenuHipotecarClick);
        break;
    case A::Desipotecar:
        noTerreno(&TJogo::MenuDesipotecarClick);
        break;
    case A::PagarPrisao:
        jogo.MenuPagarClick();
        break;
    case A::UsarCartao:
        jogo.MenuCartaoClick();
        break;
    case A::VenderCartao:
        jogo.MenuVenderCartaoClick();
        break;
    case A::Comprar:
        noTerreno(&TJogo::MenuComprarClick);
        break;
    }
    janela.Acao.reset();
}

bool TPiloto::Passo(TJogo& jogo, TJanelaComputador& janela) {
    const TEstadoJogo& e = jogo.Estado();
    Feita.reset();
    if (!e.JogoAtivo) return false;
    if (jogo.TimerDadosLigado()) {
        jogo.TimerDadosTimer();
        return true;
    }
    if (jogo.TimerPinoLigado()) {
        jogo.TimerPinoTimer();
        return true;
    }
    IComputador* c = janela.Computador(e.Atual);
    if (!c) return false;
    constexpr int maximo = 80;
    TAcao a;
    if (ForcaDados || Acoes >= maximo) {
        const bool deve = e.Devedor == e.Atual && e.JogadorAtual().Dinheiro <= 0;
        a.Tipo = deve ? A::Desistir : A::Dados;
    } else {
        a = c->ProximaAcao(e, e.Atual);
    }
    const TVista antes(e);
    Feita = a;
    ExecutaAcao(jogo, janela, a);
    const bool nada = !jogo.TimerDadosLigado() && TVista(e) == antes;
    if (a.Tipo == A::Dados || a.Tipo == A::Desistir) {
        Acoes = 0;
        Recusada.reset();
        ForcaDados = nada; // a refused roll: in debt, the next one gives up
        return true;
    }
    // An offer the owner refused changes nothing, and the turn goes on: the
    // seats make each offer once a turn, and the same one again ends it.
    const bool oferta = a.Tipo == A::Comprar && a != Recusada;
    if (nada && a.Tipo == A::Comprar) Recusada = a;
    ForcaDados = nada && !oferta;
    ++Acoes;
    return true;
}
