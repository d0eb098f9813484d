#include "Figuras.h"

#include <QBitmap>
#include <QColor>

#include "Imagens.h"

QPixmap FiguraJogo(const QString& nome) {
    // The details panel asks again at every square the mouse enters.
    return FiguraGuardada(QStringLiteral("arte:") + nome,
                          [&nome] { return QPixmap::fromImage(ImagemArte(nome)); });
}

QPixmap FiguraTransparente(const QString& nome) {
    QPixmap p = FiguraJogo(nome);
    if (!p.isNull() && !p.hasAlphaChannel())
        p.setMask(p.createMaskFromColor(QColor(0, 255, 0), Qt::MaskInColor));
    return p;
}

QString NomePino(int cor) {
    static const char* const Nomes[] = {"PinoBlack",  "PinoBlue", "PinoCyan", "PinoGreen",
                                        "PinoYellow", "PinoRed",  "PinoPink", "PinoWhite"};
    return cor >= 1 && cor <= 8 ? QLatin1String(Nomes[cor - 1]) : QString();
}

QPixmap FiguraPino(int cor) {
    return FiguraTransparente(NomePino(cor));
}
