// "Comprar Terreno": the offer of an unowned square to the player who
// landed on it.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class TEscritura;

class TComprarForm : public QDialog {
    Q_OBJECT
public:
    explicit TComprarForm(QWidget* pai = nullptr);

    // Shows the deed and the price of posicao; "Comprar" is enabled only
    // when podeComprar. Shown modal; fim gets true when the player buys.
    void Executa(int posicao, bool podeComprar, std::function<void(bool)> fim);
    // Fills the dialog without showing it (Executa does this first).
    void Prepara(int posicao, bool podeComprar);

signals:
    // "Informações" was pressed: the owner opens the patrimony dialog.
    void InfoPedida();

private:
    TEscritura* Escritura;
    QLabel* Grana;
    QPushButton* BComprar;
};
