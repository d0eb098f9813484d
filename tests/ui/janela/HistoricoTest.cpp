// The history in the main window: Jogo → Histórico and its window following
// the game, the status bar's line, the end-of-game window waiting for the
// winner's box, and the option that sends the landing's notes to the
// history. (The end-of-game window closes the whole game in FimDeJogoTest.cpp.)
#include "Ajustes.h"
#include <QListView>
#include <QMenu>
#include <QMessageBox>

#include "FimDeJogo.h"
#include "Grafico.h"
#include "HistoricoJanela.h"
#include "JanelaTeste.h"

namespace {

// A game of three, opened in turn 12 with its history: Ana's rent from Beto
// and Caio's leaving.
struct TPartidaGuardada {
    TEstadoJogo Estado;
    THistorico Historico;
};

TPartidaGuardada Guardada() {
    TPartidaGuardada p;
    TJogador ana{.Cor = 1, .Dinheiro = 1700, .Nome = "Ana"};
    TJogador beto{.Cor = 2, .Posicao = 7, .Dinheiro = 1284, .Nome = "Beto"};
    TJogador caio{.Cor = 3, .Falido = true, .Nome = "Caio"};
    p.Estado.JogoAtivo = true;
    p.Estado.NumJogadores = 3;
    p.Estado.Atual = 1;
    p.Estado.DinInicial = 1500;
    p.Estado.Jogadores[1] = ana;
    p.Estado.Jogadores[2] = beto;
    p.Estado.Jogadores[3] = caio;
    p.Estado.Terrenos[7].Dono = 1;
    p.Historico.Turno = 12;
    p.Historico.Eventos = {
        {.Tipo = TTipoEvento::NovoJogo},
        {.Tipo = TTipoEvento::Aluguel,
         .Jogador = 2,
         .Outro = 1,
         .Posicao = 7,
         .Valor = 16,
         .Turno = 5},
        {.Tipo = TTipoEvento::Falencia, .Jogador = 3, .Turno = 9},
    };
    TBalanco b;
    b.Turno = 11;
    b.Valor = {0, 1900, 1284, 0};
    p.Historico.Patrimonio = {b};
    return p;
}

QStringList Textos(QListView* lista) {
    QStringList r;
    for (int i = 0; i < lista->model()->rowCount(); ++i)
        r << lista->model()->index(i, 0).data().toString();
    return r;
}

} // namespace

class HistoricoPrincipal : public TJanelaTeste {};

TEST_F(HistoricoPrincipal, CtrlHAbreAJanelaQueSegueOJogo) {
    // The item comes right after "Desfazer".
    const QList<QAction*> itens = Filho<QMenu>(J.get(), "MenuJogo")->actions();
    const qsizetype desfazer = itens.indexOf(Acao(TControle::MenuDesfazer));
    ASSERT_GE(desfazer, 0);
    EXPECT_EQ(itens.value(desfazer + 1), J->Historico().AcaoHistorico());
    EXPECT_EQ(J->Historico().AcaoHistorico()->text(), QStringLiteral("&Histórico"));

    EXPECT_EQ(J->Historico().JanelaHistorico(), nullptr);
    QTest::keyClick(J.get(), Qt::Key_H, Qt::ControlModifier);
    THistoricoJanela* h = J->Historico().JanelaHistorico();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    EXPECT_TRUE(h->isWindow());
    EXPECT_FALSE(h->isModal());

    // A game opened: its history, then the opening itself.
    const TPartidaGuardada p = Guardada();
    J->Jogo().CarregaJogo(p.Estado, p.Historico);
    QCoreApplication::processEvents();
    EXPECT_EQ(Textos(h->Lista()),
              QStringList({"Começa o jogo: Ana, Beto e Caio.",
                           "Beto pagou R$ 16,00 de aluguel a Ana por Viação Sabiá.",
                           "Caio faliu e saiu do jogo.", "Jogo aberto."}));
    const IGrafico* grafico = h->Grafico()->Desenho();
    ASSERT_NE(grafico, nullptr) << "the chart's module was not loaded";
    EXPECT_EQ(grafico->Nomes(), QStringList({"Ana", "Beto", "Caio"}));
    EXPECT_EQ(grafico->Pontos(2), QList<QPointF>({{11, 1284}}));
    EXPECT_EQ(J->Barra().Linha(), QStringLiteral("Jogo aberto."));

    // One more event: the window and the status bar follow it.
    J->Jogo().JogoSalvo();
    EXPECT_EQ(Textos(h->Lista()).value(4), QStringLiteral("Jogo salvo."));
    EXPECT_EQ(J->Barra().Linha(), QStringLiteral("Jogo salvo."));

    // Closed and opened again, it is the same window.
    h->close();
    J->Historico().AcaoHistorico()->trigger();
    EXPECT_EQ(J->Historico().JanelaHistorico(), h);
    EXPECT_TRUE(h->isVisible());
}

