/*
 * Enlarges a fixed widget layout by a single factor. Grava stores each widget's values at 100 %,
 * and Aplica recomputes every size from those stored values rather than from the last result, so
 * rounding does not pile up over repeated changes. The factor is also written on the root as a
 * property, which lets FatorDe answer for a widget without knowing its TEscala. Followed bars keep
 * a separate list: their height is predicted from their font, so FatorQueCabe can weigh a factor
 * before Aplica puts it into effect.
 */
#include "Escala.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
constexpr char PropriedadeFator[] = "FatorEscala";

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Arredonda(qreal v) {
    return int(std::lround(v));
}

// The font f at fator.
QFont FonteEscalada(const QFont& f, qreal fator) {
    QFont fonte = f;
    // A font set in points reports a pixel size of -1, so each font is scaled in the unit it was
    // set with. The floor of 1 matters for tiny factors, since Qt refuses a pixel size of 0.
    if (f.pixelSize() > 0)
        fonte.setPixelSize(std::max(1, Arredonda(f.pixelSize() * fator)));
    else
        fonte.setPointSizeF(f.pointSizeF() * fator);
    return fonte;
}

// A line stays at least one pixel wide.
int Linha(int base, qreal fator) {
    // A base of 0 (no line) or -1 (not recorded) passes through unchanged. A 1 pixel line at 0.4
    // would round to 0 and vanish without the floor.
    return base <= 0 ? base : std::max(1, Arredonda(base * fator));
}

bool GeridoPeloPai(const QWidget* w) {
    const QWidget* pai = w->parentWidget();
    return pai && pai->layout() && pai->layout()->indexOf(w) >= 0;
}
} // namespace

TEscala::TBase TEscala::Grava(QWidget* w) {
    TBase b;
    b.W = w;
    b.Geometria = w->geometry();
    b.Gerido = GeridoPeloPai(w);
    b.Minimo = w->minimumSize();
    b.Maximo = w->maximumSize();
    // Only a font set on the widget itself is recorded. The others inherit from their parents and
    // follow the root's font in Aplica; setting one on them would cut that inheritance.
    if (w->testAttribute(Qt::WA_SetFont)) {
        b.Fonte = true;
        b.FonteBase = w->font();
    }
    if (const auto* f = qobject_cast<const QFrame*>(w)) {
        b.Linha = f->lineWidth();
        b.Meio = f->midLineWidth();
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) b.Recuo = l->indent();
    b.Margens = w->contentsMargins();
    if (const auto* t = qobject_cast<const QToolBar*>(w)) b.Icone = t->iconSize();
    return b;
}

TEscala::TEscala(QWidget* raiz) : Raiz(raiz), FonteRaiz(raiz->font()) {
    raiz->setProperty(PropriedadeFator, 1.0);
    // The search goes down through all levels. Windows parented to the root are left out, as their
    // geometry is not relative to it.
    for (QWidget* w : raiz->findChildren<QWidget*>())
        if (!w->isWindow()) Bases.insert(w, Grava(w));
}

int TEscala::Escalado(int n) const {
    return Arredonda(n * FatorAtual);
}

QRect TEscala::Escalado(const QRect& r) const {
    if (FatorAtual == 1) return r;
    // Edges are scaled, not sizes: widgets that touched still touch.
    const int x = Arredonda(r.x() * FatorAtual), y = Arredonda(r.y() * FatorAtual);
    // At 1.5, a widget at x 1 and 3 wide has edges 1.5 and 6, rounded to 2 and 6, so it becomes 4
    // wide and its neighbour at 4 starts at 6. Scaling the width alone would give 5 and overlap
    // it.
    return QRect(x, y, Arredonda((r.x() + r.width()) * FatorAtual) - x,
                 Arredonda((r.y() + r.height()) * FatorAtual) - y);
}

