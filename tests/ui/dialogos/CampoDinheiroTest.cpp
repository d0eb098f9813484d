// The amount box: whatever is typed, the text stays a number.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "CampoDinheiro.h"

namespace {

// Erro is 0 when the whole text was read, or else the place, counted from 1, of the character that
// stopped the reading; Valor keeps what was read before it. So "12a" gives 12 and 3, and an empty
// text gives 0 and 1.
struct CasoLeitura {
    const char* Texto;
    int Valor;
    int Erro;
};

TEST(LeInteiro, LeNumeroOuDizOndeParou) {
    // Blanks are skipped before a number but not after it: "7 " stops at 2. In "2147483648" the
    // tenth digit would overflow an int, so the reading stops at 10 with the value of the nine
    // digits before it.
    const CasoLeitura casos[] = {
        {"", 0, 1},
        {"12", 12, 0},
        {"12a", 12, 3},
        {"a12", 0, 1},
        {" 7", 7, 0},
        {"7 ", 7, 2},
        {"-5", -5, 0},
        {"+5", 5, 0},
        {"-", 0, 2},
        {" ", 0, 2},
        {"2147483647", 2147483647, 0},
        {"2147483648", 214748364, 10},
        {"-2147483648", -2147483647 - 1, 0},
        {"$1F", 31, 0},
        {"0x10", 16, 0},
        {"$", 0, 2},
        {"1.000", 1, 2},
    };
    for (const auto& c : casos) {
        const TLeitura l = LeInteiro(QString::fromUtf8(c.Texto));
        EXPECT_EQ(l.Valor, c.Valor) << '"' << c.Texto << '"';
        EXPECT_EQ(l.Erro, c.Erro) << '"' << c.Texto << '"';
    }
}

class CampoDeZeroADezMil : public ::testing::Test {
protected:
    QWidget janela;
    TCampoDinheiro* campo = new TCampoDinheiro(&janela, 0, 10000);
    QLineEdit* edit = campo->Edit();

    void SetUp() override {
        campo->setGeometry(0, 0, 80, 21);
        janela.show();
    }
};

// Final is the text left in the box, and Posicao the number it counts as, held to the range: after
// "20000" the text remains but Posicao is 10000.
struct CasoDigitacao {
    const char* Nome;
    const char* Inicial;
    const char* Digitado; // typed at the end ("" is "0", selected); '\b' is Backspace
    const char* Final;
    int Bipes;
    int Posicao;
};

TEST_F(CampoDeZeroADezMil, RegraDoValor) {
    // A "-" alone is not yet a number, so it beeps once, and the 3 that follows makes it one.
    // Three Backspaces on "250" beep only at the last, which empties the box.
    const CasoDigitacao casos[] = {
        {"letra removida", "", "12a", "12", 1, 12},
        {"letra no meio", "12", "x5", "125", 1, 125},
        {"apagar tudo vira zero", "250", "\b\b\b", "0", 1, 0},
        {"um branco vira zero", "", " ", "0", 1, 0},
        {"ponto de milhar recusado", "1", ".000", "1000", 1, 1000},
        {"acima do limite fica no limite", "", "20000", "20000", 0, 10000},
        {"sinal sozinho bipa mas fica", "", "-30", "-30", 1, 0},
    };
    for (const auto& c : casos) {
        edit->setText(QString::fromUtf8(c.Inicial));
        edit->setFocus();
        // Selected, the "0" is replaced by the first key; otherwise that key would land beside it.
        if (edit->text() == QStringLiteral("0"))
            edit->selectAll();
        else
            edit->end(false);
        // Counted only after the starting text is in, so that a beep caused by setting it is left
        // out.
        const int antes = BipesTocados();
        for (const char* p = c.Digitado; *p; ++p) {
            if (*p == '\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit, *p);
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Final)) << c.Nome;
        EXPECT_EQ(BipesTocados() - antes, c.Bipes) << c.Nome;
        EXPECT_EQ(campo->Posicao(), c.Posicao) << c.Nome;
    }
}

// The Q is typed between the 2 and the 5. Putting the old text back with setText alone would leave
// the cursor at the end, at 4.
TEST_F(CampoDeZeroADezMil, OCursorFicaOndeEstavaOCaractereRecusado) {
    edit->setText(QStringLiteral("1250"));
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_Q);
    EXPECT_EQ(edit->text(), QStringLiteral("1250"));
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST_F(CampoDeZeroADezMil, SetasFicamNaFaixaSemDarAVolta) {
    auto* acima = campo->findChild<QToolButton*>(QStringLiteral("Acima"));
    auto* abaixo = campo->findChild<QToolButton*>(QStringLiteral("Abaixo"));
    ASSERT_TRUE(acima && abaixo);

    campo->DefinePosicao(1);
    QTest::mouseClick(abaixo, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    QTest::mouseClick(abaixo, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("0"));

    campo->DefinePosicao(9999);
    QTest::mouseClick(acima, Qt::LeftButton);
    QTest::mouseClick(acima, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("10000"));

    // Leaving the box with a number beyond the range shows the limit.
    edit->setText(QStringLiteral("20000"));
    // setText does not end an edit, so the signal QLineEdit sends on Enter or on losing focus is
    // sent by hand.
    emit edit->editingFinished();
    EXPECT_EQ(edit->text(), QStringLiteral("10000"));

    // A number typed beyond the range: the arrows start from the limit.
    edit->setText(QStringLiteral("25000"));
    QTest::mouseClick(abaixo, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("9999"));

    // The arrow keys work as the arrows do.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(campo->Posicao(), 10000);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(campo->Posicao(), 9999);
}

TEST(CampoDinheiro, PassoEFaixaDoNovoJogo) {
    QWidget janela;
    TCampoDinheiro campo(&janela, 500, 10000, 50);
    campo.DefineVazioZero(false);
    campo.DefinePosicao(2500);
    QTest::mouseClick(campo.findChild<QToolButton*>(QStringLiteral("Acima")), Qt::LeftButton);
    EXPECT_EQ(campo.Edit()->text(), QStringLiteral("2550"));

    // Emptied, the box stays empty and counts as 0.
    int ultimo = -1;
    // The -1 in ultimo is no value expected here, so a 0 there later proves that the signal came.
    QObject::connect(&campo, &TCampoDinheiro::ValorMudou, [&](int v) { ultimo = v; });
    const int antes = BipesTocados();
    campo.Edit()->clear();
    EXPECT_EQ(campo.Edit()->text(), QString());
    EXPECT_EQ(BipesTocados() - antes, 1);
    EXPECT_EQ(ultimo, 0);
    EXPECT_EQ(campo.Valor(), 0);

    // Below the range the value is kept as typed; the arrows hold the range.
    campo.Edit()->setText(QStringLiteral("250"));
    emit campo.Edit()->editingFinished();
    EXPECT_EQ(campo.Edit()->text(), QStringLiteral("250"));
    EXPECT_EQ(ultimo, 250);
    // The same 250 has two readings: the text and the signal keep it, while Posicao gives the
    // lower limit, 500.
    EXPECT_EQ(campo.Posicao(), 500);
}

} // namespace
