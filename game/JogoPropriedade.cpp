#include "Jogo.h"
