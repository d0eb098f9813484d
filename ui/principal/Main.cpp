// The main window: its fixed layout, its commands and their wiring.
#include "Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "About.h"
#include "Arquivos.h"
#include "Assentos.h"
#include "BarraEstado.h"
#include "Buy.h"
#include "Cartao.h"
#include "Comprar.h"
#include "Controles.h"
#include "CorQt.h"
#include "Dados.h"
#include "Escala.h"
#include "Figuras.h"
#include "Geometria.h"
#include "Imagens.h"
#include "Info.h"
#include "Mensagem.h"
#include "PainelJogadores.h"
#include "Regras.h"
#include "Som.h"
#include "Vender.h"
#include "VistaDetalhes.h"
#include "VistaHistorico.h"
#include "VistaTabuleiro.h"
#include "Vistas.h"

namespace {
using enum TControle;

// Client area of the window, without the menu bar.
constexpr int LarguraJanela = 674;
constexpr int AlturaJanela = 445;

// Fusion, save the overflow arrows that every menu bar and toolbar builds
// (never shown in this fixed layout): Qt builds them from file names, and an
// icon from a file name asks every image plugin about it, loading them all.
// The same pictures, read as PNG outright.
class TEstilo : public QProxyStyle {
public:
    TEstilo() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // The toolbar is flat, its buttons side by side with no frame, margin or
    // spacing, on the window's own background.
    int pixelMetric(PixelMetric m, const QStyleOption* opcao, const QWidget* w) const override {
        if (qobject_cast<const QToolBar*>(w) &&
            (m == PM_ToolBarItemSpacing || m == PM_ToolBarFrameWidth || m == PM_ToolBarItemMargin))
            return 0;
        return QProxyStyle::pixelMetric(m, opcao, w);
    }
    void drawControl(ControlElement e, const QStyleOption* opcao, QPainter* p,
                     const QWidget* w) const override {
        if (e == CE_ToolBar) return;
        QProxyStyle::drawControl(e, opcao, p, w);
    }

    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opcao,
                       const QWidget* w) const override {
        if (sp != SP_ToolBarHorizontalExtensionButton && sp != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(sp, opcao, w);
        const bool horizontal = sp == SP_ToolBarHorizontalExtensionButton;
        const bool rtl =
            (w ? w->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const QString nome = horizontal
                                 ? (rtl ? QStringLiteral("h-rtl-%1") : QStringLiteral("h-%1"))
                                 : QStringLiteral("v-%1");
        // Read when first drawn, which in this layout is never.
        return QIcon(new TIconeAdiado([nome, horizontal] {
            QIcon icone;
            for (int tamanho : horizontal ? std::array{8, 16, 32} : std::array{5, 10, 20}) {
                icone.addPixmap(QPixmap::fromImage(LePng(
                    QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1.png")
                        .arg(nome.arg(tamanho)))));
            }
            return icone;
        }));
    }

private:
    // An icon made the first time it is asked for a picture or a size.
    class TIconeAdiado : public QIconEngine {
    public:
        explicit TIconeAdiado(std::function<QIcon()> faz) : Faz(std::move(faz)) {}
        void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
            Icone().paint(p, r, Qt::AlignCenter, modo, estado);
        }
        QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
            return Icone().pixmap(tamanho, modo, estado);
        }
        QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado,
                             qreal escala) override {
            return Icone().pixmap(tamanho, escala, modo, estado);
        }
        QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
            return Icone().actualSize(tamanho, modo, estado);
        }
        QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
            return Icone().availableSizes(modo, estado);
        }
        QIconEngine* clone() const override { return new TIconeAdiado(*this); }

    private:
        const QIcon& Icone() {
            if (Faz) {
                Feito = Faz();
                Faz = nullptr;
            }
            return Feito;
        }
        std::function<QIcon()> Faz;
        QIcon Feito;
    };
};

// Building every dialog up front cost a large share of the start-up, and a
// game may never open most of them.
template <class T, class... A> T& CriaUmaVez(T*& form, A&&... args) {
    if (!form) form = new T(std::forward<A>(args)...);
    return *form;
}
} // namespace

void TPrincipal::PreparaProcesso() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

