// The history in the main window: the "Histórico" window, the end-of-game
// window, the status bar's line, and the option that sends the landing's
// notes there instead of a message box.
#include "Main.h"

#include "Ajustes.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "Escala.h"
#include "FimDeJogo.h"
#include "HistoricoJanela.h"

namespace {

constexpr auto ChaveAvisos = "Jogo/AvisosNoHistorico";

QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

bool TPrincipal::AvisosGuardados() {
    return Ajustes().value(QLatin1String(ChaveAvisos), false).toBool();
}

void TPrincipal::AvisosNoHistoricoClick(bool ligado) {
    Motor->AvisosNoHistorico(ligado);
    Ajustes().setValue(QLatin1String(ChaveAvisos), ligado);
}

THistoricoJanela& TPrincipal::HistoricoF() {
    if (!HistoricoForm) {
        // Beside the board, on the right where the screen has room for it,
        // else on the left.
        HistoricoForm = new THistoricoJanela(Motor->Historico(), Estado(), this);
        const QRect janela = frameGeometry();
        QPoint canto(janela.right() + 8, janela.top());
        if (const QScreen* tela = screen()) {
            const QRect livre = tela->availableGeometry();
            if (canto.x() + HistoricoForm->width() > livre.right())
                canto.setX(std::max(livre.left(), janela.left() - HistoricoForm->width() - 8));
        }
        HistoricoForm->move(canto);
    }
    return *HistoricoForm;
}

void TPrincipal::MenuHistoricoClick() {
    THistoricoJanela& h = HistoricoF();
    h.show();
    h.raise();
    h.activateWindow();
}

void TPrincipal::Evento(const TEvento& evento) {
    PedeAutosalvo();
    MostraLinha(Texto(TextoEvento(evento, Estado())));
    if (HistoricoForm) HistoricoForm->Atualiza();
    if (evento.Tipo == TTipoEvento::Vitoria)
        QTimer::singleShot(0, this, &TPrincipal::MostraFimDeJogo);
}

void TPrincipal::BalancoNovo() {
    if (HistoricoForm) HistoricoForm->Atualiza();
}

void TPrincipal::HistoricoRefeito() {
    PedeAutosalvo();
    AcordaComputador();
    // A new game or a game opened seats the computers afresh; an undo keeps
    // the table's memory (the offers refused, each computer's turns).
    if (Piloto && !Desfazendo) EsqueceComputadores();
    if (HistoricoForm) HistoricoForm->Refaz();
    const THistorico& h = Motor->Historico();
    if (!h.Eventos.empty()) MostraLinha(Texto(TextoEvento(h.Eventos.back(), Estado())));
}

void TPrincipal::Nota(const std::string& texto) {
    MostraLinha(Texto(texto));
}

void TPrincipal::MostraFimDeJogo() {
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(50, this, &TPrincipal::MostraFimDeJogo);
        return;
    }
    // The last turn's balance comes after the winner is announced.
    BalancoNovo();
    delete FimDeJogoForm;
    FimDeJogoForm = new TFimDeJogoJanela(Motor->Historico(), Estado(), this);
    connect(FimDeJogoForm, &TFimDeJogoJanela::JogarDeNovo, this,
            [this] { Motor->Executa({.Tipo = TTipoAcao::Recomeca}); });
    FimDeJogoForm->show();
}

void TPrincipal::MostraLinha(const QString& texto) {
    // The line takes the place of the "Zelmora" panel too: the five panels of
    // the game stay as they are.
    QLabel* linha = Paineis[6];
    if (!Paineis[5]->isHidden()) {
        // In the layout at 100 %: a larger window scales it.
        const QRect marca = Escala->Base(Paineis[5]);
        Paineis[5]->hide();
        Escala->Posiciona(linha, QRect(marca.left(), marca.top(),
                                       Escala->Base(StatusBar).width() - marca.left() - 2,
                                       marca.height()));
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

QString TPrincipal::LinhaStatus() const {
    return Paineis[6]->toolTip().isEmpty() ? Paineis[6]->text() : Paineis[6]->toolTip();
}
