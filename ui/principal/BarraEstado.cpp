#include "BarraEstado.h"

#include <QLabel>

#include "Escala.h"

namespace {
// Client area of the window, without the menu bar.
constexpr int LarguraJanela = 674;
} // namespace

TBarraEstado::TBarraEstado(QWidget* area, const std::unique_ptr<TEscala>& escala)
    : QFrame(area), Escala(escala) {
    setObjectName(QStringLiteral("StatusBar"));
    setGeometry(0, 426, LarguraJanela, 19);
    setFocusPolicy(Qt::ClickFocus);
    static constexpr int Larguras[7] = {100, 75, 150, 36, 40, 90, 50};
    int x = 0;
    for (int i = 0; i < 7; ++i) {
        // The last panel runs to the window's edge.
        const int largura = i == 6 ? LarguraJanela - x : Larguras[i];
        auto* painel = new QLabel(this);
        painel->setObjectName(QStringLiteral("Painel%1").arg(i));
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        painel->setGeometry(x, 1, largura - 2, 18);
        painel->setIndent(3);
        // The player's name is shown as typed, never read as markup.
        painel->setTextFormat(Qt::PlainText);
        painel->setAlignment(i == 0 || i == 3 || i == 4 ? Qt::AlignCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
        Paineis[i] = painel;
        x += largura;
    }
    Paineis[5]->setText(QStringLiteral("Zelmora"));
    Paineis[6]->setText(QStringLiteral("Boa sorte e bons negócios!"));
}

void TBarraEstado::Painel(TPainel painel, const QString& texto) {
    Paineis[static_cast<int>(painel)]->setText(texto);
}

QString TBarraEstado::TextoPainel(int painel) const {
    return Paineis.at(painel)->text();
}

void TBarraEstado::MostraLinha(const QString& texto) {
    // The line takes the place of the "Zelmora" panel too: the five panels of
    // the game stay as they are.
    QLabel* linha = Paineis[6];
    if (!Paineis[5]->isHidden()) {
        // In the layout at 100 %: a larger window scales it.
        const QRect marca = Escala->Base(Paineis[5]);
        Paineis[5]->hide();
        Escala->Posiciona(linha,
                          QRect(marca.left(), marca.top(),
                                Escala->Base(this).width() - marca.left() - 2, marca.height()));
    }
    const int largura = linha->contentsRect().width() - 2 * linha->indent();
    const QString simples = QString(texto).replace(QLatin1String("\r\n"), QLatin1String(" "));
    // A warning that holds (the autosave failing) stays readable for a while
    // however fast the game goes on; what follows goes to the tooltip.
    if (!AvisoLinha.isEmpty() && AvisoVisivel.isValid() && !AvisoVisivel.hasExpired(6000)) {
        linha->setToolTip(AvisoLinha + QLatin1Char('\n') + simples);
        return;
    }
    linha->setText(linha->fontMetrics().elidedText(simples, Qt::ElideRight, largura));
    // A warning that holds (the autosave failing) comes first in the tooltip.
    linha->setToolTip(AvisoLinha.isEmpty() ? simples : AvisoLinha + QLatin1Char('\n') + simples);
}

QString TBarraEstado::Linha() const {
    return Paineis[6]->toolTip().isEmpty() ? Paineis[6]->text() : Paineis[6]->toolTip();
}

void TBarraEstado::Reescala() {
    if (Paineis[5]->isHidden()) MostraLinha(Linha());
}

void TBarraEstado::Aviso(const QString& aviso, const QString& linha) {
    // Until the game is kept again the line stands out, whatever it says by
    // then, and its tooltip tells why.
    Paineis[6]->setStyleSheet(aviso.isEmpty() ? QString()
                                              : QStringLiteral("background-color: #FFD966; "
                                                               "color: #000000;"));
    AvisoLinha = aviso;
    AvisoVisivel.invalidate();
    MostraLinha(linha);
    if (!aviso.isEmpty()) AvisoVisivel.start();
}
