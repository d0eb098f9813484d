// The game's sounds, written by the art program.
#pragma once

#include <QString>

namespace arte {

// 16-bit PCM mono WAV files in <pasta>/snd; false on a write error.
bool Sons(const QString& pasta);

} // namespace arte
