// The history in the main window: Jogo → Histórico and its window following
// the game, the status bar's line, the end-of-game window on a win, and the
// option that sends the landing's notes to the history.
#include <QLineSeries>
#include <QListView>
#include <QMenu>
#include <QSettings>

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
        {.Tipo = TTipoEvento::Aluguel, .Jogador = 2, .Outro = 1, .Posicao = 7, .Valor = 16,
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
    EXPECT_EQ(itens.value(desfazer + 1), J->AcaoHistorico());
    EXPECT_EQ(J->AcaoHistorico()->text(), QStringLiteral("&Histórico"));

    EXPECT_EQ(J->JanelaHistorico(), nullptr);
    QTest::keyClick(J.get(), Qt::Key_H, Qt::ControlModifier);
    THistoricoJanela* h = J->JanelaHistorico();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    EXPECT_TRUE(h->isWindow());
    EXPECT_FALSE(h->isModal());
    // Beside the board, not over it.
    EXPECT_FALSE(h->frameGeometry().intersects(J->frameGeometry()));

    // A game opened: its history, then the opening itself.
    const TPartidaGuardada p = Guardada();
    J->Jogo().CarregaJogo(p.Estado, p.Historico);
    QCoreApplication::processEvents();
    EXPECT_EQ(Textos(h->Lista()),
              QStringList({"Começa o jogo: Ana, Beto e Caio.",
                           "Beto pagou R$ 16,00 de aluguel a Ana por Viação Sabiá.",
                           "Caio faliu e saiu do jogo.", "Jogo aberto."}));
    ASSERT_NE(h->Grafico()->Linha(3), nullptr);
    EXPECT_EQ(h->Grafico()->Linha(2)->name(), QStringLiteral("Beto"));
    EXPECT_EQ(h->Grafico()->Linha(2)->points(), QList<QPointF>({{11, 1284}}));
    EXPECT_EQ(J->LinhaStatus(), QStringLiteral("Jogo aberto."));

    // One more event: the window and the status bar follow it.
    J->Jogo().JogoSalvo();
    EXPECT_EQ(Textos(h->Lista()).value(4), QStringLiteral("Jogo salvo."));
    EXPECT_EQ(J->LinhaStatus(), QStringLiteral("Jogo salvo."));

    // Closed and opened again, it is the same window.
    h->close();
    J->AcaoHistorico()->trigger();
    EXPECT_EQ(J->JanelaHistorico(), h);
    EXPECT_TRUE(h->isVisible());
}

TEST_F(HistoricoPrincipal, LinhaDaBarraDeStatusNaoEscondeOsPaineis) {
    ComecaPartida({"Ana", "Beto"});
    QStringList paineis;
    for (int p = 0; p < 5; ++p)
        paineis << J->TextoPainel(p);
    const QString longa = QStringLiteral("Ana parou em Av. das Araucárias, que é dela: não paga "
                                         "aluguel nenhum e segue o jogo tranquila.");
    J->Nota(longa.toStdString());
    EXPECT_EQ(J->LinhaStatus(), longa);
    // Shortened to its panel, whole in the panel's hint.
    auto* linha = Filho<QLabel>(J.get(), "Painel6");
    EXPECT_LE(linha->fontMetrics().horizontalAdvance(linha->text()), linha->contentsRect().width());
    EXPECT_TRUE(linha->text().endsWith(QChar(0x2026)));
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(J->TextoPainel(p), paineis[p]) << p;
        auto* painel = Filho<QLabel>(J.get(), ("Painel" + QByteArray::number(p)).constData());
        EXPECT_TRUE(painel->isVisible()) << p;
        EXPECT_FALSE(painel->geometry().intersects(linha->geometry())) << p;
    }
    // Every event takes the line over, the window closed or not.
    J->Evento({.Tipo = TTipoEvento::Dados, .Jogador = 2, .A = 6, .B = 6});
    EXPECT_EQ(J->LinhaStatus(), QStringLiteral("Beto tirou 6 e 6. Dupla!"));
    EXPECT_EQ(linha->text(), QStringLiteral("Beto tirou 6 e 6. Dupla!"));
}

TEST_F(HistoricoPrincipal, VitoriaAbreOFimDeJogo) {
    const TPartidaGuardada p = Guardada();
    J->Jogo().CarregaJogo(p.Estado, p.Historico);
    // Beto gives up: Ana wins. The window comes once the rules are done.
    J->Evento({.Tipo = TTipoEvento::Vitoria, .Jogador = 1, .Turno = 12});
    EXPECT_EQ(J->JanelaFimDeJogo(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return J->JanelaFimDeJogo() != nullptr; }, 2000));
    TFimDeJogoJanela* fim = J->JanelaFimDeJogo();
    EXPECT_TRUE(fim->isVisible());
    EXPECT_EQ(Filho<QLabel>(fim, "Titulo")->text(), QStringLiteral("Ana ganhou o jogo!"));
    EXPECT_EQ(Filho<QLabel>(fim, "Nome2")->text(), QStringLiteral("Beto"));
    EXPECT_EQ(Filho<QLabel>(fim, "Valor3")->text(), QStringLiteral("faliu no turno 9"));
    Clica(fim, "Fechar");
    EXPECT_FALSE(fim->isVisible());
}

TEST_F(HistoricoPrincipal, OpcaoAvisosNoHistoricoLigaORegraEFicaGuardada) {
    QSettings(QStringLiteral("Zelmora"), QStringLiteral("Zelmora")).clear();
    auto nova = [] { return std::make_unique<TPrincipal>(std::make_unique<TAleatorioRoteiro>()); };
    for (bool ligado : {true, false}) {
        {
            auto w = nova();
            QAction* opcao = w->AcaoAvisos();
            EXPECT_TRUE(opcao->isCheckable());
            EXPECT_EQ(opcao->text(), QStringLiteral("Avisos no &histórico"));
            // Off the first time, then as it was left.
            EXPECT_EQ(opcao->isChecked(), !ligado);
            EXPECT_EQ(w->Jogo().AvisosNoHistorico(), !ligado);
            opcao->trigger();
            EXPECT_EQ(w->Jogo().AvisosNoHistorico(), ligado);
        }
        auto w = nova();
        EXPECT_EQ(w->AcaoAvisos()->isChecked(), ligado);
        EXPECT_EQ(w->Jogo().AvisosNoHistorico(), ligado);
    }
}
