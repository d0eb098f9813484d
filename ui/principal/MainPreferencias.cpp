// The player's comforts in the Jogo menu: sound on or off, and the pace of
// the dice and the pawns. Both are kept in the settings; the described pace,
// with sound, is the default.
#include "Main.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>

#include <array>

#include "Ajustes.h"
#include "Assentos.h"
#include "Som.h"

namespace {

constexpr auto ChaveSom = "Jogo/Som";
constexpr auto ChaveRitmo = "Jogo/Ritmo";

// The dice's frame, the pawn's step and the computer's pause between two of
// its steps, in milliseconds.
struct TRitmo {
    const char* Nome;
    const char* Texto;
    int Dados;
    int Pino;
    int Computador;
};
constexpr std::array<TRitmo, 3> Andamentos = {{
    {"RitmoNormal", "&Normal", 50, 300, 900},
    {"RitmoRapido", "&Rápido", 25, 100, 300},
    {"RitmoInstantaneo", "&Instantâneo", 0, 0, 0},
}};

int RitmoGuardado() {
    const int r = Ajustes().value(QLatin1String(ChaveRitmo), 0).toInt();
    return r >= 0 && r < static_cast<int>(Andamentos.size()) ? r : 0;
}

} // namespace

void TPrincipal::CriaPreferencias(QMenu* jogo) {
    jogo->addSeparator()->setObjectName(QStringLiteral("N5"));
    MenuSom = jogo->addAction(QStringLiteral("S&om"));
    MenuSom->setObjectName(QStringLiteral("MenuSom"));
    MenuSom->setCheckable(true);
    MenuSom->setChecked(Ajustes().value(QLatin1String(ChaveSom), true).toBool());
    connect(MenuSom, &QAction::toggled, this, [this](bool ligado) {
        Ajustes().setValue(QLatin1String(ChaveSom), ligado);
        // Turned on: the sounds are ready before the next roll.
        if (ligado && Pintado) QTimer::singleShot(0, Sons, [this] { Sons->Prepara(); });
    });

    MenuRitmo = jogo->addMenu(QStringLiteral("Ri&tmo"));
    MenuRitmo->setObjectName(QStringLiteral("MenuRitmo"));
    MenuRitmo->menuAction()->setObjectName(QStringLiteral("MenuRitmo"));
    auto* grupo = new QActionGroup(MenuRitmo);
    const int escolhido = RitmoGuardado();
    for (int i = 0; i < static_cast<int>(Andamentos.size()); ++i) {
        QAction* a = MenuRitmo->addAction(QString::fromUtf8(Andamentos[i].Texto));
        a->setObjectName(QLatin1String(Andamentos[i].Nome));
        a->setCheckable(true);
        a->setChecked(i == escolhido);
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] {
            Ajustes().setValue(QLatin1String(ChaveRitmo), i);
            AplicaRitmo();
        });
    }
}

void TPrincipal::AplicaRitmo() {
    const TRitmo& r = Andamentos[static_cast<std::size_t>(RitmoGuardado())];
    TimerDadosT->setInterval(r.Dados);
    TimerPinoT->setInterval(r.Pino);
    Assentos->Pausa(r.Computador);
}
