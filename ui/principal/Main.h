// TPrincipal: the main window. It owns the game (TJogo) and shows what the
// rules ask through IJanela; every menu item, toolbar button, timer and
// board event is handed to the rules.
//
// Files: Main.cpp builds the window and wires the commands, MainJanela.cpp
// carries out the rules' window effects, MainDetalhes.cpp the details
// panel, MainArquivo.cpp saving and opening a game, MainHistorico.cpp the
// history: its window, the end-of-game window and the status bar's line.
// panel, MainArquivo.cpp saving and opening a game, MainAutosalvo.cpp the
// game kept after every step and the time played, MainDestaque.cpp a
// player's squares standing out on the board.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Arquivo.h"
#include "Janela.h"
#include "Jogo.h"
#include "Marcas.h"
#include "Mesa.h"
#include "Registro.h"

class QAction;
class QApplication;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolBar;
class IComputador;
class TAboutForm;
class TJanelaComputador;
class TPiloto;
class TAutosalvo;
class TVaga;
class TBuyForm;
class TCaixaJogador;
class TEscala;
class TEscritura;
class TFimDeJogoJanela;
class THistoricoJanela;
class TCartaoForm;
class TComprarForm;
class TFigura;
class TImagemClicavel;
class TImagemTabuleiro;
class TInfoForm;
class TNovoJogoForm;
class TSRForm;
class TSons;
class TVenderForm;

class TPrincipal : public QMainWindow, public IJanela {
    Q_OBJECT
public:
    // aleatorio: where the dice and cards come from (the clock when empty).
    explicit TPrincipal(std::unique_ptr<IAleatorio> aleatorio = nullptr, QWidget* pai = nullptr);
    ~TPrincipal() override;

    // Application-wide look: style, font and the Portuguese standard buttons.
    static void PreparaAplicacao();

    TJogo& Jogo() { return *Motor; }
    const TJogo& Jogo() const { return *Motor; }
    // The menu item or toolbar button of a command.
    QAction* Acao(TControle c) const { return Acoes[static_cast<int>(c)]; }
    QAction* AcaoSair() const { return MenuSair; }
    QAction* AcaoAbout() const { return MenuAbout; }
    QString TextoPainel(int painel) const;
    const QImage& ImagemTabuleiro() const;
    TImagemTabuleiro* Tabuleiro() const { return Tab; }

    // Handlers of the window's own commands and events.
    // The first reset (TJogo::Iniciar) and the pictures, once.
    void PreparaMesa();
    void MenuInfoClick();
    void MenuAboutClick();
    void MenuSalvarClick();
    void MenuAbrirClick();
    // Opens a saved game once the window is up (the program's argument), with
    // the checks and messages of "Abrir...".
    void AbreNaPartida(const QString& caminho);
    // Once the window is up, when no file was given: a game that was under
    // way when the program last stopped may be continued.
    void RetomaNaPartida();
    void OfereceRetomada();
    // Runs the autosave check now and waits for the file to be written.
    void EsperaAutosalvo();
    // Where this run keeps its game (empty before its first autosave).
    QString ArquivoAutosalvo() const;
    // Told of the bytes of every autosave, before they go to the disk (the
    // same bytes may come twice): to watch what a kill right after each
    // would leave behind.
    std::function<void(const TJogoCodificado&)> Autosalvando;
    // Every decision of a computer takes at least this long (0, the normal
    // case: as long as it takes), so the window's wait for it can be seen.
    static void DemoraAoPensar(int milissegundos);
    void MenuSairClick();
    void TabuleiroMouseMove(int x, int y);
    void TabuleiroMouseUp(int x, int y);
    // A click on the dice: the roll, when "Jogar Dados" is on.
    void DadosClick();
    void CartaTitleMouseDown();
    // MainHistorico.cpp: Jogo → Histórico, and the option "Avisos no
    // histórico" (remembered from one run to the next).
    void MenuHistoricoClick();
    void AvisosNoHistoricoClick(bool ligado);
    QAction* AcaoHistorico() const { return MenuHistorico; }
    QAction* AcaoAvisos() const { return MenuAvisos; }
    QAction* AcaoSom() const { return MenuSom; }
    QMenu* Ritmos() const { return MenuRitmo; }
    // The history window once opened, the end-of-game window once shown.
    THistoricoJanela* JanelaHistorico() const { return HistoricoForm; }
    TFimDeJogoJanela* JanelaFimDeJogo() const { return FimDeJogoForm; }
    // The status bar's line in full: the last event or note (the panel may
    // show it shortened).
    QString LinhaStatus() const;
    // MainTela.cpp: the window shown larger. The factor of the layout (1:
    // the described size), the widget holding the layout, and the command
    // "Tela cheia".
    qreal FatorEscala() const;
    QWidget* AreaJogo() const { return Area; }
    QAction* AcaoTelaCheia() const { return MenuTelaCheia; }
    // The size, position and full screen of the last run, when kept.
    void RestauraJanela();

