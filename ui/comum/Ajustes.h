// The player's settings, in one file: ~/.config/zelmora/zelmora.conf
// ($XDG_CONFIG_HOME when set). Recent files, the last folder, the options.
#pragma once

#include <QSettings>

inline QSettings Ajustes() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zelmora"),
                     QStringLiteral("zelmora"));
}
