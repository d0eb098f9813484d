// A whole game of two through the real window: "Novo", the dialog, and
// turns with a purchase, rent, a trade offer, chance cards, doubles and jail,
// every dialog answered as a player would.
#include <QMenu>

#include "CorQt.h"
#include "Geometria.h"
#include "JanelaTeste.h"
#include "Marcas.h"

namespace {
using enum TControle;
} // namespace

class Partida : public TJanelaTeste {
protected:
    void ConferePaineis(const QString& nome, const QString& dinheiro, const QString& casa,
                        const QString& preso = {}) {
        EXPECT_EQ(J->Barra().TextoPainel(0), nome);
        EXPECT_EQ(J->Barra().TextoPainel(1), dinheiro);
        EXPECT_EQ(J->Barra().TextoPainel(2), casa);
        EXPECT_EQ(J->Barra().TextoPainel(3), preso);
    }
    void ConfereVisores(int ana, int beto) {
        EXPECT_EQ(VisorNaTela(1), VisorDe(ana));
        EXPECT_EQ(VisorNaTela(2), VisorDe(beto));
        EXPECT_EQ(J->Jogo().Estado().Jogadores[1].Dinheiro, ana);
        EXPECT_EQ(J->Jogo().Estado().Jogadores[2].Dinheiro, beto);
    }
    void ConfereJogoLivre() {
        // Between rolls the game commands are back on.
        for (TControle c : {MenuNovo, BotNovo, MenuAbrir, BotAbrir, MenuSalvar, BotSalvar, MenuInfo,
                            BotInfo, MenuJogarDados, BotJogar})
            EXPECT_TRUE(Acao(c)->isEnabled()) << Acao(c)->objectName().toStdString();
    }
    QPoint PinoEm(const char* nome) const { return J->findChild<QWidget*>(nome)->pos(); }
};

