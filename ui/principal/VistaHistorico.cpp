/*
 * Carries the game's history to the status line, to a history window built on first request and to
 * a window that closes the game. The owner reports changes through Evento, Balanco and Refeito,
 * which refresh the history window only if it exists. A victory is not shown at once: timers hold
 * it back until no modal box is open. The option for notes lives in the settings and is passed on
 * to the engine at start and at each toggle.
 */
#include "VistaHistorico.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "Ajustes.h"
#include "BarraEstado.h"
#include "FimDeJogo.h"
#include "HistoricoJanela.h"

namespace {

// Renaming this key would make the program forget the choice already stored.
constexpr auto ChaveAvisos = "Jogo/AvisosNoHistorico";

QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TVistaHistorico::TVistaHistorico(QWidget* janela, TJogo& jogo, TBarraEstado& barra, QMenu* menu,
                                 QAction* antes)
    : QObject(janela), Janela(janela), Motor(jogo), Barra(barra) {
    MenuHistorico = new QAction(QStringLiteral("&Histórico"), menu);
    menu->insertAction(antes, MenuHistorico);
    MenuHistorico->setObjectName(QStringLiteral("MenuHistorico"));
    MenuHistorico->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(MenuHistorico, &QAction::triggered, this, &TVistaHistorico::MostraHistorico);
    MenuAvisos = new QAction(QStringLiteral("A&visos no histórico"), menu);
    // Inserted before the same action as MenuHistorico, so it lands right after it.
    menu->insertAction(antes, MenuAvisos);
    MenuAvisos->setObjectName(QStringLiteral("MenuAvisos"));
    MenuAvisos->setCheckable(true);
    // Restored before toggled is connected, so loading does not write the setting back; the engine
    // is therefore told by hand on the next line.
    MenuAvisos->setChecked(Ajustes().value(QLatin1String(ChaveAvisos), false).toBool());
    Motor.AvisosNoHistorico(MenuAvisos->isChecked());
    connect(MenuAvisos, &QAction::toggled, this, [this](bool ligado) {
        Motor.AvisosNoHistorico(ligado);
        Ajustes().setValue(QLatin1String(ChaveAvisos), ligado);
    });
}

THistoricoJanela& TVistaHistorico::HistoricoF() {
    if (!HistoricoForm) {
        // Beside the board, on the right where the screen has room for it,
        // else on the left.
        HistoricoForm =
            new THistoricoJanela(Motor.Historico(), std::as_const(Motor).Estado(), Janela);
        const QRect janela = Janela->frameGeometry();
        QPoint canto(janela.right() + 8, janela.top());
        if (const QScreen* tela = Janela->screen()) {
            const QRect livre = tela->availableGeometry();
            // With the main window from x = 800 to 1799, a 400 wide history and a screen ending at
            // 1919, 1807 + 400 does not fit, so it goes to 800 - 400 - 8 = 392. The max keeps it
            // from starting left of the screen.
            if (canto.x() + HistoricoForm->width() > livre.right())
                canto.setX(std::max(livre.left(), janela.left() - HistoricoForm->width() - 8));
        }
        HistoricoForm->move(canto);
        // Opening it takes the keyboard there; the game's keys go on acting
        // on the game from it, as from the board (Enter rolls, F5 saves,
        // Ctrl+Z undoes). Its list keeps the arrows, Home and Space for its
        // lines.
        QList<QAction*> comandos = Janela->actions();
        // findChildren searches at every depth, so submenus are included.
        if (const QMenuBar* barra = Janela->findChild<QMenuBar*>())
            for (const QMenu* menu : barra->findChildren<QMenu*>())
                comandos += menu->actions();
        // The same QAction is shared, not copied, so its enabled state holds in both windows.
        for (QAction* a : comandos)
            if (!a->shortcuts().isEmpty() && a->shortcutContext() == Qt::WindowShortcut)
                HistoricoForm->addAction(a);
    }
    return *HistoricoForm;
}

void TVistaHistorico::MostraHistorico() {
    THistoricoJanela& h = HistoricoF();
    h.show();
    h.raise();
    h.activateWindow();
}

void TVistaHistorico::Evento(const TEvento& evento) {
    Barra.MostraLinha(Texto(TextoEvento(evento, std::as_const(Motor).Estado())));
    if (HistoricoForm) HistoricoForm->Atualiza();
    // Waits for the event loop, so the code reporting the victory can finish first.
    if (evento.Tipo == TTipoEvento::Vitoria)
        QTimer::singleShot(0, this, &TVistaHistorico::MostraFimDeJogo);
}

void TVistaHistorico::Balanco() {
    if (HistoricoForm) HistoricoForm->Atualiza();
}

void TVistaHistorico::Refeito() {
    if (HistoricoForm) HistoricoForm->Refaz();
    const THistorico& h = Motor.Historico();
    // An empty history leaves the status line as it was; back() needs at least one event.
    if (!h.Eventos.empty())
        Barra.MostraLinha(Texto(TextoEvento(h.Eventos.back(), std::as_const(Motor).Estado())));
}

void TVistaHistorico::MostraFimDeJogo() {
    // Tries again every 50 ms while a modal box is open.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(50, this, &TVistaHistorico::MostraFimDeJogo);
        return;
    }
    // The last turn's balance comes after the winner is announced.
    Balanco();
    // Deleting null does nothing, so the first victory needs no check; a later one replaces the
    // window. The pointer is a plain one, so nothing else may delete that window.
    delete FimDeJogoForm;
    FimDeJogoForm = new TFimDeJogoJanela(Motor.Historico(), std::as_const(Motor).Estado(), Janela);
    connect(FimDeJogoForm, &TFimDeJogoJanela::JogarDeNovo, this,
            [this] { Motor.Executa({.Tipo = TTipoAcao::Recomeca}); });
    FimDeJogoForm->show();
}
