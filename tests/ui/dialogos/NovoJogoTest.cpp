// The new-game dialog: rows that open in order and close from the last,
// "Jogar!" only for complete, distinct entries, the money edits and the
// rule options, as one table of scenarios on a fresh dialog each; and what
// the settings keep of the last game started.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "AjudaWidgets.h"
#include "Ajustes.h"
#include "CampoDinheiro.h"
#include "NewGame.h"

namespace {

// The settings the dialog finds: those of a first start unless kept.
struct TAjustesNovo {
    explicit TAjustesNovo(bool primeiraVez) {
        // Removing a group's name removes all the keys under it, so the amounts, rules and players
        // of an earlier test go together.
        if (primeiraVez) Ajustes().remove(QStringLiteral("NovoJogo"));
    }
};

// Drives one dialog the way a player does. The step methods return the object itself, so a
// scenario reads as one chain, and the rows are numbered from 1 as in the control names. The same
// object also gives the state the dialog fills, so a test can compare both sides.
class TFormNovo {
public:
    // As after a start of the program: a new dialog reading the settings.
    explicit TFormNovo(bool primeiraVez = true) : Inicio(primeiraVez), Form(nullptr, Estado) {
        // Shown at once, because focus and simulated input need a visible window.
        Form.show();
    }

    QLineEdit* Edit(int n) { return Filho<QLineEdit>(&Form, Nome("Edit", n)); }
    // The pawn list counts its items from 0 while the state counts colours from 1: item 5 is
    // stored as Cor 6. An index of -1 means no pawn chosen.
    QComboBox* Combo(int n) { return Filho<QComboBox>(&Form, Nome("ComboBox", n)); }
    QComboBox* Computador(int n) { return Filho<QComboBox>(&Form, Nome("Nivel", n)); }
    QLineEdit* Dinheiro() { return Filho<QLineEdit>(&Form, "Dinheiro"); }
    QLineEdit* DinParada() { return Filho<QLineEdit>(&Form, "DinParada"); }
    QCheckBox* Chk(const char* nome) { return Filho<QCheckBox>(&Form, nome); }
    bool Jogar() { return Filho<QPushButton>(&Form, "Play")->isEnabled(); }
    // The line that says why "Jogar!" is off.
    QString Motivo() {
        const QLabel* linha = Filho<QLabel>(&Form, "Motivo");
        // An absent line reads as empty text, so the checks that expect a reason fail instead of
        // crashing.
        return linha ? linha->text() : QString();
    }
    // The pawn list's items a player can choose.
    QList<int> Livres(int n) {
        // An item already taken stays in the list with its enabled flag cleared, so the indices do
        // not shift. With pawns 1 and 2 taken elsewhere, the result starts 0, 3, 4.
        QList<int> r;
        for (int i = 0; i < Combo(n)->count(); ++i)
            if (Combo(n)->model()->flags(Combo(n)->model()->index(i, 0)) & Qt::ItemIsEnabled)
                r << i;
        return r;
    }

