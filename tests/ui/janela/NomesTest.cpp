// Player names are shown exactly as typed wherever the window shows them:
// the status bar, the player's box, the owner in the details panel, the
// patrimony dialog and the messages built with them. Nothing in a name is
// markup, an entity or an accelerator.
#include <QMessageBox>

#include <algorithm>

#include "JanelaTeste.h"

namespace {
using enum TControle;

// The width of what is drawn on the top band of a player's box, where the
// name cuts the frame: its dark columns (the frame line is a lighter grey).
int LarguraDesenhada(QWidget* caixa) {
    const QImage imagem = caixa->grab().toImage();
    const int altura = std::min(imagem.height(), QFontMetrics(caixa->font()).height());
    int esquerda = imagem.width(), direita = -1;
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (qGray(imagem.pixel(x, y)) < 160) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
            }
    return direita < esquerda ? 0 : direita - esquerda + 1;
}

TResposta RespondeTudo(TTipoMensagem, const QString&, TBotoes botoes) {
    return botoes == TBotoes::OK ? TResposta::OK : TResposta::Sim;
}
} // namespace

class Nomes : public TJanelaTeste {};

TEST_F(Nomes, AparecemComoDigitadosEmTodoLugar) {
    const QString nomes[] = {
        QStringLiteral("<s>Bruno</s>"),  QStringLiteral("A&B"),   QStringLiteral("<b>x</b>"),
        QStringLiteral("Ana &amp; Bia"), QStringLiteral("&Jogo"), QStringLiteral("<i>&&</i>"),
    };
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        ComecaPartida({nome, QStringLiteral("Beto")});

        // The status bar names the player whose turn it is.
        auto* painel = Filho<QLabel>(J.get(), "Painel0");
        EXPECT_EQ(painel->text(), nome);
        EXPECT_EQ(painel->textFormat(), Qt::PlainText);

        // The player's box draws the name itself, every "&" as it is.
        auto* caixa = Filho<TCaixaJogador>(J.get(), "NomeJog1");
        EXPECT_EQ(caixa->Nome(), nome);
        EXPECT_NEAR(LarguraDesenhada(caixa),
                    QFontMetrics(caixa->font()).tightBoundingRect(nome).width(), 2);

        // The owner of the square under the mouse.
        J->Jogo().Estado().Terrenos[3].Dono = 1;
        J->TabuleiroMouseMove(PontoDe(40).x(), PontoDe(40).y());
        J->TabuleiroMouseMove(PontoDe(3).x(), PontoDe(3).y());
        auto* dono = Filho<QLabel>(J.get(), "CDono");
        EXPECT_EQ(dono->text(), nome);
        EXPECT_EQ(dono->textFormat(), Qt::PlainText);

        // The patrimony dialog of the player whose turn it is.
        R.Quando("TInfoForm", [nome](QWidget* d) {
            auto* rotulo = Filho<QLabel>(d, "Nome");
            EXPECT_EQ(rotulo->text(), nome);
            EXPECT_EQ(rotulo->textFormat(), Qt::PlainText);
            Clica(d, "OK");
        });
        Acao(MenuInfo)->trigger();
        EsperaPerguntas();
        ASSERT_TRUE(R.Terminou());

        // A message built with the name, in a real box: plain text, its
        // lines broken where the game breaks them.
        TMensagem::DefineGancho(nullptr);
        R.Quando("QMessageBox", [nome](QWidget* d) {
            auto* rotulo = Filho<QLabel>(d, "qt_msgbox_label");
            EXPECT_EQ(rotulo->text(),
                      nome + QStringLiteral(" não tem dinheiro para pagar!\nVenda ou hipoteque "
                                            "seu patrimônio.\nClique nos dados quando acabar."));
            EXPECT_EQ(rotulo->textFormat(), Qt::PlainText);
            EXPECT_GE(rotulo->sizeHint().height(), 3 * rotulo->fontMetrics().lineSpacing());
            qobject_cast<QMessageBox*>(d)->button(QMessageBox::Ok)->click();
        });
        J->Jogo().Roda(J->Jogo().MudaPontos(1, -5000));
        TMensagem::DefineGancho(RespondeTudo);
        EsperaPerguntas();
        ASSERT_TRUE(R.Terminou());
        Ativa();
    }
}
