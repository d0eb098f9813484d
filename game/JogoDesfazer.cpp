// Undo: the property actions since the last roll, taken back one at a time,
// newest first; a purchase on landing taken back puts the offer up again.
// A roll, the turn passing, a jail exit, a new or opened game each close the
// way back.
//
// An action's record holds the players and squares before and after it. The
// undo puts back the "before" of each field the action changed, after
// checking that the table is still as the action left it (nothing else can
// change those fields between actions: anything that could empties the stack
// first). The commands come back as they were when the same player is still
// on turn and the turn is not lent since; otherwise they stay as they are.
#include "Jogo.h"

#include "Regras.h"
#include "Texto.h"

namespace {
using enum TControle;
}

TJogo::TDesfazer TJogo::Retrato() const {
    TDesfazer d;
    d.Jogadores = E.Jogadores;
    d.Terrenos = E.Terrenos;
    d.Devedor = E.Devedor;
    d.TerrenoSel = E.TerrenoSel;
    d.Atual = E.Atual;
    d.VezDe = VezDe;
    d.Habil = Habil;
    d.Visiv = Visiv;
    d.VenderCartaoAntes = VenderCartaoAntes;
    d.Inicio = H.Eventos.size();
    return d;
}

void TJogo::Empilha(TDesfazer d) {
    d.Fim = H.Eventos.size();
    d.JogadoresDepois = E.Jogadores;
    d.TerrenosDepois = E.Terrenos;
    if (d.JogadoresDepois == d.Jogadores && d.TerrenosDepois == d.Terrenos) return;
    Pilha.push_back(std::move(d));
    AtualizaDesfazer();
}

void TJogo::EsqueceDesfazer() {
    Pilha.clear();
    AtualizaDesfazer();
}

void TJogo::AtualizaDesfazer() {
    Habilita(MenuDesfazer, PodeDesfazer());
}

bool TJogo::PodeDesfazer() const {
    return E.JogoAtivo && !Movendo && !TimerDadosOn && !TimerPinoOn && !Pilha.empty();
}

void TJogo::MenuDesfazerClick() {
    if (!PodeDesfazer()) return;
    TDesfazer d = std::move(Pilha.back());
    Pilha.pop_back();
    if (E.Jogadores != d.JogadoresDepois || E.Terrenos != d.TerrenosDepois ||
        d.Fim > H.Eventos.size()) {
        // Something changed the table behind the stack's back: no guessing.
        EsqueceDesfazer();
        return;
    }
    // The squares taken back are painted anew, from their state.
    E.Terrenos = d.Terrenos;
    Passo = TPasso::Desfeito;
    E.Devedor = d.Devedor;
    for (int i = 1; i <= MaxJogadores; ++i) {
        TJogador& j = E.Jogadores[i];
        const TJogador& antes = d.Jogadores[i];
        const bool mudou = j.Dinheiro != antes.Dinheiro;
        j.Dinheiro = antes.Dinheiro;
        j.Cartao = antes.Cartao;
        j.Falido = antes.Falido;
        if (mudou && !Regras::Saiu(E, i)) Janela.Visor(i, j.Dinheiro);
    }
    H.Eventos.erase(H.Eventos.begin() + static_cast<std::ptrdiff_t>(d.Inicio),
                    H.Eventos.begin() + static_cast<std::ptrdiff_t>(d.Fim));
    Janela.HistoricoRefeito();

    const TJogador& p = E.JogadorAtual();
    Janela.Painel(TPainel::Dinheiro, Moeda(p.Dinheiro));
    Janela.Painel(TPainel::Cartao, p.Cartao ? "Cartão" : "");
    if (E.Atual == d.Atual && VezDe == d.VezDe) {
        E.TerrenoSel = d.TerrenoSel;
        Habil = d.Habil;
        Visiv = d.Visiv;
        VenderCartaoAntes = d.VenderCartaoAntes;
        if (E.TerrenoSel >= 0 && E.TerrenoSel < NumPosicoes)
            Janela.TituloMenuTerreno(std::string(Posicoes[E.TerrenoSel].Nome));
        SincronizaComandos();
    } else {
        AtualizaPagarPrisao();
        if (Visivel(MenuTerreno)) SelecionaTerreno(E.TerrenoSel);
    }
    AtualizaDesfazer();
    // A purchase on landing taken back: the offer stands again, as it did
    // before the player said yes.
    if (d.Oferta != PosNenhuma && E.Atual == d.Atual && VezDe == d.VezDe)
        Roda(OfereceCompra(d.Oferta));
}
