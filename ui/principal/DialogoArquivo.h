// The open and save dialogs of a saved game. They go through here so a test
// can choose the file in advance, as it answers a message box.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>

class QWidget;

class TDialogoArquivo {
public:
    enum class TModo { Abrir, Salvar };

    // The file chosen in the modal dialog, or an empty text when it was cancelled.
    // Both show only "Zelmora (*.zel)" files and add ".zel" to a bare name;
    // saving replaces a file without asking, opening takes only an existing one.
    static QString Escolhe(QWidget* pai, TModo modo);

    // For tests: the next dialogs are not shown; each takes the next choice
    // (an empty text: cancelled).
    static void DefineProximasEscolhas(const QStringList& escolhas);
    // The dialogs asked for since the last Limpa, oldest first.
    static const std::deque<TModo>& Pedidos();
    static void Limpa();
};
