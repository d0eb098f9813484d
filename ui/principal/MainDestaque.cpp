// A player's squares standing out on the board: while the mouse is over the
// player's box, and after a click on it until the next click elsewhere.
#include "Main.h"

#include <QApplication>
#include <QMouseEvent>

#include <functional>
#include <utility>
#include <vector>

#include "Controles.h"
#include "CorQt.h"

namespace {

// Watches the whole program's clicks while a box is clicked: a press on
// anything but a player's box lets the highlight go (a box's own click
// decides for itself).
class TSoltaDestaque : public QObject {
public:
    TSoltaDestaque(QObject* pai, std::function<void()> solta)
        : QObject(pai), Solta(std::move(solta)) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress) return false;
        const auto* w = qobject_cast<QWidget*>(alvo);
        if (!w) return false; // the window's own event, before its widget's
        for (; w; w = w->parentWidget())
            if (qobject_cast<const TCaixaJogador*>(w)) return false;
        Solta();
        return false;
    }

private:
    std::function<void()> Solta;
};

} // namespace

void TPrincipal::LigaDestaque() {
    SoltaDestaque = new TSoltaDestaque(this, [this] { FixaDestaque(0); });
    for (int j = 1; j <= MaxJogadores; ++j) {
        TCaixaJogador* caixa = NomesJog[static_cast<std::size_t>(j)];
        connect(caixa, &TCaixaJogador::MouseSobre, this, [this, j](bool dentro) {
            if (dentro)
                JogadorSobre = j;
            else if (JogadorSobre == j)
                JogadorSobre = 0;
            AtualizaDestaque();
        });
        connect(caixa, &TCaixaJogador::Clicado, this,
                [this, j] { FixaDestaque(JogadorFixo == j ? 0 : j); });
    }
}

void TPrincipal::FixaDestaque(int jogador) {
    if (jogador != 0 && JogadorFixo == 0)
        qApp->installEventFilter(SoltaDestaque);
    else if (jogador == 0 && JogadorFixo != 0)
        qApp->removeEventFilter(SoltaDestaque);
    JogadorFixo = jogador;
    AtualizaDestaque();
}

void TPrincipal::AtualizaDestaque() {
    // The box under the mouse comes before the one clicked.
    const int j = JogadorSobre != 0 ? JogadorSobre : JogadorFixo;
    std::vector<int> posicoes;
    QColor cor;
    if (j != 0 && Motor) {
        const TEstadoJogo& e = Estado();
        const int pino = j <= e.NumJogadores ? e.Jogadores[static_cast<std::size_t>(j)].Cor : 0;
        if (pino >= 1 && pino <= 8) {
            cor = CorQt(CoresPino[static_cast<std::size_t>(pino)]);
            for (int q = 0; q < NumPosicoes; ++q)
                if (e.Terrenos[static_cast<std::size_t>(q)].Dono == j) posicoes.push_back(q);
        }
    }
    Tab->DefineDestaque(posicoes, cor);
}
