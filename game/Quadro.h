// The board's marks (owner frames, houses and hotels, mortgage marks) follow
// the squares as the rules leave them at the end of each step. TQuadro keeps
// the squares as the picture last showed them and tells the paint operations
// that take the picture to the squares as they stand now: the same operations,
// in the same order, a square's change was always painted with, so a window
// that only ever receives states draws the same board.
#pragma once

#include <array>
#include <vector>

#include "Estado.h"
#include "Tabelas.h"

enum class TTipoMarca { Dono, ApagaDono, Hipoteca, ApagaHipoteca, ApagaCasas, Casa, RetiraCasa };

struct TMarca {
    TTipoMarca Tipo;
    int Posicao;
    int Valor = 0; // the owner's colour, or the building count of Casa and RetiraCasa
    bool operator==(const TMarca&) const = default;
};

// What kind of step the rules just finished, when the squares alone can't
// tell: an action taken back paints its squares anew, and a game put on the
// table (a saved game opened) wipes every ownable square first.
enum class TPasso { Comum, Desfeito, MesaNova };

class TQuadro {
public:
    // The marks that bring the picture from the squares last seen to e's.
    std::vector<TMarca> Atualiza(const TEstadoJogo& e, TPasso passo = TPasso::Comum);

private:
    std::array<TTerreno, NumPosicoes> Visto{};
};
