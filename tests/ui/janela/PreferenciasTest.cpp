// Sound on or off and the pace of the dice and the pawns: in the Jogo menu,
// kept between runs, the described pace and sound by default.
#include <QAction>
#include <QMenu>
#include <QTimer>

#include "Ajustes.h"
#include "JanelaTeste.h"
#include "Som.h"

namespace {

class Preferencias : public TJanelaTeste {
protected:
    void SetUp() override {
        Ajustes().clear();
        TJanelaTeste::SetUp();
    }
    void TearDown() override {
        TJanelaTeste::TearDown();
        Ajustes().clear();
    }
    // The intervals a window opened now starts with (AbreJanela speeds its
    // own window's timers up for the tests).
    static std::pair<int, int> Intervalos() {
        TPrincipal w(std::make_unique<TAleatorioRoteiro>());
        return {Filho<QTimer>(&w, "TimerDados")->interval(),
                Filho<QTimer>(&w, "TimerPino")->interval()};
    }
};

TEST_F(Preferencias, SomDesligadoNaoPedeSomEFicaGuardado) {
    QAction* som = J->AcaoSom();
    ASSERT_NE(som, nullptr);
    EXPECT_TRUE(som->isChecked());
    const TSons* sons = J->findChild<TSons*>();
    ASSERT_NE(sons, nullptr);
    J->Janela().Som(TSom::Dados);
    EXPECT_EQ(sons->Pedidos(TSom::Dados), 1);
    som->trigger();
    EXPECT_FALSE(som->isChecked());
    J->Janela().Som(TSom::Dados);
    J->Janela().Som(TSom::Pino);
    EXPECT_EQ(sons->Pedidos(TSom::Dados), 1);
    EXPECT_EQ(sons->Pedidos(TSom::Pino), 0);
    // The program started again keeps it off.
    TPrincipal outra(std::make_unique<TAleatorioRoteiro>());
    EXPECT_FALSE(outra.AcaoSom()->isChecked());
}

// The sound module is loaded a moment after the first paint, but only with
// the sound on: off, nothing loads it until it is turned on.
TEST_F(Preferencias, ComOSomDesligadoOModuloDeSomNaoCarrega) {
    for (const bool ligado : {true, false}) {
        SCOPED_TRACE(ligado ? "ligado" : "desligado");
        Ajustes().setValue(QStringLiteral("Jogo/Som"), ligado);
        AbreJanela();
        const TSons* sons = J->findChild<TSons*>();
        ASSERT_NE(sons, nullptr);
        QTest::qWait(500);
        EXPECT_EQ(sons->Preparados(), ligado);
        if (!ligado) {
            J->AcaoSom()->trigger();
            EXPECT_TRUE(QTest::qWaitFor([sons] { return sons->Preparados(); }, 2000));
        }
    }
}

TEST_F(Preferencias, RitmoMudaOsTemposEFicaGuardado) {
    EXPECT_EQ(Intervalos(), std::make_pair(50, 300)); // as described
    struct TCaso {
        const char* acao;
        std::pair<int, int> tempos;
    };
    for (const TCaso& c : {TCaso{"RitmoRapido", {25, 100}}, TCaso{"RitmoInstantaneo", {0, 0}},
                           TCaso{"RitmoNormal", {50, 300}}}) {
        SCOPED_TRACE(c.acao);
        QAction* a = J->Ritmos()->findChild<QAction*>(QLatin1String(c.acao));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        EXPECT_EQ(std::make_pair(Filho<QTimer>(J.get(), "TimerDados")->interval(),
                                 Filho<QTimer>(J.get(), "TimerPino")->interval()),
                  c.tempos);
        EXPECT_EQ(Intervalos(), c.tempos);
    }
}

} // namespace
