// "Vender Terreno": the buyer and the price of a sale agreed at the table.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "Estado.h"
#include "Janela.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TCampoDinheiro;

class TVenderForm : public QDialog {
    Q_OBJECT
public:
    explicit TVenderForm(QWidget* pai = nullptr);

    // candidatos: the possible buyers in list order, named from estado. The
    // amount starts at the printed price. Returns the player of the chosen
    // entry and the price, or nothing on "Cancelar". Shown modal; fim gets
    // the answer.
    void Executa(const std::vector<int>& candidatos, const TEstadoJogo& estado, int precoInicial,
                 std::function<void(std::optional<TNegocio>)> fim);
    // Fills the dialog without showing it (Executa does this first).
    void Prepara(const std::vector<int>& candidatos, const TEstadoJogo& estado, int precoInicial);
    // What the dialog holds now: the chosen buyer and the price.
    std::optional<TNegocio> Negocio() const;

private:
    QComboBox* ComboBox1;
    TCampoDinheiro* UpDown;
    QLineEdit* Preco;
    QPushButton* OK;
};