void TPrincipal::PreparaAplicacao() {
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QApplication::setStyle(new TEstilo);
    // Liberation Sans has Arial's widths, so every caption fits the fixed
    // layout; DejaVu Sans stands in where it is missing.
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"));
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(11);
    QApplication::setFont(fonte);
    // The sizes a window icon is drawn at; menus and launchers take the
    // installed icon, up to 256 pixels.
    QIcon icone;
    for (int tamanho : {16, 32, 48, 64})
        icone.addPixmap(FiguraJogo(QStringLiteral("ICONE%1").arg(tamanho)));
    QApplication::setWindowIcon(icone);
}

TPrincipal::TPrincipal(std::unique_ptr<IAleatorio> aleatorio, QWidget* pai)
    : QMainWindow(pai), Aleatorio(std::move(aleatorio)) {
    if (!Aleatorio) Aleatorio = std::make_unique<TAleatorioRelogio>();
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Zelmora"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The layout is the described one at 100 %; a larger window shows it
    // larger, centred, with bars where the shape differs (MainTela.cpp).
    Moldura = new QWidget(this);
    Moldura->setObjectName(QStringLiteral("Moldura"));
    Moldura->setMinimumSize(LarguraJanela, AlturaJanela);
    Moldura->installEventFilter(this);
    setCentralWidget(Moldura);
    auto* area = new QWidget(Moldura);
    area->setObjectName(QStringLiteral("Area"));
    area->setGeometry(0, 0, LarguraJanela, AlturaJanela);
    Area = area;

    // The rules exist before the parts that show them; they call the window
    // only once it is whole.
    Vistas = std::make_unique<TVistas>(*this);
    Motor = std::make_unique<TJogo>(*Vistas, *Aleatorio);

    auto* fundoTab = Painel3D(area, "FundoTab", {0, 0, 401, 426}, QFrame::Sunken);
    CriaComandos();
    CriaBarra(fundoTab);
    Vista = new TVistaTabuleiro(fundoTab, this, Estado(), Escala);
    connect(Vista, &TVistaTabuleiro::DadosClicados, this, &TPrincipal::DadosClick);
    connect(Vista, &TVistaTabuleiro::Aponta, this,
            [this](int q) { Motor->Executa({.Tipo = TTipoAcao::Aponta, .Posicao = q}); });
    connect(Vista, &TVistaTabuleiro::Seleciona, this,
            [this](int q) { Motor->Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = q}); });
    connect(Vista, &TVistaTabuleiro::MenuDaCasa, this, &TPrincipal::MenuDaCasa);
    connect(Tabuleiro(), &TImagemTabuleiro::MouseMove, this, &TPrincipal::TabuleiroMouseMove);
    connect(Tabuleiro(), &TImagemTabuleiro::MouseUp, this,
            [this](Qt::MouseButton, int x, int y) { TabuleiroMouseUp(x, y); });
    Jogadores = new TPainelJogadores(area);
    connect(Jogadores, &TPainelJogadores::Destaque, Vista, &TVistaTabuleiro::Destaca);
    Detalhes = new TVistaDetalhes(
        area, [this](const QString& nome) { return Figura(nome); }, Tabuleiro());
    Rodape = new TBarraEstado(area, Escala);
    // The read-only title never keeps the focus, so it never shows a caret.
    connect(Detalhes, &TVistaDetalhes::TituloPressionado, Rodape, [this] { Rodape->setFocus(); });

    TimerDadosT = new QTimer(this);
    TimerDadosT->setObjectName(QStringLiteral("TimerDados"));
    TimerDadosT->setInterval(50);
    TimerPinoT = new QTimer(this);
    TimerPinoT->setObjectName(QStringLiteral("TimerPino"));
    TimerPinoT->setInterval(300);
    Sons = new TSons(this);
    // At the pace "Instantâneo" (no wait between frames) the dice and the
    // pawn are not animated: their frames run in one go, and the window
    // shows where they end.
    auto anima = [this](QTimer* timer, TTipoAcao quadro) {
        connect(timer, &QTimer::timeout, this, [this, timer, quadro] {
            // A roll has 23 frames and a walk 40 steps at most: the bound
            // only guards against a timer the rules forgot to stop.
            int n = 0;
            Vista->Segura(timer->interval() == 0);
            do
                Motor->Executa({.Tipo = quadro});
            while (timer->isActive() && timer->interval() == 0 && !Motor->PerguntaPendente() &&
                   ++n < 100);
            Vista->Segura(false);
        });
    };
    anima(TimerDadosT, TTipoAcao::QuadroDados);
    anima(TimerPinoT, TTipoAcao::PassoPino);

    Historicos = new TVistaHistorico(this, *Motor, *Rodape, MenuJogo,
                                     MenuJogo->findChild<QAction*>(QStringLiteral("N5")));
    Assentos = new TAssentos(this, *Motor, *Rodape, Acoes);
    connect(Assentos, &TAssentos::InfoPedida, this, &TPrincipal::MenuInfoClick);
    Disco = new TArquivos(this, *Motor, *Rodape, MenuRecentes, Acao(MenuAbrir));
    Disco->Pensando = [this] { return Assentos->Pensando(); };
    Disco->Prepara = [this] { PreparaMesa(); };
    Disco->VezDoComputador = [this] { return Assentos->Bloqueado(); };
    connect(Assentos, &TAssentos::NovaPartidaAceita, Disco, [this] { Disco->DefineArquivo({}); });
    connect(Disco, &TArquivos::MesaPosta, Detalhes, &TVistaDetalhes::MostraLogo);
    AplicaRitmo();
    Motor->SincronizaComandos();

    // Everything laid out so far is the layout at 100 %.
    Escala = std::make_unique<TEscala>(area);
    Escala->Acompanha(menuBar());
    if (const QScreen* tela = QApplication::primaryScreen()) AbreNaTela(tela->availableGeometry());
}

