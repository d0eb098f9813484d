// Reading the system's font configuration (fontconfig) is the longest single
// step of the start-up, and Qt does it the first time any text is measured.
// The program starts it on another core as soon as it runs, and the window
// waits for it only where it first needs a font.
#pragma once

// Once, first thing in main.
void ComecaFontes();
// Before fontconfig is used in any other way: before the first text is
// measured, and before the application object goes (Qt uses fontconfig as it
// ends). Does nothing if ComecaFontes was never called or has already been
// waited for.
void EsperaFontes();
