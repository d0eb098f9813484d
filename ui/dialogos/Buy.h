// "Comprar": the price the current player pays an owner for a square.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "Janela.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TCampoDinheiro;

class TBuyForm : public QDialog {
    Q_OBJECT
public:
    explicit TBuyForm(QWidget* pai = nullptr);

    // The amount starts at the printed price. Shown modal; fim gets the
    // price agreed, or nothing on "Cancelar". While the amount is more than
    // the buyer has (disponivel), a line says so and OK is greyed.
    void Executa(int precoInicial, std::function<void(std::optional<int>)> fim,
                 int disponivel = PrecoMaximoNegocio);
    // Fills the dialog without showing it (Executa does this first).
    void Prepara(int precoInicial, int disponivel = PrecoMaximoNegocio);
    int PrecoEscolhido() const;

private:
    void ConfereValor();

    TCampoDinheiro* UpDown;
    QLineEdit* Preco;
    QLabel* Aviso;
    QPushButton* Ok;
    int Disponivel = PrecoMaximoNegocio;
};
