/*
 * Scales coordinates and writes pixels straight into the scan lines, without QPainter. Rectangles
 * and copies are clipped first, so the inner loops need no bounds checks. Rows are addressed as
 * QRgb, so an image painted here must have 32 bits a pixel.
 */
#include "Pintura.h"

#include <QVarLengthArray>

#include <cstring>

namespace {
QRgb* Linha(QImage& img, int y) {
    return reinterpret_cast<QRgb*>(img.scanLine(y));
}
} // namespace

QRect AreaEscalada(const QRect& r, qreal escala) {
    if (escala == 1) return r;
    const QPoint a(qRound(r.left() * escala), qRound(r.top() * escala));
    // QRect's right and bottom are inclusive, so the edge one past them is scaled and the 1 taken
    // off again. At 1.5, pixels 63..92 become 95..139 and a neighbour starting at 93 starts at
    // 140.
    const QPoint b(qRound((r.right() + 1) * escala), qRound((r.bottom() + 1) * escala));
    return QRect(a, b - QPoint(1, 1));
}

QPoint PontoEscalado(QPoint p, qreal escala) {
    if (escala == 1) return p;
    return QPoint(int((p.x() + 0.5) * escala), int((p.y() + 0.5) * escala));
}

void PreencheRetangulo(QImage& img, const QRect& r, QRgb cor) {
    const QRect area = r.intersected(img.rect());
    if (area.isEmpty()) return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* linha = Linha(img, y);
        for (int x = area.left(); x <= area.right(); ++x)
            linha[x] = cor;
    }
}

void CopiaImagem(QImage& destino, const QImage& origem, int x, int y) {
    // The rows are copied as raw bytes, so both images must share one format.
    const QImage fonte = origem.convertToFormat(destino.format());
    const QRect area = QRect(x, y, fonte.width(), fonte.height()).intersected(destino.rect());
    if (area.isEmpty()) return;
    const auto bytes = std::size_t(area.width()) * sizeof(QRgb);
    for (int dy = area.top(); dy <= area.bottom(); ++dy) {
        // Skips what was clipped on the left: with x = -3 the copy starts at the source's pixel 3.
        const auto* de =
            reinterpret_cast<const QRgb*>(fonte.constScanLine(dy - y)) + (area.left() - x);
        std::memcpy(Linha(destino, dy) + area.left(), de, bytes);
    }
}

void PreencheArea(QImage& img, int x, int y, QRgb superficie, QRgb cor) {
    // With equal colours a painted pixel would still count as surface and the fill would never
    // end.
    if (!img.rect().contains(x, y) || superficie == cor) return;
    if (Linha(img, y)[x] != superficie) return;
    const int largura = img.width();
    const int altura = img.height();

    // Scanline fill: each popped seed grows into its whole run on its line,
    // then every run of the surface colour just above and below gets a seed.
    QVarLengthArray<QPoint, 64> pilha;
    pilha.append(QPoint(x, y));
    while (!pilha.isEmpty()) {
        const QPoint p = pilha.back();
        pilha.removeLast();
        QRgb* linha = Linha(img, p.y());
        // Runs on different lines can seed the same neighbouring run, so a seed may already be
        // painted when popped.
        if (linha[p.x()] != superficie) continue;
        int x1 = p.x();
        while (x1 > 0 && linha[x1 - 1] == superficie)
            --x1;
        int x2 = p.x();
        while (x2 < largura - 1 && linha[x2 + 1] == superficie)
            ++x2;
        for (int i = x1; i <= x2; ++i)
            linha[i] = cor;

        for (const int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= altura) continue;
            const QRgb* vizinha = Linha(img, ny);
            bool dentro = false;
            for (int i = x1; i <= x2; ++i) {
                const bool igual = vizinha[i] == superficie;
                // Only the first pixel of each stretch is pushed; growing the seed sideways finds
                // the rest.
                if (igual && !dentro) pilha.append(QPoint(i, ny));
                dentro = igual;
            }
        }
    }
}
