#include "Arquivos.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

#include "Apendice.h"
#include "Autosalvo.h"
#include "BarraEstado.h"
#include "Controles.h"
#include "DialogoArquivo.h"
#include "JogoSalvo.h"
#include "Mensagem.h"

namespace {
// The least time between two autosaves while a computer plays.
int Intervalo = 1000;

std::string NomeNoDisco(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

// What went wrong, as save/ words it for the player.
void MostraErro(QWidget* pai, const TErroArquivo& erro) {
    TMensagem::Abre(pai, TTipoMensagem::Erro, QString::fromStdString(erro.Descricao), TBotoes::OK,
                    TResposta::OK, {});
}
} // namespace

void TArquivos::SalvaJogo(std::function<void(bool)> fim) {
    TDialogoArquivo::Escolhe(Janela, TDialogoArquivo::TModo::Salvar,
                             [this, fim = std::move(fim)](const QString& caminho) {
                                 const bool salvo = SalvaEm(caminho);
                                 if (fim) fim(salvo);
                             });
}

void TArquivos::SalvaAoFechar(std::function<void(bool)> fim) {
    if (Arquivo.isEmpty()) return SalvaJogo(std::move(fim));
    const bool salvo = SalvaEm(Arquivo);
    if (fim) fim(salvo);
}

namespace {
// The game as a file would hold it, apart from the square under the mouse.
TJogoSalvo Retrato(const TEstadoJogo& estado) {
    TEstadoJogo e = estado;
    e.TerrenoMouse = PosNenhuma;
    return CodificaJogo(e);
}
} // namespace

bool TArquivos::Alterado() const {
    return !NoArquivo || *NoArquivo != Retrato(Motor.Estado());
}

bool TArquivos::SalvaEm(const QString& caminho) {
    if (caminho.isEmpty()) return false;
    // The record holds the fields as they stand now, after the dialog; the
    // history follows it.
    if (const auto erro = ::SalvaJogo(NomeNoDisco(caminho), Motor.Estado(), Motor.Historico())) {
        MostraErro(Janela, *erro);
        return false;
    }
    Motor.JogoSalvo();
    DefineArquivo(caminho);
    return true;
}

void TArquivos::Abandona(std::function<void()> depois) {
    // Opening replaces the game on the table, so it asks first, as "Novo"
    // does, and Enter (the roll key too) answers "Não".
    if (!Motor.Estado().JogoAtivo) return depois();
    TMensagem::Abre(Janela, TTipoMensagem::Confirmacao,
                    QStringLiteral("Deseja abandonar o jogo atual?"), TBotoes::SimNao,
                    TResposta::Nao, [depois = std::move(depois)](TResposta r) {
                        if (r == TResposta::Sim) depois();
                    });
}

void TArquivos::AbreJogo() {
    Abandona([this] {
        TDialogoArquivo::Escolhe(Janela, TDialogoArquivo::TModo::Abrir,
                                 [this](const QString& caminho) {
                                     if (!caminho.isEmpty()) AbreArquivo(caminho);
                                 });
    });
}

void TArquivos::AbreArquivo(const QString& caminho) {
    // Everything is read and checked before anything on the table changes:
    // a refused or unreadable file leaves the game exactly as it was.
    THistorico historico;
    const TAbertura aberto = AbreJogoSalvo(NomeNoDisco(caminho), &historico);
    if (const auto* erro = std::get_if<TErroArquivo>(&aberto)) {
        MostraErro(Janela, *erro);
        return;
    }
    if (std::holds_alternative<TRecusa>(aberto)) {
        TMensagem::Abre(
            Janela, TTipoMensagem::Aviso,
            QString::fromUtf8(MsgArquivoInvalido.data(), qsizetype(MsgArquivoInvalido.size())),
            TBotoes::OK, TResposta::OK, {});
        return;
    }
    PoeNaMesa(std::get<TEstadoJogo>(aberto), historico);
    DefineArquivo(caminho);
}

void TArquivos::PoeNaMesa(const TEstadoJogo& estado, const THistorico& historico) {
    Motor.CarregaJogo(estado, historico);
    // The details panel shows the logo, and the next square under the mouse
    // is shown whichever it is.
    emit MesaPosta();
}

void TArquivos::AbreNaPartida(const QString& caminho) {
    // After the first reset, which would otherwise clear the loaded game,
    // and once the window is up, so its messages have a parent on screen.
    QTimer::singleShot(0, this, [this, caminho] {
        Prepara();
        AbreArquivo(caminho);
    });
}

void TArquivos::AbreRecente(const QString& caminho) {
    // As "Abrir...", the file chosen from the menu instead of the dialog.
    Abandona([this, caminho] {
        // A file that is gone shows the usual error and leaves the list.
        if (!QFileInfo::exists(caminho)) TDialogoArquivo::Esquece(caminho);
        AbreArquivo(caminho);
        AtualizaRecentes();
    });
}

void TArquivos::AtualizaRecentes() {
    MenuRecentes->clear();
    const QStringList recentes = TDialogoArquivo::Recentes();
    for (int i = 0; i < recentes.size(); ++i) {
        const QString& caminho = recentes[i];
        // "&1 partida.zel": the name to read, the whole path in the hint.
        QAction* a = MenuRecentes->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(caminho).fileName()));
        a->setObjectName(QStringLiteral("Recente%1").arg(i + 1));
        a->setToolTip(caminho);
        a->setStatusTip(caminho);
        // Opening waits for the end of a move, as "Abrir..." does.
        a->setEnabled(Abrir->isEnabled());
        connect(a, &QAction::triggered, this, [this, caminho] { AbreRecente(caminho); });
    }
    MenuRecentes->setToolTipsVisible(true);
    MenuRecentes->menuAction()->setEnabled(!recentes.isEmpty());
}

