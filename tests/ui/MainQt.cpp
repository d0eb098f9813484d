// GoogleTest main for the window tests: one QApplication for the whole run,
// offscreen and silent even when started by hand.
#include <QApplication>

#include <gtest/gtest.h>

#include "Main.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZELMORA_SILENCIO", "1");
    QApplication app(argc, argv);
    // Tests close the window now and then; the run goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    TPrincipal::PreparaAplicacao();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
