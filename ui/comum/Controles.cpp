#include "Controles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "Posicoes.h"

QFont FonteCarta(int pixels) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

void PintaFundo(QWidget* w, const QColor& fundo, const QColor& texto) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fundo);
    p.setColor(QPalette::WindowText, texto);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

bool FechaAoClicar(QDialog& dialogo, QWidget* oculto, const QObject* texto, const QObject* alvo,
                   const QEvent* e) {
    if (alvo == texto && e->type() == QEvent::MouseButtonPress) {
        oculto->setFocus();
        dialogo.accept();
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        dialogo.accept();
        return true;
    }
    return false;
}

bool EngoleEsc(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape) return false;
    e->accept();
    return true;
}

TImagemTabuleiro::TImagemTabuleiro(QWidget* pai) : QWidget(pai) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void TImagemTabuleiro::DefineImagem(const QImage& figura) {
    Figura = figura.convertToFormat(QImage::Format_RGB32);
    update();
}

void TImagemTabuleiro::DefineDestaque(const std::vector<int>& posicoes, const QColor& cor) {
    if (posicoes == Destacadas && cor == CorDestacadas) return;
    Destacadas = posicoes;
    CorDestacadas = cor;
    update();
}

void TImagemTabuleiro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Figura);
    if (Destacadas.empty()) return;
    QColor fundo = CorDestacadas;
    fundo.setAlpha(110);
    const QColor borda(32, 32, 32);
    for (int q : Destacadas) {
        const TRetangulo a = AreaPosicao(q);
        const QRectF area(a.X, a.Y, a.Largura, a.Altura);
        p.fillRect(area, fundo);
        // A band 5 pixels wide inside the square: rim, 3 of colour, rim.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(borda, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(area.adjusted(2.5, 2.5, -2.5, -2.5));
        p.setPen(QPen(CorDestacadas, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(area.adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void TImagemTabuleiro::mouseMoveEvent(QMouseEvent* e) {
    const QPoint ponto = e->position().toPoint();
    emit MouseMove(ponto.x(), ponto.y());
}

void TImagemTabuleiro::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint ponto = e->position().toPoint();
    emit MouseUp(e->button(), ponto.x(), ponto.y());
}

TCaixaJogador::TCaixaJogador(QWidget* pai) : QGroupBox(pai) {}

void TCaixaJogador::DefineNome(const QString& nome) {
    NomeJogador = nome;
    QString titulo = nome;
    setTitle(titulo.replace(QLatin1Char('&'), QLatin1String("&&")));
    update();
}

void TCaixaJogador::paintEvent(QPaintEvent*) {
    constexpr int Topo = 6;  // the frame's top line, through the name
    constexpr int Recuo = 6; // from the left edge to the gap in the line
    constexpr int Antes = 4; // the gap on each side of the name
    constexpr int Depois = 4;
    QPainter p(this);
    const QFontMetrics medidas(font());
    const QRect nome(Recuo + Antes, 0, medidas.horizontalAdvance(NomeJogador), medidas.height());
    if (!NomeJogador.isEmpty())
        p.setClipRegion(QRegion(rect()) - nome.adjusted(-Antes, 0, Depois, 0));
    // A 1-pixel line rounded at 3 pixels outside: 2.5 along its middle.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, Topo + 0.5, -0.5, -0.5), 2.5, 2.5);
    p.setClipping(false);
    // No mnemonic flag: the text is drawn as it is.
    style()->drawItemText(&p, nome, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          NomeJogador, QPalette::WindowText);
}

void TCaixaJogador::enterEvent(QEnterEvent* e) {
    emit MouseSobre(true);
    QGroupBox::enterEvent(e);
}

void TCaixaJogador::leaveEvent(QEvent* e) {
    emit MouseSobre(false);
    QGroupBox::leaveEvent(e);
}

void TCaixaJogador::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        e->accept();
        emit Clicado();
        return;
    }
    QGroupBox::mousePressEvent(e);
}

TFigura::TFigura(QWidget* pai) : QLabel(pai) {}

void TFigura::DefineFigura(const QImage& imagem) {
    Imagem = imagem;
    update();
}

void TFigura::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(rect(), Imagem);
}

TImagemClicavel::TImagemClicavel(QWidget* pai) : QLabel(pai) {}

void TImagemClicavel::mouseReleaseEvent(QMouseEvent* e) {
    // A click is a release over the control that took the press.
    if (rect().contains(e->position().toPoint())) emit Clicado();
    QLabel::mouseReleaseEvent(e);
}