void TArquivos::DefineArquivo(const QString& caminho) {
    Arquivo = caminho;
    NoArquivo.reset();
    if (caminho.isEmpty()) {
        Janela->setWindowTitle(QStringLiteral("Zelmora"));
        return;
    }
    NoArquivo = Retrato(Motor.Estado());
    Janela->setWindowTitle(QStringLiteral("Zelmora - %1").arg(QFileInfo(caminho).fileName()));
    TDialogoArquivo::Lembra(caminho);
    AtualizaRecentes();
}

TArquivos::TArquivos(QWidget* janela, TJogo& jogo, TBarraEstado& barra, QMenu* recentes,
                     QAction* abrir)
    : QObject(janela), Janela(janela), Motor(jogo), Barra(barra), MenuRecentes(recentes),
      Abrir(abrir) {
    connect(MenuRecentes, &QMenu::aboutToShow, this, &TArquivos::AtualizaRecentes);
    Pedido = new QTimer(this);
    Pedido->setSingleShot(true);
    connect(Pedido, &QTimer::timeout, this, &TArquivos::VerificaAutosalvo);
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
        if (Motor.Estado().JogoAtivo) Motor.ContaTempo(1);
    });
    Relogio->start();
    AtualizaRecentes();
}

TArquivos::~TArquivos() = default;

void TArquivos::AutosalvoGravado(const std::optional<std::string>& erro) {
    // Told once when the game stops being kept and once when it is kept
    // again; in between every step tries again, quietly.
    const bool guardado = !erro;
    if (guardado == !AutosalvoFalhando) return;
    AutosalvoFalhando = !guardado;
    // "Permissão negada." inside the sentence, without its full stop.
    if (erro) MotivoAutosalvo = QString::fromStdString(*erro).chopped(erro->ends_with('.') ? 1 : 0);
    AvisaAutosalvo();
}

void TArquivos::AvisaAutosalvo() {
    if (AutosalvoAvisado == !AutosalvoFalhando) return;
    // The note goes into the history between steps, never inside one.
    if (Pensando() || Motor.PerguntaPendente() || Motor.EmMovimento() ||
        QApplication::activeModalWidget()) {
        QTimer::singleShot(250, this, &TArquivos::AvisaAutosalvo);
        return;
    }
    AutosalvoAvisado = !AutosalvoFalhando;
    if (Motor.Estado().JogoAtivo) Motor.NotaAutosalvo(AutosalvoAvisado);
    // Until it is kept again the status bar's line stands out, whatever it
    // says by then, and its tooltip tells why.
    Barra.Aviso(AutosalvoAvisado ? QString()
                                 : QStringLiteral("Atenção: o jogo não está mais sendo "
                                                  "guardado automaticamente (%1).")
                                       .arg(MotivoAutosalvo),
                AutosalvoAvisado
                    ? QStringLiteral("O jogo voltou a ser guardado automaticamente.")
                    : QStringLiteral("Atenção: o jogo não está mais sendo guardado "
                                     "automaticamente (%1). Salve-o para não perdê-lo.")
                          .arg(MotivoAutosalvo));
}

void TArquivos::IntervaloComputador(int milissegundos) {
    Intervalo = milissegundos;
}

