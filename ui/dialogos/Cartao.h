// "Vender Cartão": the buyer and the price of the jail card. Only its two
// buttons close it, and it keeps the last amount from one sale to the next.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "Estado.h"
#include "Janela.h"

class QComboBox;
class QPushButton;
class TCampoDinheiro;

class TCartaoForm : public QDialog {
    Q_OBJECT
public:
    explicit TCartaoForm(QWidget* pai = nullptr);

    // candidatos: the possible buyers in list order, named from estado.
    // Shown modal; fim gets the player of the chosen entry and the price, or
    // nothing on "Cancelar".
    void Executa(const std::vector<int>& candidatos, const TEstadoJogo& estado,
                 std::function<void(std::optional<TNegocio>)> fim);
    // Fills the dialog without showing it (Executa does this first).
    void Prepara(const std::vector<int>& candidatos, const TEstadoJogo& estado);
    std::optional<TNegocio> Negocio() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QComboBox* ComboBox1;
    TCampoDinheiro* UpDown;
    QPushButton* OK;
};
