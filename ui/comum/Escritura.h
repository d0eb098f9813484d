// The title deed of one square, drawn with the controls of one window: the
// card picture, the two title memos, the company picture and the eleven
// value labels. The main window's details panel, the buy offer and the
// patrimony dialog each own one, at their own card position.
#pragma once

#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <array>

#include "Tabelas.h"

// The card picture of a square of PosTerrenos: the street deed with its
// title box filled in the group colour, or the company card. Lime (outside
// the rounded card) is already transparent. escala: drawn that many times
// larger (a bigger window, a denser screen).
QImage PintaEscritura(int posicao, qreal escala = 1);

// Whether a group's colour takes a black title (orange, red, yellow and
// green) rather than a white one.
bool TituloPreto(TColor cor);

// A read-only title memo: centred bold text; a press only tells its owner,
// which moves the focus away so no caret ever shows.
class TMemoTitulo : public QLabel {
    Q_OBJECT
public:
    explicit TMemoTitulo(QWidget* pai);
signals:
    void Pressionado();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class TEscritura : public QObject {
    Q_OBJECT
public:
    // The controls become children of pai; origemCarta is the card's top-left
    // in pai's coordinates. deslocTextoX moves the memos and value labels
    // (not the pictures) that many pixels to the right.
    TEscritura(QWidget* pai, QPoint origemCarta, int deslocTextoX = 0);

    // Hides every title-deed control.
    void Esconde();
    // Fills and shows the controls of one kind for a square of PosTerrenos:
    // the street deed or the company card. The caller hides them first.
    void MostraCarta(int posicao);
    // Moves the whole deed dx pixels to the right (the window beside it grew).
    void Desloca(int dx);

    QLabel* Carta() const { return LCarta; }
    QLabel* Transp() const { return LTransp; }
    TMemoTitulo* Titulo() const { return Title; }
    TMemoTitulo* TituloTransp() const { return TTitle; }

signals:
    // A mouse button went down on either title memo.
    void TituloPressionado();

private:
    // Street values: rent, 1..4 houses, hotel, each house, each hotel,
    // mortgage; then the company's tariff and mortgage.
    enum {
        Aluguel,
        Casa1,
        Casas2,
        Casas3,
        Casas4,
        Hotel,
        CadaCasa,
        CadaHotel,
        Hipoteca,
        Tarifa,
        HipotecaT,
        NumValores
    };

    void PoeValor(int qual, int valor);

    QPoint Origem;
    int DeslocX;
    QLabel* LCarta;
    QLabel* LTransp;
    TMemoTitulo* Title;
    TMemoTitulo* TTitle;
    std::array<QLabel*, NumValores> Valores{};
};
