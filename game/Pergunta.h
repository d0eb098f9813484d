// TPergunta: what the rules wait on. A rule that needs an answer stops with
// one pending question; the window hands it to the seat of the player who
// must answer (IJanela::Pergunta), and the engine takes nothing but that
// player's TJogo::Responde until it is answered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Estado.h"
#include "Tabelas.h"

enum class TTipoMensagem { Aviso, Informacao, Confirmacao, Erro };
enum class TBotoes { OK, SimNao, SimNaoCancelar };
enum class TResposta { OK, Sim, Nao, Cancelar };

enum class TTipoPergunta {
    Aviso,         // a message box the game waits on: OK
    Hipotecar,     // "Deseja hipotecar ...?": Sim or Não
    Desipotecar,   // "Deseja desipotecar ...?": Sim or Não
    Desistir,      // a debtor who cannot pay: leave the game? Sim or Não
    Abandonar,     // a new game over the one in progress? Sim or Não
    NovoJogo,      // the new game's players and options (Novo), or Cancelar
    CompraTerreno, // the buy offer on landing on Posicao: Sim buys
    Carta,         // a chance card read: OK
    AceitaCompra,  // Outro sells Posicao to Jogador for Preco: Sim or Não
    AceitaVenda,   // Outro offers Preco for Jogador's Posicao: Sim or Não
    AceitaCartao,  // Outro sells Jogador the jail card for Preco: Sim or Não
};

struct TPergunta {
    TTipoPergunta Tipo = TTipoPergunta::Aviso;
    // Who answers: a player number, or 0 for whoever is at the table (the
    // new game and its confirmation are not any seat's).
    int Jogador = 0;
    int Outro = 0; // the other party of a trade
    // A message box: its kind, text, buttons and the button Enter presses.
    TTipoMensagem Mensagem = TTipoMensagem::Informacao;
    std::string Texto{};
    TBotoes Botoes = TBotoes::OK;
    TResposta Padrao = TResposta::OK;
    // The card: its title and value line (the story is Texto).
    std::string Titulo{};
    std::string Valor{};
    int Posicao = PosNenhuma;
    int Preco = 0;
    bool PodeComprar = true; // the buy offer: whether "Comprar" is usable
    // The new game: a copy of the table as the reset leaves it, every
    // option on, for the dialog to fill in.
    std::shared_ptr<const TEstadoJogo> Novo{};
};