    // As the player does it.
    TFormNovo& Clica(int n) {
        // A click on the name field is what opens a closed row, if the dialog lets it open.
        QTest::mouseClick(Edit(n), Qt::LeftButton);
        return *this;
    }
    TFormNovo& Digita(int n, const QString& texto) {
        // Types at the cursor and clears nothing, so a second call adds to the name already there.
        QTest::keyClicks(Edit(n), texto);
        return *this;
    }
    TFormNovo& Cor(int n, int item) {
        // Set from code, which selects a greyed item too. The scenarios with the same pawn twice
        // depend on this, as the keyboard would skip the taken pawn.
        Combo(n)->setCurrentIndex(item);
        return *this;
    }
    // 0 a person, 1 "Fácil", 2 "Difícil".
    TFormNovo& Nivel(int n, int item) {
        // Set from code as well, so a scenario can try a level on a list that is switched off and
        // see the dialog put it back to 0.
        Computador(n)->setCurrentIndex(item);
        return *this;
    }
    TFormNovo& Linha(int n, const QString& nome, int item) {
        // The order matters: the click opens the row, and until then its name is read-only and its
        // pawn list disabled.
        return Clica(n).Digita(n, nome).Cor(n, item);
    }
    // One key a character, as a keyboard or an input method gives it, also
    // beyond Latin-1 (where QTest types nothing).
    TFormNovo& Tecla(int n, const QString& texto) {
        // Goes by code points, not UTF-16 units, so an emoji made of two units arrives as one key
        // press and is refused or taken as a whole.
        for (const char32_t c : texto.toUcs4()) {
            const QString letra = QString::fromUcs4(&c, 1);
            for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
                // The key code is 0; the character travels in the event's text alone, which is
                // what a line edit inserts.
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
    // The dialog active, so the keys go where the focus is.
    TFormNovo& Ativa() {
        QApplication::setActiveWindow(&Form);
        // Activation is asynchronous. Without the wait, focusWidget could still be null when the
        // next key is sent.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        return *this;
    }
    TFormNovo& Aperta(Qt::Key tecla) {
        // Goes to whichever widget has the focus, so Ativa has to come first in the chain.
        QTest::keyClick(QApplication::focusWidget(), tecla);
        return *this;
    }
    TFormNovo& Exclui(int n) {
        // Clicks the row's "!" button whether or not it should act; the scenarios use this on
        // middle and closed rows too.
        QTest::mouseClick(Filho<QWidget>(&Form, Nome("Clean", n)), Qt::LeftButton);
        return *this;
    }
    TFormNovo& Apaga(QLineEdit* e) {
        // With everything selected, a single Backspace empties the field in one edit.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        return *this;
    }
    // Typed over the whole text.
    TFormNovo& Escreve(QLineEdit* e, const QString& texto) {
        // The first character replaces the selection and the rest follow one at a time, so the
        // field judges each partial text. "25a0" passes through 2, 25, 25a and then 250.
        e->selectAll();
        QTest::keyClicks(e, texto);
        return *this;
    }

    // Members are built in the order declared: the settings are cleared first, then the state
    // exists, and only then does the dialog read the one and fill the other. Moving Form up would
    // break both.
    TAjustesNovo Inicio;
    TEstadoJogo Estado;
    TNovoJogoForm Form;

private:
    // Holds the last name built, because the lookup takes a plain character pointer.
    static QByteArray Buf;
    // Nome("Edit", 3) gives "Edit3". The pointer is good only until the next call, which
    // overwrites the shared buffer, so use it at once and don't keep two.
    static const char* Nome(const char* base, int n) {
        Buf = base + QByteArray::number(n);
        return Buf.constData();
    }
};
QByteArray TFormNovo::Buf;

// One row of the scenario table: the steps, what must be true after them, and an optional closer
// look.
struct TCenario {
    const char* Nome;
    std::function<void(TFormNovo&)> Passos;
    bool Jogar;
    // Counts the open rows, complete or not. Row 1 cannot close, so the least is 1, even with
    // nothing typed.
    int NumJogadores;
    bool Bipa = false; // a character was refused
    // Runs after the common checks, so it may go on using the dialog without upsetting them.
    std::function<void(TFormNovo&)> Confere = nullptr;
};

// The scenarios start from a first start's dialog: row 1 open and empty, 2500 to begin with, a
// refill of 200 and the five rules ticked. Those that only touch amounts or rules therefore expect
// "Jogar!" to be off, unless they also fill in row 1.
const TCenario Cenarios[] = {
    {"one complete row is a one-player game", [](TFormNovo& f) { f.Digita(1, "Ana").Cor(1, 0); },
     true, 1, false,
     [](TFormNovo& f) {
         EXPECT_EQ(f.Estado.Jogadores[1].Nome, "Ana");
         // Pawn item 0 is colour 1 in the state.
         EXPECT_EQ(f.Estado.Jogadores[1].Cor, 1);
         EXPECT_EQ(f.Estado.DinInicial, 2500);
         EXPECT_EQ(f.Estado.DinReposicao, 200);
     }},
    {"row 2 stays closed until row 1 has a name and a colour",
     [](TFormNovo& f) { f.Digita(1, "Ana").Clica(2).Digita(2, "B"); }, false, 1, false,
     [](TFormNovo& f) {
         // Row 1 has a name but no pawn here, so neither the click nor the key has any effect on
         // row 2.
         EXPECT_TRUE(f.Edit(2)->isReadOnly());
         EXPECT_TRUE(f.Edit(2)->text().isEmpty());
         EXPECT_FALSE(f.Combo(2)->isEnabled());
     }},
    {"opening row 2 turns Jogar off until it is complete",
     [](TFormNovo& f) { f.Digita(1, "Ana").Cor(1, 0).Clica(2); }, false, 2, false,
     [](TFormNovo& f) {
         // An open row has both a writable name and a usable pawn list; the two change together.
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
         // Rows 1 and 2 now share pawn 1, and then a letter goes into row 3. Comparing just the
         // edited row with the others would lose the clash and turn "Jogar!" on.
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
         // Closing undoes all of the row: the name is read-only again, the pawn list is disabled
         // and its choice is dropped.
         EXPECT_TRUE(f.Edit(3)->isReadOnly());
         EXPECT_FALSE(f.Combo(3)->isEnabled());
         EXPECT_EQ(f.Combo(3)->currentIndex(), -1);
     }},
    {"! of a closed row does nothing",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Exclui(5); }, true, 2, false,
     [](TFormNovo& f) { EXPECT_FALSE(f.Form.LinhaAberta(5)); }},
    {"Tab reaches the ! of the last row after its name, and Space closes the row",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Ativa();
         // Focus is set directly on the name, so the single Tab that follows tests the order from
         // there.
         f.Edit(2)->setFocus();
         f.Aperta(Qt::Key_Tab);
         EXPECT_EQ(QApplication::focusWidget(), Filho<QWidget>(&f.Form, "Clean2"));
         // Read out by what it does, not as "!".
         EXPECT_EQ(QApplication::focusWidget()->accessibleName(),
                   QStringLiteral("Excluir, jogador 2"));
         f.Aperta(Qt::Key_Space);
     },
     true, 1, false,
     [](TFormNovo& f) {
         // Closing the row takes away the button that had the focus, so the focus needs a new
         // place or the keyboard player would lose it.
         EXPECT_FALSE(f.Form.LinhaAberta(2));
         // The row above is the last now: its ! takes the focus.
         EXPECT_EQ(QApplication::focusWidget(), Filho<QWidget>(&f.Form, "Clean1"));
         // Row 1 is the last open row now. Its "!" empties it but leaves it open.
         f.Aperta(Qt::Key_Space);
         EXPECT_TRUE(f.Edit(1)->text().isEmpty());
     }},
    {"names reach the game without the spaces around them",
     [](TFormNovo& f) { f.Linha(1, " Lu ", 0).Linha(2, "Ana  Bia ", 1); }, true, 2, false,
     [](TFormNovo& f) {
         // Only the ends are trimmed: the two spaces inside "Ana  Bia" stay.
         EXPECT_EQ(f.Estado.Jogadores[1].Nome, "Lu");
         EXPECT_EQ(f.Estado.Jogadores[2].Nome, "Ana  Bia");
         // Pressing "Jogar!" saves the game's settings, and the second dialog, which does not
         // clear them, must read back the trimmed names.
         Clica(&f.Form, "Play");
         TFormNovo depois(false);
         EXPECT_EQ(depois.Edit(1)->text(), QStringLiteral("Lu"));
         EXPECT_EQ(depois.Estado.Jogadores[2].Nome, "Ana  Bia");
     }},
    {"a name stops at 15 characters and the dialog says so",
     [](TFormNovo& f) { f.Linha(1, "Anastacia Maria Silva", 0); }, true, 1, false,
     [](TFormNovo& f) {
         // 21 characters are typed and the first 15 stay. This limit gives a message but no beep,
         // unlike a character that is refused.
         EXPECT_EQ(f.Edit(1)->text(), QStringLiteral("Anastacia Maria"));
         EXPECT_EQ(f.Motivo(), QStringLiteral("Um nome tem até 15 caracteres."));
         // At 14 characters the message goes. "Jogar!" is on all this time, so the line can also
         // carry a notice that blocks nothing.
         QTest::keyClick(f.Edit(1), Qt::Key_Backspace);
         EXPECT_EQ(f.Motivo(), QString());
     }},
    {"! of row 1 alone empties it", [](TFormNovo& f) { f.Linha(1, "Ana", 0).Exclui(1); }, false, 1,
     false,
     [](TFormNovo& f) {
         // With no row above to fall back to, row 1 loses its name and pawn but still counts as
         // one player.
         EXPECT_TRUE(f.Edit(1)->text().isEmpty());
         EXPECT_EQ(f.Combo(1)->currentIndex(), -1);
         EXPECT_EQ(f.Estado.Jogadores[1].Nome, "");
     }},
    {"! of row 8 acts while rows below are open",
     [](TFormNovo& f) {
         // Eight distinct names and pawns, so the rows open one after the other and the game stays
         // valid after the last is removed.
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
         // Typed with Tecla because Œ and € lie outside Latin-1, though Windows-1252 has both.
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
         // The first and last letters are refused one by one and those between them stay, so the
         // name is still usable.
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
         // The amount is below the least, so "Jogar!" is off, yet the state already holds it: it
         // follows the text at each edit, valid or not.
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("250"));
         EXPECT_EQ(f.Estado.DinInicial, 250);
     }},
    {"one more zero and the amount is in range again",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Escreve(f.Dinheiro(), "25a00"); }, true, 1, true,
     [](TFormNovo& f) { EXPECT_EQ(f.Estado.DinInicial, 2500); }},
    {"an emptied amount counts as 0",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Apaga(f.Dinheiro()); }, false, 1, true,
     [](TFormNovo& f) {
         // The field stays visibly empty while it has the focus; the least is put in only on
         // leaving it.
         EXPECT_TRUE(f.Dinheiro()->text().isEmpty());
         EXPECT_EQ(f.Estado.DinInicial, 0);
     }},
    {"a digit that takes the money above 10000 leaves the most, with a beep",
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Escreve(f.Dinheiro(), "10050"); }, true, 1, true,
     [](TFormNovo& f) {
         // 1005 is still accepted; the fifth digit would make 10050, so the field is set to the
         // most, 10000.
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("10000"));
         EXPECT_EQ(f.Estado.DinInicial, 10000);
         // Typed over the corrected text: 9999 passes, and the fifth 9 goes over the limit and is
         // cut to 10000 again.
         f.Escreve(f.Dinheiro(), "99999");
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("10000"));
         EXPECT_TRUE(f.Jogar());
     }},
    {"money below the least becomes the least when the field is left",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0).Escreve(f.Dinheiro(), "250").Ativa();
         // The field must really have the focus, as the correction comes from losing it and not
         // from the typing.
         f.Dinheiro()->setFocus();
         f.Aperta(Qt::Key_Tab);
     },
     true, 1, false,
     [](TFormNovo& f) {
         // 250 was raised to 500, which is in range, so "Jogar!" is on without further typing.
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("500"));
         EXPECT_EQ(f.Estado.DinInicial, 500);
     }},
    {"an emptied amount left behind becomes the least",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0).Apaga(f.Dinheiro()).Ativa();
         f.Dinheiro()->setFocus();
         // Leaves by moving the focus directly, so the correction does not hang on the Tab key.
         // The beep expected here comes from emptying the field.
         f.Chk("chkMonopolio")->setFocus();
     },
     true, 1, true, [](TFormNovo& f) { EXPECT_EQ(f.Estado.DinInicial, 500); }},
    {"a negative refill is stored and does not matter to Jogar",
     // The lone "-" cannot be read yet: one beep, and nothing removed.
     [](TFormNovo& f) { f.Linha(1, "Ana", 0).Escreve(f.DinParada(), "-30"); }, true, 1, true,
     [](TFormNovo& f) {
         // The typed sign survives, and the state has the negative number. Only the starting money
         // has a range that can turn "Jogar!" off.
         EXPECT_EQ(f.DinParada()->text(), QStringLiteral("-30"));
         EXPECT_EQ(f.Estado.DinReposicao, -30);
     }},
    {"the arrows step by 50",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0);
         // The button is looked up inside "UpDown" because its own name, "Acima", does not say
         // which amount it belongs to.
         QTest::mouseClick(Filho<QWidget>(&f.Form, "UpDown")->findChild<QToolButton*>("Acima"),
                           Qt::LeftButton);
     },
     true, 1, false,
     [](TFormNovo& f) {
         // One click adds a step to the default: 2500 + 50 = 2550, in the text and in the state.
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("2550"));
         EXPECT_EQ(f.Estado.DinInicial, 2550);
     }},
    {"without doubles there is no third double", [](TFormNovo& f) { f.Chk("chkDuplas")->click(); },
     false, 1, false,
     [](TFormNovo& f) {
         // The third-double rule depends on doubles, so it is unticked and greyed with them, in
         // the state as well as on screen.
         EXPECT_FALSE(f.Chk("chk3Duplas")->isChecked());
         EXPECT_FALSE(f.Chk("chk3Duplas")->isEnabled());
         EXPECT_FALSE(f.Estado.OpcaoDuplas);
         EXPECT_FALSE(f.Estado.Opcao3Duplas);
         // Ticking doubles again brings the dependent rule back ticked, not merely enabled.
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
         // The refill is disabled but not cleared, so the amount is there when the rule is ticked
         // again.
         EXPECT_EQ(f.Estado.DinReposicao, 200);
     }},
    {"the other options",
     [](TFormNovo& f) {
         f.Chk("chkMonopolio")->click();
         f.Chk("chkInicio400")->click();
     },
     false, 1, false,
     [](TFormNovo& f) {
         // The two clicked rules change in the state and doubles, which was not clicked, stays on.
         EXPECT_FALSE(f.Estado.OpcaoMonopolio);
         EXPECT_FALSE(f.Estado.OpcaoInicio400);
         EXPECT_TRUE(f.Estado.OpcaoDuplas);
     }},
    {"a row given to the computer gets a free name and pawn",
     [](TFormNovo& f) {
         // Row 1 is given "Robô 2" on purpose, to take the name that row 2 would get from its own
         // number.
         f.Tecla(1, QStringLiteral("Robô 2")).Cor(1, 1).Clica(2).Nivel(2, 2).Nivel(3, 1);
     },
     true, 3, false,
     [](TFormNovo& f) {
         // The number starts at the row's own and goes up past names in use: row 2 finds 2 taken
         // and gets 3, so row 3 finds 3 taken and gets 4.
         EXPECT_EQ(f.Edit(2)->text(), QStringLiteral("Robô 3"));
         EXPECT_EQ(f.Edit(3)->text(), QStringLiteral("Robô 4"));
         // The pawn is the first free one: row 1 has item 1, so row 2 gets 0 and row 3 gets 2.
         EXPECT_EQ(f.Combo(2)->currentIndex(), 0);
         EXPECT_EQ(f.Combo(3)->currentIndex(), 2);
         EXPECT_EQ(f.Estado.Jogadores[1].Nivel, TNivel::Pessoa);
         EXPECT_EQ(f.Estado.Jogadores[2].Nivel, TNivel::Dificil);
         EXPECT_EQ(f.Estado.Jogadores[3].Nivel, TNivel::Facil);
         EXPECT_EQ(f.Estado.Jogadores[3].Nome, "Robô 4");
         // Row 3 opened from its list; row 4's list is the next one usable.
         EXPECT_TRUE(f.Computador(4)->isEnabled());
         EXPECT_FALSE(f.Computador(5)->isEnabled());
         EXPECT_EQ(f.Estado.Jogadores[3].Cor, 3);
     }},
    {"a name and pawn chosen stay when the computer takes the row",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0).Clica(2).Tecla(2, QStringLiteral("Robô")).Cor(2, 5).Nivel(2, 1);
     },
     true, 2, false,
     [](TFormNovo& f) {
         // "Robô" without a number was typed by the player, so it counts as a chosen name and is
         // not completed.
         EXPECT_EQ(f.Edit(2)->text(), QStringLiteral("Robô"));
         EXPECT_EQ(f.Combo(2)->currentIndex(), 5);
         EXPECT_EQ(f.Estado.Jogadores[2].Nivel, TNivel::Facil);
     }},
    {"a closed row is a person's again, and row 1 can be the computer's",
     [](TFormNovo& f) { f.Nivel(1, 2).Clica(2).Nivel(2, 1).Exclui(2); }, true, 1, false,
     [](TFormNovo& f) {
         EXPECT_EQ(f.Edit(1)->text(), QStringLiteral("Robô 1"));
         EXPECT_EQ(f.Estado.Jogadores[1].Nivel, TNivel::Dificil);
         // Closing the row also resets its level; otherwise a later player there would start as
         // the computer.
         EXPECT_EQ(f.Computador(2)->currentIndex(), 0);
         EXPECT_TRUE(f.Edit(2)->isReadOnly());
         EXPECT_EQ(f.Estado.Jogadores[2].Nivel, TNivel::Pessoa);
         // Row 2 is the next that can open now, so row 3's list is off again.
         EXPECT_FALSE(f.Computador(3)->isEnabled());
     }},
    {"a row that cannot open yet keeps its computer list off",
     [](TFormNovo& f) { f.Digita(1, "Ana").Nivel(2, 1); }, false, 1, false,
     [](TFormNovo& f) {
         // Row 1 has no pawn yet. The level set from code is put back to 0, so the list and the
         // state agree that row 2 is a closed, human row.
         EXPECT_FALSE(f.Computador(2)->isEnabled());
         EXPECT_TRUE(f.Edit(2)->isReadOnly());
         EXPECT_EQ(f.Computador(2)->currentIndex(), 0);
         EXPECT_EQ(f.Estado.Jogadores[2].Nivel, TNivel::Pessoa);
     }},
    {"the reset empties the rows, ticks the options and keeps the amounts",
     [](TFormNovo& f) {
         f.Linha(1, "Ana", 0).Linha(2, "Beto", 1).Escreve(f.Dinheiro(), "3000");
         f.Chk("chkMonopolio")->click();
         // Called directly, with no "Jogar!" before it, so there is no last game to propose and
         // the rows come back empty.
         f.Form.FormCreate();
     },
     false, 1, false,
     [](TFormNovo& f) {
         EXPECT_TRUE(f.Edit(1)->text().isEmpty());
         EXPECT_TRUE(f.Edit(2)->isReadOnly());
         EXPECT_TRUE(f.Estado.OpcaoMonopolio);
         // The amount survives the reset although it was never saved, while the unticked rule is
         // ticked again.
         EXPECT_EQ(f.Dinheiro()->text(), QStringLiteral("3000"));
         EXPECT_EQ(f.Estado.DinInicial, 3000);
     }},
};
} // namespace

