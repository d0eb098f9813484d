// TJogo: the game's rules. It owns the state and reaches the window only
// through IJanela; random numbers come from an IAleatorio.
//
// One way in, one way out: every command of a player is an action
// (game/Acao.h) handed to Executa; the rules change the state, tell the
// window what changed, and may stop at one question (game/Pergunta.h),
// which only Responde, from the player it names, can answer.
//
// Order of steps in a turn (the handlers keep the names of the rules):
//   TTipoAcao::Dados        MenuJogarDadosClick -> the dice timer starts
//   TTipoAcao::QuadroDados  TimerDadosTimer x 23 -> the roll is judged, the pawn timer starts
//   TTipoAcao::PassoPino    TimerPinoTimer per square (or a jump) -> on arrival:
//                           TestaPos, then the turn decision (MudaAtual or roll again)
// Between rolls the current player may select a square (SelecionaTerreno)
// and use the property commands on it, and the jail commands. A debt stops
// the turn until the debtor has settled it, on a turn lent to them when
// they are not on turn (JogoDinheiro.cpp).
//
// A rule that asks is a coroutine (game/Tarefa.h): it stops at the question
// and goes on from there when it is answered.
#pragma once

#include <array>
#include <coroutine>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Acao.h"
#include "Aleatorio.h"
#include "Estado.h"
#include "Historico.h"
#include "Janela.h"
#include "Pergunta.h"
#include "Tarefa.h"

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

    // An action of a player: carried out, or refused with the reason and
    // nothing changed. Refused while a question waits for its answer.
    TResultado Executa(const TAcao& acao);
    // The question the rules wait on, if any.
    const TPergunta* PerguntaPendente() const { return Pendente ? &*Pendente : nullptr; }
    // Counts the questions asked: an answer that comes later can tell
    // whether the question it answers is still the one pending.
    unsigned SeriePergunta() const { return Serie; }
    // The answer of the player the question names: a button, or for the new
    // game the players and options chosen. Refused from anyone else, or
    // when it is not an answer to that question.
    TResultado Responde(int jogador, TResposta resposta);
    TResultado Responde(int jogador, const TEstadoJogo& novo);

    // A step of the rules run from outside an action (tests and tools that
    // set a table up): kept until it finishes when it stops at a question.
    void Roda(TTarefa tarefa);

    // The rules' own steps, under the names of the rules. Those that may ask
    // a question are tasks: run them through Roda, or await them.
    void Iniciar();
    void MudaAtual();
    TTarefa NovoJogo();
    TTarefa TestaPos(int posicao);
    int Quanto(int posicao) const;
    TTarefa TiraCarta();
    TTarefa MudaPontos(int jogador, int valor);
    TTarefa OfereceCompra(int posicao);
    bool PodeCasa(int posicao) const;
    bool PodeVenderCasa(int posicao) const;
    static int PrecoDesipoteca(int posicao);

    // Command switches.
    void LigaMenu(bool valor);
    void LigaMenuTerreno(bool valor);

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
    // Undo: whether an action can be taken back (TTipoAcao::Desfazer).
    bool PodeDesfazer() const;

    // A game kept on the disk must go on as it would have. Between rolls
    // that is the table and its history. From the moment a roll's dice are
    // shown until its move has settled (LanceEmCurso), it is the table and
    // the history as they were before the roll, with the roll itself in
    // historico.Lance: opened again (CarregaJogo), the game's next roll
    // shows the same dice and draws the same cards.
    bool LanceEmCurso() const { return Lance.has_value(); }
    void Retomada(TEstadoJogo& estado, THistorico& historico) const;

