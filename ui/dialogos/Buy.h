// "Comprar": the price the current player pays an owner for a square.
#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class TCampoDinheiro;

class TBuyForm : public QDialog {
    Q_OBJECT
public:
    explicit TBuyForm(QWidget* pai = nullptr);

    // The amount starts at the printed price; the price agreed, or nothing
    // on "Cancelar".
    std::optional<int> Executa(int precoInicial);
    // Fills the dialog without showing it (Executa does this first).
    void Prepara(int precoInicial);
    int PrecoEscolhido() const;

private:
    TCampoDinheiro* UpDown;
    QLineEdit* Preco;
};
