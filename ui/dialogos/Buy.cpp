/*
 * Asks for a price and hands it to a callback once the dialog closes. Each change of the amount
 * runs one check, which compares it with what the buyer has and switches the warning and OK
 * together. Executa fills the dialog before showing it and reads the price only as it closes.
 */
#include "Buy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    setFixedSize(167, 118);

    UpDown = LinhaPor(this, 6, 77);
    Preco = LinhaPrecoInicial(this, 32, 77);
    // What the buyer has, told only while the amount is more than that.
    Aviso = new QLabel(this);
    Aviso->setObjectName(QStringLiteral("Aviso"));
    Aviso->setGeometry(8, 56, 151, 30);
    Aviso->setWordWrap(true);
    Ok = BotoesOkCancelar(this, 90, 73, 86);
    connect(UpDown, &TCampoDinheiro::ValorMudou, this, &TBuyForm::ConfereValor);
    AlargaParaTitulo(*this);
}

void TBuyForm::Prepara(int precoInicial, int disponivel) {
    Disponivel = disponivel;
    UpDown->DefinePosicao(precoInicial);
    Preco->setText(QString::fromStdString(Moeda(precoInicial)));
    // Called outright because writing an unchanged amount sends no signal: the same price with a
    // smaller Disponivel would otherwise keep the old verdict.
    ConfereValor();
    UpDown->Edit()->setFocus();
    UpDown->Edit()->selectAll();
}

void TBuyForm::ConfereValor() {
    // Takes the number as typed, not the clamped position. With 200 available, 200 passes and 201
    // greys OK.
    const bool alem = UpDown->Valor() > Disponivel;
    Aviso->setText(alem ? QStringLiteral("Você só tem ") +
                              QString::fromStdString(Moeda(Disponivel)) + QLatin1Char('.')
                        : QString());
    Ok->setEnabled(!alem);
}

int TBuyForm::PrecoEscolhido() const {
    return UpDown->Posicao();
}

void TBuyForm::Executa(int precoInicial, std::function<void(std::optional<int>)> fim,
                       int disponivel) {
    Prepara(precoInicial, disponivel);
    // The dialog is its own dono, so this cannot run after it is destroyed.
    AbreModal(*this, this, [this, fim = std::move(fim)](int r) {
        fim(r == QDialog::Accepted ? std::optional<int>(PrecoEscolhido()) : std::nullopt);
    });
}
