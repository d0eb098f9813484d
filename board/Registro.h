// The marks the rules painted into the board picture, kept so that the same
// marks can be painted into the board drawn at another scale (a larger
// window, a denser screen). Only what still shows is kept: a mark that a
// later operation covered whole is forgotten, so the record stays a few
// operations a square however long the game.
#pragma once

#include <QImage>

#include <array>
#include <vector>

#include "Marcas.h"
#include "Quadro.h"

// Paints one operation, as the rules asked it, into a board picture drawn
// for pecas.Escala.
void AplicaMarca(QImage& tab, const TPecasTabuleiro& pecas, const TMarca& m);

class TRegistroMarcas {
public:
    void Anota(const TMarca& m);
    // Paints every kept operation, in order, into a fresh board picture.
    void Repinta(QImage& tab, const TPecasTabuleiro& pecas) const;
    // How many operations are kept.
    std::size_t Tamanho() const;

private:
    std::array<std::vector<TMarca>, NumPosicoes> Marcas;
};