    // IJanela. A question goes to the seat of the player it names: a
    // computer's is answered by its level, a person's by the box or dialog
    // it shows (MainComputador.cpp).
    void Pergunta(TJogo& jogo, const TPergunta& pergunta) override;
    // The person's answers, given when the box or dialog is closed: a
    // message box, the buy offer, the card, the new-game dialog (nothing,
    // on "Cancelar"). Nothing waits for them.
    void Mensagem(TTipoMensagem tipo, const std::string& texto, TBotoes botoes, TResposta padrao,
                  std::function<void(TResposta)> fim = {});
    void EstadoComando(TControle c, bool habilitado, bool visivel) override;
    void TituloMenuTerreno(const std::string& nome) override;
    void Painel(TPainel painel, const std::string& texto) override;
    void TimerDados(bool ligado) override;
    void TimerPino(bool ligado) override;
    void Som(TSom som) override;
    void PosicionaPino(int cor, int posicao) override;
    void MostraPino(int cor, bool visivel) override;
    void PinoNaFrente(int cor) override;
    void NomeJogador(int jogador, const std::string& nome) override;
    void NegritoJogador(int jogador, bool negrito) override;
    void IconeJogador(int jogador, int cor) override;
    void VisorBranco(int jogador) override;
    void Visor(int jogador, int valor) override;
    void VisorFaliu(int jogador) override;
    void MostraDados(int dado1, int dado2) override;
    void MostraDuplas(bool visivel) override;
    void MarcaDono(int posicao, TColor cor) override;
    void ApagaMarcaDono(int posicao) override;
    void MarcaHipoteca(int posicao) override;
    void ApagaMarcaHipoteca(int posicao) override;
    void ApagaMarcasCasas(int posicao) override;
    void MarcaCasa(int posicao, int casas) override;
    void RetiraMarcaCasa(int posicao, int casas) override;
    void MostraSorteReves(const std::string& titulo, const std::string& texto,
                          const std::string& valor, std::function<void()> fim);
    void DialogoNovoJogo(const TEstadoJogo& novo, std::function<void(const TEstadoJogo*)> fim);
    void Evento(const TEvento& evento) override;
    void HistoricoRefeito() override;
    void VezMostrada(int jogador) override;
    void Nota(const std::string& texto) override;

protected:
    void showEvent(QShowEvent* e) override;
    // The first paint lets the sounds load behind the shown window.
    void paintEvent(QPaintEvent* e) override;
    // FormCloseQuery: a game in progress asks whether to save it.
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    // Main.cpp: the window and its commands.
    void CriaComandos();
    void CriaBarra(QWidget* fundoTab);
    void CriaTabuleiro(QWidget* fundoTab);
    void CriaJogadores(QWidget* area);
    void CriaStatusBar(QWidget* area);
    QAction* NovaAcao(TControle c, const char* nome, const QString& texto);
    void Liga(TControle menu, TControle bot, TTipoAcao tipo);
    // A command of the person at the table: the deals first ask the buyer
    // and the price in their dialogs, then the action goes to the rules.
    void Comanda(TTipoAcao tipo);
    // The computer's timer sleeps while no computer has anything to do (a
    // person's turn, a person's answer awaited); what may give one something
    // to do wakes it: a turn passed, a game new, opened or undone, a person's
    // answer, a question put to a computer, a decision left behind.
    void AcordaComputador();
    // The answer of the other party to a deal put by the rules.
    void AceitaNegocio(const TPergunta& p, std::function<void(TResposta)> fim);
    // Gives a person's answer to p, when it comes, if p still waits.
    std::function<void(TResposta)> RespostaA(const TPergunta& p);
    // Whether the rules still wait on the question numbered serie.
    bool AindaPergunta(unsigned serie) const;
    // A computer's answer come back from its thread: told, then given.
    void Respondeu(TResposta r);
    // A question to a person at this screen, or to a computer seat.
    void PerguntaAPessoa(TJogo& jogo, const TPergunta& p);
    void PerguntaAoComputador(TJogo& jogo, const TPergunta& p,
                              const std::shared_ptr<IComputador>& c);
    void CarregaFiguras();
    void AtualizaF7();
    // The dialogs: each is built on its first use and kept for the next.
    TNovoJogoForm& NovoJogoF();
    TVenderForm& VenderF();
    TAboutForm& AboutF();
    TComprarForm& ComprarF();
    TInfoForm& InfoF();
    TSRForm& SRF();
    TBuyForm& BuyF();
    TCartaoForm& CartaoF();
    // MainDetalhes.cpp: the details panel.
    void CriaDetalhes(QWidget* area);
    void EscondeDetalhes();
    // Draws the panel for the square under the mouse as the state now
    // stands; with no game in progress, the logo.
    void MostraDetalhes();
    // After a change the rules made: the panel is drawn again once they have
    // finished (they may change the state after the window effect that
    // reported it), so a square under a resting mouse shows the truth.
    void AtualizaDetalhes();
    // The panel's names for a screen reader: the square it shows.
    void Descreve(int sq);
    void MarcaMudou(int posicao);
    // MainArquivo.cpp: true when the game was written.
    // "Salvar como": fim, when given, is told whether the game was saved.
    void SalvaJogo(std::function<void(bool)> fim = {});
    bool SalvaEm(const QString& caminho);
    // depois runs once the player agrees to leave the game in progress (at
    // once when there is none).
    void Abandona(std::function<void()> depois);
    void AbreJogo();
    void AbreArquivo(const QString& caminho);
    // MainHistorico.cpp.
    THistoricoJanela& HistoricoF();
    // Once no message box is open: the box announcing the winner comes first.
    void MostraFimDeJogo();
    void MostraLinha(const QString& texto);
    // A balance may have been added to the history without an event.
    void BalancoNovo();
    static bool AvisosGuardados();
    // MainPreferencias.cpp: sound on or off and the pace of the dice and
    // the pawns, in the Jogo menu and kept in the settings.
    void CriaPreferencias(QMenu* jogo);
    // MainTela.cpp: the layout fitted to the window, and every picture drawn
    // again for the factor times the screen's pixel ratio.
    void CriaTela(QMenu* jogo);
    void AjustaEscala();
    void RedesenhaFiguras();
    // The dice, their pips and the logo, for the window as it is shown.
    void PoeDadosELogo();
    void TelaCheiaClick(bool ligada);
    void GuardaJanela();
    // A picture of the program for the main window as it is shown now.
    QPixmap Figura(const QString& nome, bool transparente = false) const;
    // A mark the rules asked for: into the picture at 100 % and into the
    // one shown, and kept for the next scale.
    void PintaMarca(const TMarca& marca);
    void MostraVisor(int jogador);
    void AplicaRitmo();
    // MainComputador.cpp: the seats the computer plays. A timer takes the
    // computer's turn one step at a time, a pause (by the pace) after the
    // table stands still; the people's commands of the turn wait meanwhile.
    void CriaComputador();
    void PassoComputador();
    // The computer of a player's seat, made on first use (nullptr: a person).
    IComputador* ComputadorDe(int jogador);
    // A new game, a game opened: the computers start afresh.
    void EsqueceComputadores();
    bool VezDoComputador() const;
    // A command as the rules want it, unless it is the computer's turn.
    void HabilitaComando(TControle c);
    // The turn may have changed hands: every command follows (true when
    // they were set again).
    bool AtualizaBloqueio();
    // MainTeclado.cpp: the board cursor and its keys (arrows, Space, the menu
    // key), and the square as a screen reader says it.
    void CriaTeclado();
    bool TeclaTabuleiro(QObject* alvo, QKeyEvent* e);
    void MoveCursor(int posicao);
    void EscondeCursor();
    void MenuDaCasa();
    QString DescreveCasa(int posicao) const;
    // MainJanela.cpp: the pawns sharing a square spread over it.
    void ArrumaPinos(int posicao);
    // MainDestaque.cpp: a player's squares stand out on the board while the
    // mouse is over the player's box, and after a click on the box until the
    // next click elsewhere (or on the box again).
    void LigaDestaque();
    void FixaDestaque(int jogador);
    void AtualizaDestaque();
    // MainJanela.cpp: a money display as a screen reader says it, "Ana, R$ 2.500,00".
    QString NomeVisor(int jogador, const QString& valor) const;
    void AbreRecente(const QString& caminho);
    void AtualizaRecentes();
    // The game on the table is the one in this file (empty: in none).
    void DefineArquivo(const QString& caminho);
    void PoeNaMesa(const TEstadoJogo& estado, const THistorico& historico);
    // MainAutosalvo.cpp
    void CriaAutosalvo();
    void PedeAutosalvo();
    void VerificaAutosalvo();
    // The window is closing: no more autosaves, and the file is removed
    // (the game was saved or let go).
    void EncerraAutosalvo();
    void AutosalvoGravado(const std::optional<std::string>& erro);
    void AvisaAutosalvo();
    // The interrupted games left to offer, the next at the back, each asked
    // in turn until one is taken back.
    void OfereceVaga(const std::shared_ptr<std::vector<TVaga>>& vagas);

