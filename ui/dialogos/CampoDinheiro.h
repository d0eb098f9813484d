// The amount box of the price dialogs and of the new-game dialog: an edit
// with up/down arrows. Whatever is typed, the text stays a number: a
// rejected character is removed with a beep.
#pragma once

#include <QWidget>
#include <cstdint>

class QLineEdit;
class QToolButton;

// The system beep. Every beep of the dialogs goes through here, so a test
// can count them.
void Bipe();
int BipesTocados();

// Reads a whole text as a signed 32-bit integer: leading blanks, an optional
// sign, decimal digits or, after "$", "x" or "0x", hexadecimal ones.
// Erro is 0 when the whole text is a number, else the 1-based position of
// the first character that does not fit (one past the end when the text
// ends early; an empty text gives 1).
struct TLeitura {
    std::int32_t Valor = 0;
    int Erro = 0;
};
TLeitura LeInteiro(const QString& texto);

class TCampoDinheiro : public QWidget {
    Q_OBJECT
public:
    TCampoDinheiro(QWidget* pai, int minimo, int maximo, int passo = 1);

    // The arrows' position: the number in the box held within minimo..maximo.
    int Posicao() const;
    // Writes p (held within the range) into the box.
    void DefinePosicao(int p);
    // The number in the box as typed, outside the range too (0 when empty).
    int Valor() const;
    QLineEdit* Edit() const { return Caixa; }

    // On (the default, the price dialogs): an emptied box shows "0", and a
    // number beyond the range becomes the limit when the box loses the
    // focus, so the box shows the price that counts. Off (the new-game
    // dialog): an emptied box stays empty and counts as 0, and any number
    // stays as typed for the dialog to judge.
    void DefineVazioZero(bool zero) { VazioZero = zero; }
    // On (the new-game dialog's starting money): the box keeps within the
    // range. A number typed beyond the maximum becomes the maximum at once,
    // with a beep; whatever else is left out of range (below the minimum,
    // empty) becomes the nearest limit when the box loses the focus.
    void DefineLimitado(bool limitado) { Limitado = limitado; }

signals:
    // The text changed and now holds this number.
    void ValorMudou(int valor);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void DinheiroChange();
    void Passo(int direcao);

    int Minimo, Maximo, Incremento;
    int Ultima; // the last position the arrows took
    bool VazioZero = true;
    bool Limitado = false;
    QLineEdit* Caixa;
    QToolButton* Acima;
    QToolButton* Abaixo;
};
