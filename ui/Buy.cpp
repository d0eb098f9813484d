/*
 * A fixed-size modal dialog that asks for an amount of money beside a read-only field showing the
 * starting price. Executa fills both fields through Prepara, runs the dialog, and returns the
 * amount on OK or nullopt for every other way of closing. The widgets are built once, so the same
 * dialog can be run again with another price.
 */
#include "Buy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CampoDinheiro.h"
#include "Texto.h"

TBuyForm::TBuyForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("BuyForm"));
    setWindowTitle(QStringLiteral("Comprar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(167, 84);

    auto* por = new QLabel(QStringLiteral("Por: R$"), this);
    por->setObjectName(QStringLiteral("PorText"));
    por->setGeometry(8, 6, 74, 21);
    UpDown = new TCampoDinheiro(this, 0, 10000);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    UpDown->Edit()->setObjectName(QStringLiteral("Dinheiro"));
    UpDown->setGeometry(82, 6, 77, 21);

    auto* precoTexto = new QLabel(QStringLiteral("Preço Inicial:"), this);
    precoTexto->setObjectName(QStringLiteral("PrecoText"));
    precoTexto->setGeometry(8, 32, 74, 21);
    Preco = new QLineEdit(this);
    Preco->setObjectName(QStringLiteral("Preco"));
    Preco->setGeometry(82, 32, 77, 21);
    Preco->setReadOnly(true);
    Preco->setFocusPolicy(Qt::NoFocus);
    QPalette cinza = Preco->palette();
    // The field's base takes the dialog's button colour, so it does not look like a place to type.
    cinza.setColor(QPalette::Base, palette().color(QPalette::Button));
    Preco->setPalette(cinza);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(8, 58, 73, 23);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setGeometry(86, 58, 73, 23);
    // Buttons in a QDialog are auto-default unless told otherwise: with the focus here, Enter
    // would press Cancelar instead of OK.
    cancelar->setAutoDefault(false);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TBuyForm::Prepara(int precoInicial) {
    UpDown->DefinePosicao(precoInicial);
    Preco->setText(QString::fromStdString(Moeda(precoInicial)));
    UpDown->Edit()->setFocus();
    // With the whole amount selected, the first key typed replaces the proposed price.
    UpDown->Edit()->selectAll();
}

int TBuyForm::PrecoEscolhido() const {
    return UpDown->Posicao();
}

std::optional<int> TBuyForm::Executa(int precoInicial) {
    Prepara(precoInicial);
    // nullopt keeps a cancelled dialog apart from an accepted amount of 0.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return PrecoEscolhido();
}
