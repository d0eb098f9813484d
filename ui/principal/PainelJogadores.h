// TPainelJogadores: the eight player boxes beside the board: the name (bold
// for the player on turn), the pawn icon, the money display or FALIU. The
// box under the mouse, or the one clicked, asks for its player's squares to
// stand out on the board (Destaque).
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>

#include <array>
#include <string>

#include "Estado.h"

class QLabel;
class TCaixaJogador;

class TPainelJogadores : public QObject {
    Q_OBJECT
public:
    explicit TPainelJogadores(QWidget* area);

    // nivel: the name of the computer level that plays the seat (empty: a person).
    void NomeJogador(int jogador, const QString& nome, const QString& nivel);
    void NegritoJogador(int jogador, bool negrito);
    // The pawn icon of colour cor (0 clears it), drawn from pino.
    void IconeJogador(int jogador, int cor, const QPixmap& pino);
    // The money display: blank, a value, or FALIU; nome is the player's, for
    // a screen reader ("Ana, R$ 2.500,00").
    void VisorBranco(int jogador);
    void Visor(int jogador, int valor, const QString& nome);
    void VisorFaliu(int jogador, const QString& nome);
    // The pictures drawn again for escala (the layout's factor times the
    // screen's pixel ratio); pinos: the pawn pictures by colour.
    void Redesenha(qreal escala, const std::array<QPixmap, 9>& pinos);
    // The player whose squares stand out (0: none).
    int Destacado() const { return JogadorSobre != 0 ? JogadorSobre : JogadorFixo; }
    void FixaDestaque(int jogador);

signals:
    void Destaque(int jogador);

private:
    void MostraVisor(int jogador);

    std::array<TCaixaJogador*, 9> NomesJog{}; // by player 1..8
    std::array<QLabel*, 9> PontosJog{};
    std::array<QLabel*, 9> Icones{};
    std::array<int, 9> CorIcone{}; // the pawn colour each box shows
    QImage VisorVazio;
    QImage VisorVazioEscala;
    qreal Escala = 1; // the pictures' scale
    // What each money display shows, to draw it again at another scale.
    enum class TVisor { Branco, Valor, Faliu };
    std::array<TVisor, 9> TipoVisor{};
    std::array<int, 9> ValorVisor{};
    int JogadorSobre = 0;             // the box under the mouse, 0 none
    int JogadorFixo = 0;              // the box clicked, 0 none
    QObject* SoltaDestaque = nullptr; // ends JogadorFixo at a click elsewhere
};
