// The game's pictures, by the name of their PNG (":/img/NOME.png"). Those the
// window needs to open were decoded when the program was built and are used
// in place, without a copy; the others are read from the embedded PNG, as PNG
// outright (detecting the format would load every image plugin to ask it).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// A null image when there is no such picture.
QImage ImagemArte(const QString& nome);

// The picture NOME for a window shown larger or on a denser screen: escala
// device pixels for each pixel of the picture (1: the picture itself). Its
// size is the picture's size times escala, rounded; devicePixelRatio 1. At
// other scales than 1 it is drawn afresh by the artwork's own code (arte/),
// crisp, and kept for the next call at that scale.
QImage ImagemArte(const QString& nome, qreal escala);

// The PNG at caminho (a file or a resource), read as PNG outright.
QImage LePng(const QString& caminho);

// The picture NOME scaled to the given size (smoothly, ignoring its aspect),
// ready-made when the build made it at that size.
QImage ImagemArteEscalada(const QString& nome, QSize tamanho);

// The names of the ready-made pictures, "NOME" or "NOME@LxA".
QStringList NomesImagensProntas();
