/*
 * Offers one square at its listed price and reports a yes or no through a callback. Prepara sets
 * the whole dialog for a square and for whether buying is allowed, so one dialog can serve many
 * offers. Buying accepts the dialog, and other ways of closing it count as a no. The information
 * button only sends a signal and leaves the offer open.
 */
#include "Comprar.h"

#include <QLabel>
#include <QPushButton>

#include "Controles.h"
#include "Escritura.h"
#include "Legibilidade.h"
#include "Mensagem.h"
#include "Tabelas.h"
#include "Texto.h"

TComprarForm::TComprarForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("ComprarForm"));
    setWindowTitle(QStringLiteral("Comprar Terreno"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(185, 305);

    Escritura = new TEscritura(this, QPoint(24, 8));
    // The read-only memo never keeps the focus.
    connect(Escritura, &TEscritura::TituloPressionado, this, [this] {
        // A disabled button cannot take the focus, hence the other branch. "Cancelar" has no
        // member, so it is looked up by name at the time of the press.
        if (BComprar->isEnabled())
            BComprar->setFocus();
        else
            findChild<QPushButton*>(QStringLiteral("BCancelar"))->setFocus();
    });

    Grana = new QLabel(this);
    Grana->setObjectName(QStringLiteral("Grana"));
    Grana->setGeometry(8, 208, 169, 25);
    Grana->setAlignment(Qt::AlignCenter);
    Grana->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Light on dark grey, the grey darkened as far as the price needs to
    // stay readable.
    const QColor claro = palette().color(QPalette::Light);
    PintaFundo(Grana, Legivel(palette().color(QPalette::Dark), claro), claro);
    QFont negrito = Grana->font();
    negrito.setBold(true);
    Grana->setFont(negrito);

    auto* info = new QPushButton(QStringLiteral("Informações"), this);
    info->setObjectName(QStringLiteral("Info"));
    info->setGeometry(8, 240, 169, 25);
    // Otherwise this button would become the default on taking the focus, and Enter would press it
    // instead of answering the offer.
    info->setAutoDefault(false);
    connect(info, &QPushButton::clicked, this, &TComprarForm::InfoPedida);

    BComprar = new QPushButton(QStringLiteral("Comprar"), this);
    BComprar->setObjectName(QStringLiteral("BComprar"));
    BComprar->setGeometry(8, 272, 81, 25);
    BComprar->setDefault(true);
    connect(BComprar, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BCancelar"));
    cancelar->setGeometry(96, 272, 81, 25);
    cancelar->setAutoDefault(false);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    AlargaParaTitulo(*this);
}

// posicao indexes Posicoes with no check here, so it must be a valid board position.
void TComprarForm::Prepara(int posicao, bool podeComprar) {
    BComprar->setEnabled(podeComprar);
    // Enter answers either way: "Cancelar" when buying is not allowed.
    auto* cancelar = findChild<QPushButton*>(QStringLiteral("BCancelar"));
    // Both flags are written each time, as the previous offer may have left them the other way
    // round.
    BComprar->setDefault(podeComprar);
    cancelar->setDefault(!podeComprar);
    Grana->setText(QStringLiteral("Preço ") +
                   QString::fromStdString(Moeda(Posicoes[posicao].Preco)));
    Escritura->Esconde();
    Escritura->MostraCarta(posicao);
    if (podeComprar)
        BComprar->setFocus();
    else
        findChild<QPushButton*>(QStringLiteral("BCancelar"))->setFocus();
}

void TComprarForm::Executa(int posicao, bool podeComprar, std::function<void(bool)> fim) {
    Prepara(posicao, podeComprar);
    // The answer needs nothing from the dialog's controls, so only fim is captured.
    AbreModal(*this, this, [fim = std::move(fim)](int r) { fim(r == QDialog::Accepted); });
}
