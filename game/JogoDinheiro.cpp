// Money changes, debt and bankruptcy.
#include "Jogo.h"

#include <algorithm>
#include <cstdint>

#include "Texto.h"

namespace {
using enum TControle;
}

void TJogo::MudaPontos(int jogador, int valor) {
    TJogador& j = E.Jogadores[jogador];
    // Held within the limit either way, so no sum of amounts overflows.
    j.Dinheiro = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{j.Dinheiro} + valor, -LimiteDinheiro, LimiteDinheiro));
    if (j.Dinheiro <= 0 && E.Devedor == 0) {
        if (j.Falido) return; // already out of the game
        j.Falido = true;
        Avisa(TTipoMensagem::Aviso, j.Nome + " não tem dinheiro para pagar!\r\n"
                                             "Venda ou hipoteque seu patrimônio.\r\n"
                                             "Clique nos dados quando acabar.");
        E.Devedor = jogador;
        MudaPontos(jogador, 0);
        return;
    }
    // The debtor's flag follows the money: covered above 0, owing again if a
    // later payment (a deal at all they have, say) takes it back to 0 or below.
    if (E.Devedor > 0) {
        TJogador& d = E.Jogadores[E.Devedor];
        d.Falido = d.Dinheiro <= 0;
    }
    AtualizaPagarPrisao();
    Janela.Visor(jogador, j.Dinheiro);
    Janela.Painel(TPainel::Dinheiro, Moeda(j.Dinheiro));
}

void TJogo::CaminhoDivida() {
    const int d = E.Devedor;
    TJogador& devedor = E.Jogadores[d];
    if (!devedor.Falido) {
        Avisa(TTipoMensagem::Informacao, "Sua dívida foi quitada!");
        E.Devedor = 0;
        if (!(E.ValorDado1 == E.ValorDado2 && E.OpcaoDuplas)) MudaAtual();
        return;
    }
    if (Avisa(TTipoMensagem::Confirmacao,
              "Você ainda não tem dinheiro para pagar sua dívida!\r\n"
              "Deseja abandonar o jogo?",
              TBotoes::SimNao) != TResposta::Sim)
        return;

    if (E.NumJogadores == 1) {
        FimDeJogo();
    } else {
        int falidos = 0;
        int vencedor = 0;
        for (int i = 1; i <= E.NumJogadores; ++i) {
            if (E.Jogadores[i].Falido)
                ++falidos;
            else
                vencedor = i;
        }
        if (falidos == E.NumJogadores - 1) {
            Avisa(TTipoMensagem::Informacao, E.Jogadores[vencedor].Nome + " ganhou o jogo!");
            FimDeJogo();
            MudaAtual();
        } else {
            // The bankrupt player's squares go back to the bank.
            for (int q = 1; q < NumPosicoes; ++q)
                if (E.Terrenos[q].Dono == d) DevolveAoBanco(q);
            MudaAtual();
        }
    }
    Janela.VisorFaliu(d);
    Janela.MostraPino(devedor.Cor, false);
    E.Devedor = 0;
}