TPrincipal::~TPrincipal() = default;

IJanela& TPrincipal::Janela() const {
    return *Vistas;
}

TImagemTabuleiro* TPrincipal::Tabuleiro() const {
    return Vista->Tabuleiro();
}

QAction* TPrincipal::NovaAcao(TControle c, const char* nome, const QString& texto) {
    auto* a = new QAction(texto, this);
    a->setObjectName(QLatin1String(nome));
    Acoes[static_cast<int>(c)] = a;
    return a;
}

void TPrincipal::Liga(TControle menu, TControle bot, TTipoAcao tipo) {
    auto liga = [this, tipo](TControle c) {
        if (QAction* a = Acao(c))
            connect(a, &QAction::triggered, this, [this, tipo] { Comanda(tipo); });
    };
    liga(menu);
    // "Vender Cartão" has no toolbar twin and comes as both: one connection.
    if (bot != menu) liga(bot);
}

void TPrincipal::CriaComandos() {
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("MainMenu"));

    QMenu* jogo = MenuJogo = barra->addMenu(QStringLiteral("&Jogo"));
    jogo->setObjectName(QStringLiteral("MenuJogo"));
    jogo->menuAction()->setObjectName(QStringLiteral("MenuJogo"));
    jogo->addAction(NovaAcao(MenuNovo, "MenuNovo", QStringLiteral("&Novo")));
    jogo->addAction(NovaAcao(MenuAbrir, "MenuAbrir", QStringLiteral("&Abrir...")));
    MenuRecentes = jogo->addMenu(QStringLiteral("Abrir &recente"));
    MenuRecentes->setObjectName(QStringLiteral("MenuRecentes"));
    MenuRecentes->menuAction()->setObjectName(QStringLiteral("MenuRecentes"));
    jogo->addAction(NovaAcao(MenuSalvar, "MenuSalvar", QStringLiteral("&Salvar...")));
    jogo->addSeparator()->setObjectName(QStringLiteral("N3"));
    jogo->addAction(NovaAcao(MenuInfo, "MenuInfo", QStringLiteral("&Informações")));
    jogo->addAction(NovaAcao(MenuJogarDados, "MenuJogarDados", QStringLiteral("&Jogar Dados")));
    jogo->addAction(
        NovaAcao(MenuVenderCartao, "MenuVenderCartao", QStringLiteral("&Vender Cartão")));
    jogo->addAction(NovaAcao(MenuDesfazer, "MenuDesfazer", QStringLiteral("&Desfazer")));
    // "Histórico" and "Avisos no histórico" come here (TVistaHistorico).
    CriaPreferencias(jogo);
    CriaTela(jogo);
    jogo->addSeparator()->setObjectName(QStringLiteral("N4"));
    MenuSair = jogo->addAction(QStringLiteral("&Sair"));
    MenuSair->setObjectName(QStringLiteral("MenuSair"));
    MenuSair->setShortcut(Qt::Key_F12);
    connect(MenuSair, &QAction::triggered, this, &QWidget::close);

    MenuTerreno = barra->addMenu(QStringLiteral("&Terreno"));
    MenuTerreno->setObjectName(QStringLiteral("MenuTerreno"));
    MenuTerreno->menuAction()->setObjectName(QStringLiteral("MenuTerreno"));
    Acoes[static_cast<int>(TControle::MenuTerreno)] = MenuTerreno->menuAction();
    MenuTerreno->addAction(NovaAcao(MenuVender, "MenuVender", QStringLiteral("&Vender")));
    MenuTerreno->addAction(NovaAcao(MenuComprar, "MenuComprar", QStringLiteral("Co&mprar")));
    MenuTerreno->addSeparator()->setObjectName(QStringLiteral("N1"));
    MenuTerreno->addAction(NovaAcao(MenuHipotecar, "MenuHipotecar", QStringLiteral("&Hipotecar")));
    MenuTerreno->addAction(
        NovaAcao(MenuDesipotecar, "MenuDesipotecar", QStringLiteral("&Desipotecar")));
    MenuTerreno->addSeparator()->setObjectName(QStringLiteral("N2"));
    QMenu* casas = MenuTerreno->addMenu(QStringLiteral("&Casas"));
    casas->setObjectName(QStringLiteral("MenuCasas"));
    casas->menuAction()->setObjectName(QStringLiteral("MenuCasas"));
    casas->setToolTipsVisible(true); // a greyed "Construir" says why
    casas->addAction(NovaAcao(MenuConstruir, "MenuConstruir", QStringLiteral("&Construir")));
    casas->addAction(NovaAcao(MenuVenderCasa, "MenuVenderCasa", QStringLiteral("&Vender")));

    MenuPrisao = barra->addMenu(QStringLiteral("Sair da &Prisão"));
    MenuPrisao->setObjectName(QStringLiteral("MenuPrisao"));
    MenuPrisao->menuAction()->setObjectName(QStringLiteral("MenuPrisao"));
    Acoes[static_cast<int>(TControle::MenuPrisao)] = MenuPrisao->menuAction();
    MenuPrisao->addAction(NovaAcao(MenuCartao, "MenuCartao", QStringLiteral("Usar &Cartão")));
    MenuPrisao->addAction(NovaAcao(MenuPagar, "MenuPagar", QStringLiteral("&Pagar R$ 100,00")));

    MenuAbout = barra->addAction(QStringLiteral("&Sobre..."));
    MenuAbout->setObjectName(QStringLiteral("MenuAbout"));
    connect(MenuAbout, &QAction::triggered, this,
            [this] { CriaUmaVez(AboutForm, this).Executa(); });

    Acao(MenuNovo)->setShortcut(Qt::Key_F2);
    Acao(MenuAbrir)->setShortcut(Qt::Key_F3);
    Acao(MenuSalvar)->setShortcut(Qt::Key_F5);
    Acao(MenuInfo)->setShortcut(Qt::Key_F6);
    Acao(MenuDesfazer)->setShortcut(QKeySequence::Undo);
    // Enter on the keypad first, so the menu reads "Enter"; Return too.
    Acao(MenuJogarDados)->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    Acao(MenuHipotecar)->setShortcut(Qt::Key_F8);
    Acao(MenuDesipotecar)->setShortcut(Qt::Key_F9);
    Acao(MenuConstruir)->setShortcut(Qt::Key_F10);
    Acao(MenuVenderCasa)->setShortcut(Qt::Key_F11);
    // F7 belongs to whichever of "Vender" and "Comprar" is shown (AtualizaF7).

    // The toolbar twins: separate actions running the same handlers.
    struct TBotao {
        TControle C;
        const char* Nome;
        const char* Dica;
    };
    static constexpr TBotao Botoes[] = {
        {BotNovo, "BotNovo", "Novo Jogo"},
        {BotAbrir, "BotAbrir", "Abrir..."},
        {BotSalvar, "BotSalvar", "Salvar..."},
        {BotInfo, "BotInfo", "Informações"},
        {BotJogar, "BotJogar", "Jogar Dados"},
        {BotVender, "BotVender", "Vender Terreno"},
        {BotComprar, "BotComprar", "Comprar Terreno"},
        {BotHipot, "BotHipot", "Hipotecar Terreno"},
        {BotDesipot, "BotDesipot", "Desipotecar Terreno"},
        {BotConst, "BotConst", "Construir Casa/Hotel"},
        {BotVenderCasa, "BotVenderCasa", "Vender Casa"},
        {BotPris, "BotPris", "Sair da Prisão (Pagar R$ 100,00)"},
        {BotCartao, "BotCartao", "Sair da Prisão (Usar cartão)"},
    };
    for (const TBotao& b : Botoes) {
        QAction* a = NovaAcao(b.C, b.Nome, QString::fromUtf8(b.Dica));
        a->setIcon(QIcon(FiguraJogo(QLatin1String(b.Nome))));
        a->setToolTip(QString::fromUtf8(b.Dica));
    }

    using A = TTipoAcao;
    Liga(MenuNovo, BotNovo, A::Novo);
    Liga(MenuJogarDados, BotJogar, A::Dados);
    Liga(MenuVenderCartao, MenuVenderCartao, A::VenderCartao);
    Liga(MenuVender, BotVender, A::Vender);
    Liga(MenuComprar, BotComprar, A::Comprar);
    Liga(MenuHipotecar, BotHipot, A::Hipotecar);
    Liga(MenuDesipotecar, BotDesipot, A::Desipotecar);
    Liga(MenuConstruir, BotConst, A::Construir);
    Liga(MenuVenderCasa, BotVenderCasa, A::VenderCasa);
    Liga(MenuCartao, BotCartao, A::UsarCartao);
    Liga(MenuPagar, BotPris, A::PagarPrisao);
    Liga(MenuDesfazer, MenuDesfazer, A::Desfazer);
    // A watcher of computers opens or saves once the step under way ends.
    for (TControle c : {MenuAbrir, BotAbrir})
        connect(Acao(c), &QAction::triggered, this,
                [this] { Assentos->QuandoParado([this] { Disco->AbreJogo(); }); });
    for (TControle c : {MenuSalvar, BotSalvar})
        connect(Acao(c), &QAction::triggered, this,
                [this] { Assentos->QuandoParado([this] { Disco->SalvaJogo(); }); });
    for (TControle c : {MenuInfo, BotInfo})
        connect(Acao(c), &QAction::triggered, this, &TPrincipal::MenuInfoClick);
}

