#include "Buy.h"

#include <QLineEdit>

#include "CampoDinheiro.h"
#include "Legibilidade.h"
#include "LinhasPreco.h"
#include "Texto.h"

TBuyForm::TBuyForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("BuyForm"));
    setWindowTitle(QStringLiteral("Comprar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(167, 84);

    UpDown = LinhaPor(this, 6, 77);
    Preco = LinhaPrecoInicial(this, 32, 77);
    BotoesOkCancelar(this, 58, 73, 86);
    AlargaParaTitulo(*this);
}

void TBuyForm::Prepara(int precoInicial) {
    UpDown->DefinePosicao(precoInicial);
    Preco->setText(QString::fromStdString(Moeda(precoInicial)));
    UpDown->Edit()->setFocus();
    UpDown->Edit()->selectAll();
}

int TBuyForm::PrecoEscolhido() const {
    return UpDown->Posicao();
}

std::optional<int> TBuyForm::Executa(int precoInicial) {
    Prepara(precoInicial);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return PrecoEscolhido();
}
