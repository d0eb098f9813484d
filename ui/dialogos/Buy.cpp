#include "Buy.h"

#include <QLineEdit>

#include "CampoDinheiro.h"
#include "Legibilidade.h"
#include "LinhasPreco.h"
#include "Mensagem.h"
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

void TBuyForm::Executa(int precoInicial, std::function<void(std::optional<int>)> fim) {
    Prepara(precoInicial);
    AbreModal(*this, this, [this, fim = std::move(fim)](int r) {
        fim(r == QDialog::Accepted ? std::optional<int>(PrecoEscolhido()) : std::nullopt);
    });
}