TEST_F(HistoricoPrincipal, ComOHistoricoEmFocoAsTeclasDoJogoSeguemValendo) {
    ComecaPartida({"Ana", "Beto"});
    QTest::keyClick(J.get(), Qt::Key_H, Qt::ControlModifier);
    THistoricoJanela* h = J->Historico().JanelaHistorico();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    // The keyboard in its list.
    QWidget* foco = h->Lista();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (QApplication::activeWindow() != h) h->activateWindow();
            foco->setFocus();
            return QApplication::focusWidget() == foco;
        },
        2000));
    // Enter rolls: Ana goes to Av. das Paineiras and turns it down.
    Sorte->Dados(1, 2);
    R.Quando("TComprarForm", Recusa);
    QTest::keyClick(foco, Qt::Key_Return);
    EsperaParar();
    EXPECT_TRUE(R.Terminou());
    EXPECT_EQ(J->Jogo().Estado().Jogadores[1].Posicao, 3);
    // The list keeps its own keys, and Esc still closes the window.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (QApplication::activeWindow() != h) h->activateWindow();
            return QApplication::activeWindow() == h;
        },
        2000));
    QListView* lista = h->Lista();
    const int linhas = lista->model()->rowCount();
    ASSERT_GE(linhas, 2);
    lista->setCurrentIndex(lista->model()->index(linhas - 1, 0));
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(lista->currentIndex().row(), linhas - 2);
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_FALSE(h->isVisible());
}

TEST_F(HistoricoPrincipal, LinhaDaBarraDeStatusNaoEscondeOsPaineis) {
    ComecaPartida({"Ana", "Beto"});
    QStringList paineis;
    for (int p = 0; p < 5; ++p)
        paineis << J->Barra().TextoPainel(p);
    const QString longa = QStringLiteral("Ana parou em Av. das Araucárias, que é dela: não paga "
                                         "aluguel nenhum e segue o jogo tranquila.");
    J->Janela().Nota(longa.toStdString());
    EXPECT_EQ(J->Barra().Linha(), longa);
    // Shortened to its panel, whole in the panel's hint.
    auto* linha = Filho<QLabel>(J.get(), "Painel6");
    EXPECT_LE(linha->fontMetrics().horizontalAdvance(linha->text()), linha->contentsRect().width());
    EXPECT_TRUE(linha->text().endsWith(QChar(0x2026)));
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(J->Barra().TextoPainel(p), paineis[p]) << p;
        auto* painel = Filho<QLabel>(J.get(), ("Painel" + QByteArray::number(p)).constData());
        EXPECT_TRUE(painel->isVisible()) << p;
        EXPECT_FALSE(painel->geometry().intersects(linha->geometry())) << p;
    }
    // Every event takes the line over, the window closed or not.
    J->Janela().Evento({.Tipo = TTipoEvento::Dados, .Jogador = 2, .A = 6, .B = 6});
    EXPECT_EQ(J->Barra().Linha(), QStringLiteral("Beto tirou 6 e 6. Dupla!"));
    EXPECT_EQ(linha->text(), QStringLiteral("Beto tirou 6 e 6. Dupla!"));
}

