// The commands of the main window: their states when it opens, captions,
// shortcuts, the toolbar, Enter and the close question.
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "Controles.h"
#include "DialogoArquivo.h"
#include "JanelaTeste.h"
#include "JogoSalvo.h"

namespace {
using enum TControle;

struct TEstadoInicial {
    const char* Nome;
    bool Habilitado;
    bool Visivel;
};

// Only "Novo", "Abrir...", "Sair" and "Sobre..." can be used; the square
// and jail menus are not in the menu bar.
constexpr TEstadoInicial EstadosIniciais[] = {
    {"MenuNovo", true, true},          {"BotNovo", true, true},
    {"MenuAbrir", true, true},         {"BotAbrir", true, true},
    {"MenuSalvar", false, true},       {"BotSalvar", false, true},
    {"MenuInfo", false, true},         {"BotInfo", false, true},
    {"MenuJogarDados", false, true},   {"BotJogar", false, true},
    {"MenuVenderCartao", false, true}, {"MenuSair", true, true},
    {"MenuTerreno", false, false},     {"MenuVender", false, true},
    {"MenuComprar", false, false},     {"BotVender", false, true},
    {"BotComprar", false, true},       {"MenuHipotecar", false, true},
    {"BotHipot", false, true},         {"MenuDesipotecar", false, true},
    {"BotDesipot", false, true},       {"MenuConstruir", false, true},
    {"BotConst", false, true},         {"MenuVenderCasa", false, true},
    {"BotVenderCasa", false, true},    {"MenuPrisao", true, false},
    {"MenuCartao", false, true},       {"BotCartao", false, true},
    {"MenuPagar", true, true},         {"BotPris", false, true},
    {"MenuAbout", true, true},
};
} // namespace

using ComandosDaJanela = TJanelaTeste;

TEST_F(ComandosDaJanela, OsComandosQuandoAJanelaAbre) {
    for (const TEstadoInicial& e : EstadosIniciais) {
        // Menus are found by their action, items and buttons by name.
        QAction* a = nullptr;
        for (QAction* candidato : J->findChildren<QAction*>(QLatin1String(e.Nome)))
            if (!a || candidato->menu()) a = candidato;
        ASSERT_NE(a, nullptr) << e.Nome;
        EXPECT_EQ(a->isVisible(), e.Visivel) << e.Nome;
        // Qt reports a hidden action as disabled, whatever it was set to.
        if (e.Visivel) {
            EXPECT_EQ(a->isEnabled(), e.Habilitado) << e.Nome;
        }
    }
    EXPECT_EQ(J->Barra().TextoPainel(5), QStringLiteral("Zelmora"));
    for (int p = 0; p < 5; ++p)
        EXPECT_TRUE(J->Barra().TextoPainel(p).isEmpty()) << p;
    EXPECT_EQ(J->windowTitle(), QStringLiteral("Zelmora"));
    EXPECT_EQ(J->centralWidget()->size(), QSize(674, 445));
}

