// The parts of the artwork, one per subject. Each adds its pictures, by
// resource name, to the catalogue: a name and the drawing of that picture at
// a scale.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace arte {

using Catalogo = std::vector<std::pair<QString, std::function<QImage(qreal)>>>;

void Tabuleiro(Catalogo& c); // the board
void Pecas(Catalogo& c);     // pawns, houses, hotel, owner and mortgage marks, display, dice
void Cartoes(Catalogo& c);   // title deeds, company pictures, illustrations, chance card, logo
void Icones(Catalogo& c);    // toolbar buttons and the program icon

// The six companies in the order of their squares 5, 7, 15, 25, 32, 35.
enum class Veiculo { Trem, Onibus, Taxi, Navio, Aviao, Helic };
// Draws a company's vehicle into the square (0, 0)-(lado, lado) of the painter.
void DesenhaVeiculo(QPainter& p, Veiculo v, qreal lado);
Veiculo VeiculoDaCasa(int pos);

} // namespace arte
