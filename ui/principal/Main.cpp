// The main window: its fixed layout, its commands and their wiring.
#include "Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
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
#include "Autosalvo.h"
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
#include "NewGame.h"
#include "Piloto.h"
#include "Regras.h"
#include "Som.h"
#include "SorteRev.h"
#include "Vender.h"
#include "Visor.h"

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
        QIcon icone;
        for (int tamanho : horizontal ? std::array{8, 16, 32} : std::array{5, 10, 20}) {
            icone.addPixmap(QPixmap::fromImage(LePng(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1.png")
                    .arg(nome.arg(tamanho)))));
        }
        return icone;
    }
};

QFrame* Painel3D(QWidget* pai, const char* nome, QRect geometria, QFrame::Shadow sombra) {
    auto* f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setFrameStyle(QFrame::Panel | sombra);
    f->setLineWidth(1);
    f->setGeometry(geometria);
    return f;
}
} // namespace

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

    auto* fundoTab = Painel3D(area, "FundoTab", {0, 0, 401, 426}, QFrame::Sunken);
    CriaComandos();
    CriaBarra(fundoTab);
    CriaTabuleiro(fundoTab);
    CriaJogadores(area);
    LigaDestaque();
    CriaDetalhes(area);
    CriaStatusBar(area);
    CriaTeclado();

    TimerDadosT = new QTimer(this);
    TimerDadosT->setObjectName(QStringLiteral("TimerDados"));
    TimerDadosT->setInterval(50);
    TimerPinoT = new QTimer(this);
    TimerPinoT->setObjectName(QStringLiteral("TimerPino"));
    TimerPinoT->setInterval(300);
    AplicaRitmo();
    Sons = new TSons(this);

    // The rules may call back into the window as soon as they exist, so they
    // come after every control.
    Motor = std::make_unique<TJogo>(*this, *Aleatorio);
    connect(TimerDadosT, &QTimer::timeout, this,
            [this] { Motor->Executa({.Tipo = TTipoAcao::QuadroDados}); });
    connect(TimerPinoT, &QTimer::timeout, this,
            [this] { Motor->Executa({.Tipo = TTipoAcao::PassoPino}); });
    Motor->SincronizaComandos();
    Motor->AvisosNoHistorico(MenuAvisos->isChecked());
    CriaAutosalvo();
    CriaComputador();
    AtualizaRecentes();

    // Everything laid out so far is the layout at 100 %.
    Escala = std::make_unique<TEscala>(area);
    const QSize tamanho = sizeHint();
    resize(tamanho);
    if (const QScreen* tela = QApplication::primaryScreen())
        move(tela->availableGeometry().center() -
             QPoint(tamanho.width() / 2, tamanho.height() / 2));
}

TPrincipal::~TPrincipal() {
    // The keys of the board (MainTeclado.cpp) stop with the window.
    qApp->removeEventFilter(this);
}

// Building every dialog up front cost a large share of the start-up, and a
// game may never open most of them.
template <class T, class... A> static T& CriaUmaVez(T*& form, A&&... args) {
    if (!form) form = new T(std::forward<A>(args)...);
    return *form;
}

TNovoJogoForm& TPrincipal::NovoJogoF() {
    return CriaUmaVez(NovoJogoForm, this, NovaPartida);
}

TVenderForm& TPrincipal::VenderF() {
    return CriaUmaVez(VenderForm, this);
}

TAboutForm& TPrincipal::AboutF() {
    return CriaUmaVez(AboutForm, this);
}

TComprarForm& TPrincipal::ComprarF() {
    if (!ComprarForm) {
        CriaUmaVez(ComprarForm, this);
        connect(ComprarForm, &TComprarForm::InfoPedida, this, &TPrincipal::MenuInfoClick);
    }
    return *ComprarForm;
}

TInfoForm& TPrincipal::InfoF() {
    return CriaUmaVez(InfoForm, this);
}

TSRForm& TPrincipal::SRF() {
    return CriaUmaVez(SRForm, this);
}

TBuyForm& TPrincipal::BuyF() {
    return CriaUmaVez(BuyForm, this);
}

