// A fixed layout shown larger: every widget under a root keeps the geometry,
// font, frame and margins it was given at 100 %, and the root multiplies
// them all by one factor. Widgets the game moves after the layout was built
// are placed through it, in 100 % coordinates.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

class TEscala {
public:
    // Records every widget under raiz (and raiz's own font) as it is now:
    // that is the layout at factor 1.
    explicit TEscala(QWidget* raiz);

    qreal Fator() const { return FatorAtual; }
    // Lays every recorded widget out at fator (1 gives the recorded layout).
    void Aplica(qreal fator);

    // A widget moved or resized by the game: its geometry at factor 1.
    void Posiciona(QWidget* w, const QRect& base);
    void Move(QWidget* w, QPoint base);
    // The geometry w was given at factor 1 (its current one when unknown).
    QRect Base(const QWidget* w) const;
    // A rectangle, point or length of the 100 % layout at the current factor.
    QRect Escalado(const QRect& r) const;
    int Escalado(int n) const;

    // The factor of the layout w belongs to (1 outside any).
    static qreal FatorDe(const QWidget* w);

    // A bar outside the layout (the window's menu bar) that grows with it:
    // its font is multiplied by the factor, and its height is held at what
    // that font needs, so the window's height at any factor is known
    // beforehand (AlturaBarras).
    void Acompanha(QWidget* barra);
    // The height of the bars that follow the layout, at fator.
    int AlturaBarras(qreal fator) const;
    // The largest factor at which a layout of base (its size at 100 %) and
    // the bars above it fit in janela; as wide as janela, or as high.
    qreal FatorQueCabe(QSize janela, QSize base) const;

private:
    struct TBase {
        QPointer<QWidget> W;
        QRect Geometria;
        bool Gerido = false; // placed by its parent's layout: only its size is fixed
        QSize Minimo, Maximo;
        bool Fonte = false;
        QFont FonteBase;
        int Linha = -1, Meio = -1; // a frame's line widths
        int Recuo = -1;            // a label's indent
        QMargins Margens;
        QSize Icone; // a toolbar's icon size
    };
    static TBase Grava(QWidget* w);
    void Escala(TBase& b) const;

    struct TBarra {
        QPointer<QWidget> W;
        QFont Fonte;   // at 100 %
        int Folga = 0; // its height beyond a line of its font
    };
    static int Altura(const TBarra& b, qreal fator);

    QWidget* Raiz;
    QFont FonteRaiz;
    QList<TBarra> Barras;
    QHash<const QWidget*, TBase> Bases;
    qreal FatorAtual = 1;
};
