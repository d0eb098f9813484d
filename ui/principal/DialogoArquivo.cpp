#include "DialogoArquivo.h"

#include <QFileDialog>

#include "Mensagem.h"

namespace {
QStringList Escolhas;
std::deque<TDialogoArquivo::TModo> Modos;
// Both dialogs open where the last one was used.
QString UltimaPasta;
} // namespace

QString TDialogoArquivo::Escolhe(QWidget* pai, TModo modo) {
    Modos.push_back(modo);
    if (!Escolhas.isEmpty()) return Escolhas.takeFirst();

    CarregaTraducaoQt();
    const bool abrir = modo == TModo::Abrir;
    QFileDialog dialogo(pai, abrir ? QStringLiteral("Abrir") : QStringLiteral("Salvar como"),
                        UltimaPasta, QStringLiteral("Zelmora (*.zel)"));
    dialogo.setObjectName(abrir ? QStringLiteral("OpenDialog") : QStringLiteral("SaveDialog"));
    dialogo.setDefaultSuffix(QStringLiteral("zel"));
    if (abrir) {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    UltimaPasta = dialogo.directory().absolutePath();
    return dialogo.selectedFiles().constFirst();
}

void TDialogoArquivo::DefineProximasEscolhas(const QStringList& escolhas) {
    Escolhas = escolhas;
}

const std::deque<TDialogoArquivo::TModo>& TDialogoArquivo::Pedidos() {
    return Modos;
}

void TDialogoArquivo::Limpa() {
    Escolhas.clear();
    Modos.clear();
}