TCartaoForm& TPrincipal::CartaoF() {
    return CriaUmaVez(CartaoForm, this);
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

    QMenu* jogo = barra->addMenu(QStringLiteral("&Jogo"));
    jogo->setObjectName(QStringLiteral("MenuJogo"));
    jogo->menuAction()->setObjectName(QStringLiteral("MenuJogo"));
    jogo->addAction(NovaAcao(MenuNovo, "MenuNovo", QStringLiteral("&Novo")));
    jogo->addAction(NovaAcao(MenuAbrir, "MenuAbrir", QStringLiteral("&Abrir...")));
    MenuRecentes = jogo->addMenu(QStringLiteral("Abrir &recente"));
    MenuRecentes->setObjectName(QStringLiteral("MenuRecentes"));
    MenuRecentes->menuAction()->setObjectName(QStringLiteral("MenuRecentes"));
    connect(MenuRecentes, &QMenu::aboutToShow, this, &TPrincipal::AtualizaRecentes);
    jogo->addAction(NovaAcao(MenuSalvar, "MenuSalvar", QStringLiteral("&Salvar...")));
    jogo->addSeparator()->setObjectName(QStringLiteral("N3"));
    jogo->addAction(NovaAcao(MenuInfo, "MenuInfo", QStringLiteral("&Informações")));
    jogo->addAction(NovaAcao(MenuJogarDados, "MenuJogarDados", QStringLiteral("&Jogar Dados")));
    jogo->addAction(
        NovaAcao(MenuVenderCartao, "MenuVenderCartao", QStringLiteral("&Vender Cartão")));
    jogo->addAction(NovaAcao(MenuDesfazer, "MenuDesfazer", QStringLiteral("&Desfazer")));
    MenuHistorico = jogo->addAction(QStringLiteral("&Histórico"));
    MenuHistorico->setObjectName(QStringLiteral("MenuHistorico"));
    MenuHistorico->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(MenuHistorico, &QAction::triggered, this, &TPrincipal::MenuHistoricoClick);
    MenuAvisos = jogo->addAction(QStringLiteral("A&visos no histórico"));
    MenuAvisos->setObjectName(QStringLiteral("MenuAvisos"));
    MenuAvisos->setCheckable(true);
    MenuAvisos->setChecked(AvisosGuardados());
    connect(MenuAvisos, &QAction::toggled, this, &TPrincipal::AvisosNoHistoricoClick);
    CriaPreferencias(jogo);
    CriaTela(jogo);
    jogo->addSeparator()->setObjectName(QStringLiteral("N4"));
    MenuSair = jogo->addAction(QStringLiteral("&Sair"));
    MenuSair->setObjectName(QStringLiteral("MenuSair"));
    MenuSair->setShortcut(Qt::Key_F12);
    connect(MenuSair, &QAction::triggered, this, &TPrincipal::MenuSairClick);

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
    connect(MenuAbout, &QAction::triggered, this, &TPrincipal::MenuAboutClick);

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
    for (TControle c : {MenuAbrir, BotAbrir})
        connect(Acao(c), &QAction::triggered, this, &TPrincipal::MenuAbrirClick);
    for (TControle c : {MenuSalvar, BotSalvar})
        connect(Acao(c), &QAction::triggered, this, &TPrincipal::MenuSalvarClick);
    for (TControle c : {MenuInfo, BotInfo})
        connect(Acao(c), &QAction::triggered, this, &TPrincipal::MenuInfoClick);
}

