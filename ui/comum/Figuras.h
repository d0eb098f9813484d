// The program's pictures as pixmaps, made once and then kept.
#pragma once

#include <QPixmap>
#include <QPixmapCache>
#include <QString>

class QWidget;

// The pixmap kept under chave, made by cria the first time.
template <class F> QPixmap FiguraGuardada(const QString& chave, F cria) {
    QPixmap figura;
    if (!QPixmapCache::find(chave, &figura)) {
        figura = cria();
        QPixmapCache::insert(chave, figura);
    }
    return figura;
}

// A picture of the program's resources (":/img/<nome>.png") as a pixmap,
// from ImagemArte, made once and then kept.
QPixmap FiguraJogo(const QString& nome);
// The same drawn for escala device pixels a picture pixel, shown on a screen
// of that pixel ratio (so it takes escala / razao times its size).
QPixmap FiguraJogo(const QString& nome, qreal escala, qreal razao);
// For the widget that shows it: its window's scale and its screen.
QPixmap FiguraPara(const QWidget* w, const QString& nome);
// The same, with a lime background left undrawn.
QPixmap FiguraTransparente(const QString& nome);
// The pawn picture of colour 1..8 (the order of CoresPino), 16 x 16.
QPixmap FiguraPino(int cor);
// Its resource name: "PinoBlack" .. "PinoWhite".
QString NomePino(int cor);
