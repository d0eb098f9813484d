// A whole game of three through the real window, from "Novo" to a winner:
// the two others fall into debt on the first player's transports, a chance
// card and the income tax, give up one after the other, and the game ends:
// the end-of-game window ranks them, and "Jogar de novo" seats them again.
#include <QElapsedTimer>

#include "FimDeJogo.h"
#include "JanelaTeste.h"
#include "Marcas.h"

namespace {
using enum TControle;

const QString Abandonar = QStringLiteral(
    "Você ainda não tem dinheiro para pagar sua dívida!\r\nDeseja abandonar o jogo?");

QString SemDinheiro(const QString& nome) {
    return nome + QStringLiteral(" não tem dinheiro para pagar!\r\nVenda ou hipoteque seu "
                                 "patrimônio.\r\nClique nos dados quando acabar.");
}
} // namespace

class FimDeJogo : public TJanelaTeste {
protected:
    // "Novo" on the toolbar; the dialog filled as a player does it, with the
    // smallest starting amount so the game is short.
    void ComecaComQuinhentos(const QStringList& nomes) {
        ComecaPartida(nomes, QStringLiteral("500"), BotNovo);
        TimerDados = Filho<QTimer>(J.get(), "TimerDados");
        TimerPino = Filho<QTimer>(J.get(), "TimerPino");
    }

    // A click on the dice that rolls nothing: the debt path.
    void ClicaDados() {
        ASSERT_TRUE(Acao(BotJogar)->isEnabled());
        Acao(BotJogar)->trigger();
        Espera();
    }

    // Rolls d1, d2 with the toolbar button.
    void Rola(int d1, int d2) {
        Sorte->Dados(d1, d2);
        ClicaDados();
    }

