// Money changes, debt and bankruptcy.
//
// A debt is settled by the debtor, at once, before play goes on. Most debts
// fall on the player on turn (rent, tax, a card), who sells or mortgages and
// then clicks the dice. A payment can also leave a player who is not on turn
// in debt: card 29 makes every other player pay the one who drew it. That
// player could never act, since the rotation skips whoever owes, so the turn
// is lent to them: the status bar, the bold box and the property commands
// are theirs, and their click on the dice settles the debt or asks them, by
// name, whether they give up. Then the turn goes back to the player whose
// turn it was, exactly as it was: only now does the landing that drew the
// card decide whether the turn passes or the double gives another roll.
// While the turn is lent the jail commands are off (they come before a
// roll) and so is "Salvar" (a saved game cannot tell a lent turn from the
// debtor's own). When one card leaves several players in debt, they settle
// one after the other, in order.
#include "Jogo.h"

#include <algorithm>
#include <cstdint>

#include "Regras.h"
#include "Texto.h"

namespace {
using enum TControle;
}

// Not a coroutine itself: only a debt asks a question, so only then is
// there a task to await (most money changes cost no more than a call).
TTarefa TJogo::MudaPontos(int jogador, int valor) {
    TJogador& j = E.Jogadores[jogador];
    // Held within the limit either way, so no sum of amounts overflows.
    j.Dinheiro = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{j.Dinheiro} + valor, -LimiteDinheiro, LimiteDinheiro));
    // A player who gave up can still be charged (card 29 charges everyone),
    // but is out of the game: their display keeps showing "FALIU".
    const bool saiu = Regras::Saiu(E, jogador);
    if (!saiu && j.Dinheiro <= 0 && E.Devedor == 0) return MarcaDivida(jogador);
    // The debtor's flag follows the money: covered above 0, owing again if a
    // later payment (a deal at all they have, say) takes it back to 0 or below.
    if (E.Devedor > 0) {
        TJogador& d = E.Jogadores[E.Devedor];
        d.Falido = d.Dinheiro <= 0;
    }
    AtualizaPagarPrisao();
    if (!saiu) Janela.Visor(jogador, j.Dinheiro);
    // The panel beside the current player's name shows their money, whoever
    // else's money changed.
    if (E.Atual >= 1 && E.Atual <= E.NumJogadores && E.Atual <= MaxJogadores)
        Janela.Painel(TPainel::Dinheiro, Moeda(E.JogadorAtual().Dinheiro));
    return {};
}

TTarefa TJogo::MarcaDivida(int jogador) {
    TJogador& j = E.Jogadores[jogador];
    j.Falido = true;
    Registra({.Tipo = TTipoEvento::Divida, .Jogador = static_cast<std::uint8_t>(jogador)});
    const std::string texto = j.Nome + " não tem dinheiro para pagar!\r\n"
                                       "Venda ou hipoteque seu patrimônio.\r\n"
                                       "Clique nos dados quando acabar.";
    co_await Avisa(TTipoMensagem::Aviso, texto);
    E.Devedor = jogador;
    co_await MudaPontos(jogador, 0);
}

bool TJogo::EmprestaVez() {
    const int d = E.Devedor;
    if (!E.JogoAtivo || d == 0 || d == E.Atual) return false;
    EsqueceDesfazer();
    if (VezDe == 0) {
        VezDe = E.Atual;
        VenderCartaoDono = Habilitado(MenuVenderCartao);
    }
    E.Atual = d;
    MostraVez();
    Habilita(MenuSalvar, false);
    Habilita(BotSalvar, false);
    return true;
}

void TJogo::DevolveVez() {
    E.Atual = VezDe;
    VezDe = 0;
    MostraVez();
    Habilita(MenuVenderCartao, VenderCartaoDono && E.JogadorAtual().Cartao);
    Habilita(MenuSalvar, true);
    Habilita(BotSalvar, true);
    if (ChegadaPendente) {
        ChegadaPendente = false;
        DecideVez();
    }
}

TTarefa TJogo::FimDaDivida(bool desistiu) {
    // The debtor's own turn: it passes unless their roll was a double.
    if (VezDe == 0 && (desistiu || !(E.ValorDado1 == E.ValorDado2 && E.OpcaoDuplas))) MudaAtual();
    // Another player the same payment left at R$ 0,00 or below owes next.
    for (int i = 1; i <= E.NumJogadores && i <= MaxJogadores; ++i) {
        const TJogador& j = E.Jogadores[i];
        if (!j.Falido && j.Dinheiro <= 0) {
            co_await MarcaDivida(i);
            EmprestaVez();
            co_return;
        }
    }
    if (VezDe == 0) co_return;
    if (E.Jogadores[VezDe].Falido) {
        // The player whose turn it was owed next, on that very turn, and
        // gave up: there is no turn to give back, it passes on.
        VezDe = 0;
        MudaAtual();
        co_return;
    }
    DevolveVez();
}

TTarefa TJogo::CaminhoDivida() {
    const int d = E.Devedor;
    TJogador& devedor = E.Jogadores[d];
    // On a lent turn the messages name the debtor: the table must know who
    // is told, and who answers.
    const bool emprestada = VezDe != 0;
    const auto quem = static_cast<std::uint8_t>(d);
    if (!devedor.Falido) {
        EsqueceDesfazer();
        Registra({.Tipo = TTipoEvento::Quitada, .Jogador = quem});
        const std::string quitada =
            emprestada ? devedor.Nome + ", sua dívida foi quitada!" : "Sua dívida foi quitada!";
        co_await Avisa(TTipoMensagem::Informacao, quitada);
        E.Devedor = 0;
        co_await FimDaDivida(false);
        co_return;
    }
    const std::string pergunta = "ainda não tem dinheiro para pagar sua dívida!\r\n"
                                 "Deseja abandonar o jogo?";
    // Enter also rolls the dice: leaving the game must be a deliberate "Sim".
    const std::string texto = emprestada ? devedor.Nome + ", você " + pergunta : "Você " + pergunta;
    if (co_await Avisa(TTipoMensagem::Confirmacao, texto, TBotoes::SimNao, TResposta::Nao,
                       TTipoPergunta::Desistir) != TResposta::Sim)
        co_return;

    EsqueceDesfazer();
    Registra({.Tipo = TTipoEvento::Falencia, .Jogador = quem});
    // The player has left: from here on the net worth counts them out.
    E.Devedor = 0;
    int falidos = 0;
    int vencedor = 0;
    for (int i = 1; i <= E.NumJogadores; ++i) {
        if (E.Jogadores[i].Falido)
            ++falidos;
        else
            vencedor = i;
    }
    const bool sozinho = E.NumJogadores == 1;
    const bool venceu = !sozinho && falidos == E.NumJogadores - 1;
    if (sozinho) {
        FimDeJogo();
    } else if (venceu) {
        Registra({.Tipo = TTipoEvento::Vitoria, .Jogador = static_cast<std::uint8_t>(vencedor)});
        const std::string ganhou = E.Jogadores[vencedor].Nome + " ganhou o jogo!";
        co_await Avisa(TTipoMensagem::Informacao, ganhou);
        MudaAtual(); // the winner's name in the status bar
        // ... but no turn of theirs begins: the game is over.
        --H.Turno;
        FimDeJogo();
    } else {
        // The bankrupt player's squares go back to the bank.
        for (int q = 1; q < NumPosicoes; ++q)
            if (E.Terrenos[q].Dono == d) DevolveAoBanco(q);
    }
    Janela.VisorFaliu(d);
    Janela.MostraPino(devedor.Cor, false);
    if (E.JogoAtivo) co_await FimDaDivida(true);
}
