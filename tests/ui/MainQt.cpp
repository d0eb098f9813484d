// GoogleTest main for the window tests: one QApplication for the whole run,
// offscreen and silent even when started by hand, with settings of its own,
// away from the player's files.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Main.h"

int main(int argc, char* argv[]) {
    // A run may give the offscreen screens of its own (a configfile).
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZELMORA_SILENCIO", "1");
    // The autosave and the settings (recent files, the last folder) go to a
    // folder of this run, never the player's own.
    QTemporaryDir casa;
    qputenv("XDG_STATE_HOME", QFile::encodeName(casa.filePath(QStringLiteral("estado"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral("config"))));
    // The game's own event loop.
    TPrincipal::PreparaProcesso();
    QApplication app(argc, argv);
    // The player's preferences are never touched: the window keeps its
    // settings in a folder of this run.
    QTemporaryDir preferencias;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferencias.path());
    // Tests close the window now and then; the run goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    TPrincipal::PreparaAplicacao();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