void TArquivos::PedeAutosalvo() {
    if (!Autosalvo) return;
    // A notice held back while a move was under way (a roll is kept from
    // its first frame) is given when the step ends.
    if (AutosalvoAvisado == AutosalvoFalhando) AvisaAutosalvo();
    // A step of the rules may be one of many in a row: one check, once they
    // have run. While a computer plays, a person watches at most, and acts
    // on nothing: the game is kept then once a second at most, and at once
    // when the turn comes back to a person.
    int espera = 0;
    if (VezDoComputador() && Gravado.isValid())
        espera = std::max<int>(0, Intervalo - static_cast<int>(Gravado.elapsed()));
    if (Pedido->isActive() && Pedido->remainingTime() <= espera) return;
    Pedido->start(espera);
}

void TArquivos::VerificaAutosalvo() {
    if (!Autosalvo) return;
    const TJogo& jogo = Motor;
    if (!Motor.Estado().JogoAtivo) {
        // Over (a winner, or the last player gave up): nothing to continue.
        Autosalvo->Apaga();
        return;
    }
    // From the moment a roll's dice are shown until its move settles, what
    // is kept is the table before the roll and the roll itself: opened
    // again, the game plays the same dice (TJogo::Retomada).
    if (!jogo.LanceEmCurso()) {
        // Only a state the player could save: not in the middle of a move,
        // nor while a dialog of the rules is waiting for an answer (the step
        // is not finished). A dialog may be open without the rules calling
        // back once it closes, so the check comes back later.
        if (jogo.EmMovimento() || !jogo.Habilitado(TControle::MenuSalvar)) return;
        // A question keeps the rules waiting in the middle of a step (the
        // buy offer, an answer to an offer): a few milliseconds while a
        // computer thinks, longer while a dialog waits for a person; and a
        // dialog just closed has not handed its answer over yet.
        if (QApplication::activeModalWidget() || Pensando() || Motor.PerguntaPendente()) {
            QTimer::singleShot(Pensando() || Motor.PerguntaPendente() ? 10 : 250, this,
                               [this] { PedeAutosalvo(); });
            return;
        }
    }
    // Encoding is cheap; the disk is the writer's thread's business.
    TJogoCodificado bytes = CodificaRetomada(jogo);
    Gravado.start();
    if (Autosalvando) Autosalvando(bytes);
    Autosalvo->Grava(std::move(bytes));
}

void TArquivos::EncerraAutosalvo() {
    if (!Autosalvo) return;
    Autosalvo->Apaga();
    Autosalvo->Espera();
    // The window may stay (a test, or a program that closes it and goes on),
    // but it keeps no game after this.
    Autosalvo.reset();
    Relogio->stop();
}

QString TArquivos::ArquivoAutosalvo() const {
    return Autosalvo ? Autosalvo->Caminho() : QString();
}

void TArquivos::EsperaAutosalvo() {
    // Whether or not a check is pending: the same bytes are not written twice.
    VerificaAutosalvo();
    if (Autosalvo) Autosalvo->Espera();
}

namespace {
// Runs a task once, on the next turn of the event loop after the window's
// first paint.
class TAposPintar : public QObject {
public:
    TAposPintar(QWidget* janela, std::function<void()> tarefa)
        : QObject(janela), Tarefa(std::move(tarefa)) {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Paint && Tarefa) {
            QTimer::singleShot(0, parent(), std::exchange(Tarefa, nullptr));
            deleteLater();
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    std::function<void()> Tarefa;
};
} // namespace

void TArquivos::RetomaNaPartida() {
    // As a file given to the program: after the first reset, with the window
    // up; and once it has been painted, since looking through the folder of
    // the autosaves need not delay the first sight of the board.
    auto oferece = [this] {
        Prepara();
        OfereceRetomada();
    };
    if (Janela->isVisible()) {
        new TAposPintar(Janela, oferece);
        Janela->update(); // a paint to wait for, should the first be past
    } else
        QTimer::singleShot(0, this, oferece);
}

void TArquivos::OfereceRetomada() {
    if (!Autosalvo) return;
    // Each game left by a program that is no longer running, newest first,
    // until one is taken back. Their locks are held while they are looked
    // at, so no other copy of the game offers them meanwhile.
    auto vagas = std::make_shared<std::vector<TVaga>>(TAutosalvo::Interrompidas());
    std::reverse(vagas->begin(), vagas->end());
    OfereceVaga(vagas);
}

void TArquivos::OfereceVaga(const std::shared_ptr<std::vector<TVaga>>& vagas) {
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
        TMensagem::Abre(Janela, TTipoMensagem::Confirmacao,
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