void TPrincipal::CriaBarra(QWidget* fundoTab) {
    Ferramentas = new QToolBar(fundoTab);
    Ferramentas->setObjectName(QStringLiteral("Barra"));
    Ferramentas->setGeometry(1, 1, 399, 25);
    Ferramentas->setIconSize(QSize(16, 16));
    Ferramentas->setMovable(false);
    Ferramentas->setFloatable(false);
    Ferramentas->setContentsMargins(0, 0, 0, 0);
    // A separator is blank space; a divider is a line.
    int espacos = 0;
    auto separador = [&] {
        auto* vazio = new QWidget(Ferramentas);
        vazio->setObjectName(QStringLiteral("Separador%1").arg(++espacos));
        vazio->setFixedSize(8, 22);
        Ferramentas->addWidget(vazio);
    };
    auto divisor = [&] { Ferramentas->addSeparator(); };
    auto botao = [&](TControle c) {
        Ferramentas->addAction(Acao(c));
        if (QWidget* w = Ferramentas->widgetForAction(Acao(c))) {
            w->setObjectName(Acao(c)->objectName());
            w->setFixedSize(23, 22);
        }
    };
    botao(BotNovo);
    botao(BotAbrir);
    botao(BotSalvar);
    separador();
    botao(BotInfo);
    botao(BotJogar);
    divisor();
    botao(BotVender);
    botao(BotComprar);
    separador();
    botao(BotHipot);
    botao(BotDesipot);
    separador();
    botao(BotConst);
    botao(BotVenderCasa);
    divisor();
    botao(BotPris);
    botao(BotCartao);
    // "Informações" keeps its hint but does not show it.
    if (QWidget* info = Ferramentas->widgetForAction(Acao(BotInfo))) info->installEventFilter(this);
}