void TEscala::Escala(TBase& b) const {
    QWidget* w = b.W;
    // The pointer turns null when the widget is destroyed, and its record is then skipped.
    if (!w) return;
    const qreal k = FatorAtual;
    if (b.Fonte) w->setFont(FonteEscalada(b.FonteBase, k));
    if (auto* f = qobject_cast<QFrame*>(w); f && b.Linha >= 0) {
        f->setLineWidth(Linha(b.Linha, k));
        f->setMidLineWidth(Linha(b.Meio, k));
    }
    // A negative indent tells QLabel to work it out from the font, so it must not be scaled.
    if (auto* l = qobject_cast<QLabel*>(w); l && b.Recuo >= 0) l->setIndent(Arredonda(b.Recuo * k));
    w->setContentsMargins(Arredonda(b.Margens.left() * k), Arredonda(b.Margens.top() * k),
                          Arredonda(b.Margens.right() * k), Arredonda(b.Margens.bottom() * k));
    if (auto* t = qobject_cast<QToolBar*>(w); t && b.Icone.isValid()) t->setIconSize(b.Icone * k);
    // The parent's layout would overwrite a geometry set here, so a managed widget gets scaled
    // limits and the layout does the placing.
    if (b.Gerido) {
        auto tamanho = [k](QSize s) {
            // QWIDGETSIZE_MAX stays unbounded.
            return QSize(s.width() >= QWIDGETSIZE_MAX ? s.width() : Arredonda(s.width() * k),
                         s.height() >= QWIDGETSIZE_MAX ? s.height() : Arredonda(s.height() * k));
        };
        w->setMinimumSize(tamanho(b.Minimo));
        w->setMaximumSize(tamanho(b.Maximo));
    } else {
        w->setGeometry(Escalado(b.Geometria));
    }
}

void TEscala::Aplica(qreal fator) {
    // Must come first: Escala and Escalado read FatorAtual, not the argument.
    FatorAtual = fator;
    Raiz->setProperty(PropriedadeFator, fator);
    Raiz->setFont(FonteEscalada(FonteRaiz, fator));
    for (TBase& b : Bases)
        Escala(b);
    for (const TBarra& b : Barras)
        if (b.W) {
            b.W->setFont(FonteEscalada(b.Fonte, fator));
            // Pinning the height to Altura is what makes AlturaBarras true on screen.
            b.W->setFixedHeight(Altura(b, fator));
        }
}

void TEscala::Posiciona(QWidget* w, const QRect& base) {
    auto it = Bases.find(w);
    // A widget made after the layout was recorded was made at 100 %.
    if (it == Bases.end()) it = Bases.insert(w, Grava(w));
    // The stored base serves the next Aplica; the line below places the widget at once at the
    // current factor.
    it->Geometria = base;
    w->setGeometry(Escalado(base));
}

void TEscala::Move(QWidget* w, QPoint base) {
    // Keeps the recorded size. At factor 2, a 30 x 20 widget moved to (10, 5) lands at (20, 10),
    // sized 60 x 40.
    Posiciona(w, QRect(base, Base(w).size()));
}

QRect TEscala::Base(const QWidget* w) const {
    const auto it = Bases.constFind(w);
    return it != Bases.cend() ? it->Geometria : w->geometry();
}

qreal TEscala::FatorDe(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(PropriedadeFator);
        if (v.isValid()) return v.toReal();
        // The window itself is checked before stopping, so a dialog does not pick up the factor of
        // the window that owns it.
        if (w->isWindow()) break;
    }
    return 1;
}

void TEscala::Acompanha(QWidget* barra) {
    // Applies the style first, since it may change the font and size hint measured below. Call
    // this while the bar is still at 100 %: a hint of 25 with a font height of 17 leaves 8, so a
    // font grown to 34 later gives a bar of 42.
    barra->ensurePolished();
    // The style's margins around the line stay as they are; the line grows.
    Barras.append(
        {barra, barra->font(), barra->sizeHint().height() - barra->fontMetrics().height()});
}

int TEscala::Altura(const TBarra& b, qreal fator) {
    return QFontMetrics(FonteEscalada(b.Fonte, fator), b.W).height() + b.Folga;
}

int TEscala::AlturaBarras(qreal fator) const {
    int altura = 0;
    for (const TBarra& b : Barras)
        if (b.W) altura += Altura(b, fator);
    return altura;
}

qreal TEscala::FatorQueCabe(QSize janela, QSize base) const {
    // The layout and the bars grow with the factor: the largest that fits
    // is found by halving, then put on the exact edge of the bars' height
    // it reached.
    const qreal largura = janela.width() / qreal(base.width());
    auto cabe = [&](qreal f) {
        return Arredonda(base.height() * f) + AlturaBarras(f) <= janela.height();
    };
    if (cabe(largura)) return largura;
    qreal baixo = 0, alto = largura;
    for (int i = 0; i < 40; ++i) {
        const qreal meio = (baixo + alto) / 2;
        (cabe(meio) ? baixo : alto) = meio;
    }
    const qreal exato =
        std::min(largura, (janela.height() - AlturaBarras(baixo)) / qreal(base.height()));
    // Tested again because the bars may be taller at exato than they were at baixo.
    return cabe(exato) ? std::max(exato, baixo) : baixo;
}
