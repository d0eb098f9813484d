// Small controls of the main window: the board picture that reports the
// mouse, and a picture that can be clicked (the dice and their pips, the
// "!" panels of the new-game dialog).
#pragma once

#include <QColor>
#include <QDialog>
#include <QKeyEvent>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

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
// The same, with a lime background left undrawn.
QPixmap FiguraTransparente(const QString& nome);
// The pawn picture of colour 1..8 (the order of CoresPino), 16 x 16.
QPixmap FiguraPino(int cor);
// Its resource name: "PinoBlack" .. "PinoWhite".
QString NomePino(int cor);

class TImagemTabuleiro : public QWidget {
    Q_OBJECT
public:
    explicit TImagemTabuleiro(QWidget* pai);

    // The board picture, drawn at the top-left corner; marks are painted
    // straight into it.
    QImage& Imagem() { return Figura; }
    const QImage& Imagem() const { return Figura; }
    void DefineImagem(const QImage& figura);

signals:
    // Points in board-picture coordinates.
    void MouseMove(int x, int y);
    void MouseUp(Qt::MouseButton botao, int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage Figura;
};

// The bold face of the cards' texts, at the given pixel size.
QFont FonteCarta(int pixels);
// A control filled with its own background colour, its text in another.
void PintaFundo(QWidget* w, const QColor& fundo, const QColor& texto);

// For the dialogs a click closes (the chance card, the About box), from their
// event filter: a release anywhere accepts the dialog, and a press on the
// text accepts at once, the focus on the hidden button, so the text never
// shows a caret. True when the event was taken.
bool FechaAoClicar(QDialog& dialogo, QWidget* oculto, const QObject* texto, const QObject* alvo,
                   const QEvent* e);
// For the dialogs Esc does not close, from keyPressEvent: true when the key
// was Esc and has been taken.
bool EngoleEsc(QKeyEvent* e);

// A player's box, the classic look: a thin rounded frame with the name on
// its top line. Drawn here rather than by a style sheet, which would keep a
// style of its own for every control inside.
class TCaixaJogador : public QGroupBox {
    Q_OBJECT
public:
    explicit TCaixaJogador(QWidget* pai);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A fixed picture drawn straight from its image: a label's pixmap would be
// a second copy of it.
class TFigura : public QLabel {
    Q_OBJECT
public:
    explicit TFigura(QWidget* pai);
    const QImage& Figura() const { return Imagem; }
    void DefineFigura(const QImage& imagem);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage Imagem;
};

class TImagemClicavel : public QLabel {
    Q_OBJECT
public:
    explicit TImagemClicavel(QWidget* pai);

signals:
    void Clicado();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
