/*
 * Asks for a buyer and a price, and answers with a deal or with nothing. The constructor stacks
 * the rows made by shared helpers; Executa fills them through Prepara, opens the dialog modal and
 * reads the deal through Negocio when it closes.
 */
#include "Vender.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "CampoDinheiro.h"
#include "Legibilidade.h"
#include "LinhasPreco.h"
#include "Mensagem.h"
#include "Texto.h"

TVenderForm::TVenderForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("VenderForm"));
    setWindowTitle(QStringLiteral("Vender Terreno"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(167, 116);

    ComboBox1 = LinhaComprador(this, 8, 77);
    UpDown = LinhaPor(this, 34, 77);
    Preco = LinhaPrecoInicial(this, 60, 77);
    OK = BotoesOkCancelar(this, 87, 73, 86);

    // ComboBox1Change: a buyer has been chosen.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int i) { OK->setEnabled(i >= 0); });
    AlargaParaTitulo(*this);
}

void TVenderForm::Prepara(const std::vector<int>& candidatos, const TEstadoJogo& estado,
                          int precoInicial) {
    UpDown->DefinePosicao(precoInicial);
    Preco->setText(QString::fromStdString(Moeda(precoInicial)));
    PreencheCompradores(ComboBox1, candidatos, estado);
    // Comes after the list is filled: index changes during the fill run the handler that can
    // enable OK, which must stay off until the player picks a buyer.
    OK->setEnabled(false);
    ComboBox1->setFocus();
}

std::optional<TNegocio> TVenderForm::Negocio() const {
    return NegocioDe(ComboBox1, UpDown);
}

void TVenderForm::Executa(const std::vector<int>& candidatos, const TEstadoJogo& estado,
                          int precoInicial, std::function<void(std::optional<TNegocio>)> fim) {
    Prepara(candidatos, estado, precoInicial);
    // fim is called without a test, so it must not be empty. The fields are read only at this
    // point, and any result but Accepted gives nullopt.
    AbreModal(*this, this, [this, fim = std::move(fim)](int r) {
        fim(r == QDialog::Accepted ? Negocio() : std::nullopt);
    });
}
