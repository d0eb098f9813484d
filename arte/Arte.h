// The game's artwork, drawn by our own code: every picture of resources/img
// by its name, at any scale. At 1 the drawing is the committed PNG, byte for
// byte (tools/arte writes them from here); at other scales the same drawing
// runs at full resolution, so text, lines and curves stay crisp.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace arte {

// The names of every picture, in the order the art program writes them.
QStringList Nomes();

// Picture nome drawn escala times larger (its size rounded), with 32-bit
// pixels and devicePixelRatio 1; a null image for an unknown name. Needs a
// QGuiApplication (fonts).
QImage Desenha(const QString& nome, qreal escala = 1);

// Whether the board picture at 1 keeps every area the game paints marks into
// plain background; each square where it does not is named on stderr.
bool MarcasLivres(const QImage& tabuleiro);

} // namespace arte
