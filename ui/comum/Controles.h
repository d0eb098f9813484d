// Controls shared by the windows: the board picture that reports the mouse,
// the player's box, fixed and clickable pictures (the dice and their pips,
// the "!" panels of the new-game dialog), and the small habits of the
// dialogs (the cards' font, filled backgrounds, closing on a click, Esc).
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <vector>

class TImagemTabuleiro : public QWidget {
    Q_OBJECT
public:
    explicit TImagemTabuleiro(QWidget* pai);

    // The board picture, drawn at the top-left corner; marks are painted
    // straight into it.
    QImage& Imagem() { return Figura; }
    const QImage& Imagem() const { return Figura; }
    void DefineImagem(const QImage& figura);

    // The window shown larger: the same board drawn for fator (the layout's)
    // times the screen's pixel ratio, shown in place of the picture above.
    // A null picture goes back to it. The marks go into both.
    QImage& ImagemEscalada() { return Escalada; }
    void DefineEscalada(const QImage& figura, qreal fator);
    qreal Fator() const { return FatorTab; }
    // The keyboard's cursor: a frame around one square, drawn over the
    // picture; PosNenhuma (the start) draws none.
    int Cursor() const { return PosCursor; }
    void DefineCursor(int posicao);
    // Repaints square q only (its marks changed).
    void AtualizaCasa(int q);
    // A board-picture point in the widget's own coordinates.
    QPoint PontoNoWidget(QPoint ponto) const {
        return QPoint(qRound(ponto.x() * FatorTab), qRound(ponto.y() * FatorTab));
    }
    // Squares shown standing out over the picture (a translucent fill and a
    // thick outline in the colour, over a dark rim), never painted into it.
    void DefineDestaque(const std::vector<int>& posicoes, const QColor& cor);
    const std::vector<int>& Destaque() const { return Destacadas; }

signals:
    // Points in board-picture coordinates.
    void MouseMove(int x, int y);
    void MouseUp(Qt::MouseButton botao, int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // A point of the widget in board-picture coordinates.
    QPoint NoTabuleiro(QPointF p) const;

    QImage Figura;
    QImage Escalada;
    qreal FatorTab = 1;
    int PosCursor;
    std::vector<int> Destacadas;
    QColor CorDestacadas;
};

// The area of square sq (0..39) on the board picture: the points
// VerificaPos gives sq, grid lines included.
QRect RetanguloPosicao(int sq);

// The bold face of the cards' texts, at the given pixel size.
QFont FonteCarta(int pixels);
// A control filled with its own background colour, its text in another.
void PintaFundo(QWidget* w, const QColor& fundo, const QColor& texto);

// A frame with a one-pixel 3D edge, raised or sunken.
class QFrame;
QFrame* Painel3D(QWidget* pai, const char* nome, QRect geometria, int sombra);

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

    // The name, drawn exactly as given: an "&" is a letter, never an
    // accelerator (the group box's title keeps it doubled, so the box
    // grabs no shortcut).
    void DefineNome(const QString& nome);
    const QString& Nome() const { return NomeJogador; }

signals:
    // The mouse came over the box (or a control inside it), or left it.
    void MouseSobre(bool dentro);
    void Clicado();

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString NomeJogador;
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
