/*
 * Turns named pictures into pixmaps through the shared cache, so repeated requests normally skip
 * the drawing. The key holds the name and, for scaled pictures, the scale, which keeps different
 * sizes apart. FiguraPara derives that scale from the widget's window and screen.
 */
#include "Figuras.h"

#include <QBitmap>
#include <QColor>

#include <QWidget>

#include "Escala.h"
#include "Imagens.h"

QPixmap FiguraJogo(const QString& nome) {
    // The details panel asks again at every square the mouse enters.
    return FiguraGuardada(QStringLiteral("arte:") + nome,
                          [&nome] { return QPixmap::fromImage(ImagemArte(nome)); });
}

QPixmap FiguraJogo(const QString& nome, qreal escala, qreal razao) {
    if (escala == 1) return FiguraJogo(nome);
    QPixmap p = FiguraGuardada(QStringLiteral("arte:%1@%2").arg(nome).arg(escala),
                               [&] { return QPixmap::fromImage(ImagemArte(nome, escala)); });
    // Set after the lookup because the ratio is not in the key.
    p.setDevicePixelRatio(razao);
    return p;
}

QPixmap FiguraPara(const QWidget* w, const QString& nome) {
    if (!w) return FiguraJogo(nome);
    const qreal razao = w->devicePixelRatioF();
    return FiguraJogo(nome, TEscala::FatorDe(w) * razao, razao);
}

QPixmap FiguraTransparente(const QString& nome) {
    QPixmap p = FiguraJogo(nome);
    // Pictures with their own alpha are left alone; the others get a mask hiding pure lime.
    if (!p.isNull() && !p.hasAlphaChannel())
        p.setMask(p.createMaskFromColor(QColor(0, 255, 0), Qt::MaskInColor));
    return p;
}

QString NomePino(int cor) {
    static const char* const Nomes[] = {"PinoBlack",  "PinoBlue", "PinoCyan", "PinoGreen",
                                        "PinoYellow", "PinoRed",  "PinoPink", "PinoWhite"};
    // Colours count from 1; others give an empty name.
    return cor >= 1 && cor <= 8 ? QLatin1String(Nomes[cor - 1]) : QString();
}

QPixmap FiguraPino(int cor) {
    return FiguraTransparente(NomePino(cor));
}