bool TPrincipal::eventFilter(QObject* alvo, QEvent* e) {
    if (e->type() == QEvent::ToolTip && alvo == Ferramentas->widgetForAction(Acao(BotInfo)))
        return true;
    if (e->type() == QEvent::Resize && alvo == Moldura) AjustaEscala();
    return QMainWindow::eventFilter(alvo, e);
}

void TPrincipal::PreparaMesa() {
    // Once, when the window first appears or a file given to the program
    // opens, whichever comes first.
    if (Iniciado) return;
    Iniciado = true;
    Vista->PoeDados(Figura(QStringLiteral("DADO"), true), Figura(QStringLiteral("BOLA")));
    Detalhes->DefineLogo(devicePixelRatioF());
    // On a denser screen, or a window kept larger from the last run.
    RedesenhaFiguras();
    Assentos->Inicia();
    Motor->Iniciar();
}

void TPrincipal::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The reset runs once: coming back from a dialog or from the taskbar
    // does not repeat it.
    PreparaMesa();
}

void TPrincipal::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
    if (!Pintado) {
        Pintado = true;
        // Finding the audio output and loading the sounds takes longer than
        // building the whole window: it waits until the window is on screen
        // and settled. Nobody rolls the dice that soon; if they do, the first
        // sound loads them itself. With the sound off they are not loaded at
        // all, until it is turned on. Qt's translations wait with them (the
        // first message box loads them if it comes sooner).
        QTimer::singleShot(300, Sons, [this] {
            CarregaTraducaoQt();
            if (MenuSom->isChecked()) Sons->Prepara();
        });
    }
}

