// Jail: going there, and the ways out chosen before a roll (the fine and the
// card). Escaping by the dice is judged with the roll.
#include "Jogo.h"

namespace {
using enum TControle;
}

// Counts forward only. From the jail square itself the result is a full lap, NumPosicoes, not
// zero.
int TJogo::PassosAtePrisao(int posicao) {
    return posicao < PosPrisao ? PosPrisao - posicao : NumPosicoes + PosPrisao - posicao;
}
void TJogo::VaiPraPrisao() {
    TJogador& p = E.JogadorAtual();
    Janela.MostraDuplas(false);
    // Must be set before the pawn timer ticks: PassoPino then covers the distance in one jump and
    // pays no salary for crossing the start.
    p.Preso = true;
    p.ContDuplas = 0;
    // PassoPino switched the commands back on before the landing, so they are locked again until
    // the pawn arrives.
    LigaMenu(false);
    E.PassoAtual = 0;
    E.PassosTotal = static_cast<std::uint8_t>(PassosAtePrisao(p.Posicao));
    LigaTimerPino(true);
}

void TJogo::MenuPagarClick() {
    if (!E.JogoAtivo || !(Visivel(MenuPrisao) || Habilitado(BotPris))) return;
    TJogador& p = E.JogadorAtual();
    // The fine must leave at least 1, as MudaPontos treats a balance of 0 as debt: 101 is enough,
    // 100 is not.
    if (!p.Preso || p.Dinheiro <= 100) return;
    EsqueceDesfazer();
    Registra({.Tipo = TTipoEvento::SaidaPrisao,
              .Jogador = static_cast<std::uint8_t>(E.Atual),
              .A = static_cast<std::int16_t>(TSaidaPrisao::Multa),
              .Valor = 100});
    Janela.Painel(TPainel::Preso, "");
    Roda(MudaPontos(E.Atual, -100));
    p.Preso = false;
    p.ContDuplas = 0;
    // MudaPontos refreshed this command while Preso was still true, so a player going from 250 to
    // 150 would keep seeing the fine offered without this second call.
    AtualizaPagarPrisao();
    Habilita(MenuCartao, false);
    Habilita(BotCartao, false);
}

void TJogo::MenuCartaoClick() {
    if (!E.JogoAtivo || !(Habilitado(MenuCartao) || Habilitado(BotCartao))) return;
    TJogador& p = E.JogadorAtual();
    if (!p.Preso || !p.Cartao) return;
    EsqueceDesfazer();
    Registra({.Tipo = TTipoEvento::SaidaPrisao,
              .Jogador = static_cast<std::uint8_t>(E.Atual),
              .A = static_cast<std::int16_t>(TSaidaPrisao::Cartao)});
    Janela.Painel(TPainel::Preso, "");
    Janela.Painel(TPainel::Cartao, "");
    p.Cartao = false;
    p.Preso = false;
    p.ContDuplas = 0;
    Habilita(MenuCartao, false);
    Habilita(BotCartao, false);
    // The card is spent, so it can no longer be sold either.
    Habilita(MenuVenderCartao, false);
    AtualizaPagarPrisao();
}
