/*
 * Obtains the path of a game to open or save, and keeps the recent list and the last folder in the
 * settings. Escolhe answers from a queue of prepared choices or, when that is empty, from a Qt
 * dialog, and hands the result to fim either way. The queue and the record of requests are shared
 * by the whole process. Accepting a dialog stores only its folder; Lembra and Esquece change the
 * recent list.
 */
#include "DialogoArquivo.h"

#include "Ajustes.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "Mensagem.h"

namespace {
QStringList Escolhas;
std::deque<TDialogoArquivo::TModo> Modos;

QString UltimaPasta() {
    QString pasta = Ajustes().value(QStringLiteral("UltimaPasta")).toString();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A folder that does not exist would be taken for a file's name.
    if (!QFileInfo(pasta).isDir()) pasta = QDir::homePath();
    return pasta;
}

void DefineUltimaPasta(const QString& pasta) {
    Ajustes().setValue(QStringLiteral("UltimaPasta"), pasta);
}
} // namespace

void TDialogoArquivo::Escolhe(QWidget* pai, TModo modo, std::function<void(const QString&)> fim) {
    Modos.push_back(modo);
    if (!Escolhas.isEmpty()) {
        // The choice leaves the queue before fim runs, so a dialog asked for inside fim gets the
        // next one.
        fim(Escolhas.takeFirst());
        return;
    }

    CarregaTraducaoQt();
    const bool abrir = modo == TModo::Abrir;
    auto* dialogo =
        new QFileDialog(pai, abrir ? QStringLiteral("Abrir") : QStringLiteral("Salvar como"),
                        UltimaPasta(), QStringLiteral("Zelmora (*.zel)"));
    dialogo->setObjectName(abrir ? QStringLiteral("OpenDialog") : QStringLiteral("SaveDialog"));
    dialogo->setDefaultSuffix(QStringLiteral("zel"));
    if (abrir) {
        dialogo->setAcceptMode(QFileDialog::AcceptOpen);
        dialogo->setFileMode(QFileDialog::ExistingFile);
    } else {
        dialogo->setAcceptMode(QFileDialog::AcceptSave);
        dialogo->setFileMode(QFileDialog::AnyFile);
        dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    }
    AbreModal(*dialogo, dialogo, [dialogo, fim = std::move(fim)](int resultado) {
        // Deletion waits for the event loop, so the selection can still be read below.
        dialogo->deleteLater();
        if (resultado != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return fim({});
        DefineUltimaPasta(dialogo->directory().absolutePath());
        fim(dialogo->selectedFiles().constFirst());
    });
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

QStringList TDialogoArquivo::Recentes() {
    return Ajustes().value(QStringLiteral("Recentes")).toStringList().mid(0, MaxRecentes);
}

void TDialogoArquivo::Lembra(const QString& caminho) {
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    QStringList lista = Recentes();
    // Removing first avoids duplicates: with A, B, C, D, E stored, C gives C, A, B, D, E, while a
    // new F drops E.
    lista.removeAll(absoluto);
    lista.prepend(absoluto);
    Ajustes().setValue(QStringLiteral("Recentes"), lista.mid(0, MaxRecentes));
    DefineUltimaPasta(QFileInfo(absoluto).absolutePath());
}

void TDialogoArquivo::Esquece(const QString& caminho) {
    QStringList lista = Recentes();
    // Lembra stores absolute paths, so a relative one must be converted to match.
    lista.removeAll(QFileInfo(caminho).absoluteFilePath());
    Ajustes().setValue(QStringLiteral("Recentes"), lista);
}