void TPrincipal::closeEvent(QCloseEvent* e) {
    // A game just saved, or opened and left as it was, closes without asking.
    if (Estado().JogoAtivo && !Fecha && !Disco->Alterado())
        Disco->EncerraAutosalvo();
    else if (Estado().JogoAtivo && !Fecha) {
        // The question stays up while it waits; the window closes when it is
        // answered, right away if it was answered at once.
        e->ignore();
        if (PerguntaFechar) return;
        PerguntaFechar = true;
        auto agora = std::make_shared<bool>(true);
        auto fecha = std::make_shared<bool>(false);
        const auto decide = [this, agora, fecha](bool fechar) {
            PerguntaFechar = false;
            if (!fechar) return;
            Disco->EncerraAutosalvo();
            if (*agora) {
                *fecha = true;
                return;
            }
            Fecha = true;
            close();
            Fecha = false;
        };
        TMensagem::Abre(this, TTipoMensagem::Confirmacao,
                        QStringLiteral("Deseja salvar o jogo atual?"), TBotoes::SimNaoCancelar,
                        TResposta::Sim, [this, decide](TResposta r) {
                            // A save that was cancelled or failed returns to the game.
                            if (r == TResposta::Sim)
                                Disco->SalvaAoFechar(decide);
                            else
                                decide(r == TResposta::Nao);
                        });
        *agora = false;
        if (!*fecha) return;
        e->accept();
    }
    TimerDadosT->stop();
    TimerPinoT->stop();
    GuardaJanela();
    e->accept();
}

void TPrincipal::MenuInfoClick() {
    CriaUmaVez(InfoForm, this).Executa(Estado());
}

void TPrincipal::AtualizaF7() {
    // Only the shown one of the two F7 commands may carry the key, or Qt
    // would find the shortcut ambiguous.
    QAction* vender = Acao(MenuVender);
    QAction* comprar = Acao(MenuComprar);
    const bool paraComprar = comprar->isVisible() && !vender->isVisible();
    vender->setShortcut(paraComprar ? QKeySequence() : QKeySequence(Qt::Key_F7));
    comprar->setShortcut(paraComprar ? QKeySequence(Qt::Key_F7) : QKeySequence());
}

void TPrincipal::DadosClick() {
    if (!Assentos->Bloqueado() && Motor->Habilitado(MenuJogarDados))
        Motor->Executa({.Tipo = TTipoAcao::Dados});
}

