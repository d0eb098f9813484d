/*
 * Picks a buyer and a price for a card, and reports the pair only when OK closes the dialog. OK
 * stays grey until the buyer list has a current entry. The close event and Esc are both swallowed,
 * which leaves the two buttons as the way out.
 */
#include "Cartao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include "CampoDinheiro.h"
#include "Controles.h"
#include "Legibilidade.h"
#include "LinhasPreco.h"
#include "Mensagem.h"

TCartaoForm::TCartaoForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("CartaoForm"));
    setWindowTitle(QStringLiteral("Vender Cartão"));
    // No system menu and no close box: only the two buttons close it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(170, 93);

    ComboBox1 = LinhaComprador(this, 8, 80);
    UpDown = LinhaPor(this, 36, 80);
    OK = BotoesOkCancelar(this, 64, 75, 87);
    OK->setEnabled(false);

    // An index of -1 means that no buyer is chosen, so OK goes grey again.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int i) { OK->setEnabled(i >= 0); });
    AlargaParaTitulo(*this);
}

void TCartaoForm::closeEvent(QCloseEvent* e) {
    // An ignored close event leaves the dialog open, for instance on Alt+F4.
    e->ignore();
}

void TCartaoForm::keyPressEvent(QKeyEvent* e) {
    // Esc is not a way out either.
    if (!EngoleEsc(e)) QDialog::keyPressEvent(e);
}

void TCartaoForm::Prepara(const std::vector<int>& candidatos, const TEstadoJogo& estado) {
    PreencheCompradores(ComboBox1, candidatos, estado);
    // Comes after the refill, since an index change during it may have enabled OK through the
    // connection above.
    OK->setEnabled(false);
    // The amount is left as the last sale set it.
    ComboBox1->setFocus();
}

std::optional<TNegocio> TCartaoForm::Negocio() const {
    return NegocioDe(ComboBox1, UpDown);
}

void TCartaoForm::Executa(const std::vector<int>& candidatos, const TEstadoJogo& estado,
                          std::function<void(std::optional<TNegocio>)> fim) {
    Prepara(candidatos, estado);
    AbreModal(*this, this, [this, fim = std::move(fim)](int r) {
        fim(r == QDialog::Accepted ? Negocio() : std::nullopt);
    });
}
