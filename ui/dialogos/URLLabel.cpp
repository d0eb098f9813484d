/*
 * Turns a text label into a link whose mouse handlers share two flags: whether a press is being
 * held and whether the pointer was last seen inside. Press, move, enter and leave only recolour
 * the caption through PoeCor; a release inside that follows a press goes on to Abre, which checks
 * the address and hands it to Abridor.
 */
#include "URLLabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>

#include "Legibilidade.h"

namespace {
const QString EnderecoPadrao = QStringLiteral("mailto:zelmora@example.com");
}

TURLLabel::TURLLabel(QWidget* pai) : QLabel(pai), URL(EnderecoPadrao) {
    Abridor = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setText(QStringLiteral("Click me!"));
    PoeCor(ColorNormal);
}

QColor TURLLabel::CorAtual() const {
    return palette().color(QPalette::WindowText);
}

void TURLLabel::PoeCor(const QColor& cor) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Legivel(cor, FundoAtras(*this)));
    setPalette(p);
}

void TURLLabel::Abre() {
    // Without URL the caption itself must be an address; "Click me!" has no scheme, so it opens
    // nothing.
    const QUrl endereco(URL.isEmpty() ? text() : URL, QUrl::StrictMode);
    // Only an address the desktop can open safely: a mail or a secure page.
    const QString esquema = endereco.scheme().toLower();
    if (!endereco.isValid() ||
        (esquema != QLatin1String("mailto") && esquema != QLatin1String("https")))
        return;
    if (Abridor) Abridor(endereco);
}

void TURLLabel::mousePressEvent(QMouseEvent* e) {
    // Taken here: the press never reaches the window below.
    e->accept();
    Pressionado = true;
    Dentro = true;
    PoeCor(ColorClick);
}

void TURLLabel::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (!Pressionado) return;
    // While pressed the label holds the mouse: crossing its edge is seen here.
    const bool dentro = rect().contains(e->position().toPoint());
    // Recolours only when the pointer crosses the edge, not on every move.
    if (dentro == Dentro) return;
    Dentro = dentro;
    PoeCor(dentro ? ColorClick : ColorNormal);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    const QPointF p = e->position();
    const bool fora = p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height();
    if (fora) {
        PoeCor(ColorNormal);
    } else {
        // A release whose press was not taken here opens nothing.
        if (Pressionado) Abre();
        PoeCor(ColorMoveOver);
    }
    Pressionado = false;
}

void TURLLabel::enterEvent(QEnterEvent*) {
    Dentro = true;
    PoeCor(Pressionado ? ColorClick : ColorMoveOver);
}

// Pressionado is left set, so coming back with the button still down shows ColorClick again.
void TURLLabel::leaveEvent(QEvent*) {
    Dentro = false;
    PoeCor(ColorNormal);
}
