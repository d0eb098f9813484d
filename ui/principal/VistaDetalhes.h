// TVistaDetalhes: the details panel under the player boxes. The square under
// the mouse (or the keyboard's cursor) as the state has it: a street's or a
// company's deed with its price, owner, "Monopólio" and "Hipotecado"; the
// picture of a chance square or of Parada Livre (with the pot when that rule
// is on); the logo for any other square and when no game is on.
#pragma once

#include <QObject>
#include <QPixmap>

#include <functional>

#include "Estado.h"

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;
class TEscritura;
class TFigura;
class TImagemTabuleiro;

class TVistaDetalhes : public QObject {
    Q_OBJECT
public:
    // figura: a picture of the program drawn for the window as it is shown;
    // tabuleiro: the board, whose name follows its cursor's square.
    TVistaDetalhes(QWidget* area, std::function<QPixmap(const QString&)> figura,
                   TImagemTabuleiro* tabuleiro);

    // The panel drawn for the square the state points at, unless it shows
    // that already (forca: drawn again all the same, at a new scale).
    void Mostra(const TEstadoJogo& e, bool forca = false);
    // Only the logo: a game put on the table shows nothing else until the
    // mouse comes over a square.
    void MostraLogo();
    // The logo drawn for the window's pixel ratio.
    void DefineLogo(qreal razao);

signals:
    // The deed's title was pressed.
    void TituloPressionado();

private:
    void Esconde();
    void Descreve(const TEstadoJogo& e, int sq);

    std::function<QPixmap(const QString&)> Figura;
    TImagemTabuleiro* Tab;
    QFrame* FundoLogo = nullptr;
    TFigura* Logo = nullptr;
    TEscritura* Carta = nullptr;
    QLabel* CPrecoT = nullptr;
    QLineEdit* CPreco = nullptr;
    QLabel* CDonoT = nullptr;
    QLabel* CDono = nullptr;
    QLabel* Monop = nullptr;
    QLabel* Hipot = nullptr;
    QLabel* Ilustracao = nullptr;
    QLabel* IlustText = nullptr;
    QString Visto; // what the panel shows, as Mostra tells it apart
};