TEST_F(Partida, DoisJogadoresEmVariasVezes) {
    ComecaPartida({"Ana", "Beto"});
    ConferePaineis("Ana", "R$ 2.500,00", "Ponto de Partida");
    ConfereVisores(2500, 2500);
    ConfereJogoLivre();
    EXPECT_EQ(Filho<QGroupBox>(J.get(), "NomeJog1")->title(), QStringLiteral("Ana"));
    EXPECT_TRUE(Filho<QGroupBox>(J.get(), "NomeJog1")->font().bold());
    EXPECT_FALSE(Filho<QGroupBox>(J.get(), "NomeJog2")->font().bold());
    EXPECT_TRUE(Filho<QWidget>(J.get(), "PinoBlack")->isVisible());
    EXPECT_TRUE(Filho<QWidget>(J.get(), "PinoBlue")->isVisible());
    EXPECT_FALSE(Filho<QWidget>(J.get(), "PinoCyan")->isVisible());

    // Ana: 1 + 2 to "Av. das Paineiras", and buys it. The dice show the roll.
    QImage tabuleiro = J->Tabuleiro()->Imagem();
    R.Quando("TComprarForm", Compra);
    Joga(1, 2);
    EXPECT_TRUE(Filho<QWidget>(J.get(), "Bola14")->isVisible()); // 1: the centre pip only
    EXPECT_FALSE(Filho<QWidget>(J.get(), "Bola11")->isVisible());
    EXPECT_FALSE(Filho<QWidget>(J.get(), "Bola24")->isVisible()); // 2: a diagonal
    EXPECT_TRUE(Filho<QWidget>(J.get(), "Bola21")->isVisible());
    EXPECT_EQ(PinoEm("PinoBlack"), QPoint(PosTab(3).X, PosTab(3).Y));
    EXPECT_EQ(J->Jogo().Estado().Terrenos[3].Dono, 1);
    DesenhaDono(tabuleiro, CarregaPecas(), 3, CoresPino[1]);
    EXPECT_EQ(J->Tabuleiro()->Imagem(), tabuleiro) << "the owner mark of square 3";
    ConferePaineis("Beto", "R$ 2.500,00", "Ponto de Partida");
    ConfereVisores(2440, 2500);
    EXPECT_TRUE(Filho<QGroupBox>(J.get(), "NomeJog2")->font().bold());
    ConfereJogoLivre();

    // Beto selects Ana's street: only "Comprar" is offered, and F7 asks for it.
    QTest::mouseClick(J->Tabuleiro(), Qt::RightButton, {}, PontoDe(3));
    EXPECT_TRUE(Acao(MenuTerreno)->isVisible());
    EXPECT_TRUE(Acao(MenuTerreno)->isEnabled());
    EXPECT_EQ(Acao(MenuTerreno)->text(), QStringLiteral("Av. das Paineiras"));
    EXPECT_TRUE(Acao(MenuComprar)->isVisible() && Acao(MenuComprar)->isEnabled());
    EXPECT_FALSE(Acao(MenuVender)->isVisible());
    EXPECT_TRUE(Acao(BotComprar)->isEnabled());
    for (TControle c : {BotVender, BotHipot, BotDesipot, BotConst, BotVenderCasa})
        EXPECT_FALSE(Acao(c)->isEnabled());
    R.Quando("TBuyForm", [](QWidget* d) { Clica(d, "Cancelar"); });
    QTest::keyClick(J.get(), Qt::Key_F7);
    EsperaPerguntas();
    EXPECT_TRUE(R.Terminou()) << "F7 opened the price dialog";
    EXPECT_FALSE(Acao(MenuTerreno)->isVisible());

    // Beto lands there too and pays the rent.
    Joga(2, 1);
    EXPECT_EQ(TMensagem::Vistas().back(),
              QStringLiteral("Av. das Paineiras pertence a Ana.\r\nPague R$ 2,00"));
    ConfereVisores(2442, 2498);
    ConferePaineis("Ana", "R$ 2.442,00", "Av. das Paineiras");

    // Ana throws a double, refuses the railway and rolls again.
    R.Quando("TComprarForm", Recusa);
    Joga(1, 1);
    EXPECT_TRUE(Filho<QLabel>(J.get(), "Duplas")->isVisible());
    EXPECT_EQ(J->Jogo().Estado().Terrenos[5].Dono, 0);
    ConferePaineis("Ana", "R$ 2.442,00", "Ferrovia Central");
    ConfereJogoLivre();

    // ... onto a chance square: card 7 pays her R$ 100.
    Sorte->Dados(4, 3);
    Sorte->Roteiro.push_back(6);
    R.Quando("TSRForm", FechaCarta);
    Acao(MenuJogarDados)->trigger();
    EsperaParar();
    EXPECT_FALSE(Filho<QLabel>(J.get(), "Duplas")->isVisible());
    ConfereVisores(2542, 2498);
    ConferePaineis("Beto", "R$ 2.498,00", "Av. das Paineiras");

    // Beto draws "Vá para a prisão": one jump to square 10.
    Sorte->Dados(5, 4);
    Sorte->Roteiro.push_back(29);
    R.Quando("TSRForm", FechaCarta);
    Acao(BotJogar)->trigger();
    EsperaParar();
    EXPECT_TRUE(J->Jogo().Estado().Jogadores[2].Preso);
    EXPECT_EQ(PinoEm("PinoBlue"), QPoint(PosTab(10).X, PosTab(10).Y));
    ConferePaineis("Ana", "R$ 2.542,00", "Sorte ou Revés");
    EXPECT_FALSE(Acao(MenuPrisao)->isVisible());

    R.Quando("TComprarForm", Recusa);
    Joga(2, 3);
    ConferePaineis("Beto", "R$ 2.498,00", "Prisão", "Preso");

    // In jail with more than R$ 100: the jail menu and its button are on.
    EXPECT_TRUE(Acao(MenuPrisao)->isVisible());
    EXPECT_TRUE(Acao(BotPris)->isEnabled());
    EXPECT_FALSE(Acao(BotCartao)->isEnabled());
    Acao(BotPris)->trigger();
    EXPECT_FALSE(J->Jogo().Estado().Jogadores[2].Preso);
    EXPECT_FALSE(Acao(MenuPrisao)->isVisible());
    EXPECT_FALSE(Acao(BotPris)->isEnabled());
    ConferePaineis("Beto", "R$ 2.398,00", "Prisão");

    // Free again, he walks to "R. dos Cravos" and buys it.
    R.Quando("TComprarForm", Compra);
    Joga(3, 4);
    EXPECT_EQ(J->Jogo().Estado().Terrenos[17].Dono, 2);
    ConfereVisores(2542, 2048);
    ConferePaineis("Ana", "R$ 2.542,00", "R. dos Cravos");
    ConfereJogoLivre();
    EXPECT_TRUE(R.Terminou());
}

