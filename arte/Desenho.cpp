/*
 * Creates the images and fonts that pictures start from, sets crisp shapes in them pixel by pixel,
 * and saves them as PNG. Nova records the scale in the image as its devicePixelRatio, and the
 * shape functions read it back from there. They turn their 100 % rectangle into device pixels with
 * AreaDispositivo before drawing, because setPixel ignores the ratio, and clip it to the image.
 */
#include "Desenho.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace arte {

// Red is the lowest byte: 0x4080FF gives red 255, green 128 and blue 64.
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

QImage Nova(int w, int h, qreal escala, const QColor& fundo) {
    QImage img(qRound(w * escala), qRound(h * escala), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escala);
    img.fill(fundo);
    return img;
}

QRect AreaDispositivo(const QRect& r, qreal escala) {
    if (escala == 1) return r;
    // QRect's right and bottom are the last pixels inside, so the edge is one further on. At 1.5,
    // columns 3 to 5 have edges 4.5 and 9, giving device columns 5 to 8; a neighbour starting at 6
    // begins at 9.
    const QPoint a(qRound(r.left() * escala), qRound(r.top() * escala));
    const QPoint b(qRound((r.right() + 1) * escala), qRound((r.bottom() + 1) * escala));
    return QRect(a, b - QPoint(1, 1));
}

void Preenche(QImage& img, const QRect& r, const QColor& cor) {
    const QRect area = AreaDispositivo(r, img.devicePixelRatio()).intersected(img.rect());
    // Pass opaque colours: setPixel replaces the pixel without blending, and rgba() is not
    // premultiplied as the format of Nova is; the two agree at alpha 255.
    const QRgb v = cor.rgba();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            img.setPixel(x, y, v);
}

namespace {

// Whether the device pixel (x, y) lies in a rounded rectangle of device
// pixels (pixel centres tested).
bool Dentro(const QRect& r, int raio, int x, int y) {
    if (!r.contains(x, y)) return false;
    const double px = x + 0.5, py = y + 0.5;
    const double l = r.left() + raio, t = r.top() + raio;
    const double rr = r.right() + 1 - raio, b = r.bottom() + 1 - raio;
    // Nearest point of the rectangle spanned by the corner centres. With radius 8 at the origin,
    // pixel (0, 0) is 7.5 away on both axes, 112.5 > 64.25, so it is outside; (2, 2) gives 60.5
    // and is inside. The radius may not exceed half a side, or clamp's bounds would cross.
    const double cx = std::clamp(px, l, rr), cy = std::clamp(py, t, b);
    const double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= double(raio) * raio + 0.25;
}

int Raio(int raio, qreal escala) {
    return qRound(raio * escala);
}

} // namespace

void PreencheArredondado(QImage& img, const QRect& r, int raio, const QColor& cor) {
    const qreal k = img.devicePixelRatio();
    const QRect d = AreaDispositivo(r, k);
    const int rd = Raio(raio, k);
    const QRect area = d.intersected(img.rect());
    const QRgb v = cor.rgba();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Dentro(d, rd, x, y)) img.setPixel(x, y, v);
}

void BordaArredondada(QImage& img, const QRect& r, int raio, const QColor& cor) {
    const qreal k = img.devicePixelRatio();
    const QRect d = AreaDispositivo(r, k);
    const int rd = Raio(raio, k);
    const int largura = std::max(1, qRound(k));
    const QRect area = d.intersected(img.rect());
    const QRgb v = cor.rgba();
    if (largura == 1) {
        // Every inside pixel with an outside neighbour.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (!Dentro(d, rd, x, y)) continue;
                bool borda = false;
                // Neighbours are tested against d, not the clipped area, so a rectangle cut off by
                // the image gets no line along the cut.
                for (int dy = -1; dy <= 1 && !borda; ++dy)
                    for (int dx = -1; dx <= 1 && !borda; ++dx)
                        borda = !Dentro(d, rd, x + dx, y + dy);
                if (borda) img.setPixel(x, y, v);
            }
        return;
    }
    // Wider: the ring between the rectangle and the one largura pixels
    // inside it, round the same corner centres. Its width is at least two
    // pixels everywhere, so it stays closed for 8-connected fills.
    const QRect dentro = d.adjusted(largura, largura, -largura, -largura);
    const int rDentro = std::max(0, rd - largura);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Dentro(d, rd, x, y) && !Dentro(dentro, rDentro, x, y)) img.setPixel(x, y, v);
}

static bool TemTransparencia(const QImage& img) {
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(a.pixel(x, y)) != 255) return true;
    return false;
}

bool SalvaImagem(const QImage& img, const QString& pasta, const QString& nome) {
    // Succeeds if the folder already exists; if it cannot be made, the save below fails and
    // returns false.
    QDir().mkpath(pasta + QStringLiteral("/img"));
    // Opaque pictures are stored without alpha: smaller, and the colours exact.
    const QImage saida = TemTransparencia(img) ? img.convertToFormat(QImage::Format_ARGB32)
                                               : img.convertToFormat(QImage::Format_RGB32);
    return saida.save(pasta + QStringLiteral("/img/") + nome + QStringLiteral(".png"), "PNG");
}

} // namespace arte
