// TMesa: who sits at each place of the table, and where the rules' questions
// go to be answered. The kinds of seat are an open set (IAssento): a person
// at this screen, a computer at one of its levels, and whatever comes later
// (a person at another machine) without touching the rules.
#pragma once

#include <array>
#include <memory>

#include "Estado.h"
#include "Pergunta.h"

class TJogo;

class IAssento {
public:
    virtual ~IAssento() = default;
    // The question is this seat's: answered now or later, by TJogo::Responde
    // from the player it names.
    virtual void Pergunta(TJogo& jogo, const TPergunta& p) = 0;
};

class TMesa {
public:
    // Player j's seat (1..8), or the table's own (0: whoever is at the
    // screen, asked the new game).
    void Senta(int jogador, std::shared_ptr<IAssento> assento);
    IAssento* Assento(int jogador) const;
    // Hands the question to the seat of the player it names; false when
    // that place is empty.
    bool Pergunta(TJogo& jogo, const TPergunta& p) const;

    // The table's memory, which an undo leaves as it is: the highest price
    // the owner of square q refused when comprador offered for it.
    int Recusado(int comprador, int q) const;
    void Recusa(int comprador, int q, int preco);
    // A new game or a game opened: a table with no memory.
    void Esquece();

private:
    static bool Valido(int jogador) { return jogador >= 0 && jogador <= MaxJogadores; }
    std::array<std::shared_ptr<IAssento>, MaxJogadores + 1> Assentos;
    std::array<std::array<int, NumPosicoes>, MaxJogadores + 1> Recusas{};
};
