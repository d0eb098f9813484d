// "Novo Jogo": names and pawns of the players, the money and the rules of
// a new game. Every change is written straight into the game state; "Jogar!"
// only closes the dialog, and the rules then start the game from the state.
// While "Jogar!" is off, a line beside it says why.
#pragma once

#include <QComboBox>
#include <QDialog>

#include <array>

#include "Estado.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCampoDinheiro;
class TImagemClicavel;

// A pawn-colour list: eight items drawn as the pawn pictures, no text.
class TComboPino : public QComboBox {
    Q_OBJECT
public:
    explicit TComboPino(QWidget* pai);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TNovoJogoForm : public QDialog {
    Q_OBJECT
public:
    TNovoJogoForm(QWidget* pai, TEstadoJogo& estado);

    // The reset, run before every showing: only row 1 open, and empty; the
    // five rules ticked; the amounts kept from the last game. Then what the
    // settings keep of the last game started with "Jogar!" (the players, the
    // amounts, the rules), each part only when it is one the dialog accepts.
    void FormCreate();

    bool LinhaAberta(int n) const;

public slots:
    // "Jogar!": the entries are kept in the settings for the next game.
    void accept() override;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void Relembra();
    void Guarda() const;
    // Whether closed row n may open: the rows above it are complete.
    bool PodeAbrir(int n) const;
    void EditClick(int n);
    void CleanClick(int n);
    void EditChange(int n);
    void ComboBoxChange(int n);
    // A row given to the computer gets a name and a free pawn when it has none.
    void NivelChange(int n);
    void AbreLinha(int n);
    void FechaLinha(int n);
    void VerificaJogar();
    // Why "Jogar!" cannot start the game, in the player's words: the first
    // reason in reading order, or empty.
    QString Impedimento() const;
    // Row n's name as the game takes it: without the spaces around it.
    QString NomeDe(int n) const;
    // Whether pawn item cor is free for row n: no other open row has it.
    bool PinoLivre(int n, int cor) const;
    // Greys in each pawn list the pawns other rows have.
    void MarcaPinos();

    TEstadoJogo& Estado;
    bool Programando = false; // a selection the program clears is no pick
    std::array<QLineEdit*, MaxJogadores + 1> EditNome{};
    std::array<TComboPino*, MaxJogadores + 1> ComboPino{};
    std::array<TImagemClicavel*, MaxJogadores + 1> Clean{};
    // Who plays the row: "Não" (a person), or the computer, "Fácil" or "Difícil".
    std::array<QComboBox*, MaxJogadores + 1> ComboNivel{};
    TCampoDinheiro* Dinheiro = nullptr;
    TCampoDinheiro* DinParada = nullptr;
    QLabel* lblParada = nullptr;
    QCheckBox* chkParadaLivre = nullptr;
    QCheckBox* chkMonopolio = nullptr;
    QCheckBox* chkDuplas = nullptr;
    QCheckBox* chk3Duplas = nullptr;
    QCheckBox* chkInicio400 = nullptr;
    QPushButton* Play = nullptr;
    QPushButton* Cancel = nullptr;
    QLabel* Motivo = nullptr; // why "Jogar!" is off
};