    std::unique_ptr<IAleatorio> Aleatorio;
    std::unique_ptr<TJogo> Motor;
    // The window reads the state and never writes it.
    const TEstadoJogo& Estado() const { return std::as_const(*Motor).Estado(); }
    // What the new-game dialog fills in; the rules take it on OK.
    TEstadoJogo NovaPartida;
    bool Iniciado = false;
    bool Pintado = false;
    // Closing during a game: the save question is up, or was answered yes.
    bool PerguntaFechar = false;
    bool Fecha = false;

    std::array<QAction*, NumControles> Acoes{};
    QMenu* MenuTerreno = nullptr;
    QMenu* MenuPrisao = nullptr;
    QAction* MenuSair = nullptr;
    QAction* MenuAbout = nullptr;
    QAction* MenuHistorico = nullptr;
    QAction* MenuAvisos = nullptr;
    QAction* MenuSom = nullptr;
    QMenu* MenuRitmo = nullptr;
    QToolBar* Barra = nullptr;
    QMenu* MenuRecentes = nullptr;

    QWidget* Moldura = nullptr; // the central widget: the layout and the bars around it
    QWidget* Area = nullptr;    // the layout
    std::unique_ptr<TEscala> Escala;
    qreal EscalaFiguras = 1; // the scale the pictures are drawn for
    QAction* MenuTelaCheia = nullptr;