TEST_F(ComandosDaJanela, LegendasEAtalhos) {
    struct TLinha {
        TControle C;
        const char* Texto;
        QKeySequence Atalho;
    };
    const TLinha linhas[] = {
        {MenuNovo, "&Novo", QKeySequence(Qt::Key_F2)},
        {MenuAbrir, "&Abrir...", QKeySequence(Qt::Key_F3)},
        {MenuSalvar, "&Salvar...", QKeySequence(Qt::Key_F5)},
        {MenuInfo, "&Informações", QKeySequence(Qt::Key_F6)},
        {MenuJogarDados, "&Jogar Dados", QKeySequence(Qt::Key_Enter)},
        {MenuVenderCartao, "&Vender Cartão", QKeySequence()},
        {MenuVender, "&Vender", QKeySequence(Qt::Key_F7)},
        {MenuComprar, "Co&mprar", QKeySequence()}, // F7 goes to the one shown
        {MenuHipotecar, "&Hipotecar", QKeySequence(Qt::Key_F8)},
        {MenuDesipotecar, "&Desipotecar", QKeySequence(Qt::Key_F9)},
        {MenuConstruir, "&Construir", QKeySequence(Qt::Key_F10)},
        {MenuVenderCasa, "&Vender", QKeySequence(Qt::Key_F11)},
        {MenuCartao, "Usar &Cartão", QKeySequence()},
        {MenuPagar, "&Pagar R$ 100,00", QKeySequence()},
        {BotNovo, "Novo Jogo", QKeySequence()},
        {BotComprar, "Comprar Terreno", QKeySequence()},
        {BotConst, "Construir Casa/Hotel", QKeySequence()},
        {BotPris, "Sair da Prisão (Pagar R$ 100,00)", QKeySequence()},
        {BotCartao, "Sair da Prisão (Usar cartão)", QKeySequence()},
    };
    for (const TLinha& l : linhas) {
        EXPECT_EQ(Acao(l.C)->text(), QString::fromUtf8(l.Texto)) << l.Texto;
        EXPECT_EQ(Acao(l.C)->shortcut(), l.Atalho) << l.Texto;
    }
    EXPECT_EQ(J->AcaoSair()->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_TRUE(Acao(MenuJogarDados)->shortcuts().contains(QKeySequence(Qt::Key_Return)));
    // The menu bar in order, and the square menu's items with its submenu.
    QStringList barra;
    for (QAction* a : J->menuBar()->actions())
        barra << a->text();
    EXPECT_EQ(barra, (QStringList{"&Jogo", "&Terreno", "Sair da &Prisão", "&Sobre..."}));
    QStringList terreno;
    for (QAction* a : Acao(MenuTerreno)->menu()->actions())
        terreno << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(terreno, (QStringList{"&Vender", "Co&mprar", "-", "&Hipotecar", "&Desipotecar", "-",
                                    "&Casas"}));
}

TEST_F(ComandosDaJanela, AOrdemDaBarraComEspacosEDivisores) {
    auto* barra = Filho<QToolBar>(J.get(), "Barra");
    QStringList ordem;
    for (QAction* a : barra->actions()) {
        if (a->isSeparator())
            ordem << QStringLiteral("|"); // a divider: a line
        else if (a->objectName().startsWith(u"Bot"))
            ordem << a->objectName();
        else
            ordem << QStringLiteral("_"); // a separator: blank space
    }
    EXPECT_EQ(ordem, (QStringList{"BotNovo", "BotAbrir", "BotSalvar", "_", "BotInfo", "BotJogar",
                                  "|", "BotVender", "BotComprar", "_", "BotHipot", "BotDesipot",
                                  "_", "BotConst", "BotVenderCasa", "|", "BotPris", "BotCartao"}));
    // The buttons are separate actions from their menu items.
    for (auto [menu, bot] : {std::pair{MenuNovo, BotNovo},
                             {MenuJogarDados, BotJogar},
                             {MenuVender, BotVender},
                             {MenuPagar, BotPris}})
        EXPECT_NE(Acao(menu), Acao(bot));
}

TEST_F(ComandosDaJanela, EnterSoRolaComJogarDadosLigado) {
    auto* timerDados = Filho<QTimer>(J.get(), "TimerDados");
    QTest::keyClick(J.get(), Qt::Key_Return);
    EXPECT_FALSE(timerDados->isActive()) << "no game yet";

    ComecaPartida({"Ana", "Beto"});
    timerDados->setInterval(60000); // hold the roll where it starts
    Sorte->Dados(4, 6);             // to the jail, as a visitor
    QTest::keyClick(J.get(), Qt::Key_Return);
    EXPECT_TRUE(timerDados->isActive());
    EXPECT_EQ(J->Jogo().Estado().QuadroDados, 1);
    EXPECT_FALSE(Acao(MenuJogarDados)->isEnabled());
    // Rolling already: neither Enter nor a click on a die starts again.
    QTest::keyClick(J.get(), Qt::Key_Return);
    QTest::mouseClick(Filho<QWidget>(J.get(), "Dado1"), Qt::LeftButton);
    EXPECT_EQ(J->Jogo().Estado().QuadroDados, 1);
    timerDados->setInterval(1);
    EsperaParar();
}

// Enter is the roll key too: pressed on a question that takes a player out
// of the game (the debtor's give-up, abandoning the game for another), it
// answers "Não" and nothing changes.
TEST_F(ComandosDaJanela, EnterNasPerguntasDeSairDoJogoRespondeNao) {
    struct TCaso {
        const char* nome;
        bool divida;
        TControle comando;
        const char* pergunta;
    };
    const TCaso casos[] = {
        {"the debtor's give-up", true, BotJogar, "abandonar o jogo?"},
        {"abandoning for a new game", false, BotNovo, "abandonar o jogo atual?"},
        {"abandoning to open a file", false, BotAbrir, "abandonar o jogo atual?"},
    };
    const auto respondeSim = [](TTipoMensagem, const QString&, TBotoes botoes) {
        return botoes == TBotoes::OK ? TResposta::OK : TResposta::Sim;
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ComecaPartida({"Ana", "Beto"});
        if (caso.divida) J->Jogo().Roda(J->Jogo().MudaPontos(1, -3000));
        const TEstadoJogo antes = J->Jogo().Estado();
        // The real box, and Enter on it.
        TMensagem::DefineGancho(nullptr);
        QString vista;
        R.Quando("QMessageBox", [&vista](QWidget* caixa) {
            vista = static_cast<QMessageBox*>(caixa)->text();
            QWidget* foco = caixa->focusWidget();
            QTest::keyClick(foco ? foco : caixa, Qt::Key_Return);
        });
        Acao(caso.comando)->trigger();
        EsperaPerguntas();
        EXPECT_TRUE(R.Terminou());
        EXPECT_TRUE(vista.contains(QLatin1String(caso.pergunta))) << vista.toStdString();
        EXPECT_TRUE(J->Jogo().Estado() == antes);
        EXPECT_TRUE(J->Jogo().Estado().JogoAtivo);
        TMensagem::DefineGancho(respondeSim);
        Ativa();
    }
}

TEST_F(ComandosDaJanela, FecharSemJogoNaoPerguntaNada) {
    EXPECT_TRUE(J->close());
    EXPECT_TRUE(TMensagem::Vistas().empty());
}

TEST_F(ComandosDaJanela, FecharDuranteUmJogo) {
    ComecaPartida({"Ana", "Beto"});
    Joga(4, 6); // a visit to the jail: one message, no dialog
    const TJogoSalvo antes = CodificaJogo(J->Jogo().Estado());

    // Cancel: the window stays and the game goes on untouched.
    TMensagem::DefineProximasRespostas({TResposta::Cancelar});
    EXPECT_FALSE(J->close());
    EXPECT_EQ(TMensagem::Vistas().back(), QStringLiteral("Deseja salvar o jogo atual?"));
    EXPECT_TRUE(J->isVisible());
    EXPECT_EQ(CodificaJogo(J->Jogo().Estado()), antes);
    EXPECT_TRUE(Acao(BotJogar)->isEnabled());

    // Yes, then the file dialog is cancelled: back to the game as well.
    TMensagem::DefineProximasRespostas({TResposta::Sim});
    R.Quando("QFileDialog", [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_FALSE(J->close());
    EsperaPerguntas();
    EXPECT_TRUE(R.Terminou());
    EXPECT_TRUE(J->isVisible());

    // No: closes without saving.
    TMensagem::DefineProximasRespostas({TResposta::Nao});
    EXPECT_TRUE(J->close());
}

TEST_F(ComandosDaJanela, OReinicioRodaUmaVezNaPrimeiraExibicao) {
    // The reset loaded the pictures and left both dice on 6.
    auto* logo = Filho<TFigura>(J.get(), "Logo");
    EXPECT_TRUE(logo->isVisible());
    EXPECT_EQ(logo->Figura().size(), logo->size());
    EXPECT_EQ(VisorNaTela(1), CarregaVisor().convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(Filho<QWidget>(J.get(), "Bola14")->isVisible());
    EXPECT_TRUE(Filho<QWidget>(J.get(), "Bola13")->isVisible());

    // Hidden and shown again (as when a dialog closes): no second reset.
    ComecaPartida({"Ana"});
    J->hide();
    J->show();
    EXPECT_TRUE(J->Jogo().Estado().JogoAtivo);
    EXPECT_EQ(J->Jogo().Estado().Jogadores[1].Dinheiro, 2500);
}

// The save question on closing is a real box that nothing waits on: the
// window stays up while it is open and closes on the answer (saving first
// to the file chosen, on "Sim").
TEST_F(ComandosDaJanela, FecharPerguntaSemPrenderAJanela) {
    struct TCaso {
        const char* nome;
        QMessageBox::StandardButton botao;
        bool salva;
    };
    const TCaso casos[] = {
        {"Nao", QMessageBox::No, false},
        {"Sim", QMessageBox::Yes, true},
    };
    QTemporaryDir pasta;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        AbreJanela();
        ComecaPartida({"Ana", "Beto"});
        const QString arquivo = pasta.filePath(QLatin1String(caso.nome) + QStringLiteral(".zel"));
        TDialogoArquivo::DefineProximasEscolhas({arquivo});
        TMensagem::DefineGancho(nullptr);
        bool abertaNaPergunta = false;
        R.Quando("QMessageBox", [this, &abertaNaPergunta, caso](QWidget* caixa) {
            abertaNaPergunta = J->isVisible();
            static_cast<QMessageBox*>(caixa)->button(caso.botao)->click();
        });
        EXPECT_FALSE(J->close());
        EXPECT_TRUE(J->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !J->isVisible(); }, 5000));
        EXPECT_TRUE(abertaNaPergunta);
        EXPECT_EQ(QFileInfo::exists(arquivo), caso.salva);
        TDialogoArquivo::Limpa();
        TMensagem::DefineGancho([](TTipoMensagem, const QString&, TBotoes b) {
            return b == TBotoes::OK ? TResposta::OK : TResposta::Sim;
        });
    }
}

// A greyed "Construir" tells why in its tip, on the button and in the menu.
TEST_F(ComandosDaJanela, ConstruirApagadoDizPorque) {
    ComecaPartida({"Ana", "Beto"});
    R.Quando("TComprarForm", Compra);
    Joga(1, 2); // Ana buys 3, one street of three
    Joga(1, 2); // Beto pays her rent
    QTest::mouseClick(J->Tabuleiro(), Qt::LeftButton, {}, PontoDe(3));
    ASSERT_FALSE(Acao(BotConst)->isEnabled());
    const QString motivo = QStringLiteral("Para construir é preciso ter todos os terrenos da cor.");
    EXPECT_EQ(Acao(BotConst)->toolTip(), QStringLiteral("Construir Casa/Hotel\n") + motivo);
    EXPECT_EQ(Acao(MenuConstruir)->toolTip(), QStringLiteral("Construir\n") + motivo);
    EXPECT_TRUE(J->findChild<QMenu*>(QStringLiteral("MenuCasas"))->toolTipsVisible());
}
