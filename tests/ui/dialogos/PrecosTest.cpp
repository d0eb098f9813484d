// The three price dialogs: the sale of a property, the purchase from an
// owner and the sale of the jail card.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "AjudaWidgets.h"
#include "Buy.h"
#include "CampoDinheiro.h"
#include "Cartao.h"
#include "Cenario.h"
#include "JanelaFalsa.h"
#include "Jogo.h"
#include "Vender.h"

namespace {

// Fills and clicks the real dialogs through their child widgets, found by object name, and checks
// both what the player sees and what the caller gets back. Some tests call Prepara and look at the
// form directly. Others register an action with QuandoAbrir first and then run Executa inside
// Resposta, which hands back what the form passes to the fim callback. The last test puts the real
// card form behind the fake window, so the engine itself asks for the sale and applies the answer.
QStringList Entradas(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Selecting everything first makes the keys replace the amount on show instead of adding to it:
// with 100 in the field, "0" leaves 0. The text goes in as key events, so the field can refuse a
// character.
void Digita(QWidget* dialogo, const char* texto) {
    auto* edit = Filho<QLineEdit>(dialogo, "Dinheiro");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(texto));
}

TEST(VendaDeTerreno, ListaSemEscolhaPrecoImpressoEOKSoComComprador) {
    const TEstadoJogo e = TCenario().Jogador("Ana").Jogador("Bia").Jogador("Caio");
    TVenderForm f;
    f.Prepara({1, 3}, e, 60);
    auto* combo = Filho<QComboBox>(&f, "ComboBox1");
    // The candidates are player numbers counted from 1, so {1, 3} lists Ana and Caio and leaves
    // Bia out.
    EXPECT_EQ(Entradas(combo), (QStringList{"Ana", "Caio"}));
    // A QComboBox selects its first item by itself when filled from empty, so the form has to
    // clear the choice. Otherwise the player could sell to Ana without having picked her.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(Filho<QPushButton>(&f, "OK")->isEnabled());
    EXPECT_EQ(Filho<QLineEdit>(&f, "Dinheiro")->text(), QStringLiteral("60"));
    EXPECT_EQ(Filho<QLineEdit>(&f, "Preco")->text(), QStringLiteral("R$ 60,00"));
    EXPECT_TRUE(Filho<QLineEdit>(&f, "Preco")->isReadOnly());
    EXPECT_FALSE(f.Negocio().has_value());

    combo->setCurrentIndex(1);
    EXPECT_TRUE(Filho<QPushButton>(&f, "OK")->isEnabled());

    // Every opening starts over: no buyer, OK off, the new printed price.
    f.Prepara({2}, e, 200);
    // The same form is filled again, so the list must be replaced and not extended: {2} after {1,
    // 3} shows Bia alone.
    EXPECT_EQ(Entradas(combo), QStringList{"Bia"});
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(Filho<QPushButton>(&f, "OK")->isEnabled());
    EXPECT_EQ(Filho<QLineEdit>(&f, "Dinheiro")->text(), QStringLiteral("200"));
}

TEST(VendaDeTerreno, CompradorEOJogadorDaEntradaEscolhidaMesmoComNomeRepetido) {
    // Players 1 and 3 share a name, so the buyer has to come from the position of the entry: entry
    // 0 is player 1 and entry 1 is player 3. The text alone could not tell them apart.
    const TEstadoJogo e = TCenario().Jogador("Ana").Jogador("Bia").Jogador("Ana");
    TVenderForm f;

    QuandoAbrir([](QWidget* w) {
        Filho<QComboBox>(w, "ComboBox1")->setCurrentIndex(0);
        Digita(w, "0"); // a property may be given away
        QTest::mouseClick(Filho<QPushButton>(w, "OK"), Qt::LeftButton);
    });
    const auto negocio = Resposta<std::optional<TNegocio>>([&](auto fim) {
        f.Executa({1, 3}, e, 100, fim);
    });
    ASSERT_TRUE(negocio.has_value());
    EXPECT_EQ(negocio->Comprador, 1);
    // Zero is a real price. The optional keeps it apart from a cancelled sale, which has no deal
    // at all.
    EXPECT_EQ(negocio->Preco, 0);

    QuandoAbrir([](QWidget* w) {
        // A buyer is chosen before cancelling, so the empty answer comes from the button and not
        // from a missing choice.
        Filho<QComboBox>(w, "ComboBox1")->setCurrentIndex(1);
        QTest::mouseClick(Filho<QPushButton>(w, "Cancelar"), Qt::LeftButton);
    });
    EXPECT_FALSE(Resposta<std::optional<TNegocio>>([&](auto fim) {
                     f.Executa({1, 3}, e, 100, fim);
                 }).has_value());
}

TEST(CompraDoDono, DevolveOValorDigitadoOuNadaAoCancelar) {
    TBuyForm f;
    f.Prepara(350);
    EXPECT_EQ(Filho<QLineEdit>(&f, "Dinheiro")->text(), QStringLiteral("350"));
    EXPECT_EQ(Filho<QLineEdit>(&f, "Preco")->text(), QStringLiteral("R$ 350,00"));
    EXPECT_TRUE(Filho<QPushButton>(&f, "OK")->isEnabled());

    // Only the difference is checked below, so beeps counted before this point do not matter.
    const int bipes = BipesTocados();
    QuandoAbrir([](QWidget* w) {
        // The "a" is refused with one beep and the field keeps 12, which replaces the 500 the
        // dialog opens with.
        Digita(w, "12a");
        QTest::keyClick(w, Qt::Key_Return); // OK is the default button
    });
    EXPECT_EQ(Resposta<std::optional<int>>([&](auto fim) { f.Executa(500, fim); }),
              std::optional<int>(12));
    EXPECT_EQ(BipesTocados() - bipes, 1);

    // Closing the window counts as cancelling: the answer is empty, not the 500 on show.
    QuandoAbrir([](QWidget* w) { w->close(); });
    EXPECT_EQ(Resposta<std::optional<int>>([&](auto fim) { f.Executa(500, fim); }), std::nullopt);
}

// More than the buyer has cannot be offered: a line tells what the buyer
// has, and OK is greyed until the amount fits.
TEST(CompraDoDono, ValorAlemDoQueOCompradorTemAvisaEDesligaOOK) {
    TBuyForm f;
    // The second argument is the money the buyer has. The opening price of 350 is already above
    // 300, so the dialog starts with the warning up and OK off.
    f.Prepara(350, 300);
    auto* ok = Filho<QPushButton>(&f, "OK");
    auto* aviso = Filho<QLabel>(&f, "Aviso");
    auto* campo = Filho<QLineEdit>(&f, "Dinheiro");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(aviso->text(), QStringLiteral("Você só tem R$ 300,00."));
    // The limit is inclusive: 300 fits and 301 does not. Fitting and excessive amounts alternate
    // so that OK and the warning are seen to change in both directions.
    for (const auto& [texto, cabe] : {std::pair{"300", true}, std::pair{"301", false},
                                      std::pair{"0", true}, std::pair{"12000", false}}) {
        SCOPED_TRACE(texto);
        campo->selectAll();
        QTest::keyClicks(campo, QString::fromLatin1(texto));
        EXPECT_EQ(ok->isEnabled(), cabe);
        EXPECT_EQ(aviso->text().isEmpty(), cabe);
    }
    // A buyer with enough sees no line at all.
    f.Prepara(350, 5000);
    // The field last held 12000, so this also proves that a new Prepara clears the old warning.
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(aviso->text().isEmpty());
}

TEST(VendaDoCartao, SoOsDoisBotoesFecham) {
    const TEstadoJogo e = TCenario().Jogador("Ana").Jogador("Bia");
    TCartaoForm f;
    f.Prepara({2}, e);
    f.show();
    // Neither a close request nor Esc gets rid of this dialog; Cancelar does, even with no buyer
    // chosen.
    f.close();
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    QTest::mouseClick(Filho<QPushButton>(&f, "Cancelar"), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

// The engine with a window whose card-sale dialog is the real one.
class JanelaComCartao : public TJanelaFalsa {
public:
    // One form serves every sale of the test, which is how the amount of one sale can still be
    // there in the next.
    TCartaoForm Form;
    // Not owned. It must be set before the first sale, since the dialog call dereferences it.
    const TEstadoJogo* Estado = nullptr;
    std::function<void(QWidget*)> Acao;

    std::optional<TNegocio> DialogoVenderCartao(const std::vector<int>& candidatos) override {
        // The action is registered before the form opens, because the call below returns only with
        // the answer.
        QuandoAbrir(Acao);
        return Resposta<std::optional<TNegocio>>(
            [&](auto fim) { Form.Executa(candidatos, *Estado, fim); });
    }
};

TEST(VendaDoCartao, VendaPeloJogoSemFalidosEComOValorAnterior) {
    JanelaComCartao janela;
    TAleatorioRoteiro sorte;
    TJogo jogo(janela, sorte);
    // The pointer is taken before the saved game is loaded and used after it, so it relies on the
    // engine keeping its state in the same object.
    janela.Estado = &jogo.Estado();
    jogo.Iniciar();

    TEstadoJogo salvo = TCenario()
                            .EmJogo()
                            .Vez(1)
                            .Dinheiros(2500, 0, 0)
                            .Jogador("Ana", 1, 1000)
                            .Jogador("Bia", 2, 1000)
                            .Jogador("Caio", 3, 1000)
                            .Jogador("Duda", 4, 1000);
    salvo.Jogadores[1].Cartao = true;
    salvo.Jogadores[3].Falido = true;
    jogo.CarregaJogo(salvo);
    ASSERT_EQ(jogo.Estado().Atual, 1);

    QStringList vistos;
    QString valorVisto;
    bool okAntes = true;
    janela.Acao = [&](QWidget* w) {
        auto* combo = Filho<QComboBox>(w, "ComboBox1");
        vistos = Entradas(combo);
        valorVisto = Filho<QLineEdit>(w, "Dinheiro")->text();
        okAntes = Filho<QPushButton>(w, "OK")->isEnabled();
        // Entry 1 is Duda, player 4: Ana is selling and the bankrupt Caio is skipped, so positions
        // and player numbers differ.
        combo->setCurrentIndex(1);
        Digita(w, "300");
        QTest::mouseClick(Filho<QPushButton>(w, "OK"), Qt::LeftButton);
    };
    VendeCartao(jogo, janela);
    EXPECT_EQ(vistos, (QStringList{"Bia", "Duda"}));
    EXPECT_EQ(valorVisto, QStringLiteral("0"));
    EXPECT_FALSE(okAntes);
    const TEstadoJogo& e = jogo.Estado();
    EXPECT_TRUE(e.Jogadores[4].Cartao);
    EXPECT_FALSE(e.Jogadores[1].Cartao);
    // The 300 goes from buyer to seller: 1000 - 300 = 700 for Duda and 1000 + 300 = 1300 for Ana.
    EXPECT_EQ(e.Jogadores[4].Dinheiro, 700);
    EXPECT_EQ(e.Jogadores[1].Dinheiro, 1300);

    // Duda's turn: the box still holds the last sale's amount.
    jogo.MudaAtual();
    jogo.MudaAtual();
    // Two changes of turn lead from player 1 to 2 and then to 4, passing over the bankrupt Caio.
    ASSERT_EQ(e.Atual, 4);
    janela.Acao = [&](QWidget* w) {
        vistos = Entradas(Filho<QComboBox>(w, "ComboBox1"));
        valorVisto = Filho<QLineEdit>(w, "Dinheiro")->text();
        QTest::mouseClick(Filho<QPushButton>(w, "Cancelar"), Qt::LeftButton);
    };
    VendeCartao(jogo, janela);
    EXPECT_EQ(vistos, (QStringList{"Ana", "Bia"}));
    EXPECT_EQ(valorVisto, QStringLiteral("300"));
    EXPECT_TRUE(e.Jogadores[4].Cartao);
}

} // namespace
