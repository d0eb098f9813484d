// GoogleTest main for the window tests: one QApplication for the whole run,
// offscreen and silent even when started by hand.
#include <QApplication>

#include <gtest/gtest.h>

#include "Fontes.h"
#include "Main.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZELMORA_SILENCIO", "1");
    // As the program starts: the font configuration read on another thread.
    ComecaFontes();
    QApplication app(argc, argv);
    // Tests close the window now and then; the run goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    TPrincipal::PreparaAplicacao();
    // Fontconfig is not to be used from two threads at once, and a test may
    // measure text before any main window waits for the reading.
    EsperaFontes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