// A new dialog per row keeps the scenarios independent of each other and of their order in the
// table.
TEST(NovoJogo, CadaCenarioNumDialogoNovo) {
    for (const TCenario& c : Cenarios) {
        SCOPED_TRACE(c.Nome);
        TFormNovo f;
        // Read after the dialog is built and just before the steps, so beeps from earlier
        // scenarios do not count.
        const int bipes = BipesTocados();
        c.Passos(f);
        EXPECT_EQ(f.Jogar(), c.Jogar);
        EXPECT_EQ(f.Estado.NumJogadores, c.NumJogadores);
        // Asks only whether it beeped at all, since one step may be refused more than once.
        EXPECT_EQ(BipesTocados() > bipes, c.Bipa);
        // "Jogar!" is never off without a word why.
        if (!f.Jogar()) {
            EXPECT_FALSE(f.Motivo().isEmpty());
        }
        // Last on purpose: some of these checks press keys or buttons and change what was compared
        // above.
        if (c.Confere) c.Confere(f);
    }
}

// Why "Jogar!" is off, in the line beside it: the first reason in reading
// order, the names as they were typed.
TEST(NovoJogo, JogarApagadoDizPorque) {
    struct TCaso {
        const char* Nome;
        std::function<void(TFormNovo&)> Passos;
        const char* Motivo;
    };
    const TCaso casos[] = {
        {"nothing typed", [](TFormNovo&) {}, "Escreva o nome do jogador 1."},
        {"a name of spaces", [](TFormNovo& f) { f.Linha(1, "   ", 0); },
         "Escreva o nome do jogador 1."},
        {"no pawn", [](TFormNovo& f) { f.Digita(1, "Ana"); }, "Escolha o pino de Ana."},
        {"a new row", [](TFormNovo& f) { f.Linha(1, "Ana", 0).Clica(2); },
         "Escreva o nome do jogador 2."},
        {"a name that looks like markup",
         [](TFormNovo& f) { f.Linha(1, "Ana", 0).Clica(2).Digita(2, "<b>Beto</b>"); },
         "Escolha o pino de <b>Beto</b>."},
        {"the same name", [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Ana", 1); },
         "Dois jogadores com o mesmo nome: Ana."},
        {"the same name but for a space",
         [](TFormNovo& f) { f.Linha(1, "Ana", 0).Linha(2, "Ana ", 1); },
         "Dois jogadores com o mesmo nome: Ana."},
        {"the same pawn", [](TFormNovo& f) { f.Linha(1, "Ana", 3).Linha(2, "Beto", 3); },
         "Dois jogadores com o mesmo pino."},
        {"money below the least",
         [](TFormNovo& f) { f.Linha(1, "Ana", 0).Escreve(f.Dinheiro(), "250"); },
         "O dinheiro inicial vai de R$ 500,00 a R$ 10.000,00."},
        {"the first reason of several",
         [](TFormNovo& f) {
             // Two things are wrong, the missing pawn of row 2 and the money at 5. The row comes
             // first in reading order, so its reason is the one shown.
             f.Linha(1, "Ana", 0).Clica(2).Digita(2, "Beto").Escreve(f.Dinheiro(), "5");
         },
         "Escolha o pino de Beto."},
        {"nothing wrong", [](TFormNovo& f) { f.Linha(1, "Ana", 0); }, ""},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TFormNovo f;
        c.Passos(f);
        EXPECT_EQ(f.Motivo(), QString::fromUtf8(c.Motivo));
        const QLabel* linha = Filho<QLabel>(&f.Form, "Motivo");
        // Plain text makes the label show a name such as "<b>Beto</b>" letter by letter instead of
        // rendering it bold.
        EXPECT_TRUE(linha && linha->textFormat() == Qt::PlainText);
        // An empty expected reason stands for "Jogar!" being on, so the text and the button are
        // checked against each other.
        EXPECT_EQ(f.Jogar(), *c.Motivo == 0);
    }
}

// A pawn one row has is greyed in the other rows' lists and skipped by the
// arrow keys; it is free again once its row lets it go.
TEST(NovoJogo, PinoTomadoNaoEOferecidoAosOutros) {
    TFormNovo f;
    // Ana has item 2 and Beto item 1; row 3 is open with a name but no pawn.
    f.Linha(1, "Ana", 2).Linha(2, "Beto", 1).Clica(3).Digita(3, "Caio");
    // A row's own pawn stays enabled in its own list: row 1 lacks only Beto's 1, and row 3 lacks
    // both 1 and 2.
    EXPECT_EQ(f.Livres(1), (QList<int>{0, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(f.Livres(2), (QList<int>{0, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(f.Livres(3), (QList<int>{0, 3, 4, 5, 6, 7}));
    EXPECT_EQ(f.Motivo(), QStringLiteral("Escolha o pino de Caio."));

    f.Ativa();
    f.Combo(3)->setFocus();
    f.Aperta(Qt::Key_Down); // the first free one
    EXPECT_EQ(f.Combo(3)->currentIndex(), 0);
    // From item 0 the key passes the greyed 1 and 2 and stops at 3, which row 1 loses in turn.
    f.Aperta(Qt::Key_Down); // over Beto's and Ana's
    EXPECT_EQ(f.Combo(3)->currentIndex(), 3);
    EXPECT_EQ(f.Livres(1), (QList<int>{0, 2, 4, 5, 6, 7}));
    EXPECT_TRUE(f.Jogar());

    // Ana changes pawn: hers is offered again; Caio leaves: his too.
    f.Combo(1)->setFocus();
    // From item 2 the key passes Beto's 1 and stops at 0. That frees 2 and takes 0 away from the
    // others.
    f.Aperta(Qt::Key_Up);
    EXPECT_EQ(f.Combo(1)->currentIndex(), 0);
    EXPECT_EQ(f.Livres(2), (QList<int>{1, 2, 4, 5, 6, 7}));
    f.Exclui(3);
    // Closing row 3 gave up item 3, so row 2 now lacks only Ana's 0.
    EXPECT_EQ(f.Livres(2), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    // Row 3 is closed, yet its list is kept up to date, ready for when the row opens again.
    EXPECT_EQ(f.Livres(3), (QList<int>{2, 3, 4, 5, 6, 7}));
    // A row the computer takes gets the first pawn no one has.
    f.Nivel(3, 1);
    // Items 0 and 1 are taken, so the computer gets 2, the pawn Ana gave up.
    EXPECT_EQ(f.Combo(3)->currentIndex(), 2);
}

// Who plays a row: a person, then the computer's levels in TNivel's order
// (the index chosen is the seat's TNivel), as every row's list reads them.
TEST(NovoJogo, ListaComputadorOfereceUmaPessoaECadaNivel) {
    TFormNovo f;
    // Closed rows are read too: their lists are filled from the start, though disabled.
    for (int n = 1; n <= MaxJogadores; ++n) {
        QStringList itens;
        for (int i = 0; i < f.Computador(n)->count(); ++i)
            itens << f.Computador(n)->itemText(i);
        EXPECT_EQ(itens, (QStringList{QStringLiteral("Não"), QStringLiteral("Fácil"),
                                      QStringLiteral("Difícil")}))
            << n;
    }
}

TEST(NovoJogo, JogarECancelar) {
    TFormNovo f;
    // exec blocks until the dialog closes, so the input is queued beforehand and runs inside its
    // event loop. Capturing by reference is fine, because the test does not return before that.
    QTimer::singleShot(0, [&] {
        f.Linha(1, "Ana", 0);
        QTest::keyClick(f.Edit(1), Qt::Key_Return); // Enter is "Jogar!"
    });
    EXPECT_EQ(f.Form.exec(), QDialog::Accepted);

    // Prepares the same dialog for a second showing, with the game just accepted as its proposal.
    f.Form.FormCreate();
    QTimer::singleShot(0, [&] {
        f.Exclui(1);                                // Ana, proposed again, taken out
        // If this Enter were accepted, exec would return Accepted and the last check would fail;
        // Escape is what has to close the dialog.
        QTest::keyClick(f.Edit(1), Qt::Key_Return); // "Jogar!" is off: nothing
        QTest::keyClick(f.Edit(1), Qt::Key_Escape);
    });
    EXPECT_EQ(f.Form.exec(), QDialog::Rejected);
}

namespace {

struct TJogadorProposto {
    QString Nome;
    // Counted from 0; the state's colour is this plus one.
    int Item;      // the pawn list's item
    int Nivel = 0; // the computer list's item
};

// What the dialog shows: the open rows, the amounts and the five rules; and
// that the state it fills says the same.
struct TProposta {
    std::vector<TJogadorProposto> Jogadores;
    QString Dinheiro = QStringLiteral("2500"), DinParada = QStringLiteral("200");
    bool Monopolio = true, ParadaLivre = true, Duplas = true, TresDuplas = true, Inicio400 = true;
};

// Checks the whole dialog, closed rows included, so anything left over from an earlier game is
// found as well.
void ConfereProposta(TFormNovo& f, const TProposta& p) {
    const int n = int(p.Jogadores.size());
    for (int i = 1; i <= MaxJogadores; ++i) {
        SCOPED_TRACE(i);
        // Row 1 is open even when no players are proposed, hence at least one open row.
        const bool aberta = i <= std::max(n, 1);
        EXPECT_EQ(f.Form.LinhaAberta(i), aberta);
        EXPECT_EQ(f.Combo(i)->isEnabled(), aberta);
        EXPECT_EQ(f.Edit(i)->text(), i <= n ? p.Jogadores[i - 1].Nome : QString());
        EXPECT_EQ(f.Combo(i)->currentIndex(), i <= n ? p.Jogadores[i - 1].Item : -1);
        EXPECT_EQ(f.Computador(i)->currentIndex(), i <= n ? p.Jogadores[i - 1].Nivel : 0);
        // For rows without a proposed player only the controls are compared, not what the state
        // holds for them.
        if (i > n) continue;
        EXPECT_EQ(f.Estado.Jogadores[i].Nivel, static_cast<TNivel>(p.Jogadores[i - 1].Nivel));
        EXPECT_EQ(f.Estado.Jogadores[i].Nome, p.Jogadores[i - 1].Nome.toStdString());
        EXPECT_EQ(f.Estado.Jogadores[i].Cor, p.Jogadores[i - 1].Item + 1);
    }
    EXPECT_EQ(f.Estado.NumJogadores, std::max(n, 1));
    // A proposal with players must be playable as it stands; without players, row 1 lacks a name
    // and "Jogar!" is off.
    EXPECT_EQ(f.Jogar(), n > 0);
    EXPECT_EQ(f.Dinheiro()->text(), p.Dinheiro);
    EXPECT_EQ(f.DinParada()->text(), p.DinParada);
    EXPECT_EQ(f.Estado.DinInicial, p.Dinheiro.toInt());
    EXPECT_EQ(f.Estado.DinReposicao, p.DinParada.toInt());
    // The refill can be edited only under its rule, and the third double only under doubles, so
    // restoring the ticks must restore the greying too.
    EXPECT_EQ(f.DinParada()->isEnabled(), p.ParadaLivre);
    EXPECT_EQ(f.Chk("chk3Duplas")->isEnabled(), p.Duplas);
    const std::pair<const char*, bool> caixas[] = {{"chkMonopolio", p.Monopolio},
                                                   {"chkParadaLivre", p.ParadaLivre},
                                                   {"chkDuplas", p.Duplas},
                                                   {"chk3Duplas", p.TresDuplas},
                                                   {"chkInicio400", p.Inicio400}};
    for (const auto& [nome, marcada] : caixas)
        EXPECT_EQ(f.Chk(nome)->isChecked(), marcada) << nome;
    EXPECT_EQ(f.Estado.OpcaoMonopolio, p.Monopolio);
    EXPECT_EQ(f.Estado.OpcaoParadaLivre, p.ParadaLivre);
    EXPECT_EQ(f.Estado.OpcaoDuplas, p.Duplas);
    EXPECT_EQ(f.Estado.Opcao3Duplas, p.TresDuplas);
    EXPECT_EQ(f.Estado.OpcaoInicio400, p.Inicio400);
}

// Three players, other amounts, three rules off: "Jogar!".
TProposta JogaComTres(TFormNovo& f) {
    f.Linha(1, "Ana", 5).Clica(2).Tecla(2, QStringLiteral("Zé Müller")).Cor(2, 0);
    // The level comes after the name and the pawn, so the computer keeps both instead of being
    // given its own.
    f.Clica(3).Tecla(3, QStringLiteral("Ção&Cia")).Cor(3, 7).Nivel(3, 2);
    f.Escreve(f.Dinheiro(), "3150").Escreve(f.DinParada(), "450");
    // Real clicks, so the dialog's own handling runs. Unticking doubles also unticks the third
    // double, which is why four rules are false below.
    for (const char* c : {"chkMonopolio", "chkDuplas", "chkInicio400"})
        QTest::mouseClick(f.Chk(c), Qt::LeftButton);
    EXPECT_TRUE(f.Jogar());
    Clica(&f.Form, "Play");
    EXPECT_EQ(f.Form.result(), QDialog::Accepted);
    TProposta p;
    // These are list items, not colours: Ana's 5 is colour 6 in the state.
    p.Jogadores = {{"Ana", 5}, {QStringLiteral("Zé Müller"), 0}, {QStringLiteral("Ção&Cia"), 7, 2}};
    p.Dinheiro = "3150";
    p.DinParada = "450";
    p.Monopolio = p.Duplas = p.TresDuplas = p.Inicio400 = false;
    return p;
}

} // namespace

TEST(NovoJogoLembrado, PrimeiraVezMostraOsPadroes) {
    TFormNovo f;
    // An empty proposal means one open, blank row with the standard amounts and all five rules on.
    ConfereProposta(f, TProposta{});
}

TEST(NovoJogoLembrado, JogarGuardaOJogoParaODialogoSeguinteEDepoisDeReiniciar) {
    // Lives outside the block below, as it is needed after the first dialog is gone.
    TProposta jogado;
    {
        TFormNovo f;
        jogado = JogaComTres(f);
        // The same dialog, shown again.
        f.Form.FormCreate();
        SCOPED_TRACE("o mesmo dialogo");
        ConfereProposta(f, jogado);
    }
    // The settings are not cleared here, so what this dialog shows can come only from what the
    // first one saved.
    TFormNovo depois(false);
    SCOPED_TRACE("depois de reiniciar");
    ConfereProposta(depois, jogado);
    // Still an ordinary dialog: the last row closes, a new one opens.
    depois.Exclui(3).Linha(3, "Caio", 2);
    EXPECT_TRUE(depois.Jogar());
    EXPECT_EQ(depois.Estado.NumJogadores, 3);
}

TEST(NovoJogoLembrado, CancelarNaoGuardaNada) {
    TProposta jogado;
    {
        TFormNovo f;
        jogado = JogaComTres(f);
        f.Form.FormCreate();
        // Changes a bit of everything, a player replaced, one added, an amount and a rule, so that
        // any part saved by mistake would show.
        f.Exclui(3).Linha(3, "Duda", 1).Linha(4, "Eva", 2);
        f.Escreve(f.Dinheiro(), "9000");
        QTest::mouseClick(f.Chk("chkParadaLivre"), Qt::LeftButton);
        Clica(&f.Form, "Cancel");
        EXPECT_EQ(f.Form.result(), QDialog::Rejected);
        // The same dialog must go back to the last game started and forget the cancelled edits,
        // not just leave the settings alone.
        f.Form.FormCreate();
        SCOPED_TRACE("o mesmo dialogo");
        ConfereProposta(f, jogado);
    }
    // A second look through a new dialog shows that nothing of the cancelled game reached the
    // settings.
    TFormNovo depois(false);
    ConfereProposta(depois, jogado);
}

TEST(NovoJogoLembrado, AjustesEstranhosVoltamAosPadroes) {
    // Ana and Beto, 3000, 100 and no monopoly rule as "Jogar!" leaves them,
    // then the file spoiled by hand: what is spoiled falls back to the
    // first start's, the players all together, each amount and rule alone.
    struct Caso {
        const char* Nome;
        // The keys are relative to the "NovoJogo" group. Players are a QSettings array, numbered
        // from 1 with its length under "size".
        std::vector<std::pair<const char*, QVariant>> Chaves; // written over the good ones
        std::vector<const char*> Apagadas;
        // One bad player drops the whole list, since a game with a player missing would not be the
        // last one played.
        bool FicamOsJogadores = true;
        const char* Dinheiro = "3000";
        // The edit takes a negative refill when it is typed, but a stored -50 is expected to fall
        // back to 200.
        const char* DinParada = "100";
        bool Monopolio = false;
    };
    // Added to Ana's pawn 1 and Beto's 7, the first eight players have distinct names and the
    // pawns 1 to 8. They would make a valid game, so cutting the list at eight would show up; the
    // count of nine must drop them all.
    const std::vector<std::pair<const char*, QVariant>> noveJogadores = {
        {"Jogadores/size", 9},     {"Jogadores/3/Nome", "C"}, {"Jogadores/3/Pino", 3},
        {"Jogadores/4/Nome", "D"}, {"Jogadores/4/Pino", 4},   {"Jogadores/5/Nome", "E"},
        {"Jogadores/5/Pino", 5},   {"Jogadores/6/Nome", "F"}, {"Jogadores/6/Pino", 6},
        {"Jogadores/7/Nome", "G"}, {"Jogadores/7/Pino", 8},   {"Jogadores/8/Nome", "H"},
        {"Jogadores/8/Pino", 2},   {"Jogadores/9/Nome", "I"}, {"Jogadores/9/Pino", 1}};
    const Caso casos[] = {
        {"as Jogar! left them", {}, {}},
        {"a pawn beyond 8", {{"Jogadores/2/Pino", 9}}, {}, false},
        {"a computer level beyond Dificil", {{"Jogadores/2/Nivel", 3}}, {}, false},
        {"a computer level that is no number", {{"Jogadores/1/Nivel", "forte"}}, {}, false},
        {"pawn 0", {{"Jogadores/1/Pino", 0}}, {}, false},
        {"a pawn that is no number", {{"Jogadores/1/Pino", "preto"}}, {}, false},
        {"nine players", noveJogadores, {}, false},
        {"more players counted than written", {{"Jogadores/size", 3}}, {}, false},
        {"no players", {{"Jogadores/size", 0}}, {}, false},
        {"a count that is no number", {{"Jogadores/size", "muitos"}}, {}, false},
        {"an empty name", {{"Jogadores/2/Nome", ""}}, {}, false},
        {"a name missing", {}, {"Jogadores/1/Nome"}, false},
        {"a name longer than the dialog takes",
         {{"Jogadores/1/Nome", "Anastácia Maria Silva"}},
         {},
         false},
        {"a name the saved game cannot hold",
         {{"Jogadores/1/Nome", QStringLiteral("Ana ★")}},
         {},
         false},
        {"a name that is a list", {{"Jogadores/1/Nome", QStringList{"Ana", "Bia"}}}, {}, false},
        {"the same name twice", {{"Jogadores/2/Nome", "Ana"}}, {}, false},
        {"the same pawn twice", {{"Jogadores/2/Pino", 1}}, {}, false},
        {"money below the least", {{"Dinheiro", 450}}, {}, true, "2500"},
        {"money above the most", {{"Dinheiro", 10050}}, {}, true, "2500"},
        {"money that is no number", {{"Dinheiro", "@@muito"}}, {}, true, "2500"},
        {"a refill beyond 1000", {{"Reposicao", 1050}}, {}, true, "3000", "200"},
        {"a negative refill", {{"Reposicao", -50}}, {}, true, "3000", "200"},
        {"a rule neither true nor false", {{"Monopolio", "talvez"}}, {}, true, "3000", "100", true},
        {"everything gone",
         {},
         {"Jogadores", "Dinheiro", "Reposicao", "Monopolio"},
         false,
         "2500",
         "200",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        {
            TFormNovo f;
            // Beto's item 6 is stored as pawn 7, one more than the item, like the state's colour.
            f.Linha(1, "Ana", 0).Linha(2, "Beto", 6);
            f.Escreve(f.Dinheiro(), "3000").Escreve(f.DinParada(), "100");
            QTest::mouseClick(f.Chk("chkMonopolio"), Qt::LeftButton);
            Clica(&f.Form, "Play");
        }
        {
            // In a block of its own, so the QSettings object is destroyed and its changes written
            // out before the next dialog reads them.
            QSettings ajustes = Ajustes();
            ajustes.beginGroup(QStringLiteral("NovoJogo"));
            for (const auto& [chave, valor] : c.Chaves)
                ajustes.setValue(QLatin1String(chave), valor);
            // Removing "Jogadores" takes the whole array with it, names, pawns and size.
            for (const char* chave : c.Apagadas)
                ajustes.remove(QLatin1String(chave));
        }
        TFormNovo f(false);
        TProposta p;
        // When the players are dropped the list stays empty, and ConfereProposta then expects a
        // blank row 1 and "Jogar!" off.
        if (c.FicamOsJogadores) p.Jogadores = {{"Ana", 0}, {"Beto", 6}};
        p.Dinheiro = QLatin1String(c.Dinheiro);
        p.DinParada = QLatin1String(c.DinParada);
        p.Monopolio = c.Monopolio;
        // Compares everything, not just the spoiled value, so it also shows that the intact
        // settings beside it were kept.
        ConfereProposta(f, p);
    }
}
