// IJanela: everything the rules need from the window, as plain calls.
//
// A turn, seen from here:
//   1. the player clicks "Jogar Dados": TJogo::MenuJogarDadosClick turns the
//      game commands off (Comando), starts the dice rattle (Som) and the
//      50 ms dice timer (TimerDados);
//   2. the window calls TJogo::TimerDadosTimer on every tick; each frame
//      shows new faces (MostraDados); the 23rd judges the roll and starts
//      the 300 ms pawn timer (TimerPino);
//   3. the window calls TJogo::TimerPinoTimer on every tick; the pawn moves
//      (PosicionaPino), and on arrival the landing asks its questions
//      (Pergunta: a message box, the buy offer, a chance card);
//   4. the turn passes: panels, player boxes and jail commands are updated.
// Money changes redraw the player's display (Visor). Ownership, buildings
// and mortgages are not told: the window reads them from the state when a
// step is finished (PassoTerminado).
//
// Nothing here returns a player's answer: a question goes out as a value
// (Pergunta) and its answer comes back later, to TJogo::Responde.
//
// Nothing here carries a Qt type: numbers, enums and UTF-8 texts only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Estado.h"
#include "Historico.h"
#include "Pergunta.h"
#include "Quadro.h"
#include "Tabelas.h"

// Every command of the window. Menu items and their toolbar twins are
// separate controls: the rules set their states one by one.
enum class TControle {
    MenuNovo,
    BotNovo,
    MenuAbrir,
    BotAbrir,
    MenuSalvar,
    BotSalvar,
    MenuInfo,
    BotInfo,
    MenuJogarDados,
    BotJogar,
    MenuVenderCartao,
    MenuTerreno,
    MenuVender,
    BotVender,
    MenuComprar,
    BotComprar,
    MenuHipotecar,
    BotHipot,
    MenuDesipotecar,
    BotDesipot,
    MenuConstruir,
    BotConst,
    MenuVenderCasa,
    BotVenderCasa,
    MenuPrisao,
    MenuPagar,
    BotPris,
    MenuCartao,
    BotCartao,
    MenuDesfazer, // takes back the last property action since the roll
    Quantos       // not a control: the number of them
};
constexpr int NumControles = static_cast<int>(TControle::Quantos);

enum class TSom { Dados, Pino };
// The status bar's panels, left to right.
enum class TPainel { Jogador, Dinheiro, Posicao, Preso, Cartao };

// The most a deal agreed at the table can be for.
constexpr int PrecoMaximoNegocio = 10000;

// What the seller or the card holder agreed at the table.
struct TNegocio {
    int Comprador = 0; // player number
    int Preco = 0;     // 0..PrecoMaximoNegocio
};

class TJogo;

class IJanela {
public:
    virtual ~IJanela() = default;

    // The rules wait on a question (game/Pergunta.h): the window hands it to
    // the seat of the player who answers, and the answer goes to
    // jogo.Responde, at once or later (the rules take nothing else meanwhile).
    virtual void Pergunta(TJogo& jogo, const TPergunta& pergunta) = 0;

    // Command states. The window shows them and runs a handler only for an
    // enabled (and, for a menu item, visible) control.
    virtual void EstadoComando(TControle c, bool habilitado, bool visivel) = 0;
    virtual void TituloMenuTerreno(const std::string& nome) = 0;

    virtual void Painel(TPainel painel, const std::string& texto) = 0;

    virtual void TimerDados(bool ligado) = 0;
    virtual void TimerPino(bool ligado) = 0;
    virtual void Som(TSom som) = 0;

    // Pawns, by colour 1..8; a pawn stands on a square's anchor point.
    virtual void PosicionaPino(int cor, int posicao) = 0;
    virtual void MostraPino(int cor, bool visivel) = 0;
    virtual void PinoNaFrente(int cor) = 0;

    // Player boxes 1..8: caption, bold for the current player, pawn icon
    // (cor 0 clears it), money display.
    virtual void NomeJogador(int jogador, const std::string& nome) = 0;
    virtual void NegritoJogador(int jogador, bool negrito) = 0;
    virtual void IconeJogador(int jogador, int cor) = 0;
    virtual void VisorBranco(int jogador) = 0;
    virtual void Visor(int jogador, int valor) = 0;
    virtual void VisorFaliu(int jogador) = 0;

    virtual void MostraDados(int dado1, int dado2) = 0;
    virtual void MostraDuplas(bool visivel) = 0;

    // The rules finished a step: an action, a tick of the dice or the pawn,
    // an answer taken, a game put on the table; a question ends a step too
    // (this comes just before Pergunta). What the window shows of the state
    // (the board's marks among it: game/Quadro.h) is brought up to date here.
    virtual void PassoTerminado(const TEstadoJogo& /*estado*/, TPasso /*passo*/) {}

    // The history. Evento: one more event, already in TJogo::Historico().
    // HistoricoRefeito: the history changed otherwise (a new game, a game
    // opened, an action undone): read it again.
    virtual void Evento(const TEvento& /*evento*/) {}
    virtual void HistoricoRefeito() {}
    // The player on turn is shown anew: a turn passed (its balance is in the
    // history), or the turn was lent to a debtor or given back.
    virtual void VezMostrada(int /*jogador*/) {}
    // An informative line for the status bar, sent instead of a message box
    // when the player chose fewer interruptions (TJogo::AvisosNoHistorico).
    virtual void Nota(const std::string& /*texto*/) {}
};

// A window that shows nothing: every effect on the screen is ignored. The
// windows of the headless players (the computer's look-ahead, the random
// player, the tournament) answer the questions themselves, on the spot.
class TJanelaMuda : public IJanela {
public:
    void EstadoComando(TControle, bool, bool) override {}
    void TituloMenuTerreno(const std::string&) override {}
    void Painel(TPainel, const std::string&) override {}
    void TimerDados(bool) override {}
    void TimerPino(bool) override {}
    void Som(TSom) override {}
    void PosicionaPino(int, int) override {}
    void MostraPino(int, bool) override {}
    void PinoNaFrente(int) override {}
    void NomeJogador(int, const std::string&) override {}
    void NegritoJogador(int, bool) override {}
    void IconeJogador(int, int) override {}
    void VisorBranco(int) override {}
    void Visor(int, int) override {}
    void VisorFaliu(int) override {}
    void MostraDados(int, int) override {}
    void MostraDuplas(bool) override {}
};
