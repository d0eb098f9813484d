/*
 * Lays out one box per player and repaints the pictures in it. The setters record what a box shows
 * (kind of display, value, pawn colour) and then paint it, so Redesenha can replay those records
 * at a new scale without asking the game. Highlighting rests on two numbers, the hovered player
 * and the clicked one; a change to either is announced through Destaque with the one that
 * currently wins. Players count from 1 to 8, so slot 0 of the per-player arrays holds no box.
 */
#include "PainelJogadores.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <functional>
#include <utility>

#include "Controles.h"
#include "Texto.h"
#include "Visor.h"

namespace {

// Watches the whole program's clicks while a box is clicked: a press on
// anything but a player's box lets the highlight go (a box's own click
// decides for itself).
class TSoltaDestaque : public QObject {
public:
    TSoltaDestaque(QObject* pai, std::function<void()> solta)
        : QObject(pai), Solta(std::move(solta)) {}

protected:
    // Returns false on every path: the filter only watches, and the press still reaches its
    // target.
    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress) return false;
        const auto* w = qobject_cast<QWidget*>(alvo);
        if (!w) return false; // the window's own event, before its widget's
        // Climbs through the parents, so a press on the icon or the money display inside a box
        // counts as a press on the box.
        for (; w; w = w->parentWidget())
            if (qobject_cast<const TCaixaJogador*>(w)) return false;
        // Ends in FixaDestaque(0), which removes this filter while it is still running; Qt allows
        // that.
        Solta();
        return false;
    }

private:
    std::function<void()> Solta;
};

} // namespace

TPainelJogadores::TPainelJogadores(QWidget* area) : QObject(area) {
    for (int i = 1; i <= 8; ++i) {
        auto* caixa = new TCaixaJogador(area);
        caixa->setObjectName(QStringLiteral("NomeJog%1").arg(i));
        // Odd players go left and even ones right, two to a row: players 5 and 6 both get row 2, y
        // = 112, at x = 408 and 544.
        caixa->setGeometry(i % 2 == 1 ? 408 : 544, 56 * ((i - 1) / 2), 129, 49);
        NomesJog[i] = caixa;

        auto* fundoPts = new QFrame(caixa);
        fundoPts->setObjectName(QStringLiteral("FundoPts%1").arg(i));
        fundoPts->setGeometry(32, 16, 89, 26);
        fundoPts->setAutoFillBackground(true);
        QPalette preto = fundoPts->palette();
        preto.setColor(QPalette::Window, Qt::black);
        fundoPts->setPalette(preto);
        auto* pontos = new QLabel(fundoPts);
        pontos->setObjectName(QStringLiteral("Pontos%1").arg(i));
        // Two pixels smaller than the black frame on each side, which leaves a black border around
        // the display.
        pontos->setGeometry(2, 2, 85, 22);
        PontosJog[i] = pontos;

        auto* fundoIcon = Painel3D(caixa, "", {6, 18, 19, 19}, QFrame::Raised);
        fundoIcon->setObjectName(QStringLiteral("FundoIcon%1").arg(i));
        auto* icone = new QLabel(fundoIcon);
        icone->setObjectName(QStringLiteral("Icon%1").arg(i));
        icone->setGeometry(2, 2, 15, 15);
        Icones[i] = icone;
    }
    // A player's squares stand out on the board while the mouse is over the
    // player's box, and after a click on it until the next click elsewhere
    // (or on the box again).
    SoltaDestaque = new TSoltaDestaque(this, [this] { FixaDestaque(0); });
    for (int j = 1; j <= MaxJogadores; ++j) {
        TCaixaJogador* caixa = NomesJog[static_cast<std::size_t>(j)];
        // A leave clears the hover only if it still belongs to this box. If entering box 3 is
        // reported before leaving box 2, the late leave must not wipe out 3.
        connect(caixa, &TCaixaJogador::MouseSobre, this, [this, j](bool dentro) {
            if (dentro)
                JogadorSobre = j;
            else if (JogadorSobre == j)
                JogadorSobre = 0;
            emit Destaque(Destacado());
        });
        // A click toggles: with 3 fixed, box 3 gives 0 and box 5 gives 5.
        connect(caixa, &TCaixaJogador::Clicado, this,
                [this, j] { FixaDestaque(JogadorFixo == j ? 0 : j); });
    }
}

void TPainelJogadores::FixaDestaque(int jogador) {
    // The filter sees every event of the program, so it is installed only while a player is fixed.
    // Going from 3 to 5 touches neither branch and leaves it in place.
    if (jogador != 0 && JogadorFixo == 0)
        qApp->installEventFilter(SoltaDestaque);
    else if (jogador == 0 && JogadorFixo != 0)
        qApp->removeEventFilter(SoltaDestaque);
    JogadorFixo = jogador;
    emit Destaque(Destacado());
}

