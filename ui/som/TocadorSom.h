// The sound player lives in a module of its own, loaded after the first
// paint: the audio libraries are large, and a program that links them pays for
// them before its window can show. This is what the program and the module
// agree on.
#pragma once

#include "Janela.h"

class ITocadorSom {
public:
    virtual ~ITocadorSom() = default;
    // Starts the sound at once, never waiting for the audio system: a sound
    // asked for again while it plays starts over, the other plays on beside it.
    virtual void Toca(TSom som) = 0;
};

// The module exports this C function. It returns nullptr when the sounds
// cannot be read; without a sound server, its player stays silent.
using TCriaTocadorSom = ITocadorSom* (*)();
inline constexpr const char* NomeCriaTocadorSom = "zelmora_cria_tocador_som";
