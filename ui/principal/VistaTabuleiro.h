// TVistaTabuleiro: the board as the players see it. The board picture with
// its marks (owner frames, houses and hotels, mortgages), followed from the
// state at the end of every step (game/Quadro.h); the pawns; the dice and
// "Duplas"; bars over a jailed pawn; a player's squares standing out; and the
// keyboard's cursor: the arrows walk the board's ring (Home goes to the pawn
// of the player to move), Space selects the square, the menu key asks for its
// commands.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

#include "Estado.h"
#include "Marcas.h"
#include "Registro.h"

class QKeyEvent;
class QLabel;
class QWidget;
class TEscala;
class TImagemClicavel;
class TImagemTabuleiro;

// A square as a screen reader says it: "Casa 1: Av. ..., R$ 60,00, sem dono".
QString DescreveCasa(const TEstadoJogo& e, int posicao);

class TVistaTabuleiro : public QObject {
    Q_OBJECT
public:
    // janela: the window whose keys move the cursor.
    TVistaTabuleiro(QWidget* fundoTab, QWidget* janela, const TEstadoJogo& estado,
                    const std::unique_ptr<TEscala>& escala);
    ~TVistaTabuleiro() override;

    TImagemTabuleiro* Tabuleiro() const { return Tab; }
    // The marks follow the squares as the step left them, the bars the
    // players in jail.
    void Atualiza(TPasso passo);
    void PosicionaPino(int cor, int posicao);
    void MostraPino(int cor, bool visivel);
    void PinoNaFrente(int cor);
    void MostraDados(int dado1, int dado2);
    // Frames that nobody sees (the pace "Instantâneo" runs a roll or a walk
    // in one go): held, the dice and the pawns show only where they end,
    // once let go.
    void Segura(bool segura);
    void MostraDuplas(bool visivel);
    // The squares of jogador stand out (0: none), as the state has them.
    void Destaca(int jogador);
    // Every picture drawn for escala (the layout's factor times the screen's
    // pixel ratio); the pawns, the dice and their pips as given.
    void Redesenha(qreal escala, qreal fator, const std::array<QPixmap, 9>& pinos,
                   const QPixmap& dado, const QPixmap& bola);
    void PoeDados(const QPixmap& dado, const QPixmap& bola);
    const std::array<QPixmap, 9>& FigurasPino() const { return Pinos.Figuras; }
    // Keyboard play.
    void EscondeCursor();
    // Where square sq is on the screen.
    QPoint PontoDaCasa(int sq) const;

signals:
    void DadosClicados();
    // The keyboard's cursor: the square to show (Aponta), to select.
    void Aponta(int posicao);
    void Seleciona(int posicao);
    void MenuDaCasa(int posicao);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void CriaPinosEDados(QWidget* fundoTab);
    void ArrumaPinos(int posicao);
    // Bars over the pawn of each player in jail, as the state has them.
    void MostraPresos();
    void PintaMarca(const TMarca& marca);
    bool Tecla(QObject* alvo, QKeyEvent* e);
    void MoveCursor(int posicao);

    QWidget* Janela;
    const TEstadoJogo& Estado;
    const std::unique_ptr<TEscala>& Escala;
    TImagemTabuleiro* Tab = nullptr;
    TPecasTabuleiro Pecas;
    TPecasTabuleiro PecasEscala; // for the board shown larger
    TRegistroMarcas Marcas;
    TQuadro Quadro; // the squares as the board picture shows them
    struct TPinos {
        std::array<QLabel*, 9> Rotulos{}; // by colour 1..8
        std::array<QPixmap, 9> Figuras;
        std::array<int, 9> Casa{};   // the square of each pawn, by colour
        std::array<bool, 9> Preso{}; // shown behind bars, by colour
    } Pinos;
    std::array<TImagemClicavel*, 2> Dados{};
    std::array<std::array<TImagemClicavel*, 7>, 2> Bolas{};
    QLabel* Duplas = nullptr;
    int Destacado = 0;
    struct TSeguro {
        bool Ativo = false;
        int Dado1 = 0, Dado2 = 0; // 0: no new faces
        std::uint64_t Casas = 0;  // the squares whose pawns moved, by bit
    } Seguro;
};