void TPrincipal::Comanda(TTipoAcao tipo) {
    using A = TTipoAcao;
    if (tipo == A::Novo && Assentos->Espectador() &&
        (Motor->EmMovimento() || Motor->PerguntaPendente()))
        return Assentos->QuandoParado([this] { Comanda(TTipoAcao::Novo); });
    const TEstadoJogo& e = Estado();
    const int q = e.TerrenoSel;
    // The deals open their dialogs as the rules would: only while the
    // command can run. The action goes to the rules when the dialog closes,
    // and they judge it as the table stands then.
    const bool livre = e.JogoAtivo && !Motor->EmMovimento();
    auto negocio = [this, tipo, q](std::optional<TNegocio> n) {
        if (tipo == A::VenderCartao && !n) return;
        Motor->Executa({.Tipo = tipo,
                        .Posicao = q,
                        .Comprador = n ? n->Comprador : 0,
                        .Preco = n ? n->Preco : SemNegocio});
    };
    switch (tipo) {
    case A::Vender:
        if (!livre || !Regras::PodeVender(e, e.Atual, q)) return;
        CriaUmaVez(VenderForm, this)
            .Executa(Regras::Candidatos(e, e.Atual), e, Posicoes[q].Preco, negocio);
        return;
    case A::Comprar:
        if (!livre || !Regras::PodeComprarDoDono(e, e.Atual, q)) return;
        CriaUmaVez(BuyForm, this)
            .Executa(
                Posicoes[q].Preco,
                [negocio](std::optional<int> preco) {
                    negocio(preco ? std::optional<TNegocio>(TNegocio{.Preco = *preco})
                                  : std::nullopt);
                },
                e.JogadorAtual().Dinheiro);
        return;
    case A::VenderCartao:
        if (!livre || !Motor->Habilitado(MenuVenderCartao) || !Regras::Sentado(e, e.Atual) ||
            !e.JogadorAtual().Cartao)
            return;
        CriaUmaVez(CartaoForm, this).Executa(Regras::Candidatos(e, e.Atual), e, negocio);
        return;
    default:
        break;
    }
    Desfazendo = tipo == A::Desfazer;
    const TResultado r = Motor->Executa({.Tipo = tipo, .Posicao = q});
    Desfazendo = false;
    // An undo is told on the status line, done or refused.
    if (tipo == A::Desfazer)
        Rodape->MostraLinha(r ? QStringLiteral("Última ação desfeita.")
                              : QString::fromStdString(r.Motivo));
}

void TPrincipal::TabuleiroMouseUp(int x, int y) {
    // Any button selects; the rules decide what the square allows.
    Motor->Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = VerificaPos(x, y)});
}

void TPrincipal::TabuleiroMouseMove(int x, int y) {
    // Another square: the details panel follows, at the end of the step.
    const int q = VerificaPos(x, y);
    if (Estado().JogoAtivo && q != Estado().TerrenoMouse)
        Motor->Executa({.Tipo = TTipoAcao::Aponta, .Posicao = q});
}

void TPrincipal::MenuDaCasa(int sq) {
    // As a right click: the square under the cursor is selected first.
    if (sq != PosNenhuma && sq != Estado().TerrenoSel)
        Motor->Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = sq});
    sq = Estado().TerrenoSel;
    const QAction* terreno = MenuTerreno->menuAction();
    if (sq == PosNenhuma || !terreno->isVisible() || !terreno->isEnabled()) return;
    MenuTerreno->popup(Vista->PontoDaCasa(sq));
}

void TPrincipal::MostraDetalhes() {
    // A game that is over is not shown: the logo, and the next game starts
    // from no square, as a loaded one does.
    if (!Estado().JogoAtivo && Estado().TerrenoMouse != PosNenhuma)
        Motor->Executa({.Tipo = TTipoAcao::Aponta, .Posicao = PosNenhuma});
    Detalhes->Mostra(Estado());
    // A greyed "Construir" says why in its tip.
    const TEstadoJogo& e = Estado();
    const char* motivo = e.JogoAtivo && e.TerrenoSel != PosNenhuma && e.Atual >= 1
                             ? Regras::PorqueNaoConstroi(e, e.Atual, e.TerrenoSel)
                             : nullptr;
    for (TControle c : {MenuConstruir, BotConst})
        if (QAction* a = Acao(c)) {
            const QString nome = a->text().remove(u'&');
            a->setToolTip(motivo ? nome + u'\n' + QString::fromUtf8(motivo) : nome);
        }
}
