// The parts of the artwork program, one per subject. Each adds its pictures,
// by resource name, to the list the main program writes out.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <utility>
#include <vector>

namespace arte {

using Lista = std::vector<std::pair<QString, QImage>>;

void Pecas(Lista& l);     // pawns, houses, hotel, owner and mortgage marks, display, dice
bool Tabuleiro(Lista& l); // the board; false when art covers a mark area
void Cartoes(Lista& l);   // title deeds, company pictures, illustrations, chance card, logo
void Icones(Lista& l);    // toolbar buttons and the program icon

// The six companies in the order of their squares 5, 7, 15, 25, 32, 35.
enum class Veiculo { Trem, Onibus, Taxi, Navio, Aviao, Helic };
// Draws a company's vehicle into the square (0, 0)-(lado, lado) of the painter.
void DesenhaVeiculo(QPainter& p, Veiculo v, qreal lado);
Veiculo VeiculoDaCasa(int pos);

// The game's sounds: 16-bit PCM mono WAV files; false on a write error.
bool Sons(const QString& pasta);

} // namespace arte