void TPrincipal::CriaBarra(QWidget* fundoTab) {
    Barra = new QToolBar(fundoTab);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setGeometry(1, 1, 399, 25);
    Barra->setIconSize(QSize(16, 16));
    Barra->setMovable(false);
    Barra->setFloatable(false);
    Barra->setContentsMargins(0, 0, 0, 0);
    // A separator is blank space; a divider is a line.
    int espacos = 0;
    auto separador = [&] {
        auto* vazio = new QWidget(Barra);
        vazio->setObjectName(QStringLiteral("Separador%1").arg(++espacos));
        vazio->setFixedSize(8, 22);
        Barra->addWidget(vazio);
    };
    auto divisor = [&] { Barra->addSeparator(); };
    auto botao = [&](TControle c) {
        Barra->addAction(Acao(c));
        if (QWidget* w = Barra->widgetForAction(Acao(c))) {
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
    if (QWidget* info = Barra->widgetForAction(Acao(BotInfo))) info->installEventFilter(this);
}

bool TPrincipal::eventFilter(QObject* alvo, QEvent* e) {
    if (e->type() == QEvent::KeyPress && TeclaTabuleiro(alvo, static_cast<QKeyEvent*>(e)))
        return true;
    if (e->type() == QEvent::ToolTip && alvo == Barra->widgetForAction(Acao(BotInfo))) return true;
    if (e->type() == QEvent::Resize && alvo == Moldura) AjustaEscala();
    return QMainWindow::eventFilter(alvo, e);
}

void TPrincipal::CriaTabuleiro(QWidget* fundoTab) {
    Tab = new TImagemTabuleiro(fundoTab);
    Tab->setObjectName(QStringLiteral("Tabuleiro"));
    Tab->setGeometry(1, 26, 399, 399);
    QImage tabuleiro = ImagemArte(QStringLiteral("TABULEIRO"));
    if (tabuleiro.isNull()) {
        tabuleiro = QImage(397, 397, QImage::Format_RGB32);
        tabuleiro.fill(QColor(RgbQt(CorTabuleiro)));
    }
    Tab->DefineImagem(tabuleiro);
    Pecas = CarregaPecas();
    connect(Tab, &TImagemTabuleiro::MouseMove, this, &TPrincipal::TabuleiroMouseMove);
    connect(Tab, &TImagemTabuleiro::MouseUp, this,
            [this](Qt::MouseButton, int x, int y) { TabuleiroMouseUp(x, y); });

    for (int c = 1; c <= 8; ++c) {
        FigurasPino[c] = FiguraPino(c);
        auto* pino = new QLabel(fundoTab);
        pino->setObjectName(NomePino(c));
        pino->setPixmap(FigurasPino[c]);
        pino->setGeometry(PosTab(0).X, PosTab(0).Y, 16, 16);
        // Clicks and moves go through the pawn to the square beneath it.
        pino->setAttribute(Qt::WA_TransparentForMouseEvents);
        pino->hide();
        Pinos[c] = pino;
    }

    for (int d = 0; d < 2; ++d) {
        auto* dado = new TImagemClicavel(fundoTab);
        dado->setObjectName(QStringLiteral("Dado%1").arg(d + 1));
        dado->setGeometry(PosDados[d].X, PosDados[d].Y, LarguraDado, AlturaDado);
        connect(dado, &TImagemClicavel::Clicado, this, &TPrincipal::DadosClick);
        Dados[d] = dado;
    }
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < NumPips; ++k) {
            auto* bola = new TImagemClicavel(fundoTab);
            bola->setObjectName(QStringLiteral("Bola%1%2").arg(d + 1).arg(k + 1));
            bola->setGeometry(PosPips[d][k].X, PosPips[d][k].Y, TamanhoPip, TamanhoPip);
            connect(bola, &TImagemClicavel::Clicado, this, &TPrincipal::DadosClick);
            // Both dice show 6 until the first roll.
            bola->setVisible(PipVisivel(PipsVisiveis(6), k + 1));
            Bolas[d][k] = bola;
        }

    Duplas = new QLabel(QStringLiteral("Duplas: Jogue Novamente"), fundoTab);
    Duplas->setObjectName(QStringLiteral("Duplas"));
    // In the middle of the board, on two lines under the dice, over the
    // version and credit lines it hides whole: it hides no name of a square
    // and never the dice.
    Duplas->setGeometry(125, 258, 149, 40);
    Duplas->setWordWrap(true);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(16);
    fonte.setBold(true);
    Duplas->setFont(fonte);
    Duplas->setAlignment(Qt::AlignCenter);
    PintaFundo(Duplas, CorQt(CorTabuleiro), Qt::red);
    Duplas->setAttribute(Qt::WA_TransparentForMouseEvents);
    Duplas->hide();
}

void TPrincipal::CriaJogadores(QWidget* area) {
    for (int i = 1; i <= 8; ++i) {
        auto* caixa = new TCaixaJogador(area);
        caixa->setObjectName(QStringLiteral("NomeJog%1").arg(i));
        caixa->setGeometry(i % 2 == 1 ? 408 : 544, 56 * ((i - 1) / 2), 129, 49);
        NomesJog[i] = caixa;

        auto* fundoPts = new QFrame(caixa);
        fundoPts->setObjectName(QStringLiteral("FundoPts%1").arg(i));
        fundoPts->setGeometry(32, 16, 89, 26);
        fundoPts->setAutoFillBackground(true);
        QPalette preto = fundoPts->palette();
        preto.setColor(QPalette::Window, Qt::black);
        fundoPts->setPalette(preto);
        auto* pontos = new QLabel(fundoPts);
        pontos->setObjectName(QStringLiteral("Pontos%1").arg(i));
        pontos->setGeometry(2, 2, 85, 22);
        PontosJog[i] = pontos;

        auto* fundoIcon = Painel3D(caixa, "", {6, 18, 19, 19}, QFrame::Raised);
        fundoIcon->setObjectName(QStringLiteral("FundoIcon%1").arg(i));
        auto* icone = new QLabel(fundoIcon);
        icone->setObjectName(QStringLiteral("Icon%1").arg(i));
        icone->setGeometry(2, 2, 15, 15);
        Icones[i] = icone;
    }
}

void TPrincipal::CriaStatusBar(QWidget* area) {
    StatusBar = new QFrame(area);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setGeometry(0, 426, LarguraJanela, 19);
    StatusBar->setFocusPolicy(Qt::ClickFocus);
    static constexpr int Larguras[7] = {100, 75, 150, 36, 40, 90, 50};
    int x = 0;
    for (int i = 0; i < 7; ++i) {
        // The last panel runs to the window's edge.
        const int largura = i == 6 ? LarguraJanela - x : Larguras[i];
        auto* painel = new QLabel(StatusBar);
        painel->setObjectName(QStringLiteral("Painel%1").arg(i));
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        painel->setGeometry(x, 1, largura - 2, 18);
        painel->setIndent(3);
        // The player's name is shown as typed, never read as markup.
        painel->setTextFormat(Qt::PlainText);
        painel->setAlignment(i == 0 || i == 3 || i == 4 ? Qt::AlignCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
        Paineis[i] = painel;
        x += largura;
    }
    Paineis[5]->setText(QStringLiteral("Zelmora"));
    Paineis[6]->setText(QStringLiteral("Boa sorte e bons negócios!"));
}

QString TPrincipal::TextoPainel(int painel) const {
    return Paineis.at(painel)->text();
}

const QImage& TPrincipal::ImagemTabuleiro() const {
    return Tab->Imagem();
}

void TPrincipal::CarregaFiguras() {
    PoeDadosELogo();
    VisorVazio = CarregaVisor();
}

void TPrincipal::PreparaMesa() {
    // Once, when the window first appears or a file given to the program
    // opens, whichever comes first.
    if (Iniciado) return;
    Iniciado = true;
    CarregaFiguras();
    // On a denser screen, or a window kept larger from the last run.
    RedesenhaFiguras();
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
    if (Estado().JogoAtivo && !Fecha) {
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
            EncerraAutosalvo();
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
                                SalvaJogo(decide);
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

void TPrincipal::MenuSairClick() {
    close();
}

void TPrincipal::MenuAboutClick() {
    AboutF().Executa();
}

void TPrincipal::MenuInfoClick() {
    InfoF().Executa(Estado());
}

void TPrincipal::MenuSalvarClick() {
    SalvaJogo();
}

void TPrincipal::MenuAbrirClick() {
    AbreJogo();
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
    if (!Bloqueado && Motor->Habilitado(MenuJogarDados)) Motor->Executa({.Tipo = TTipoAcao::Dados});
}

void TPrincipal::Comanda(TTipoAcao tipo) {
    using A = TTipoAcao;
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
        VenderF().Executa(Regras::Candidatos(e, e.Atual), e, Posicoes[q].Preco, negocio);
        return;
    case A::Comprar:
        if (!livre || !Regras::PodeComprarDoDono(e, e.Atual, q)) return;
        BuyF().Executa(Posicoes[q].Preco, [negocio](std::optional<int> preco) {
            negocio(preco ? std::optional<TNegocio>(TNegocio{.Preco = *preco}) : std::nullopt);
        });
        return;
    case A::VenderCartao:
        if (!livre || !Motor->Habilitado(MenuVenderCartao) || !Regras::Sentado(e, e.Atual) ||
            !e.JogadorAtual().Cartao)
            return;
        CartaoF().Executa(Regras::Candidatos(e, e.Atual), e, negocio);
        return;
    default:
        break;
    }
    Desfazendo = tipo == A::Desfazer;
    Motor->Executa({.Tipo = tipo, .Posicao = q});
    Desfazendo = false;
}

void TPrincipal::TabuleiroMouseUp(int x, int y) {
    // Any button selects; the rules decide what the square allows.
    Motor->Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = VerificaPos(x, y)});
}