    // Until the roll and the pawn have stopped. The 1 ms timers tick as
    // soon as they are due, rather than once per polling interval.
    void Espera() {
        QElapsedTimer relogio;
        relogio.start();
        while ((J->Jogo().EmMovimento() || TimerDados->isActive() || TimerPino->isActive()) &&
               relogio.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        EsperaParar();
    }

    void ConfereVisores(int ana, int beto, int caio) {
        EXPECT_EQ(VisorNaTela(1), VisorDe(ana));
        EXPECT_EQ(VisorNaTela(2), VisorDe(beto));
        EXPECT_EQ(VisorNaTela(3), VisorDe(caio));
    }

    static QImage VisorFaliu() {
        QImage visor;
        DesenhaFaliu(visor, CarregaVisor());
        return visor.convertToFormat(QImage::Format_RGB32);
    }

    int Dono(int q) const { return J->Jogo().Estado().Terrenos[q].Dono; }

    QTimer* TimerDados = nullptr;
    QTimer* TimerPino = nullptr;
};

TEST_F(FimDeJogo, TresJogadoresAteDoisDesistirem) {
    ComecaComQuinhentos({"Ana", "Beto", "Caio"});
    EXPECT_EQ(J->Jogo().Estado().NumJogadores, 3);
    ConfereVisores(500, 500, 500);
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Ana"));

    // Ana buys "Ferrovia Central", Beto "Viação Sabiá".
    R.Quando("TComprarForm", Compra);
    Rola(2, 3);
    const QImage comFerrovia = J->Tabuleiro()->Imagem();
    R.Quando("TComprarForm", Compra);
    Rola(3, 4);
    EXPECT_EQ(Dono(5), 1);
    EXPECT_EQ(Dono(7), 2);
    EXPECT_NE(J->Tabuleiro()->Imagem(), comFerrovia) << "Beto's owner mark";
    ConfereVisores(300, 300, 500);

    // Caio rolls 5 onto Ana's railway: 5 x 50.
    Rola(1, 4);
    EXPECT_EQ(TMensagem::Vistas().back(),
              QStringLiteral("Ferrovia Central pertence a Ana.\r\nPague R$ 250,00"));
    ConfereVisores(550, 300, 250);

    // Ana buys "Frota Beija-Flor"; Beto lands there with 8: 8 x 40 is more
    // than he has, and he keeps the turn as the debtor.
    R.Quando("TComprarForm", Compra);
    Rola(4, 6);
    Rola(3, 5);
    EXPECT_EQ(TMensagem::Vistas().back(), SemDinheiro("Beto"));
    ConfereVisores(720, -20, 250);
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Beto"));

    // He does not give up at first: nothing changes, the game waits for him.
    TMensagem::DefineProximasRespostas({TResposta::Nao});
    ClicaDados();
    EXPECT_EQ(TMensagem::Vistas().back(), Abandonar);
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Beto"));
    EXPECT_EQ(J->Jogo().Estado().Devedor, 2);
    EXPECT_EQ(Dono(7), 2);

    // Then he does: his company goes back to the bank, his owner mark goes
    // away, his pawn leaves the board and the turn passes to Caio.
    ClicaDados();
    EXPECT_EQ(TMensagem::Vistas().back(), Abandonar);
    EXPECT_EQ(Dono(7), 0);
    QImage esperado = comFerrovia;
    DesenhaDono(esperado, CarregaPecas(), 15, CoresPino[1]);
    EXPECT_EQ(J->Tabuleiro()->Imagem(), esperado) << "only Ana's two owner marks";
    EXPECT_EQ(VisorNaTela(2), VisorFaliu());
    EXPECT_FALSE(Filho<QWidget>(J.get(), "PinoBlue")->isVisible());
    EXPECT_TRUE(Filho<QWidget>(J.get(), "PinoCyan")->isVisible());
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Caio"));
    EXPECT_TRUE(J->Jogo().Estado().JogoAtivo);

    // Caio draws "Nasceu o bebê!" (R$ 100); Ana turns down "Av. das Araucárias"
    // and the turn skips Beto.
    Sorte->Dados(5, 6);
    Sorte->Roteiro.push_back(24);
    R.Quando("TSRForm", FechaCarta);
    Acao(MenuJogarDados)->trigger();
    Espera();
    EXPECT_EQ(VisorNaTela(1), VisorDe(720));
    EXPECT_EQ(VisorNaTela(2), VisorFaliu());
    EXPECT_EQ(VisorNaTela(3), VisorDe(150));
    R.Quando("TComprarForm", Recusa);
    Rola(2, 4);
    EXPECT_EQ(Dono(21), 0);
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Caio"));

    // Caio pays the income tax, falls into debt and gives up: Ana wins.
    Rola(3, 5);
    const std::deque<QString>& vistas = TMensagem::Vistas();
    ASSERT_GE(vistas.size(), 2u);
    EXPECT_EQ(vistas[vistas.size() - 2], QStringLiteral("Imposto de Renda!\r\nPague R$ 200,00"));
    EXPECT_EQ(vistas.back(), SemDinheiro("Caio"));
    ClicaDados();
    ASSERT_GE(vistas.size(), 2u);
    EXPECT_EQ(vistas[vistas.size() - 2], Abandonar);
    EXPECT_EQ(vistas.back(), QStringLiteral("Ana ganhou o jogo!"));

    EXPECT_FALSE(J->Jogo().Estado().JogoAtivo);
    EXPECT_EQ(VisorNaTela(1), VisorDe(720));
    EXPECT_EQ(VisorNaTela(2), VisorFaliu());
    EXPECT_EQ(VisorNaTela(3), VisorFaliu());
    EXPECT_FALSE(Filho<QWidget>(J.get(), "PinoCyan")->isVisible());
    EXPECT_TRUE(Filho<QWidget>(J.get(), "PinoBlack")->isVisible());
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Ana"));
    for (TControle c : {MenuSalvar, BotSalvar, MenuInfo, BotInfo, MenuJogarDados, BotJogar})
        EXPECT_FALSE(Acao(c)->isEnabled()) << Acao(c)->objectName().toStdString();
    for (TControle c : {MenuNovo, BotNovo, MenuAbrir, BotAbrir})
        EXPECT_TRUE(Acao(c)->isEnabled()) << Acao(c)->objectName().toStdString();
    // The winner keeps her squares.
    EXPECT_EQ(Dono(5), 1);
    EXPECT_EQ(Dono(15), 1);
    EXPECT_TRUE(R.Terminou());

    // The end-of-game window, once the rules are done: Ana, then Caio who
    // left last, then Beto.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return J->Historico().JanelaFimDeJogo() != nullptr; }, 2000));
    TFimDeJogoJanela* fim = J->Historico().JanelaFimDeJogo();
    EXPECT_TRUE(fim->isVisible());
    auto texto = [fim](const char* nome) { return Filho<QLabel>(fim, nome)->text(); };
    EXPECT_EQ(texto("Titulo"), QStringLiteral("Ana ganhou o jogo!"));
    const QStringList ranking = {texto("Nome1"), texto("Nome2"), texto("Nome3")};
    EXPECT_EQ(ranking, QStringList({"Ana", "Caio", "Beto"}));
    // R$ 720,00 and the two companies at their prices.
    EXPECT_EQ(texto("Valor1"), QStringLiteral("R$ 1.070,00"));
    // Beto's rent counts in full, though he gave up rather than pay it.
    EXPECT_EQ(texto("MaiorAluguel"),
              QStringLiteral("R$ 320,00, pago por Beto a Ana em Frota Beija-Flor"));

    // "Jogar de novo": the same three at once, with the money they began with.
    Clica(fim, "JogarDeNovo");
    EXPECT_FALSE(fim->isVisible());
    const TEstadoJogo& e = J->Jogo().Estado();
    EXPECT_TRUE(e.JogoAtivo);
    ASSERT_EQ(e.NumJogadores, 3);
    for (int j = 1; j <= 3; ++j)
        EXPECT_FALSE(e.Jogadores[j].Falido) << j;
    EXPECT_EQ(e.Jogadores[3].Nome, "Caio");
    ConfereVisores(500, 500, 500);
    EXPECT_EQ(Dono(5), 0);
    ASSERT_EQ(J->Jogo().Historico().Eventos.size(), 1u);
    EXPECT_EQ(J->Jogo().Historico().Eventos[0].Tipo, TTipoEvento::NovoJogo);
}
