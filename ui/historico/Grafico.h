// TGrafico: the place of the wealth chart in the history window and the
// end-of-game window. The chart itself (IGrafico, LinhasPatrimonio.h) comes
// from a module loaded the first time a chart is made; without the module
// the place says that the chart is unavailable, and the window works on.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "Estado.h"
#include "Historico.h"
#include "LinhasPatrimonio.h"

class QLabel;

// A round mark in pawn colour cor (1..8), with a dark rim so the white and
// yellow pawns show on a light background; empty for any other colour.
QPixmap MarcaPino(int cor, int lado);

class TGrafico : public QWidget {
    Q_OBJECT
public:
    TGrafico(const THistorico& historico, const TEstadoJogo& estado, QWidget* pai = nullptr);

    // As IGrafico's; nothing without the chart.
    void Refaz();
    void Atualiza();

    // The chart; nullptr when the module could not be loaded.
    IGrafico* Desenho() const { return Linhas; }
    // The chart's widget, or the line that says it is missing.
    QWidget* Vista() const;

    // Where the program in pastaPrograma looks for the chart's module first:
    // where the installation (and the build) put it, relative to the program.
    static QString CaminhoModulo(const QString& pastaPrograma);
    // The module's file from now on, alone; empty, where the program looks
    // by itself. Loaded again at the next chart made.
    static void DefineModulo(const QString& arquivo);

private:
    IGrafico* Linhas = nullptr;
    QLabel* Falta = nullptr;
};