TEST_F(Partida, OsComandosDesligamEnquantoOsDadosRolamEOPinoAnda) {
    ComecaPartida({"Ana", "Beto"});
    auto* timerPino = Filho<QTimer>(J.get(), "TimerPino");
    timerPino->setInterval(60000); // hold the pawn on its way
    Sorte->Dados(4, 6);
    QTest::mouseClick(Filho<QWidget>(J.get(), "Bola11"), Qt::LeftButton); // a pip rolls too
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerPino->isActive(); }, 5000));
    for (TControle c : {MenuNovo, BotNovo, MenuAbrir, BotAbrir, MenuSalvar, BotSalvar, MenuInfo,
                        BotInfo, MenuJogarDados, BotJogar})
        EXPECT_FALSE(Acao(c)->isEnabled()) << Acao(c)->objectName().toStdString();
    EXPECT_TRUE(J->AcaoSair()->isEnabled());
    EXPECT_TRUE(J->AcaoAbout()->isEnabled());
    timerPino->setInterval(1);
    EsperaParar();
    ConfereJogoLivre();
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Beto"));
}

// Nothing waits for a person's answer: the roll that ends on the buy offer
// returns with the dialog up and the rules stopped at the question; the
// window goes on (its timers, an action, refused), and closing the dialog
// is what carries the landing on.
TEST_F(Partida, AOfertaDeCompraEsperaSemPrenderAJanela) {
    ComecaPartida({"Ana", "Beto"});
    Sorte->Dados(1, 2);
    Acao(BotJogar)->trigger();
    QWidget* oferta = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            oferta = QApplication::activeModalWidget();
            return oferta && oferta->inherits("TComprarForm");
        },
        5000));
    const TPergunta* p = J->Jogo().PerguntaPendente();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Tipo, TTipoPergunta::CompraTerreno);
    EXPECT_EQ(p->Jogador, 1);
    int passos = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&passos] { ++passos; });
    relogio.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&passos] { return passos >= 3; }, 2000));
    EXPECT_FALSE(J->Jogo().Executa({.Tipo = TTipoAcao::Dados}).Aceita);
    EXPECT_EQ(J->Jogo().Estado().Terrenos[3].Dono, 0);

    Compra(oferta);
    EsperaPerguntas();
    EXPECT_EQ(J->Jogo().Estado().Terrenos[3].Dono, 1);
    EXPECT_EQ(J->Jogo().Estado().Atual, 2);
}

// An undo says on the status line that it was done.
TEST_F(Partida, DesfazerDizQueDesfezNaBarra) {
    ComecaPartida({"Ana", "Beto"});
    R.Quando("TComprarForm", Compra);
    Joga(1, 2); // Ana buys 3
    Joga(1, 2); // Beto pays her rent
    QTest::mouseClick(J->Tabuleiro(), Qt::LeftButton, {}, PontoDe(3));
    Acao(BotHipot)->trigger();
    ASSERT_TRUE(J->Jogo().Estado().Terrenos[3].Hipotecado);
    Acao(MenuDesfazer)->trigger();
    EXPECT_FALSE(J->Jogo().Estado().Terrenos[3].Hipotecado);
    EXPECT_EQ(J->Barra().Linha(), QStringLiteral("Última ação desfeita."));
}
