// The sound player lives in a module of its own, loaded after the first
// paint: the audio libraries are large, and a program that links them pays for
// them before its window can show. This is what the program and the module
// agree on.
#pragma once

#include "Janela.h"

class ITocadorSom {
public:
    virtual ~ITocadorSom() = default;
    // Starts the sound at once; a new one cuts the previous one short.
    virtual void Toca(TSom som) = 0;
};

// The module exports this C function. It returns nullptr when there is no
// audio output to play on.
using TCriaTocadorSom = ITocadorSom* (*)();
inline constexpr const char* NomeCriaTocadorSom = "zelmora_cria_tocador_som";
