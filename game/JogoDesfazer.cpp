// Undo: the property actions since the last roll, taken back one at a time.
#include "Jogo.h"

bool TJogo::PodeDesfazer() const {
    return false;
}

void TJogo::MenuDesfazerClick() {}

void TJogo::Recomeca() {}
