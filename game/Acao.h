// TAcao: a command of a player, as a value. TJogo::Executa is the one way in
// to a game: the window, the computers, the headless players and the tests
// all hand it these.
#pragma once

#include <string>

#include "Tabelas.h"

enum class TTipoAcao {
    Dados,        // roll (or, in debt, settle the debt or be asked to give up)
    Desistir,     // in debt with nothing left to sell: the roll that gives up
    Construir,    // one building on Posicao
    VenderCasa,   // one building of Posicao back to the bank
    Hipotecar,    // Posicao (its buildings sold with it)
    Desipotecar,  // Posicao
    PagarPrisao,  // the fine, before the roll
    UsarCartao,   // the jail card, before the roll
    VenderCartao, // the jail card to Comprador for Preco
    Comprar,      // an offer of Preco for another player's square Posicao
    Vender,       // Posicao to Comprador for Preco
    Desfazer,     // the last property action since the roll, taken back
    Seleciona,    // the square Posicao chosen for the property commands
    Aponta,       // the square Posicao under the mouse (PosNenhuma for none)
    Novo,         // a new game: the settings are asked of whoever is at the table
    Recomeca,     // a new game at once with the players and options on the table
    QuadroDados,  // a tick of the dice's clock
    PassoPino,    // a tick of the pawn's clock
};

// The price of a sale or an offer whose dialog was closed without a deal:
// the command ends as it would (the square's commands greyed), nothing sold.
constexpr int SemNegocio = -1;

struct TAcao {
    TTipoAcao Tipo = TTipoAcao::Dados;
    int Posicao = PosNenhuma;
    int Comprador = 0;
    int Preco = 0;
    bool operator==(const TAcao&) const = default;
};

// What Executa made of an action: carried out, or refused with the reason
// in the player's words (nothing changed then).
struct TResultado {
    bool Aceita = true;
    std::string Motivo{};
    explicit operator bool() const { return Aceita; }
};
