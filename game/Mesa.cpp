/*
 * Keeps one seat and one row of refused prices for each place from 0 to MaxJogadores, and hands a
 * question to the seat of the player it names; an index out of range is ignored or reads as empty.
 */
#include "Mesa.h"

#include <utility>

void TMesa::Senta(int jogador, std::shared_ptr<IAssento> assento) {
    if (Valido(jogador)) Assentos[static_cast<std::size_t>(jogador)] = std::move(assento);
}

IAssento* TMesa::Assento(int jogador) const {
    return Valido(jogador) ? Assentos[static_cast<std::size_t>(jogador)].get() : nullptr;
}

// True means a seat was found; it may have answered already, before this returns.
bool TMesa::Pergunta(TJogo& jogo, const TPergunta& p) const {
    IAssento* a = Assento(p.Jogador);
    if (!a) return false;
    a->Pergunta(jogo, p);
    return true;
}

int TMesa::Recusado(int comprador, int q) const {
    if (!Valido(comprador) || q < 0 || q >= NumPosicoes) return 0;
    return Recusas[static_cast<std::size_t>(comprador)][static_cast<std::size_t>(q)];
}

void TMesa::Recusa(int comprador, int q, int preco) {
    if (!Valido(comprador) || q < 0 || q >= NumPosicoes) return;
    Recusas[static_cast<std::size_t>(comprador)][static_cast<std::size_t>(q)] = preco;
}

void TMesa::Esquece() {
    Recusas = {};
}
