// Every message box of the game goes through here, so a test can answer
// them in advance instead of clicking.
#pragma once

#include <QString>

#include <deque>
#include <functional>

#include "Janela.h"

class QWidget;

// Qt's own texts in Portuguese: "Sim", "Não", "Cancelar" on the standard
// buttons, the file dialogs, the edit menus. Loaded once, when the first of
// them is about to show or after the window's first paint, whichever comes
// first; the window does not need them to open.
void CarregaTraducaoQt();

class TMensagem {
public:
    // Modal box with the kind's title and icon; returns the button pressed.
    // Enter presses padrao when the box has that button.
    static TResposta Mostra(QWidget* pai, TTipoMensagem tipo, const QString& texto, TBotoes botoes,
                            TResposta padrao = TResposta::Sim);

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
};
