/*
 * Builds the rows of the price dialogs by fixed coordinates, with no layout, so the caller picks
 * each y and width and keeps rows from overlapping. A dialog first places its rows, then fills the
 * buyer list, and at the end reads list and amount back as one deal.
 */
#include "LinhasPreco.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CampoDinheiro.h"

namespace {
// The label is not returned: d, its parent, deletes it, and only its object name finds it again.
void Legenda(QDialog* d, const char* nome, const QString& texto, int y) {
    auto* l = new QLabel(texto, d);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(8, y, 74, 21);
}
} // namespace

QComboBox* LinhaComprador(QDialog* d, int y, int largura) {
    Legenda(d, "Texto", QStringLiteral("Vender para:"), y);
    auto* lista = new QComboBox(d);
    lista->setObjectName(QStringLiteral("ComboBox1"));
    lista->view()->setMinimumWidth(120); // names of up to 15 characters
    lista->setGeometry(82, y, largura, 21);
    return lista;
}

TCampoDinheiro* LinhaPor(QDialog* d, int y, int largura) {
    Legenda(d, "PorText", QStringLiteral("Por: R$"), y);
    auto* valor = new TCampoDinheiro(d, 0, PrecoMaximoNegocio);
    valor->setObjectName(QStringLiteral("UpDown"));
    valor->Edit()->setObjectName(QStringLiteral("Dinheiro"));
    valor->setGeometry(82, y, largura, 21);
    return valor;
}

QLineEdit* LinhaPrecoInicial(QDialog* d, int y, int largura) {
    Legenda(d, "PrecoText", QStringLiteral("Preço Inicial:"), y);
    auto* preco = new QLineEdit(d);
    preco->setObjectName(QStringLiteral("Preco"));
    preco->setGeometry(82, y, largura, 21);
    preco->setReadOnly(true);
    // Read only alone would still let Tab and clicks stop here.
    preco->setFocusPolicy(Qt::NoFocus);
    QPalette cinza = preco->palette();
    cinza.setColor(QPalette::Base, d->palette().color(QPalette::Button));
    preco->setPalette(cinza);
    return preco;
}

QPushButton* BotoesOkCancelar(QDialog* d, int y, int largura, int xCancelar) {
    auto* ok = new QPushButton(QStringLiteral("OK"), d);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(8, y, largura, 23);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), d);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setGeometry(xCancelar, y, largura, 23);
    // Otherwise Cancelar would become the default button while focused, and Enter would cancel.
    cancelar->setAutoDefault(false);
    QObject::connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);
    return ok;
}

void PreencheCompradores(QComboBox* lista, const std::vector<int>& candidatos,
                         const TEstadoJogo& estado) {
    // Clearing and refilling move the current index; listeners on the list hear none of it, so the
    // caller must refresh whatever depends on the choice.
    const QSignalBlocker quieto(lista);
    lista->clear();
    for (int j : candidatos)
        lista->addItem(QString::fromStdString(estado.Jogadores[j].Nome), j);
    // Qt selects the first item added to an empty list, so the choice is undone last.
    lista->setCurrentIndex(-1);
}

std::optional<TNegocio> NegocioDe(const QComboBox* lista, const TCampoDinheiro* valor) {
    // Without this check the missing data would read as player 0.
    if (lista->currentIndex() < 0) return std::nullopt;
    // With candidates {2, 5}, the second entry has index 1 but yields player 5.
    return TNegocio{lista->currentData().toInt(), valor->Posicao()};
}
