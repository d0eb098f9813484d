/*
 * A modal dialog that picks one player from a list of candidates and an amount of money. Executa
 * refills the list through Prepara, runs the dialog, and has Negocio read the choice after OK.
 * Each list entry carries its player's index as item data, and OK is enabled only while an entry
 * is selected.
 */
#include "Cartao.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CampoDinheiro.h"

TCartaoForm::TCartaoForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("CartaoForm"));
    setWindowTitle(QStringLiteral("Vender Cartão"));
    // No system menu and no close box: only the two buttons close it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(170, 93);

    auto* texto = new QLabel(QStringLiteral("Vender para:"), this);
    texto->setObjectName(QStringLiteral("Texto"));
    texto->setGeometry(8, 8, 74, 21);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->view()->setMinimumWidth(120); // names of up to 15 characters
    ComboBox1->setGeometry(82, 8, 80, 21);

    auto* por = new QLabel(QStringLiteral("Por: R$"), this);
    por->setObjectName(QStringLiteral("PorText"));
    por->setGeometry(8, 36, 74, 21);
    UpDown = new TCampoDinheiro(this, 0, 10000);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    UpDown->Edit()->setObjectName(QStringLiteral("Dinheiro"));
    UpDown->setGeometry(82, 36, 80, 21);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(8, 64, 75, 23);
    OK->setDefault(true);
    // The list is still empty here, so there is nobody to sell to yet.
    OK->setEnabled(false);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setGeometry(87, 64, 75, 23);
    cancelar->setAutoDefault(false);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // The index is -1 when nothing is selected, which disables OK; 0, the first entry, is already
    // a valid choice.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int i) { OK->setEnabled(i >= 0); });
}

// Ignoring the event keeps the dialog open when the window system asks it to close, as Alt+F4
// does. The buttons end it through accept and reject.
void TCartaoForm::closeEvent(QCloseEvent* e) {
    e->ignore();
}

void TCartaoForm::keyPressEvent(QKeyEvent* e) {
    // Esc is not a way out either.
    if (e->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject on Esc, so the key must stop here.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Every value in candidatos must be a valid index into estado.Jogadores; nothing here checks it.
void TCartaoForm::Prepara(const std::vector<int>& candidatos, const TEstadoJogo& estado) {
    {
        // Adding the first item to an empty combo box selects it, which would signal a choice
        // nobody made. The block also silences the reset to -1, so OK has to be disabled by hand
        // afterwards.
        const QSignalBlocker quieto(ComboBox1);
        ComboBox1->clear();
        for (int j : candidatos)
            ComboBox1->addItem(QString::fromStdString(estado.Jogadores[j].Nome), j);
        ComboBox1->setCurrentIndex(-1);
    }
    OK->setEnabled(false);
    // The amount is left as the last sale set it.
    ComboBox1->setFocus();
}

std::optional<TNegocio> TCartaoForm::Negocio() const {
    // Without a selection, currentData would be an invalid variant that toInt turns into 0, the
    // same as a real choice of player 0.
    if (ComboBox1->currentIndex() < 0) return std::nullopt;
    return TNegocio{ComboBox1->currentData().toInt(), UpDown->Posicao()};
}

std::optional<TNegocio> TCartaoForm::Executa(const std::vector<int>& candidatos,
                                             const TEstadoJogo& estado) {
    Prepara(candidatos, estado);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Negocio();
}