private:
    // The handlers of the actions (Executa), named after the commands.
    TTarefa MenuNovoClick();
    void Recomeca();
    TTarefa MenuJogarDadosClick();
    void RolaDados();
    void TimerDadosTimer();
    void TimerPinoTimer();
    // The roll judged once the dice stop, and a step of the pawn that may
    // pass the start or arrive.
    TTarefa JulgaDados();
    TTarefa PassoPino();
    void MenuPagarClick();
    void MenuCartaoClick();
    TTarefa MenuVenderClick(int comprador, int preco);
    TTarefa MenuComprarClick(int preco);
    TTarefa MenuHipotecarClick();
    TTarefa MenuDesipotecarClick();
    TTarefa MenuConstruirClick();
    TTarefa MenuVenderCasaClick();
    TTarefa MenuVenderCartaoClick(int comprador, int preco);
    void MenuDesfazerClick();
    void SelecionaTerreno(int posicao);
    bool MouseSobre(int posicao);
    // Why an action cannot run now (nullptr when it can).
    const char* Impedimento(const TAcao& acao) const;

    // A question: the rules stop until it is answered (at once when the
    // seat answers on the spot). The awaiter holds nothing but the engine:
    // the question itself waits in Pendente.
    struct TEspera {
        TJogo* Jogo;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) { return Jogo->Pergunta(h); }
        TResposta await_resume() const noexcept { return Jogo->Lida; }
    };
    // co_await Pergunta(p): the question stands, then goes out as the rule
    // stops.
    TEspera Pergunta(TPergunta&& p);
    // Puts the standing question out; false when it was answered on the spot.
    bool Pergunta(std::coroutine_handle<> quem);
    TResultado Retoma();
    // Drops the rule stopped at a question (a new table, a game opened).
    void Cancela();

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
    // In a rule, every text handed to a question is a literal or a named
    // string: a temporary in an awaited call is not safe with every compiler.
    TEspera Avisa(TTipoMensagem tipo, std::string_view texto, TBotoes botoes = TBotoes::OK,
                  TResposta padrao = TResposta::Sim,
                  TTipoPergunta tipoPergunta = TTipoPergunta::Aviso);
    // A player's box empty: no icon, name or money.
    void LimpaCaixaJogador(int i);
    // The status bar, the bold box and the jail commands for Atual.
    void MostraVez();
    void FimDeJogo();

    // JogoDados.cpp: once the pawn has arrived, whether the turn passes.
    void DecideVez();

    // JogoDinheiro.cpp
    // Player j cannot pay: j owes, and is told to sell or mortgage.
    TTarefa MarcaDivida(int jogador);
    TTarefa CaminhoDivida();
    // A debtor who is not on turn gets the turn lent to them; false when
    // there is no such debtor.
    bool EmprestaVez();
    // The lent turn back to the player whose turn it was, as it was.
    void DevolveVez();
    // A debt covered or given up: the next debtor owes, or the turn goes on.
    TTarefa FimDaDivida(bool desistiu);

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
        int Oferta = PosNenhuma; // a purchase on landing: the square offered again once undone
        std::size_t Inicio = 0;  // the action's events: [Inicio, Fim)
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
    // JogoChegada.cpp: an informative landing message, as a box or a note.
    TTarefa AvisaChegada(std::string_view texto);
    // JogoTurno.cpp: a new game with the players and options of novo.
    TTarefa ComecaCom(const TEstadoJogo& novo);

    IJanela& Janela;
    IAleatorio& Aleatorio;
    TEstadoJogo E;
    std::array<bool, NumControles> Habil{};
    std::array<bool, NumControles> Visiv{};
    bool TimerDadosOn = false;
    bool TimerPinoOn = false;
    bool Movendo = false;
    bool VenderCartaoAntes = false; // "Vender Cartão" as it was when the move began
    int SelecaoDe = 0; // whose turn it was when the move began, to keep their selected square
    // The turn lent to a debtor (see JogoDinheiro.cpp).
    int VezDe = 0;                 // whose turn it is; 0 when the turn is not lent
    bool ChegadaPendente = false;  // their landing waits to decide whether the turn passes
    bool VenderCartaoDono = false; // their "Vender Cartão" when the turn was lent
    THistorico H;
    bool SoNotas = false;
    std::vector<TDesfazer> Pilha; // the undo stack, newest last
    // The rule stopped at a question, the question and where it goes on.
    TTarefa Tarefa;
    std::optional<TPergunta> Pendente;
    std::coroutine_handle<> Espera;
    bool Perguntando = false; // inside IJanela::Pergunta: an answer now needs no resume
    bool Respondida = false;
    unsigned Serie = 0;
    // Steps: the window is told once a step is finished (IJanela::
    // PassoTerminado), when the outermost way in returns; Passo says what
    // kind of step it was.
    TPasso Passo = TPasso::Comum;
    int Dentro = 0; // ways in under way
    struct TPassoAberto {
        explicit TPassoAberto(TJogo& j) : J(j) { ++J.Dentro; }
        ~TPassoAberto();
        TPassoAberto(const TPassoAberto&) = delete;
        TPassoAberto& operator=(const TPassoAberto&) = delete;
        TJogo& J;
    };
    void FimDePasso();
    TResposta Lida = TResposta::OK;
    TEstadoJogo NovoLido;
    // JogoDados.cpp: the roll under way since its dice were shown, the table
    // and the history's length before it, and the roll a game opened in the
    // middle of one plays again.
    std::optional<TLance> Lance;
    TEstadoJogo AntesDoLance;
    std::size_t EventosAntes = 0;
    std::size_t BalancosAntes = 0;
    std::int32_t TurnoAntes = 0;
    std::optional<TLance> Repete;
    // The roll settled (nothing moving, no question): the game kept from
    // now on is the table as it stands.
    void FechaLance();
};
