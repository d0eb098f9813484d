/*
 * Provides the colours, fonts, blank canvases and rounded shapes that pictures are made of, and
 * writes finished pictures as PNG files. One pixel test decides what belongs to a rounded
 * rectangle; the fill and the border both use it, so they agree on the outline when given the same
 * rectangle and radius. Nothing is kept between calls: the shapes change only the image they
 * receive.
 */
#include "Pintura.h"

#include <QDir>

#include <algorithm>

namespace arte {

// Red is in the low byte: 0xDCFFFF gives 255, 255, 220.
QColor Cor(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QFont Fonte(int px, bool negrito, bool condensada) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(negrito);
    if (condensada) f.setStretch(QFont::SemiCondensed);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QImage Nova(int w, int h, const QColor& fundo) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fundo);
    return img;
}

bool DentroArredondado(const QRect& r, int raio, int x, int y) {
    if (!r.contains(x, y)) return false;
    const double px = x + 0.5, py = y + 0.5;
    const double l = r.left() + raio, t = r.top() + raio;
    const double rr = r.right() + 1 - raio, b = r.bottom() + 1 - raio;
    // The clamp finds the nearest point of the inner box whose corners are the arcs' centres;
    // inside that box the distance is zero. It needs a radius of at most half the shorter side, or
    // the limits would cross. With a 10 x 10 rectangle at the origin and radius 4, the box runs
    // from 4 to 6: pixel (0, 0) gives 24.5, above 16.25, and is out; (1, 1) gives 12.5 and is in.
    const double cx = std::clamp(px, l, rr), cy = std::clamp(py, t, b);
    const double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= double(raio) * raio + 0.25;
}

void PreencheArredondado(QImage& img, const QRect& r, int raio, const QColor& cor) {
    const QRgb v = cor.rgba();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.rect().contains(x, y) && DentroArredondado(r, raio, x, y))
                img.setPixel(x, y, v);
}

void BordaArredondada(QImage& img, const QRect& r, int raio, const QColor& cor) {
    const QRgb v = cor.rgba();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!img.rect().contains(x, y) || !DentroArredondado(r, raio, x, y)) continue;
            bool borda = false;
            // Diagonal neighbours count too, which closes the corners of the border. They are
            // tested against the shape, not the image, so a shape cut by the image's edge gets no
            // border along the cut.
            for (int dy = -1; dy <= 1 && !borda; ++dy)
                for (int dx = -1; dx <= 1 && !borda; ++dx)
                    borda = !DentroArredondado(r, raio, x + dx, y + dy);
            if (borda) img.setPixel(x, y, v);
        }
}

static bool TemTransparencia(const QImage& img) {
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(a.pixel(x, y)) != 255) return true;
    return false;
}

bool SalvaImagem(const QImage& img, const QString& pasta, const QString& nome) {
    // A folder that could not be created shows up as a failed save below.
    QDir().mkpath(pasta + QStringLiteral("/img"));
    // Opaque pictures are stored without alpha: smaller, and the colours exact.
    const QImage saida = TemTransparencia(img) ? img.convertToFormat(QImage::Format_ARGB32)
                                               : img.convertToFormat(QImage::Format_RGB32);
    return saida.save(pasta + QStringLiteral("/img/") + nome + QStringLiteral(".png"), "PNG");
}

} // namespace arte
