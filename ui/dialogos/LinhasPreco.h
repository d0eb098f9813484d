// The rows the price dialogs share ("Comprar", "Vender Terreno", "Vender
// Cartão"): a caption 74 pixels wide at the left edge, its control beside it
// at x 82, 21 pixels high; and the OK / Cancelar pair.
#pragma once

#include <optional>
#include <vector>

#include "Estado.h"
#include "Janela.h"

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class TCampoDinheiro;

// "Vender para:" and the list of possible buyers.
QComboBox* LinhaComprador(QDialog* d, int y, int largura);
// "Por: R$" and the amount agreed at the table.
TCampoDinheiro* LinhaPor(QDialog* d, int y, int largura);
// "Preço Inicial:", read only on the buttons' grey.
QLineEdit* LinhaPrecoInicial(QDialog* d, int y, int largura);
// OK (the default, accepts) at x 8 and Cancelar (rejects) at xCancelar, both
// largura wide. Returns OK.
QPushButton* BotoesOkCancelar(QDialog* d, int y, int largura, int xCancelar);

// The buyers in list order, none chosen. Each entry carries its player: two
// players may share a name.
void PreencheCompradores(QComboBox* lista, const std::vector<int>& candidatos,
                         const TEstadoJogo& estado);
// The player of the chosen entry and the amount; nothing while none is chosen.
std::optional<TNegocio> NegocioDe(const QComboBox* lista, const TCampoDinheiro* valor);
