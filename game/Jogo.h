// TJogo: the game's rules. It owns the state and reaches the window only
// through IJanela; random numbers come from an IAleatorio.
//
// Order of calls in a turn:
//   MenuJogarDadosClick  (or DadosClick)  -> the dice timer starts
//   TimerDadosTimer x 23                   -> the roll is judged, the pawn timer starts
//   TimerPinoTimer per square (or a jump)  -> on arrival: TestaPos, then the
//                                             turn decision (MudaAtual or roll again)
// Between rolls the current player may select a square (SelecionaTerreno)
// and use the property commands on it, and the jail commands. A debt stops
// the turn until the debtor has settled it, on a turn lent to them when
// they are not on turn (JogoDinheiro.cpp).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Aleatorio.h"
#include "Estado.h"
#include "Historico.h"
#include "Janela.h"

class TJogo {
public:
    TJogo(IJanela& janela, IAleatorio& aleatorio);

    // The state as it stands. The window only reads it; the writable one is
    // for tests, the benchmarks and the random player, which set a table up.
    const TEstadoJogo& Estado() const { return E; }
    TEstadoJogo& Estado() { return E; }

    // What the window shows of each command, as the rules last set it.
    bool Habilitado(TControle c) const { return Habil[Indice(c)]; }
    bool Visivel(TControle c) const { return Visiv[Indice(c)]; }
    bool TimerDadosLigado() const { return TimerDadosOn; }
    bool TimerPinoLigado() const { return TimerPinoOn; }
    // True from the start of a roll until the pawn has stopped.
    bool EmMovimento() const { return Movendo; }
    // Sends every command state to the window (once it is built).
    void SincronizaComandos();

    // New game and turn rotation.
    void Iniciar();
    void MenuNovoClick();
    void NovoJogo();
    void MudaAtual();

    // Dice and pawn.
    void MenuJogarDadosClick();
    void DadosClick();
    void RolaDados();
    void TimerDadosTimer();
    void TimerPinoTimer();

    // Landing and cards.
    void TestaPos(int posicao);
    int Quanto(int posicao) const;
    void TiraCarta();

    // Money and debt.
    void MudaPontos(int jogador, int valor);

    // Jail: the fine and the card, before a roll.
    void MenuPagarClick();
    void MenuCartaoClick();

    // Property.
    void OfereceCompra(int posicao);
    void MenuVenderClick();
    void MenuComprarClick();
    void MenuHipotecarClick();
    void MenuDesipotecarClick();
    bool PodeCasa(int posicao) const;
    bool PodeVenderCasa(int posicao) const;
    void MenuConstruirClick();
    void MenuVenderCasaClick();
    void MenuVenderCartaoClick();
    static int PrecoDesipoteca(int posicao);

    // Command switches, and the square selection (the window turns the
    // click point into a square).
    void LigaMenu(bool valor);
    void LigaMenuTerreno(bool valor);
    void SelecionaTerreno(int posicao);
    // The square under the mouse (PosNenhuma for none); true when it changed.
    bool MouseSobre(int posicao);

    // Puts a loaded game on the table: the state has been checked already.
    // The history comes with it when the file kept one.
    void CarregaJogo(const TEstadoJogo& salvo, const THistorico& historico = {});

    // What happened so far (game/Historico.h).
    const THistorico& Historico() const { return H; }
    // The window's clock: seconds of play to add to the game's time.
    void ContaTempo(std::uint32_t segundos);
    // The game was written to a file: noted in the history.
    void JogoSalvo();
    // The game stopped being kept on the disk after every step (false), or
    // is kept again (true): noted in the history.
    void NotaAutosalvo(bool guardado);
    // Fewer interruptions: the landing's purely informative messages go to
    // the history and the status bar (IJanela::Nota) instead of a box.
    void AvisosNoHistorico(bool ligado) { SoNotas = ligado; }
    bool AvisosNoHistorico() const { return SoNotas; }
    // A new game at once with the players, pawns, money and options of the
    // one on the table (the end-of-game window's "play again").
    void Recomeca();

    // Undo: the last property action since the last roll, one at a time.
    bool PodeDesfazer() const;
    void MenuDesfazerClick();

private:
    // JogoComandos.cpp
    static int Indice(TControle c) { return static_cast<int>(c); }
    void Habilita(TControle c, bool valor);
    void Mostra(TControle c, bool valor);
    void HabilitaEMostra(TControle c, bool valor);
    void LigaTimerDados(bool ligado);
    void LigaTimerPino(bool ligado);
    // The commands of a game in progress: roll, save, information.
    void LigaComandosDeJogo(bool valor);
    void AtualizaPagarPrisao();
    void AtualizaComandosConstrucao(int posicao);