void TPainelJogadores::NomeJogador(int jogador, const QString& nome, const QString& nivel) {
    NomesJog.at(jogador)->DefineNome(nome);
    // What a screen reader says of the box: the player's name.
    NomesJog.at(jogador)->setAccessibleName(nome);
    // A seat the computer plays says so under the pointer.
    NomesJog.at(jogador)->setToolTip(nome.isEmpty() || nivel.isEmpty()
                                         ? QString()
                                         : QStringLiteral("Computador (%1)").arg(nivel));
}

void TPainelJogadores::NegritoJogador(int jogador, bool negrito) {
    // Only the weight is the box's own: the size follows the window's.
    QFont fonte;
    fonte.setBold(negrito);
    NomesJog.at(jogador)->setFont(fonte);
}

void TPainelJogadores::IconeJogador(int jogador, int cor, const QPixmap& pino) {
    CorIcone.at(jogador) = cor;
    // 15 x 15 at 100 %, drawn for the window as it is shown.
    QLabel* rotulo = Icones.at(jogador);
    // Sized in device pixels: at scale 1.5 the side is 22.5, rounded to 23.
    QPixmap icone(qRound(15 * Escala), qRound(15 * Escala));
    icone.setDevicePixelRatio(rotulo->devicePixelRatioF());
    // A new pixmap has undefined contents. For colour 0 this plain fill is the whole icon, and the
    // label still counts as drawn for Redesenha.
    icone.fill(rotulo->palette().color(QPalette::Window));
    if (cor >= 1 && cor <= 8) {
        QPainter p(&icone);
        p.drawPixmap(0, 0, pino);
    }
    rotulo->setPixmap(icone);
}

void TPainelJogadores::MostraVisor(int jogador) {
    const std::size_t j = static_cast<std::size_t>(jogador);
    if (VisorVazio.isNull()) VisorVazio = CarregaVisor();
    const bool escalado = Escala != 1;
    const QImage& branco = escalado ? VisorVazioEscala : VisorVazio;
    // Shares its pixels with the blank until written to, so the stored blank stays clean for the
    // next drawing.
    QImage visor = branco;
    if (TipoVisor.at(j) == TVisor::Valor)
        DesenhaValor(visor, branco, ValorVisor[j], Escala);
    else if (TipoVisor[j] == TVisor::Faliu)
        DesenhaFaliu(visor, branco, Escala);
    QPixmap figura = QPixmap::fromImage(visor);
    if (escalado) figura.setDevicePixelRatio(PontosJog.at(j)->devicePixelRatioF());
    PontosJog.at(j)->setPixmap(figura);
}

void TPainelJogadores::VisorBranco(int jogador) {
    // Recorded before MostraVisor, which draws from the record and takes no value as argument.
    TipoVisor.at(static_cast<std::size_t>(jogador)) = TVisor::Branco;
    MostraVisor(jogador);
    PontosJog.at(jogador)->setAccessibleName({});
}

void TPainelJogadores::Visor(int jogador, int valor, const QString& nome) {
    TipoVisor.at(static_cast<std::size_t>(jogador)) = TVisor::Valor;
    ValorVisor.at(static_cast<std::size_t>(jogador)) = valor;
    MostraVisor(jogador);
    PontosJog.at(jogador)->setAccessibleName(nome + QStringLiteral(", ") +
                                             QString::fromStdString(Moeda(valor)));
}

void TPainelJogadores::VisorFaliu(int jogador, const QString& nome) {
    TipoVisor.at(static_cast<std::size_t>(jogador)) = TVisor::Faliu;
    MostraVisor(jogador);
    PontosJog.at(jogador)->setAccessibleName(nome + QStringLiteral(", FALIU"));
}

void TPainelJogadores::Redesenha(qreal escala, const std::array<QPixmap, 9>& pinos) {
    // Set before the loop, because IconeJogador and MostraVisor both read it.
    Escala = escala;
    // At scale 1 MostraVisor uses the unscaled blank, so the scaled one is dropped.
    VisorVazioEscala = escala == 1 ? QImage() : CarregaVisor(escala);
    for (int j = 1; j <= 8; ++j) {
        // A null pixmap means nothing was ever drawn there; such a label stays empty.
        if (!Icones[j]->pixmap().isNull())
            IconeJogador(j, CorIcone[j], pinos[static_cast<std::size_t>(CorIcone[j])]);
        if (!PontosJog[j]->pixmap().isNull()) MostraVisor(j);
    }
}
