// TPrincipal: the main window. It owns the game (TJogo), assembles the views
// that show it and holds the menus, the toolbar and the window's own
// commands; every command is handed to the rules as an action.
//
// The parts (docs/ARCHITECTURE.md has the map):
//   TVistas          (Vistas.h)         what the rules tell the window (IJanela), handed to the
//   views TVistaTabuleiro  (VistaTabuleiro.h) the board, its marks, the pawns, the dice, the cursor
//   TPainelJogadores (PainelJogadores.h) the player boxes and money displays
//   TVistaDetalhes   (VistaDetalhes.h)  the square under the mouse
//   TBarraEstado     (BarraEstado.h)    the status bar
//   TVistaHistorico  (VistaHistorico.h) the history's line and windows
//   TAssentos        (Assentos.h)       the seats: questions to people and computers
//   TArquivos        (Arquivos.h)       saving, opening, the autosave, the clock
// Main.cpp builds the window and wires the commands, MainTela.cpp the window
// shown larger, MainPreferencias.cpp sound and pace.
#pragma once

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <memory>
#include <utility>

#include "Janela.h"
#include "Jogo.h"

class QAction;
class QMenu;
class QTimer;
class QToolBar;
class TAboutForm;
class TArquivos;
class TAssentos;
class TBarraEstado;
class TBuyForm;
class TCartaoForm;
class TEscala;
class TFimDeJogoJanela;
class THistoricoJanela;
class TImagemTabuleiro;
class TInfoForm;
class TPainelJogadores;
class TSons;
class TVenderForm;
class TVistaDetalhes;
class TVistaHistorico;
class TVistaTabuleiro;
class TVistas;

class TPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // aleatorio: where the dice and cards come from (the clock when empty).
    explicit TPrincipal(std::unique_ptr<IAleatorio> aleatorio = nullptr, QWidget* pai = nullptr);
    ~TPrincipal() override;

    // Application-wide look: style, font and the Portuguese standard buttons.
    static void PreparaAplicacao();
    // Before the application is made: Qt's own event loop instead of GLib's,
    // which costs a system call for every event posted (hundreds while the
    // window is built). The player's own choice, if any, stands.
    static void PreparaProcesso();

    TJogo& Jogo() { return *Motor; }
    const TJogo& Jogo() const { return *Motor; }
    // The parts, for the program's start and the tests.
    TArquivos& Arquivos() const { return *Disco; }
    TVistaHistorico& Historico() const { return *Historicos; }
    TBarraEstado& Barra() const { return *Rodape; }
    TImagemTabuleiro* Tabuleiro() const;
    TPainelJogadores& PainelJogadores() const { return *Jogadores; }
    // The window as the rules see it.
    IJanela& Janela() const;
    // The mouse over the board, and its click (any button).
    void TabuleiroMouseMove(int x, int y);
    void TabuleiroMouseUp(int x, int y);
    // The menu item or toolbar button of a command.
    QAction* Acao(TControle c) const { return Acoes[static_cast<int>(c)]; }
    QAction* AcaoSair() const { return MenuSair; }
    QAction* AcaoAbout() const { return MenuAbout; }
    QAction* AcaoSom() const { return MenuSom; }
    QMenu* Ritmos() const { return MenuRitmo; }
    // The first reset (TJogo::Iniciar) and the pictures, once.
    void PreparaMesa();
    // MainTela.cpp: the window shown larger. The factor of the layout (1:
    // the described size), the widget holding the layout, and the size,
    // position and full screen of the last run, when kept.
    qreal FatorEscala() const;
    QWidget* AreaJogo() const { return Area; }
    void RestauraJanela();
    // Sized and placed inside livre (a screen's free area): at 100 % where it
    // fits, else at the largest factor that does.
    void AbreNaTela(const QRect& livre);

protected:
    void showEvent(QShowEvent* e) override;
    // The first paint lets the sounds load behind the shown window.
    void paintEvent(QPaintEvent* e) override;
    // FormCloseQuery: a game in progress asks whether to save it.
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    friend class TVistas;
    // Main.cpp: the window and its commands.
    void CriaComandos();
    void CriaBarra(QWidget* fundoTab);
    QAction* NovaAcao(TControle c, const char* nome, const QString& texto);
    void Liga(TControle menu, TControle bot, TTipoAcao tipo);
    // A command of the person at the table: the deals first ask the buyer
    // and the price in their dialogs, then the action goes to the rules.
    void Comanda(TTipoAcao tipo);
    void AtualizaF7();
    void DadosClick();
    void MenuInfoClick();
    // The square's commands, from the keyboard's menu key.
    void MenuDaCasa(int posicao);
    // The details panel as the state now stands (a game over shows the logo).
    void MostraDetalhes();
    // MainPreferencias.cpp: sound on or off and the pace of the dice and
    // the pawns, in the Jogo menu and kept in the settings.
    void CriaPreferencias(QMenu* jogo);
    void AplicaRitmo();
    // MainTela.cpp: the layout fitted to the window, and every picture drawn
    // again for the factor times the screen's pixel ratio.
    void CriaTela(QMenu* jogo);
    void AjustaEscala();
    void RedesenhaFiguras();
    void GuardaJanela();
    // A picture of the program for the main window as it is shown now.
    QPixmap Figura(const QString& nome, bool transparente = false) const;

    std::unique_ptr<IAleatorio> Aleatorio;
    std::unique_ptr<TVistas> Vistas;
    std::unique_ptr<TJogo> Motor;
    const TEstadoJogo& Estado() const { return std::as_const(*Motor).Estado(); }
    bool Iniciado = false;
    bool Pintado = false;
    // Closing during a game: the save question is up, or was answered yes.
    bool PerguntaFechar = false;
    bool Fecha = false;
    bool Desfazendo = false; // an undo is under way

    std::array<QAction*, NumControles> Acoes{};
    QMenu* MenuJogo = nullptr;
    QMenu* MenuTerreno = nullptr;
    QMenu* MenuPrisao = nullptr;
    QAction* MenuSair = nullptr;
    QAction* MenuAbout = nullptr;
    QAction* MenuSom = nullptr;
    QMenu* MenuRitmo = nullptr;
    QToolBar* Ferramentas = nullptr;
    QMenu* MenuRecentes = nullptr;
    QAction* MenuTelaCheia = nullptr;

    QWidget* Moldura = nullptr; // the central widget: the layout and the bars around it
    QWidget* Area = nullptr;    // the layout
    std::unique_ptr<TEscala> Escala;
    qreal EscalaFiguras = 1; // the scale the pictures are drawn for

    TVistaTabuleiro* Vista = nullptr;
    TPainelJogadores* Jogadores = nullptr;
    TVistaDetalhes* Detalhes = nullptr;
    TBarraEstado* Rodape = nullptr;
    TVistaHistorico* Historicos = nullptr;
    TAssentos* Assentos = nullptr;
    TArquivos* Disco = nullptr;

    QTimer* TimerDadosT = nullptr;
    QTimer* TimerPinoT = nullptr;
    TSons* Sons = nullptr;

    TVenderForm* VenderForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    TInfoForm* InfoForm = nullptr;
    TBuyForm* BuyForm = nullptr;
    TCartaoForm* CartaoForm = nullptr;
};
