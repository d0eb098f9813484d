// The game kept after every finished step (Autosalvo.h), the question at
// start-up when one was left behind, and the clock of the time played.
#include "Main.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#include "Apendice.h"
#include "Arquivo.h"
#include "Autosalvo.h"
#include "JogoSalvo.h"
#include "Mensagem.h"

void TPrincipal::CriaAutosalvo() {
    Autosalvo = std::make_unique<TAutosalvo>();
    // Told on the writer's thread; handled on the window's.
    Autosalvo->AoGravar([this](std::optional<std::string> erro) {
        QMetaObject::invokeMethod(
            this, [this, erro = std::move(erro)] { AutosalvoGravado(erro); }, Qt::QueuedConnection);
    });
    Relogio = new QTimer(this);
    Relogio->setObjectName(QStringLiteral("Relogio"));
    Relogio->setInterval(1000);
    connect(Relogio, &QTimer::timeout, this, [this] {
        if (Estado().JogoAtivo) Motor->ContaTempo(1);
    });
    Relogio->start();
}

void TPrincipal::AutosalvoGravado(const std::optional<std::string>& erro) {
    // Told once when the game stops being kept and once when it is kept
    // again; in between every step tries again, quietly.
    const bool guardado = !erro;
    if (guardado == !AutosalvoFalhando) return;
    AutosalvoFalhando = !guardado;
    // "Permissão negada." inside the sentence, without its full stop.
    if (erro) MotivoAutosalvo = QString::fromStdString(*erro).chopped(erro->ends_with('.') ? 1 : 0);
    AvisaAutosalvo();
}

void TPrincipal::AvisaAutosalvo() {
    if (AutosalvoAvisado == !AutosalvoFalhando) return;
    // The note goes into the history between steps, never inside one.
    if (Pensando || Motor->PerguntaPendente() || Motor->EmMovimento() ||
        QApplication::activeModalWidget()) {
        QTimer::singleShot(250, this, &TPrincipal::AvisaAutosalvo);
        return;
    }
    AutosalvoAvisado = !AutosalvoFalhando;
    // Until it is kept again the status bar's line stands out, whatever it
    // says by then, and its tooltip tells why.
    QLabel* linha = Paineis[6];
    linha->setStyleSheet(AutosalvoAvisado ? QString()
                                          : QStringLiteral("background-color: #FFD966; "
                                                           "color: #000000;"));
    AvisoLinha = AutosalvoAvisado ? QString()
                                  : QStringLiteral("Atenção: o jogo não está mais sendo "
                                                   "guardado automaticamente (%1).")
                                        .arg(MotivoAutosalvo);
    AvisoVisivel.invalidate();
    if (Estado().JogoAtivo) Motor->NotaAutosalvo(AutosalvoAvisado);
    MostraLinha(AutosalvoAvisado
                    ? QStringLiteral("O jogo voltou a ser guardado automaticamente.")
                    : QStringLiteral("Atenção: o jogo não está mais sendo guardado "
                                     "automaticamente (%1). Salve-o para não perdê-lo.")
                          .arg(MotivoAutosalvo));
    if (!AutosalvoAvisado) AvisoVisivel.start();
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
        Autosalvo->Apaga();
        return;
    }
    // Only a state the player could save: not in the middle of a move, nor
    // while a dialog of the rules is waiting for an answer (the step is not
    // finished). A dialog may be open without the rules calling back once it
    // closes, so the check comes back later.
    if (jogo.EmMovimento() || !jogo.Habilitado(TControle::MenuSalvar)) return;
    // A question keeps the rules waiting in the middle of a step (the buy
    // offer, an answer to an offer): a few milliseconds while a computer
    // thinks, longer while a dialog waits for a person; and a dialog just
    // closed has not handed its answer over yet.
    if (QApplication::activeModalWidget() || Pensando || Motor->PerguntaPendente()) {
        QTimer::singleShot(Pensando || Motor->PerguntaPendente() ? 10 : 250, this,
                           [this] { PedeAutosalvo(); });
        return;
    }
    // Encoding is cheap; the disk is the writer's thread's business.
    TJogoCodificado bytes = CodificaArquivo(Estado(), jogo.Historico());
    if (Autosalvando) Autosalvando(bytes);
    Autosalvo->Grava(std::move(bytes));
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

QString TPrincipal::ArquivoAutosalvo() const {
    return Autosalvo ? Autosalvo->Caminho() : QString();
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
    // Each game left by a program that is no longer running, newest first,
    // until one is taken back. Their locks are held while they are looked
    // at, so no other copy of the game offers them meanwhile.
    auto vagas = std::make_shared<std::vector<TVaga>>(TAutosalvo::Interrompidas());
    std::reverse(vagas->begin(), vagas->end());
    OfereceVaga(vagas);
}

void TPrincipal::OfereceVaga(const std::shared_ptr<std::vector<TVaga>>& vagas) {
    while (!vagas->empty()) {
        TVaga vaga = std::move(vagas->back());
        vagas->pop_back();
        const QString caminho = vaga.Caminho();
        THistorico historico;
        TAbertura aberto = AbreJogoSalvo(QFile::encodeName(caminho).toStdString(), &historico);
        // Unreadable for now (permissions, a disk error): kept for another time.
        if (std::holds_alternative<TErroArquivo>(aberto)) continue;
        const auto* estado = std::get_if<TEstadoJogo>(&aberto);
        // Refused, or a game that had ended: nothing to continue.
        if (!estado || !estado->JogoAtivo) {
            QFile::remove(caminho);
            continue;
        }
        // The rest wait for the answer, their locks held.
        auto vez = std::make_shared<TVaga>(std::move(vaga));
        TMensagem::Abre(this, TTipoMensagem::Confirmacao,
                        QStringLiteral("Continuar a partida interrompida?"), TBotoes::SimNao,
                        TResposta::Sim,
                        [this, vagas, vez, estado = *estado, historico](TResposta r) {
                            if (r != TResposta::Sim) {
                                QFile::remove(vez->Caminho());
                                OfereceVaga(vagas);
                                return;
                            }
                            Autosalvo->Adota(std::move(*vez));
                            PoeNaMesa(estado, historico);
                        });
        return;
    }
}
