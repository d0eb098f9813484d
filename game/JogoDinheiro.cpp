// Money changes, debt, bankruptcy, victory and the ways out of jail.
#include "Jogo.h"

#include "Texto.h"

namespace {
using enum TControle;
}

void TJogo::MudaPontos(int jogador, int valor) {
    TJogador& j = E.Jogadores[jogador];
    j.Dinheiro += valor;
    if (j.Dinheiro <= 0 && E.Devedor == 0) {
        if (j.Falido) return;  // already out of the game
        j.Falido = true;
        Avisa(TTipoMensagem::Aviso, j.Nome +
                                        " não tem dinheiro para pagar!\r\n"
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
    Janela.Painel(1, Moeda(j.Dinheiro));
}

void TJogo::AtualizaPagarPrisao() {
    const bool pode = E.Atual >= 1 && E.Atual <= MaxJogadores && E.JogadorAtual().Preso &&
                      E.JogadorAtual().Dinheiro > 100;
    Mostra(MenuPrisao, pode);
    Habilita(BotPris, pode);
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

void TJogo::FimDeJogo() {
    E.JogoAtivo = false;
    LigaComandosDeJogo(false);
}

void TJogo::MenuPagarClick() {
    if (!E.JogoAtivo || !(Visivel(MenuPrisao) || Habilitado(BotPris))) return;
    TJogador& p = E.JogadorAtual();
    if (!p.Preso || p.Dinheiro <= 100) return;
    Janela.Painel(3, "");
    MudaPontos(E.Atual, -100);
    p.Preso = false;
    p.ContDuplas = 0;
    AtualizaPagarPrisao();
    Habilita(MenuCartao, false);
    Habilita(BotCartao, false);
}

void TJogo::MenuCartaoClick() {
    if (!E.JogoAtivo || !(Habilitado(MenuCartao) || Habilitado(BotCartao))) return;
    TJogador& p = E.JogadorAtual();
    if (!p.Preso || !p.Cartao) return;
    Janela.Painel(3, "");
    Janela.Painel(4, "");
    p.Cartao = false;
    p.Preso = false;
    p.ContDuplas = 0;
    Habilita(MenuCartao, false);
    Habilita(BotCartao, false);
    Habilita(MenuVenderCartao, false);
    AtualizaPagarPrisao();
}
