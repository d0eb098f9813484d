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
        // Index 0 is no player: its entries stay zero, so they never make two views differ.
        for (int i = 1; i <= MaxJogadores; ++i) {
            const TJogador& p = e.Jogadores[i];
            Dinheiro[i] = p.Dinheiro;
            // Packs five fields into one integer: Posicao from bit 0, ContDuplas from bit 8, then
            // one bit each. Position 10, no doubles, jailed and holding the card gives 10 + 65536
            // + 131072 = 196618.
            Jogador[i] =
                p.Posicao | p.ContDuplas << 8 | p.Preso << 16 | p.Cartao << 17 | p.Falido << 18;
        }
    }
    bool operator==(const TVista&) const = default;
};

} // namespace

std::optional<TResposta> RespostaDoComputador(IComputador& c, const TEstadoJogo& e,
                                              const TPergunta& p) {
    using P = TTipoPergunta;
    const auto sim = [](bool b) { return b ? TResposta::Sim : TResposta::Nao; };
    switch (p.Tipo) {
    case P::Aviso:
    case P::Carta:
        return TResposta::OK;
    case P::Hipotecar:
    case P::Desipotecar:
    case P::Desistir:
        // Only its own commands ask these: it has decided already.
        return TResposta::Sim;
    case P::CompraTerreno:
        // PodeComprar is tested first, so the computer is not consulted on a square the player
        // cannot pay for.
        return sim(p.PodeComprar && c.CompraTerreno(e, p.Jogador, p.Posicao));
    case P::AceitaCompra:
        return sim(c.AceitaCompra(e, p.Jogador, p.Posicao, p.Preco));
    case P::AceitaVenda:
        return sim(c.AceitaVenda(e, p.Jogador, p.Posicao, p.Preco));
    case P::AceitaCartao:
        return sim(c.AceitaCartao(e, p.Jogador, p.Preco));
    case P::Abandonar:
    case P::NovoJogo:
        break;
    }
    // No answer for the questions about starting a game: the caller must settle them.
    return std::nullopt;
}

void TAssentoComputador::Pergunta(TJogo& jogo, const TPergunta& p) {
    if (!Computador) return Ninguem(jogo, p);
    // The answer is given inside this call, so the rule that asked may run on before Pergunta
    // returns.
    if (const auto r = RespostaDoComputador(*Computador, jogo.Estado(), p))
        jogo.Responde(p.Jogador, *r);
    else
        Ninguem(jogo, p);
}

void TAssentoComputador::Ninguem(TJogo& jogo, const TPergunta& p) {
    switch (p.Tipo) {
    case TTipoPergunta::Aviso:
    case TTipoPergunta::Carta:
        jogo.Responde(p.Jogador, TResposta::OK);
        return;
    case TTipoPergunta::NovoJogo:
        jogo.Responde(p.Jogador, TResposta::Cancelar);
        return;
    // Every remaining kind is a yes or no question, and No leaves the table as it is.
    default:
        jogo.Responde(p.Jogador, TResposta::Nao);
        return;
    }
}

// Place 0 gets no seat here, so a question for the table itself falls to Ninguem: a new game is
// cancelled and abandoning is declined.
TJanelaComputador::TJanelaComputador() {
    for (int j = 1; j <= MaxJogadores; ++j) {
        Computadores[static_cast<std::size_t>(j)] = std::make_shared<TAssentoComputador>();
        Mesa.Senta(j, Computadores[static_cast<std::size_t>(j)]);
    }
}

void TJanelaComputador::Senta(int jogador, IComputador* c) {
    if (jogador < 1 || jogador > MaxJogadores) return;
    const auto& assento = Computadores[static_cast<std::size_t>(jogador)];
    assento->Computador = c;
    // The table and Computadores share the same seat object, so changing its computer is enough;
    // it is seated again only when another seat had taken the place.
    if (Mesa.Assento(jogador) != assento.get()) Mesa.Senta(jogador, assento);
}

IComputador* TJanelaComputador::Computador(int jogador) const {
    if (jogador < 1 || jogador > MaxJogadores) return nullptr;
    const auto& assento = Computadores[static_cast<std::size_t>(jogador)];
    // A place taken by another seat has no computer here, even if the old seat still points to
    // one.
    return Mesa.Assento(jogador) == assento.get() ? assento->Computador : nullptr;
}

void TJanelaComputador::Pergunta(TJogo& jogo, const TPergunta& p) {
    if (!Mesa.Pergunta(jogo, p)) TAssentoComputador::Ninguem(jogo, p);
}

TResultado ExecutaAcao(TJogo& jogo, const TAcao& acao) {
    // Property commands act on TerrenoSel, so the square must be selected before the command runs.
    if (acao.Posicao != PosNenhuma) jogo.Executa({.Tipo = A::Seleciona, .Posicao = acao.Posicao});
    return jogo.Executa(acao);
}

std::optional<TAcao> TPiloto::Imposta(const TEstadoJogo& e) const {
    constexpr int maximo = 80;
    // Nothing is imposed until an action has had no effect or 80 have gone by since the last roll;
    // this keeps a turn from going on for ever.
    if (!ForcaDados && Acoes < maximo) return std::nullopt;
    // A debtor with 0 or less gives up; with money in hand the dice are tried instead.
    const bool deve = e.Devedor == e.Atual && e.Jogadores[e.Atual].Dinheiro <= 0;
    return TAcao{.Tipo = deve ? A::Desistir : A::Dados};
}

// Advances the game by one step: a pending dice frame or pawn step comes before any decision.
// False means that no game is on or that the player on turn is not a computer; Feita stays empty
// unless an action was taken.
bool TPiloto::Passo(TJogo& jogo, TJanelaComputador& janela) {
    const TEstadoJogo& e = jogo.Estado();
    Feita.reset();
    if (!e.JogoAtivo) return false;
    if (jogo.TimerDadosLigado()) {
        jogo.Executa({.Tipo = A::QuadroDados});
        return true;
    }
    if (jogo.TimerPinoLigado()) {
        jogo.Executa({.Tipo = A::PassoPino});
        return true;
    }
    IComputador* c = janela.Computador(e.Atual);
    if (!c) return false;
    const std::optional<TAcao> imposta = Imposta(e);
    Faz(jogo, imposta ? *imposta : c->ProximaAcao(e, e.Atual));
    return true;
}

void TPiloto::Faz(TJogo& jogo, const TAcao& a) {
    const TEstadoJogo& e = jogo.Estado();
    const TVista antes(e);
    Feita = a;
    ExecutaAcao(jogo, a);
    // e refers to the live state, so this second view shows the table after the action. A roll
    // that has only started its timer has not changed the table yet, but still counts as an
    // effect.
    const bool nada = !jogo.TimerDadosLigado() && TVista(e) == antes;
    if (a.Tipo == A::Dados || a.Tipo == A::Desistir) {
        Acoes = 0;
        Recusada.reset();
        ForcaDados = nada; // a refused roll: in debt, the next one gives up
        return;
    }
    // An offer the owner refused changes nothing, and the turn goes on: the
    // seats make each offer once a turn, and the same one again ends it.
    const bool oferta = a.Tipo == A::Comprar && a != Recusada;
    // Must come after the comparison above: stored earlier, a first refusal would look like a
    // repeat and end the turn at once.
    if (nada && a.Tipo == A::Comprar) Recusada = a;
    // A first refused offer leaves this false and the computer chooses again; the same offer
    // refused twice running, or another action without effect, makes the next step roll or give
    // up.
    ForcaDados = nada && !oferta;
    ++Acoes;
}
