#include "Controles.h"

#include <QFrame>

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

#include "Escala.h"
#include "Posicoes.h"
#include "Tabelas.h"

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

TImagemTabuleiro::TImagemTabuleiro(QWidget* pai) : QWidget(pai), PosCursor(PosNenhuma) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void TImagemTabuleiro::DefineImagem(const QImage& figura) {
    Figura = figura.convertToFormat(QImage::Format_RGB32);
    update();
}

void TImagemTabuleiro::DefineEscalada(const QImage& figura, qreal fator) {
    Escalada = figura.isNull() ? QImage() : figura.convertToFormat(QImage::Format_RGB32);
    // Pixel for pixel on the screen: a plain copy, never a scaled one.
    Escalada.setDevicePixelRatio(devicePixelRatioF());
    FatorTab = fator;
    update();
}

void TImagemTabuleiro::AtualizaCasa(int q) {
    const QRect casa = RetanguloPosicao(q);
    if (casa.isEmpty()) return update();
    // A pixel more on each side: the scaled edges round either way.
    update(QRect(PontoNoWidget(casa.topLeft()), PontoNoWidget(casa.bottomRight() + QPoint(1, 1)))
               .adjusted(-1, -1, 1, 1));
}

void TImagemTabuleiro::DefineCursor(int posicao) {
    if (posicao < 0 || posicao >= NumPosicoes) posicao = PosNenhuma;
    if (posicao == PosCursor) return;
    PosCursor = posicao;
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
    if (Escalada.isNull()) {
        p.drawImage(0, 0, Figura);
    } else {
        p.drawImage(0, 0, Escalada);
    }
    // From here on, board-picture coordinates.
    p.scale(FatorTab, FatorTab);
    if (!Destacadas.empty()) {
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
    if (PosCursor == PosNenhuma) return;
    // Inside the square's edge: two black pixels, two white, two black. One
    // of the two stands out on any colour.
    const QRect linha = RetanguloPosicao(PosCursor).adjusted(3, 3, -3, -3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(linha);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(linha);
}

QPoint TImagemTabuleiro::NoTabuleiro(QPointF p) const {
    return QPoint(int(std::floor(p.x() / FatorTab)), int(std::floor(p.y() / FatorTab)));
}

QRect RetanguloPosicao(int sq) {
    const TRetangulo a = AreaPosicao(sq);
    return QRect(a.X, a.Y, a.Largura, a.Altura);
}

void TImagemTabuleiro::mouseMoveEvent(QMouseEvent* e) {
    const QPoint ponto = NoTabuleiro(e->position());
    emit MouseMove(ponto.x(), ponto.y());
}

void TImagemTabuleiro::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint ponto = NoTabuleiro(e->position());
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
    // At 100 %, in pixels; a larger window scales them.
    const qreal k = TEscala::FatorDe(this);
    const int Topo = int(std::lround(6 * k));  // the frame's top line, through the name
    const int Recuo = int(std::lround(6 * k)); // from the left edge to the gap in the line
    const int Antes = int(std::lround(4 * k)); // the gap on each side of the name
    const int Depois = int(std::lround(4 * k));
    QPainter p(this);
    // An empty box (no game yet) asks nothing of its font: at start-up the
    // bold one would be looked for and loaded before the first paint.
    QRect nome;
    if (!NomeJogador.isEmpty()) {
        const QFontMetrics medidas(font());
        nome = QRect(Recuo + Antes, 0, medidas.horizontalAdvance(NomeJogador), medidas.height());
        p.setClipRegion(QRegion(rect()) - nome.adjusted(-Antes, 0, Depois, 0));
    }
    // A 1-pixel line rounded at 3 pixels outside: 2.5 along its middle.
    p.setRenderHint(QPainter::Antialiasing);
    QPen linha(palette().color(QPalette::Mid));
    linha.setWidthF(k);
    p.setPen(linha);
    const qreal meio = k / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(meio, Topo + meio, -meio, -meio), 2.5 * k, 2.5 * k);
    if (NomeJogador.isEmpty()) return;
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

QFrame* Painel3D(QWidget* pai, const char* nome, QRect geometria, int sombra) {
    auto* f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setFrameStyle(QFrame::Panel | sombra);
    f->setLineWidth(1);
    f->setGeometry(geometria);
    return f;
}
