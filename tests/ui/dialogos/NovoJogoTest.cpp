// The new-game dialog: rows that open in order and close from the last,
// "Jogar!" only for complete, distinct entries, the money edits and the
// rule options, as one table of scenarios on a fresh dialog each.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "AjudaWidgets.h"
#include "CampoDinheiro.h"
#include "NewGame.h"

namespace {

class TFormNovo {
public:
    TFormNovo() : Form(nullptr, Estado) { Form.show(); }

    QLineEdit* Edit(int n) { return Filho<QLineEdit>(&Form, Nome("Edit", n)); }
    QComboBox* Combo(int n) { return Filho<QComboBox>(&Form, Nome("ComboBox", n)); }
    QLineEdit* Dinheiro() { return Filho<QLineEdit>(&Form, "Dinheiro"); }
    QLineEdit* DinParada() { return Filho<QLineEdit>(&Form, "DinParada"); }
    QCheckBox* Chk(const char* nome) { return Filho<QCheckBox>(&Form, nome); }
    bool Jogar() { return Filho<QPushButton>(&Form, "Play")->isEnabled(); }

    // As the player does it.
    TFormNovo& Clica(int n) {
        QTest::mouseClick(Edit(n), Qt::LeftButton);
        return *this;
    }
    TFormNovo& Digita(int n, const QString& texto) {
        QTest::keyClicks(Edit(n), texto);
        return *this;
    }
    TFormNovo& Cor(int n, int item) {
        Combo(n)->setCurrentIndex(item);
        return *this;
    }
    TFormNovo& Linha(int n, const QString& nome, int item) {
        return Clica(n).Digita(n, nome).Cor(n, item);
    }
    // One key a character, as a keyboard or an input method gives it, also
    // beyond Latin-1 (where QTest types nothing).
    TFormNovo& Tecla(int n, const QString& texto) {
        for (const char32_t c : texto.toUcs4()) {
            const QString letra = QString::fromUcs4(&c, 1);
            for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent tecla(tipo, 0, Qt::NoModifier, letra);
                QApplication::sendEvent(Edit(n), &tecla);
            }
        }
        return *this;
    }
    // Through the clipboard and Ctrl+V, over whatever is selected.
    TFormNovo& Cola(int n, const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(Edit(n), Qt::Key_V, Qt::ControlModifier);
        return *this;
    }
    TFormNovo& Exclui(int n) {
        QTest::mouseClick(Filho<QWidget>(&Form, Nome("Clean", n)), Qt::LeftButton);
        return *this;
    }
    TFormNovo& Apaga(QLineEdit* e) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        return *this;
    }
    // Typed over the whole text.
    TFormNovo& Escreve(QLineEdit* e, const QString& texto) {
        e->selectAll();
        QTest::keyClicks(e, texto);
        return *this;
    }

    TEstadoJogo Estado;
    TNovoJogoForm Form;

private:
    static QByteArray Buf;
    static const char* Nome(const char* base, int n) {
        Buf = base + QByteArray::number(n);
        return Buf.constData();
    }
};
QByteArray TFormNovo::Buf;

struct TCenario {
    const char* Nome;
    std::function<void(TFormNovo&)> Passos;
    bool Jogar;
    int NumJogadores;
    bool Bipa = false; // a character was refused
    std::function<void(TFormNovo&)> Confere = nullptr;
};

