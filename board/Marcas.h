// Ownership, building and mortgage marks, painted straight into the board
// picture (397 x 397, Format_RGB32) at fixed offsets from each square's
// anchor. A picture drawn larger (a bigger window, a denser screen) takes the
// same operations with its scale: every area is scaled, the marker pictures
// are drawn at that scale. Erasing fills with the board colour; nothing is ever repainted from
// the game state, so the picture shows exactly the operations applied to it.
// Corner squares carry no marks: every operation leaves them alone.
#pragma once

#include <QImage>

#include "Geometria.h"
#include "Tabelas.h"

// The six marker pictures, drawn opaque.
struct TPecasTabuleiro {
    QImage Casa;      // 12 x 14
    QImage Hotel;     // 20 x 14, lying, for the rows
    QImage Hotel2;    // 14 x 20, standing, for the columns
    QImage DonoH;     // 29 x 7, owner frame of the rows
    QImage DonoV;     // 7 x 29, owner frame of the columns
    QImage HipoTab;   // 24 x 24, mortgage mark
    qreal Escala = 1; // the board picture's scale they were drawn for
};

// Loads the pictures from the program's resources (":/img/<name>.png"), drawn
// for a board picture escala times 397 x 397.
TPecasTabuleiro CarregaPecas(qreal escala = 1);

// Owner frame and bar in the owner's pawn colour; replaces any old owner mark.
void DesenhaDono(QImage& tab, const TPecasTabuleiro& pecas, int q, TColor cor);
void ApagaDono(QImage& tab, int q, qreal escala = 1);

void DesenhaHipoteca(QImage& tab, const TPecasTabuleiro& pecas, int q);
void ApagaHipoteca(QImage& tab, int q, qreal escala = 1);

// Clears the slot of building n (1..4 houses, 5 the hotel) of square q and
// returns its top-left corner (in the coordinates of the 397 x 397 board).
TPonto PosicionaCasa(QImage& tab, int q, int n, qreal escala = 1);

// Clears the whole building area of street q.
void ApagaCasas(QImage& tab, int q, qreal escala = 1);

// Draws building n, n being the count after it was raised: a house in slot n,
// or for 5 the hotel in place of the four houses.
void DesenhaCasa(QImage& tab, const TPecasTabuleiro& pecas, int q, int n);

// Removes building n, n being the count before it is lowered: a house from
// slot n, or for 5 the hotel, leaving the four houses it replaced.
void RetiraCasa(QImage& tab, const TPecasTabuleiro& pecas, int q, int n);