    // JogoTurno.cpp
    TResposta Avisa(TTipoMensagem tipo, const std::string& texto, TBotoes botoes = TBotoes::OK,
                    TResposta padrao = TResposta::Sim);
    // A player's box empty: no icon, name or money.
    void LimpaCaixaJogador(int i);
    // The status bar, the bold box and the jail commands for Atual.
    void MostraVez();
    void FimDeJogo();

    // JogoDados.cpp: once the pawn has arrived, whether the turn passes.
    void DecideVez();

    // JogoDinheiro.cpp
    // Player j cannot pay: j owes, and is told to sell or mortgage.
    void MarcaDivida(int jogador);
    void CaminhoDivida();
    // A debtor who is not on turn gets the turn lent to them; false when
    // there is no such debtor.
    bool EmprestaVez();
    // The lent turn back to the player whose turn it was, as it was.
    void DevolveVez();
    // A debt covered or given up: the next debtor owes, or the turn goes on.
    void FimDaDivida(bool desistiu);

    // JogoPrisao.cpp: the current player goes to jail, the pawn walking
    // forward to it.
    void VaiPraPrisao();
    static int PassosAtePrisao(int posicao);

    // JogoPropriedade.cpp
    // A bare, unmortgaged square of the current player: it can be sold.
    bool PodeVenderTerreno(int posicao) const;
    // A square back to the bank, its marks erased.
    void DevolveAoBanco(int q);
    // Square q now belongs to player j, marked in the player's colour.
    void PoeDono(int q, int j);
    // The players who may buy from the seller, in order.
    std::vector<int> Candidatos(int vendedor) const;

    // Historico.cpp: the event stream, and the net worth when a turn ends.
    void Registra(TEvento ev);
    void FechaTurno();
    // The options the record leaves out, noted in the history.
    void NotaRegras();

    // JogoDesfazer.cpp. What an undoable action changed: the players, the
    // squares and the debt before and after it, the commands before it, and
    // the events it reported.
    struct TDesfazer {
        std::array<TJogador, MaxJogadores + 1> Jogadores{};
        std::array<TTerreno, NumPosicoes> Terrenos{};
        std::int32_t Devedor = 0;
        std::int32_t TerrenoSel = PosNenhuma;
        std::int32_t Atual = 0;
        int VezDe = 0;
        std::array<bool, NumControles> Habil{};
        std::array<bool, NumControles> Visiv{};
        bool VenderCartaoAntes = false;
        std::size_t Inicio = 0; // the action's events: [Inicio, Fim)
        std::size_t Fim = 0;
        std::array<TJogador, MaxJogadores + 1> JogadoresDepois{};
        std::array<TTerreno, NumPosicoes> TerrenosDepois{};
    };
    // The table as it stands, before an action.
    TDesfazer Retrato() const;
    // The action done: what it changed goes on the undo stack.
    void Empilha(TDesfazer d);
    // A roll, a turn change or a payment that cannot be undone: no way back past it.
    void EsqueceDesfazer();
    void AtualizaDesfazer();
    // A square's marks: all erased, and painted as the state holds them.
    void ApagaTerreno(int q);
    void PintaTerreno(int q);
    // JogoChegada.cpp: an informative landing message, as a box or a note.
    void AvisaChegada(const std::string& texto);
    // JogoTurno.cpp: a new game with the players and options of novo.
    void ComecaCom(const TEstadoJogo& novo);

    IJanela& Janela;
    IAleatorio& Aleatorio;
    TEstadoJogo E;
    std::array<bool, NumControles> Habil{};
    std::array<bool, NumControles> Visiv{};
    bool TimerDadosOn = false;
    bool TimerPinoOn = false;
    bool Movendo = false;
    bool VenderCartaoAntes = false; // "Vender Cartão" as it was when the move began
    // The turn lent to a debtor (see JogoDinheiro.cpp).
    int VezDe = 0;                 // whose turn it is; 0 when the turn is not lent
    bool ChegadaPendente = false;  // their landing waits to decide whether the turn passes
    bool VenderCartaoDono = false; // their "Vender Cartão" when the turn was lent
    THistorico H;
    bool SoNotas = false;
    std::vector<TDesfazer> Pilha; // the undo stack, newest last
};
