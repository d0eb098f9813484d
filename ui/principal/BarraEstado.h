// TBarraEstado: the status bar under the board. Five panels of the game (the
// player on turn, the money, the square, jail, the card), "Zelmora", and the
// line of the last event or note, which takes the place of "Zelmora" once
// something happened. A warning that holds (the game no longer kept
// automatically) colours the line and leads its tooltip.
#pragma once

#include <QElapsedTimer>
#include <QFrame>

#include <array>
#include <memory>

#include "Janela.h"

class QLabel;
class TEscala;

class TBarraEstado : public QFrame {
public:
    // escala: the window's layout, made once every control exists.
    TBarraEstado(QWidget* area, const std::unique_ptr<TEscala>& escala);

    void Painel(TPainel painel, const QString& texto);
    QString TextoPainel(int painel) const;
    // The line: shortened to its panel, whole in its tooltip.
    void MostraLinha(const QString& texto);
    // The line in full: the last event or note.
    QString Linha() const;
    // The layout's factor changed: the line is cut to its new width.
    void Reescala();
    // The warning that holds (empty: none, its end), and the line that tells it.
    void Aviso(const QString& aviso, const QString& linha);

private:
    const std::unique_ptr<TEscala>& Escala;
    std::array<QLabel*, 7> Paineis{};
    QString AvisoLinha;         // what the line's tooltip tells first, while it holds
    QElapsedTimer AvisoVisivel; // since the warning took the line
};