    TImagemTabuleiro* Tab = nullptr;
    TPecasTabuleiro Pecas;
    TPecasTabuleiro PecasEscala; // for the board shown larger
    TRegistroMarcas Marcas;
    std::array<QLabel*, 9> Pinos{}; // by colour 1..8
    std::array<QPixmap, 9> FigurasPino;
    std::array<int, 9> CasaPino{}; // the square of each pawn, by colour
    std::array<TImagemClicavel*, 2> Dados{};
    std::array<std::array<TImagemClicavel*, 7>, 2> Bolas{};
    QLabel* Duplas = nullptr;

    std::array<TCaixaJogador*, 9> NomesJog{}; // by player 1..8
    std::array<QLabel*, 9> PontosJog{};
    std::array<QLabel*, 9> Icones{};
    std::array<int, 9> CorIcone{}; // the pawn colour each box shows
    QImage VisorVazio;
    QImage VisorVazioEscala;
    // What each money display shows, to draw it again at another scale.
    enum class TVisor { Branco, Valor, Faliu };
    std::array<TVisor, 9> TipoVisor{};
    std::array<int, 9> ValorVisor{};
    int JogadorSobre = 0;             // the box under the mouse, 0 none
    int JogadorFixo = 0;              // the box clicked, 0 none
    QObject* SoltaDestaque = nullptr; // ends JogadorFixo at a click elsewhere

