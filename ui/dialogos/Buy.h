// "Comprar": the price the current player pays an owner for a square.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class TCampoDinheiro;

class TBuyForm : public QDialog {
    Q_OBJECT
public:
    explicit TBuyForm(QWidget* pai = nullptr);

    // The amount starts at the printed price. Shown modal; fim gets the
    // price agreed, or nothing on "Cancelar".
    void Executa(int precoInicial, std::function<void(std::optional<int>)> fim);
    // Fills the dialog without showing it (Executa does this first).
    void Prepara(int precoInicial);
    int PrecoEscolhido() const;

private:
    TCampoDinheiro* UpDown;
    QLineEdit* Preco;
};
