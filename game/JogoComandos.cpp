// The command switches: which commands the window shows enabled and visible,
// the two timers, and the square selection that decides which property
// commands the current player may use.
#include "Jogo.h"

namespace {
using enum TControle;
using C = TControle;
} // namespace

void TJogo::SincronizaComandos() {
    for (int i = 0; i < NumControles; ++i)
        Janela.EstadoComando(static_cast<TControle>(i), Habil[i], Visiv[i]);
}

void TJogo::Habilita(TControle c, bool valor) {
    Habil[Indice(c)] = valor;
    Janela.EstadoComando(c, valor, Visiv[Indice(c)]);
}

void TJogo::Mostra(TControle c, bool valor) {
    Visiv[Indice(c)] = valor;
    Janela.EstadoComando(c, Habil[Indice(c)], valor);
}

void TJogo::HabilitaEMostra(TControle c, bool valor) {
    Habil[Indice(c)] = valor;
    Visiv[Indice(c)] = valor;
    Janela.EstadoComando(c, valor, valor);
}

void TJogo::LigaTimerDados(bool ligado) {
    TimerDadosOn = ligado;
    Janela.TimerDados(ligado);
}

void TJogo::LigaTimerPino(bool ligado) {
    TimerPinoOn = ligado;
    Janela.TimerPino(ligado);
}

void TJogo::LigaComandosDeJogo(bool valor) {
    for (TControle c : {MenuJogarDados, MenuSalvar, MenuInfo, BotJogar, BotSalvar, BotInfo})
        Habilita(c, valor);
}

void TJogo::LigaMenu(bool valor) {
    const bool travado = Movendo;
    if (!valor && !travado) {
        VenderCartaoAntes = Habilitado(MenuVenderCartao);
        SelecaoDe = E.Atual;
    }
    Movendo = !valor;
    for (TControle c : {MenuNovo, BotNovo, MenuAbrir, BotAbrir, MenuSalvar, BotSalvar, MenuInfo,
                        BotInfo, MenuJogarDados, BotJogar})
        Habilita(c, valor);
    // No trading while the dice roll or a pawn moves: a dialog left open could
    // close after the turn has passed and act for the wrong player.
    if (!valor) {
        LigaMenuTerreno(false);
        Habilita(MenuVenderCartao, false);
    } else if (travado) {
        // "Vender Cartão" comes back as the turn change left it, unless the
        // card was used meanwhile: a card drawn this turn waits for the next.
        Habilita(MenuVenderCartao, VenderCartaoAntes && E.Atual >= 1 && E.Atual <= MaxJogadores &&
                                       E.JogadorAtual().Cartao);
        // The square selected before the move keeps its commands while the
        // turn is still the same player's (a double, a message answered):
        // F7, F8 and F10 act on it without a new click.
        if (E.TerrenoSel != PosNenhuma && E.Atual == SelecaoDe && VezDe == 0)
            SelecionaTerreno(E.TerrenoSel);
    }
    AtualizaDesfazer();
}

void TJogo::AtualizaPagarPrisao() {
    // Not on a lent turn: the fine is paid before one's own roll.
    const bool pode = VezDe == 0 && E.Atual >= 1 && E.Atual <= MaxJogadores &&
                      E.JogadorAtual().Preso && E.JogadorAtual().Dinheiro > 100;
    Mostra(MenuPrisao, pode);
    Habilita(BotPris, pode);
}

void TJogo::AtualizaComandosConstrucao(int posicao) {
    const bool constroi = PodeCasa(posicao);
    const bool vendeCasa = PodeVenderCasa(posicao);
    Habilita(C::MenuConstruir, constroi);
    Habilita(C::BotConst, constroi);
    Habilita(C::MenuVenderCasa, vendeCasa);
    Habilita(C::BotVenderCasa, vendeCasa);
    // Selling the property follows the building count at once.
    const bool vende = PodeVenderTerreno(posicao);
    Habilita(C::BotVender, vende);
    HabilitaEMostra(C::MenuVender, vende);
}

void TJogo::SelecionaTerreno(int posicao) {
    E.TerrenoSel = posicao >= 0 && posicao < NumPosicoes ? posicao : PosNenhuma;
    if (Movendo || !E.JogoAtivo || E.TerrenoSel == PosNenhuma) {
        LigaMenuTerreno(false);
        return;
    }
    const int q = E.TerrenoSel;
    const int d = E.Terrenos[q].Dono;
    const int p = E.Atual;
    if (d == 0 || d != p) {
        LigaMenuTerreno(false);
    } else if (E.Terrenos[q].Hipotecado) {
        Habilita(C::MenuDesipotecar, true);
        Habilita(C::BotDesipot, true);
        for (C c : {C::MenuHipotecar, C::BotHipot, C::MenuConstruir, C::BotConst, C::MenuVenderCasa,
                    C::BotVenderCasa, C::BotVender})
            Habilita(c, false);
        HabilitaEMostra(C::MenuVender, false);
    } else {
        Habilita(C::MenuDesipotecar, false);
        Habilita(C::BotDesipot, false);
        Habilita(C::MenuHipotecar, true);
        Habilita(C::BotHipot, true);
        AtualizaComandosConstrucao(q);
    }
    if (d != 0) {
        Habilita(C::MenuTerreno, true);
        Habilita(C::BotComprar, d != p);
        HabilitaEMostra(C::MenuComprar, d != p);
    }
    Janela.TituloMenuTerreno(std::string(Posicoes[q].Nome));
    Mostra(C::MenuTerreno, true);
}

void TJogo::LigaMenuTerreno(bool valor) {
    HabilitaEMostra(C::MenuTerreno, valor);
    HabilitaEMostra(C::MenuVender, valor);
    HabilitaEMostra(C::MenuComprar, valor);
    for (C c :
         {C::MenuHipotecar, C::MenuDesipotecar, C::MenuConstruir, C::MenuVenderCasa, C::BotVender,
          C::BotComprar, C::BotHipot, C::BotDesipot, C::BotConst, C::BotVenderCasa})
        Habilita(c, valor);
}

bool TJogo::MouseSobre(int posicao) {
    if (posicao == E.TerrenoMouse) return false;
    E.TerrenoMouse = posicao;
    return true;
}
