/*
 * Loads the program's embedded pictures and gives the board and the clickable picture their mouse
 * handling. A name becomes a resource path, then an image, a pixmap and, where wanted, a masked
 * pixmap.
 */
#include "MainControles.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

QImage ImagemJogo(const QString& nome) {
    QImageReader leitor(QStringLiteral(":/img/%1.png").arg(nome), "png");
    // With detection off, only the PNG reader is tried. A failed read gives a null image.
    leitor.setAutoDetectImageFormat(false);
    return leitor.read();
}

QPixmap FiguraJogo(const QString& nome) {
    return QPixmap::fromImage(ImagemJogo(nome));
}

QPixmap FiguraTransparente(const QString& nome) {
    QPixmap p = FiguraJogo(nome);
    // Pure green is masked out only in pictures without an alpha channel of their own.
    if (!p.isNull() && !p.hasAlphaChannel())
        p.setMask(p.createMaskFromColor(QColor(0, 255, 0), Qt::MaskInColor));
    return p;
}

QString NomePino(int cor) {
    static const char* const Nomes[] = {"PinoBlack",  "PinoBlue", "PinoCyan", "PinoGreen",
                                        "PinoYellow", "PinoRed",  "PinoPink", "PinoWhite"};
    // Colour 1 is Nomes[0] and 8 is Nomes[7]; 0 or 9 gives an empty name.
    return cor >= 1 && cor <= 8 ? QLatin1String(Nomes[cor - 1]) : QString();
}

QPixmap FiguraPino(int cor) {
    return FiguraTransparente(NomePino(cor));
}

TImagemTabuleiro::TImagemTabuleiro(QWidget* pai) : QWidget(pai) {
    // Without tracking, move events would come only while a button is held down.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void TImagemTabuleiro::DefineImagem(const QImage& figura) {
    Figura = figura.convertToFormat(QImage::Format_RGB32);
    update();
}

void TImagemTabuleiro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Figura);
}

void TImagemTabuleiro::mouseMoveEvent(QMouseEvent* e) {
    // The picture is drawn unscaled at 0, 0, so widget points are already picture points.
    const QPoint ponto = e->position().toPoint();
    emit MouseMove(ponto.x(), ponto.y());
}

void TImagemTabuleiro::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint ponto = e->position().toPoint();
    emit MouseUp(e->button(), ponto.x(), ponto.y());
}

TImagemClicavel::TImagemClicavel(QWidget* pai) : QLabel(pai) {}

void TImagemClicavel::mouseReleaseEvent(QMouseEvent* e) {
    // A click is a release over the control that took the press.
    if (rect().contains(e->position().toPoint())) emit Clicado();
    QLabel::mouseReleaseEvent(e);
}