TEST_F(HistoricoPrincipal, AJanelaAcompanhaUmaPartidaJogada) {
    ComecaPartida({"Ana", "Beto"});
    J->Historico().AcaoHistorico()->trigger();
    THistoricoJanela* h = J->Historico().JanelaHistorico();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    Ativa();
    R.Quando("TComprarForm", Compra);
    Joga(1, 2); // Ana: Av. das Paineiras
    R.Quando("TComprarForm", Recusa);
    Joga(2, 4); // Beto: Av. dos Jacarandás, turned down
    Joga(3, 4); // Ana: the jail, visiting
    const THistorico& historico = J->Jogo().Historico();
    QStringList esperadas;
    for (const TEvento& ev : historico.Eventos)
        esperadas << QString::fromStdString(TextoEvento(ev, J->Jogo().Estado()));
    EXPECT_EQ(Textos(h->Lista()), esperadas);
    EXPECT_TRUE(esperadas.contains(QStringLiteral("Ana comprou Av. das Paineiras por R$ 60,00.")));
    EXPECT_EQ(J->Barra().Linha(), esperadas.back());
    // A point per turn ended on each player's line.
    ASSERT_GE(historico.Patrimonio.size(), 3u);
    ASSERT_NE(h->Grafico()->Desenho(), nullptr) << "the chart's module was not loaded";
    for (int j = 1; j <= 2; ++j) {
        const QList<QPointF> pontos = h->Grafico()->Desenho()->Pontos(j);
        ASSERT_EQ(std::size_t(pontos.size()), historico.Patrimonio.size()) << j;
        for (std::size_t i = 0; i < historico.Patrimonio.size(); ++i)
            EXPECT_EQ(pontos[qsizetype(i)], QPointF(historico.Patrimonio[i].Turno,
                                                    historico.Patrimonio[i].Valor[std::size_t(j)]))
                << j;
    }
}

TEST_F(HistoricoPrincipal, FimDeJogoVemDepoisDaCaixaDoVencedor) {
    const TPartidaGuardada p = Guardada();
    J->Jogo().CarregaJogo(p.Estado, p.Historico);
    // A real box this time, answered a while after it opens.
    TMensagem::DefineGancho(nullptr);
    bool junto = true;
    R.Quando("QMessageBox", [this, &junto](QWidget* caixa) {
        QTest::qWait(200);
        junto = J->Historico().JanelaFimDeJogo() != nullptr;
        qobject_cast<QMessageBox*>(caixa)->escapeButton()->click();
    });
    // As the rules do it: the win is reported, then announced in a box.
    J->Janela().Evento({.Tipo = TTipoEvento::Vitoria, .Jogador = 1, .Turno = 12});
    TMensagem::Abre(J.get(), TTipoMensagem::Informacao, QStringLiteral("Ana ganhou o jogo!"),
                    TBotoes::OK, TResposta::OK, {});
    EsperaPerguntas();
    EXPECT_TRUE(R.Terminou());
    EXPECT_FALSE(junto);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return J->Historico().JanelaFimDeJogo() != nullptr; }, 2000));
    EXPECT_TRUE(J->Historico().JanelaFimDeJogo()->isVisible());
}

TEST_F(HistoricoPrincipal, OpcaoAvisosNoHistoricoLigaORegraEFicaGuardada) {
    Ajustes().clear();
    auto nova = [] { return std::make_unique<TPrincipal>(std::make_unique<TAleatorioRoteiro>()); };
    for (bool ligado : {true, false}) {
        {
            auto w = nova();
            QAction* opcao = w->Historico().AcaoAvisos();
            EXPECT_TRUE(opcao->isCheckable());
            EXPECT_EQ(opcao->text(), QStringLiteral("A&visos no histórico"));
            // Off the first time, then as it was left.
            EXPECT_EQ(opcao->isChecked(), !ligado);
            EXPECT_EQ(w->Jogo().AvisosNoHistorico(), !ligado);
            opcao->trigger();
            EXPECT_EQ(w->Jogo().AvisosNoHistorico(), ligado);
        }
        auto w = nova();
        EXPECT_EQ(w->Historico().AcaoAvisos()->isChecked(), ligado);
        EXPECT_EQ(w->Jogo().AvisosNoHistorico(), ligado);
    }
}
