// Keyboard play: a cursor walks the board's ring with the arrow keys (Home
// takes it to the pawn of the player to move), Space selects its square as a
// click does, the menu key opens the square's
// commands; the board and the details panel tell a screen reader the square.
#include "Main.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "Controles.h"
#include "Texto.h"

namespace {
// The ring runs clockwise from the top-left corner: the top row (0..10) left
// to right, the right column (10..20) downwards, the bottom row (20..30)
// right to left, the left column (30..40) upwards. On each side one arrow
// walks forward and its opposite back; a corner belongs to both sides, so
// the arrow that points off the board there turns the corner.
struct TLado {
    int Frente;
    int Tras;
};
constexpr TLado Lados[4] = {
    {Qt::Key_Right, Qt::Key_Left},
    {Qt::Key_Down, Qt::Key_Up},
    {Qt::Key_Left, Qt::Key_Right},
    {Qt::Key_Up, Qt::Key_Down},
};

int Vizinha(int sq, int tecla) {
    const int lado = sq / 10;
    for (const TLado& l : {Lados[lado], Lados[(lado + 3) % 4]}) {
        if (tecla == l.Frente) return (sq + 1) % NumPosicoes;
        if (tecla == l.Tras) return (sq + NumPosicoes - 1) % NumPosicoes;
        // Only a corner ends the side before.
        if (sq % 10 != 0) break;
    }
    // Across the ring, into the middle or off the board: it stays.
    return sq;
}

bool Seta(int tecla) {
    return tecla == Qt::Key_Left || tecla == Qt::Key_Right || tecla == Qt::Key_Up ||
           tecla == Qt::Key_Down;
}

// Controls that use the arrows and Space themselves.
bool CampoDeTexto(const QObject* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

constexpr const char* DicaTabuleiro =
    "Tabuleiro: as setas movem o cursor pelas casas, Home o leva ao pino do jogador da vez, "
    "Espaço seleciona a casa e a tecla Menu abre os comandos do terreno.";
} // namespace

void TPrincipal::CriaTeclado() {
    Tab->setAccessibleName(QStringLiteral("Tabuleiro"));
    Tab->setAccessibleDescription(QString::fromUtf8(DicaTabuleiro));
    // The one control of the window Tab reaches: a screen reader follows it.
    Tab->setFocusPolicy(Qt::TabFocus);
    // The keys are seen before the control with the focus sees them, so they
    // reach the board whatever has the focus in this window.
    qApp->installEventFilter(this);
    // The mouse takes over from the keyboard.
    connect(Tab, &TImagemTabuleiro::MouseUp, this, &TPrincipal::EscondeCursor);
    // Shift+F10 as the menu key, where a keyboard has none.
    auto* menu = new QAction(this);
    menu->setObjectName(QStringLiteral("MenuDaCasa"));
    menu->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menu, &QAction::triggered, this, &TPrincipal::MenuDaCasa);
    addAction(menu);
}

bool TPrincipal::TeclaTabuleiro(QObject* alvo, QKeyEvent* e) {
    const auto* w = qobject_cast<const QWidget*>(alvo);
    // Only this window's keys, and never those of a dialog, an open menu or
    // a text field.
    if (!w || w->window() != this || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget() || CampoDeTexto(w))
        return false;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    const int tecla = e->key();
    const TEstadoJogo& est = Estado();
    const int pino = est.JogoAtivo && est.Atual >= 1 && est.Atual <= MaxJogadores
                         ? est.JogadorAtual().Posicao
                         : 0;
    if (Seta(tecla)) {
        int sq = Tab->Cursor();
        // The first arrow shows the cursor where the game's attention is:
        // the selected square, else the pawn of the player to move.
        if (sq == PosNenhuma)
            sq = est.TerrenoSel >= 0 && est.TerrenoSel < NumPosicoes ? est.TerrenoSel : pino;
        else
            sq = Vizinha(sq, tecla);
        MoveCursor(sq);
        e->accept();
        return true;
    }
    if (tecla == Qt::Key_Home) {
        // Home: to the pawn of the player to move.
        MoveCursor(pino);
        e->accept();
        return true;
    }
    if (tecla == Qt::Key_Space && Tab->Cursor() != PosNenhuma) {
        Motor->Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = Tab->Cursor()});
        e->accept();
        return true;
    }
    return false;
}

void TPrincipal::MoveCursor(int posicao) {
    Tab->DefineCursor(posicao);
    Tab->setAccessibleName(DescreveCasa(posicao));
    Tab->setFocus();
    // The details panel shows it as it shows the square under the mouse,
    // drawn again at every key.
    if (!Estado().JogoAtivo) return;
    Motor->Executa({.Tipo = TTipoAcao::Aponta, .Posicao = posicao});
    MostraDetalhes();
}

void TPrincipal::EscondeCursor() {
    Tab->DefineCursor(PosNenhuma);
    Tab->setAccessibleName(QStringLiteral("Tabuleiro"));
}

void TPrincipal::MenuDaCasa() {
    // As a right click: the square under the cursor is selected first.
    int sq = Tab->Cursor();
    if (sq != PosNenhuma && sq != Estado().TerrenoSel)
        Motor->Executa({.Tipo = TTipoAcao::Seleciona, .Posicao = sq});
    sq = Estado().TerrenoSel;
    const QAction* terreno = MenuTerreno->menuAction();
    if (sq == PosNenhuma || !terreno->isVisible() || !terreno->isEnabled()) return;
    MenuTerreno->popup(Tab->mapToGlobal(Tab->PontoNoWidget(RetanguloPosicao(sq).center())));
}

QString TPrincipal::DescreveCasa(int posicao) const {
    if (posicao < 0 || posicao >= NumPosicoes) return QStringLiteral("Tabuleiro");
    const TEstadoJogo& e = Estado();
    QString texto =
        QStringLiteral("Casa %1: %2")
            .arg(posicao)
            .arg(QString::fromUtf8(Posicoes[posicao].Nome.data(),
                                   static_cast<qsizetype>(Posicoes[posicao].Nome.size())));
    if (PosTerrenos.Contem(posicao)) {
        const TTerreno& t = e.Terrenos[posicao];
        texto += QStringLiteral(", ") + QString::fromStdString(Moeda(Posicoes[posicao].Preco));
        texto += t.Dono != 0
                     ? QStringLiteral(", dono ") + QString::fromStdString(e.Jogadores[t.Dono].Nome)
                     : QStringLiteral(", sem dono");
        if (t.Hipotecado) texto += QStringLiteral(", hipotecado");
        if (t.Casas == 5)
            texto += QStringLiteral(", hotel");
        else if (t.Casas > 0)
            texto += t.Casas == 1 ? QStringLiteral(", 1 casa")
                                  : QStringLiteral(", %1 casas").arg(t.Casas);
    } else if (posicao == PosParadaLivre && e.JogoAtivo && e.OpcaoParadaLivre) {
        texto += QStringLiteral(", ") + QString::fromStdString(Moeda(e.DinAcumulado)) +
                 QStringLiteral(" acumulados");
    }
    return texto;
}