const TCenario Cenarios[] = {
    {"one complete row is a one-player game", [](TFormNovo& f) { f.Digita(1, "Ana").Cor(1, 0); },
     true, 1, false,
     [](TFormNovo& f) {
         EXPECT_EQ(f.Estado.Jogadores[1].Nome, "Ana");
         EXPECT_EQ(f.Estado.Jogadores[1].Cor, 1);
         EXPECT_EQ(f.Estado.DinInicial, 2500);
         EXPECT_EQ(f.Estado.DinReposicao, 200);
     }},
    {"row 2 stays closed until row 1 has a name and a colour",
     [](TFormNovo& f) { f.Digita(1, "Ana").Clica(2).Digita(2, "B"); }, false, 1, false,
     [](TFormNovo& f) {
         EXPECT_TRUE(f.Edit(2)->isReadOnly());
         EXPECT_TRUE(f.Edit(2)->text().isEmpty());
         EXPECT_FALSE(f.Combo(2)->isEnabled());
     }},
    {"opening row 2 turns Jogar off until it is complete",
     [](TFormNovo& f) { f.Digita(1, "Ana").Cor(1, 0).Clica(2); }, false, 2, false,
     [](TFormNovo& f) {
         EXPECT_FALSE(f.Edit(2)->isReadOnly());
         EXPECT_TRUE(f.Combo(2)->isEnabled());
     }},
    {"two complete rows", [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Beto", 5); }, true, 2,
     false,
     [](TFormNovo& f) {
         EXPECT_EQ(f.Estado.Jogadores[2].Nome, "Beto");
         EXPECT_EQ(f.Estado.Jogadores[2].Cor, 6);
     }},
    {"a key typed into a closed row opens it and becomes its first letter",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Digita(3, "C"); }, false, 3, false,
     [](TFormNovo& f) { EXPECT_EQ(f.Edit(3)->text(), QStringLiteral("C")); }},
    {"a row opens only below an open row while Jogar is on",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Clica(2).Clica(3); }, false, 2, false,
     [](TFormNovo& f) { EXPECT_TRUE(f.Edit(3)->isReadOnly()); }},
    {"the same name twice", [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Ana", 1); }, false,
     2},
    {"names differing in case are different",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "ana", 1); }, true, 2},
    {"the same colour twice", [](TFormNovo& f) { f.Linha(1, "Ana", 2).Linha(2, "Beto", 2); }, false,
     2},
    {"a repeat between rows not last changed still counts",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Linha(3, "Caio", 2).Cor(1, 1).Digita(3, "o");
     },
     false, 3},
    {"the repeat mended, Jogar comes back",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Linha(3, "Caio", 2).Cor(1, 3); },
     true, 3},
    {"! of a middle row does nothing",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Linha(3, "Caio", 2).Exclui(2); },
     true, 3, false, [](TFormNovo& f) { EXPECT_EQ(f.Edit(2)->text(), QStringLiteral("Beto")); }},
    {"! of the last row closes it",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Clica(3).Exclui(3); }, true, 2,
     false,
     [](TFormNovo& f) {
         EXPECT_TRUE(f.Edit(3)->isReadOnly());
         EXPECT_FALSE(f.Combo(3)->isEnabled());
         EXPECT_EQ(f.Combo(3)->currentIndex(), -1);
     }},
    {"! of row 1 alone empties it", [](TFormNovo& f) { f.Linha(1, "Ana", 0).Exclui(1); }, false, 1,
     false,
     [](TFormNovo& f) {
         EXPECT_TRUE(f.Edit(1)->text().isEmpty());
         EXPECT_EQ(f.Combo(1)->currentIndex(), -1);
         EXPECT_EQ(f.Estado.Jogadores[1].Nome, "");
     }},
    {"! of row 8 acts while rows below are open",
     [](TFormNovo& f) {
         const char* nomes[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
         for (int n = 1; n <= 8; ++n)
             f.Linha(n, nomes[n - 1], n - 1);
         f.Exclui(8);
     },
     true, 7},
    // Names go into the saved game in Windows-1252: what it cannot hold never
    // enters a name, typed or pasted, and is refused with a beep.
    {"accents the saved game holds are taken whole",
     [](TFormNovo& f) {
         f.Tecla(1, "Ângela Müller").Cor(1, 0).Clica(2).Tecla(2, "Œ€ Zoë ß").Cor(2, 1);
     },
     true, 2, false,
     [](TFormNovo& f) {
         EXPECT_EQ(f.Estado.Jogadores[1].Nome, "Ângela Müller");
         EXPECT_EQ(f.Estado.Jogadores[2].Nome, "Œ€ Zoë ß");
     }},
    {"a typed letter the saved game cannot hold does not enter",
     [](TFormNovo& f) { f.Cor(1, 0).Clica(1).Tecla(1, "Łukasz李"); }, true, 1, true,
     [](TFormNovo& f) {
         EXPECT_EQ(f.Edit(1)->text(), QStringLiteral("ukasz"));
         EXPECT_EQ(f.Estado.Jogadores[1].Nome, "ukasz");
     }},
    {"a typed emoji does not enter",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Tecla(1, "\U0001F600!"); }, true, 1, true,
     [](TFormNovo& f) { EXPECT_EQ(f.Edit(1)->text(), QStringLiteral("Ana!")); }},
    {"a pasted name keeps only what the saved game holds, the cursor after it",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Cola(1, "Zoë李\U0001F600Œ").Digita(1, "s"); }, true, 1,
     true, [](TFormNovo& f) { EXPECT_EQ(f.Edit(1)->text(), QStringLiteral("AnaZoëŒs")); }},
    {"a pasted name of nothing the saved game holds leaves the row empty",
     [](TFormNovo& f) { f.Cor(1, 0).Cola(1, "李小龙"); }, false, 1, true,
     [](TFormNovo& f) { EXPECT_TRUE(f.Edit(1)->text().isEmpty()); }},
    {"decomposed accents are pasted composed, not cut",
     [](TFormNovo& f) { f.Cor(1, 0).Cola(1, "A\u0302ngela Mu\u0308ller"); }, true, 1, false,
     [](TFormNovo& f) { EXPECT_EQ(f.Estado.Jogadores[1].Nome, "Ângela Müller"); }},
    {"a letter in the money is removed with a beep",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Escreve(f.Dinheiro(), "25a0"); }, false, 1, true,
     [](TFormNovo& f) {
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("250"));
         EXPECT_EQ(f.Estado.DinInicial, 250);
     }},
    {"one more zero and the amount is in range again",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Escreve(f.Dinheiro(), "25a00"); }, true, 1, true,
     [](TFormNovo& f) { EXPECT_EQ(f.Estado.DinInicial, 2500); }},
    {"an emptied amount counts as 0",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Apaga(f.Dinheiro()); }, false, 1, true,
     [](TFormNovo& f) {
         EXPECT_TRUE(f.Dinheiro()->text().isEmpty());
         EXPECT_EQ(f.Estado.DinInicial, 0);
     }},
    {"above 10000 keeps Jogar off",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Escreve(f.Dinheiro(), "10050"); }, false, 1},
    {"a negative refill is stored and does not matter to Jogar",
     // The lone "-" cannot be read yet: one beep, and nothing removed.
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Escreve(f.DinParada(), "-30"); }, true, 1, true,
     [](TFormNovo& f) {
         EXPECT_EQ(f.DinParada()->text(), QStringLiteral("-30"));
         EXPECT_EQ(f.Estado.DinReposicao, -30);
     }},
    {"the arrows step by 50",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0);
         QTest::mouseClick(Filho<QWidget>(&f.Form, "UpDown")->findChild<QToolButton*>("Acima"),
                           Qt::LeftButton);
     },
     true, 1, false,
     [](TFormNovo& f) {
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("2550"));
         EXPECT_EQ(f.Estado.DinInicial, 2550);
     }},
    {"without doubles there is no third double", [](TFormNovo& f) { f.Chk("chkDuplas")->click(); },
     false, 1, false,
     [](TFormNovo& f) {
         EXPECT_FALSE(f.Chk("chk3Duplas")->isChecked());
         EXPECT_FALSE(f.Chk("chk3Duplas")->isEnabled());
         EXPECT_FALSE(f.Estado.OpcaoDuplas);
         EXPECT_FALSE(f.Estado.Opcao3Duplas);
         f.Chk("chkDuplas")->click();
         EXPECT_TRUE(f.Chk("chk3Duplas")->isChecked());
         EXPECT_TRUE(f.Chk("chk3Duplas")->isEnabled());
         EXPECT_TRUE(f.Estado.OpcaoDuplas);
         EXPECT_TRUE(f.Estado.Opcao3Duplas);
     }},
    {"Parada Livre off greys its refill and keeps the amount",
     [](TFormNovo& f) { f.Chk("chkParadaLivre")->click(); }, false, 1, false,
     [](TFormNovo& f) {
         EXPECT_FALSE(f.Estado.OpcaoParadaLivre);
         EXPECT_FALSE(f.DinParada()->isEnabled());
         EXPECT_FALSE(Filho<QWidget>(&f.Form, "lblParada")->isEnabled());
         EXPECT_EQ(f.Estado.DinReposicao, 200);
     }},
    {"the other options",
     [](TFormNovo& f) {
         f.Chk("chkMonopolio")->click();
         f.Chk("chkInicio400")->click();
     },
     false, 1, false,
     [](TFormNovo& f) {
         EXPECT_FALSE(f.Estado.OpcaoMonopolio);
         EXPECT_FALSE(f.Estado.OpcaoInicio400);
         EXPECT_TRUE(f.Estado.OpcaoDuplas);
     }},
    {"the reset empties the rows, ticks the options and keeps the amounts",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Escreve(f.Dinheiro(), "3000");
         f.Chk("chkMonopolio")->click();
         f.Form.FormCreate();
     },
     false, 1, false,
     [](TFormNovo& f) {
         EXPECT_TRUE(f.Edit(1)->text().isEmpty());
         EXPECT_TRUE(f.Edit(2)->isReadOnly());
         EXPECT_TRUE(f.Estado.OpcaoMonopolio);
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("3000"));
         EXPECT_EQ(f.Estado.DinInicial, 3000);
     }},
};
} // namespace

TEST(NovoJogo, CadaCenarioNumDialogoNovo) {
    for (const TCenario& c : Cenarios) {
        SCOPED_TRACE(c.Nome);
        TFormNovo f;
        const int bipes = BipesTocados();
        c.Passos(f);
        EXPECT_EQ(f.Jogar(), c.Jogar);
        EXPECT_EQ(f.Estado.NumJogadores, c.NumJogadores);
        EXPECT_EQ(BipesTocados() > bipes, c.Bipa);
        if (c.Confere) c.Confere(f);
    }
}

TEST(NovoJogo, JogarECancelar) {
    TFormNovo f;
    QTimer::singleShot(0, [&] {
        f.Linha(1, "Ana", 0);
        QTest::keyClick(f.Edit(1), Qt::Key_Return); // Enter is "Jogar!"
    });
    EXPECT_EQ(f.Form.exec(), QDialog::Accepted);

    f.Form.FormCreate();
    QTimer::singleShot(0, [&] {
        QTest::keyClick(f.Edit(1), Qt::Key_Return); // "Jogar!" is off: nothing
        QTest::keyClick(f.Edit(1), Qt::Key_Escape);
    });
    EXPECT_EQ(f.Form.exec(), QDialog::Rejected);
}
