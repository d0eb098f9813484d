/*
 * A modal dialog that picks a buyer and an amount, with the starting price shown for reference.
 * Executa passes the candidates and the price to Prepara, runs the dialog, and has Negocio turn an
 * accepted choice into a player and an amount. The combo box drives the OK button through its
 * index signal, except while Prepara refills the list with signals blocked.
 */
#include "Vender.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CampoDinheiro.h"
#include "Texto.h"

TVenderForm::TVenderForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("VenderForm"));
    setWindowTitle(QStringLiteral("Vender Terreno"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(167, 116);

    auto* texto = new QLabel(QStringLiteral("Vender para:"), this);
    texto->setObjectName(QStringLiteral("Texto"));
    texto->setGeometry(8, 8, 74, 21);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->view()->setMinimumWidth(120); // names of up to 15 characters
    ComboBox1->setGeometry(82, 8, 77, 21);

    auto* por = new QLabel(QStringLiteral("Por: R$"), this);
    por->setObjectName(QStringLiteral("PorText"));
    por->setGeometry(8, 34, 74, 21);
    UpDown = new TCampoDinheiro(this, 0, 10000);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    UpDown->Edit()->setObjectName(QStringLiteral("Dinheiro"));
    UpDown->setGeometry(82, 34, 77, 21);

    auto* precoTexto = new QLabel(QStringLiteral("Preço Inicial:"), this);
    precoTexto->setObjectName(QStringLiteral("PrecoText"));
    precoTexto->setGeometry(8, 60, 74, 21);
    Preco = new QLineEdit(this);
    Preco->setObjectName(QStringLiteral("Preco"));
    Preco->setGeometry(82, 60, 77, 21);
    Preco->setReadOnly(true);
    // Tab and clicks pass this field by, so the focus moves only among the controls that can be
    // used.
    Preco->setFocusPolicy(Qt::NoFocus);
    QPalette cinza = Preco->palette();
    cinza.setColor(QPalette::Base, palette().color(QPalette::Button));
    Preco->setPalette(cinza);

    // OK is left enabled here; Prepara disables it before each run, until a buyer is chosen.
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(8, 87, 73, 23);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setGeometry(86, 87, 73, 23);
    // Keeps Enter on OK even when the focus is on this button.
    cancelar->setAutoDefault(false);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // ComboBox1Change: a buyer has been chosen.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int i) { OK->setEnabled(i >= 0); });
}

// The values in candidatos index estado.Jogadores directly and must be valid there.
void TVenderForm::Prepara(const std::vector<int>& candidatos, const TEstadoJogo& estado,
                          int precoInicial) {
    // The amount starts again from the given price on each run, so nothing typed for an earlier
    // sale carries over.
    UpDown->DefinePosicao(precoInicial);
    Preco->setText(QString::fromStdString(Moeda(precoInicial)));
    {
        // The first addItem on an empty list selects entry 0 by itself. Blocked, neither that nor
        // the return to -1 reaches the slot that switches OK.
        const QSignalBlocker quieto(ComboBox1);
        ComboBox1->clear();
        // Each entry carries its player: two players may share a name.
        for (int j : candidatos)
            ComboBox1->addItem(QString::fromStdString(estado.Jogadores[j].Nome), j);
        ComboBox1->setCurrentIndex(-1);
    }
    // Needed because the blocked reset to -1 sent no signal: OK may still be enabled from the
    // previous run.
    OK->setEnabled(false);
    ComboBox1->setFocus();
}

std::optional<TNegocio> TVenderForm::Negocio() const {
    if (ComboBox1->currentIndex() < 0) return std::nullopt;
    // The player comes from the item data, not the row. With candidates 1 and 3, choosing the
    // second row at 250 gives player 3 and 250, though the row is 1.
    return TNegocio{ComboBox1->currentData().toInt(), UpDown->Posicao()};
}

std::optional<TNegocio> TVenderForm::Executa(const std::vector<int>& candidatos,
                                             const TEstadoJogo& estado, int precoInicial) {
    Prepara(candidatos, estado, precoInicial);
    // Cancelar, Esc and the close box all end in a rejection, so each gives nullopt.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Negocio();
}
