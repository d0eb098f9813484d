// The open and save dialogs of a saved game. They go through here so a test
// can choose the file in advance, as it answers a message box.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QWidget;

class TDialogoArquivo {
public:
    enum class TModo { Abrir, Salvar };

    // Shows the modal dialog; fim gets the file chosen, or an empty text when
    // it was cancelled (at once, for a choice made in advance).
    // Both show only "Zelmora (*.zel)" files and add ".zel" to a bare name;
    // saving replaces a file without asking, opening takes only an existing one.
    // Both open in the folder of the last file opened or saved, in any run
    // (the documents folder the first time), never the working folder.
    static void Escolhe(QWidget* pai, TModo modo, std::function<void(const QString&)> fim);

    // The last five games opened or saved, newest first, kept in the
    // program's settings; Lembra puts one at the top (and makes its folder
    // the dialogs' start), Esquece takes one out.
    static QStringList Recentes();
    static void Lembra(const QString& caminho);
    static void Esquece(const QString& caminho);
    static constexpr int MaxRecentes = 5;

    // For tests: the next dialogs are not shown; each takes the next choice
    // (an empty text: cancelled).
    static void DefineProximasEscolhas(const QStringList& escolhas);
    // The dialogs asked for since the last Limpa, oldest first.
    static const std::deque<TModo>& Pedidos();
    static void Limpa();
};
