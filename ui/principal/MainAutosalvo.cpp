// The game kept after every finished step (Autosalvo.h), the question at
// start-up when one was left behind, and the clock of the time played.
#include "Main.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "Apendice.h"
#include "Arquivo.h"
#include "Autosalvo.h"
#include "JogoSalvo.h"
#include "Mensagem.h"

void TPrincipal::CriaAutosalvo() {
    Autosalvo = std::make_unique<TAutosalvo>();
    Relogio = new QTimer(this);
    Relogio->setObjectName(QStringLiteral("Relogio"));
    Relogio->setInterval(1000);
    connect(Relogio, &QTimer::timeout, this, [this] {
        if (Estado().JogoAtivo) Motor->ContaTempo(1);
    });
    Relogio->start();
}

void TPrincipal::PedeAutosalvo() {
    // The rules call the window many times in one step, and the state is
    // whole only once they return: one check, after them.
    if (AutosalvoPedido || !Autosalvo) return;
    AutosalvoPedido = true;
    QTimer::singleShot(0, this, [this] {
        AutosalvoPedido = false;
        VerificaAutosalvo();
    });
}

void TPrincipal::VerificaAutosalvo() {
    if (!Autosalvo) return;
    const TJogo& jogo = *Motor;
    if (!Estado().JogoAtivo) {
        // Over (a winner, or the last player gave up): nothing to continue.
        // A file this run did not write is another game's, left for the
        // question at the next start.
        if (Autosalvo->Dono()) Autosalvo->Apaga();
        return;
    }
    // Only a state the player could save: not in the middle of a move, nor
    // while a dialog of the rules is waiting for an answer (the step is not
    // finished). A dialog may be open without the rules calling back once it
    // closes, so the check comes back later.
    if (jogo.EmMovimento() || !jogo.Habilitado(TControle::MenuSalvar)) return;
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(250, this, [this] { PedeAutosalvo(); });
        return;
    }
    // Encoding is cheap; the disk is the writer's thread's business.
    Autosalvo->Grava({CodificaJogo(Estado()), CodificaApendice(jogo.Historico())});
}

void TPrincipal::EncerraAutosalvo() {
    if (!Autosalvo) return;
    Autosalvo->Apaga();
    Autosalvo->Espera();
    // The window may stay (a test, or a program that closes it and goes on),
    // but it keeps no game after this.
    Autosalvo.reset();
    Relogio->stop();
}

void TPrincipal::EsperaAutosalvo() {
    // Whether or not a check is pending: the same bytes are not written twice.
    VerificaAutosalvo();
    if (Autosalvo) Autosalvo->Espera();
}

void TPrincipal::RetomaNaPartida() {
    // As a file given to the program: after the first reset, with the window up.
    QTimer::singleShot(0, this, [this] {
        PreparaMesa();
        OfereceRetomada();
    });
}

void TPrincipal::OfereceRetomada() {
    if (!Autosalvo) return;
    const QString caminho = TAutosalvo::Caminho();
    if (!QFile::exists(caminho)) return;
    THistorico historico;
    const TAbertura aberto = AbreJogoSalvo(QFile::encodeName(caminho).toStdString(), &historico);
    // Unreadable for now (permissions, a disk error): kept for another time.
    if (std::holds_alternative<TErroArquivo>(aberto)) return;
    const auto* estado = std::get_if<TEstadoJogo>(&aberto);
    // Refused, or a game that had ended: nothing to continue.
    if (!estado || !estado->JogoAtivo) {
        Autosalvo->Apaga();
        return;
    }
    if (TMensagem::Mostra(this, TTipoMensagem::Confirmacao,
                          QStringLiteral("Continuar a partida interrompida?"), TBotoes::SimNao,
                          TResposta::Sim) != TResposta::Sim) {
        Autosalvo->Apaga();
        return;
    }
    Autosalvo->Assume();
    PoeNaMesa(*estado, historico);
}
