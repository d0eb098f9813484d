// Every message box of the game goes through here, so a test can answer
// them in advance instead of clicking.
#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <optional>

#include "Janela.h"

class QDialog;
class QMessageBox;
class QObject;
class QWidget;

// Shows d modal over the whole program and returns at once: nothing waits
// for it. fim gets the dialog's result as it closes; it is dropped if dono
// goes first.
void AbreModal(QDialog& d, QObject* dono, std::function<void(int)> fim);

// Qt's own texts in Portuguese: "Sim", "Não", "Cancelar" on the standard
// buttons, the file dialogs, the edit menus. Loaded once, when the first of
// them is about to show or after the window's first paint, whichever comes
// first; the window does not need them to open.
void CarregaTraducaoQt();

class TMensagem {
public:
    // A modal box with the kind's title and icon, shown without waiting for
    // it: fim gets the button pressed once the box has closed (at once, for
    // an answer given in advance). Enter presses padrao when the box has
    // that button; closing it by its title bar presses the safest one.
    static void Abre(QWidget* pai, TTipoMensagem tipo, const QString& texto, TBotoes botoes,
                     TResposta padrao, std::function<void(TResposta)> fim);

    // The window title of each kind: "Aviso", "Informação", "Confirmação",
    // and the program's name for errors.
    static QString Titulo(TTipoMensagem tipo);

    // For tests: the next boxes are not shown; each takes the next answer.
    static void DefineProximasRespostas(std::deque<TResposta> respostas);
    // For tests: when set, every box calls it instead of showing itself
    // (after the queued answers are used up).
    using TGancho = std::function<TResposta(TTipoMensagem, const QString&, TBotoes)>;
    static void DefineGancho(TGancho gancho);
    // Texts of the boxes answered in advance or by the hook, oldest first.
    static const std::deque<QString>& Vistas();
    static void Limpa();

private:
    // The answer given in advance, if any (noted among the texts seen).
    static std::optional<TResposta> Preparada(const QString& texto, TTipoMensagem tipo,
                                              TBotoes botoes);
    static QMessageBox* Caixa(QWidget* pai, TTipoMensagem tipo, const QString& texto,
                              TBotoes botoes, TResposta padrao);
};