    std::array<QLabel*, 7> Paineis{};
    QFrame* StatusBar = nullptr;

    // The details panel.
    bool DetalhesPedidos = false; // a redraw is waiting for the rules to finish
    QFrame* FundoLogo = nullptr;
    TFigura* Logo = nullptr;
    TEscritura* Carta = nullptr;
    QLabel* CPrecoT = nullptr;
    QLineEdit* CPreco = nullptr;
    QLabel* CDonoT = nullptr;
    QLabel* CDono = nullptr;
    QLabel* Monop = nullptr;
    QLabel* Hipot = nullptr;
    QLabel* Ilustracao = nullptr;
    QLabel* IlustText = nullptr;

    std::array<std::shared_ptr<IComputador>, MaxJogadores + 1> Computadores;
    // The computer's decisions under way on threads of their own: its next
    // action, or its answer to PerguntaPensada; the ones a new game left
    // behind finish in Descartes and are dropped.
    std::future<TAcao> AcaoPensada;
    std::future<TResposta> RespostaPensada;
    TPergunta PerguntaPensada;
    std::vector<std::function<bool()>> Descartes; // each tells whether it is done
    template <class T> void Descarta(std::future<T>&& f);
    std::unique_ptr<TPiloto> Piloto;
    QTimer* TimerComputador = nullptr;
    std::chrono::steady_clock::time_point UltimoPasso;
    int PausaComputador = 0;                  // ms between two of the computer's steps
    bool Pensando = false;                    // a decision of the computer's is under way
    bool Desfazendo = false;                  // an undo is under way
    bool Bloqueado = false;                   // the turn's commands are held for the computer
    int CartasMostradas = 0;                  // cards shown so far
    std::array<bool, NumControles> Pedidos{}; // the commands as the rules set them
    // The seats, where the rules' questions go, and the table's memory.
    class TAssentoPessoa;
    class TAssentoComputador;
    TMesa Mesa;
    std::shared_ptr<IAssento> Pessoa;

    QTimer* TimerDadosT = nullptr;
    QTimer* TimerPinoT = nullptr;
    TSons* Sons = nullptr;

    std::unique_ptr<TAutosalvo> Autosalvo; // null once the window has closed
    bool AutosalvoPedido = false;
    bool AutosalvoFalhando = false; // the last write failed
    bool AutosalvoAvisado = true;   // what the player was last told: kept (true) or not
    QString MotivoAutosalvo;        // why the last write failed
    QString AvisoLinha;             // what the status line's tooltip tells first, while it holds
    QElapsedTimer AvisoVisivel;     // since the warning took the status line
    QTimer* Relogio = nullptr;      // the seconds of play

    TNovoJogoForm* NovoJogoForm = nullptr;
    TVenderForm* VenderForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    TComprarForm* ComprarForm = nullptr;
    TInfoForm* InfoForm = nullptr;
    TSRForm* SRForm = nullptr;
    TBuyForm* BuyForm = nullptr;
    TCartaoForm* CartaoForm = nullptr;
    THistoricoJanela* HistoricoForm = nullptr;
    TFimDeJogoJanela* FimDeJogoForm = nullptr;
};
