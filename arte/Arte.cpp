/*
 * Looks pictures up by name in a catalogue that is built once, on first use, and runs the matching
 * drawing function at the requested scale.
 */
#include "Arte.h"

#include "Partes.h"

namespace arte {
namespace {

const Catalogo& Desenhos() {
    static const Catalogo catalogo = [] {
        Catalogo c;
        Tabuleiro(c);
        Pecas(c);
        Cartoes(c);
        Icones(c);
        return c;
    }();
    return catalogo;
}

} // namespace

QStringList Nomes() {
    QStringList nomes;
    for (const auto& [nome, desenho] : Desenhos())
        nomes << nome;
    return nomes;
}

QImage Desenha(const QString& nome, qreal escala) {
    // Written as a negation so that a NaN scale is refused along with zero and negative ones.
    if (!(escala > 0)) return {};
    for (const auto& [n, desenho] : Desenhos())
        if (n == nome) {
            QImage img = desenho(escala);
            img.setDevicePixelRatio(1);
            return img;
        }
    return {};
}

} // namespace arte
