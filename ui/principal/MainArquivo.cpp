// Saving and opening a game: the file dialogs and the messages around save/.
#include "Main.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "Arquivo.h"
#include "Controles.h"
#include "DialogoArquivo.h"
#include "JogoSalvo.h"
#include "Mensagem.h"

namespace {
std::string NomeNoDisco(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

// What went wrong, as save/ words it for the player.
void MostraErro(QWidget* pai, const TErroArquivo& erro) {
    TMensagem::Abre(pai, TTipoMensagem::Erro, QString::fromStdString(erro.Descricao), TBotoes::OK,
                    TResposta::OK, {});
}
} // namespace

void TPrincipal::SalvaJogo(std::function<void(bool)> fim) {
    TDialogoArquivo::Escolhe(this, TDialogoArquivo::TModo::Salvar,
                             [this, fim = std::move(fim)](const QString& caminho) {
                                 const bool salvo = SalvaEm(caminho);
                                 if (fim) fim(salvo);
                             });
}

bool TPrincipal::SalvaEm(const QString& caminho) {
    if (caminho.isEmpty()) return false;
    // The record holds the fields as they stand now, after the dialog; the
    // history follows it.
    if (const auto erro = ::SalvaJogo(NomeNoDisco(caminho), Estado(), Motor->Historico())) {
        MostraErro(this, *erro);
        return false;
    }
    Motor->JogoSalvo();
    DefineArquivo(caminho);
    return true;
}

void TPrincipal::Abandona(std::function<void()> depois) {
    // Opening replaces the game on the table, so it asks first, as "Novo"
    // does, and Enter (the roll key too) answers "Não".
    if (!Estado().JogoAtivo) return depois();
    TMensagem::Abre(this, TTipoMensagem::Confirmacao,
                    QStringLiteral("Deseja abandonar o jogo atual?"), TBotoes::SimNao,
                    TResposta::Nao, [depois = std::move(depois)](TResposta r) {
                        if (r == TResposta::Sim) depois();
                    });
}

void TPrincipal::AbreJogo() {
    Abandona([this] {
        TDialogoArquivo::Escolhe(this, TDialogoArquivo::TModo::Abrir,
                                 [this](const QString& caminho) {
                                     if (!caminho.isEmpty()) AbreArquivo(caminho);
                                 });
    });
}

void TPrincipal::AbreArquivo(const QString& caminho) {
    // Everything is read and checked before anything on the table changes:
    // a refused or unreadable file leaves the game exactly as it was.
    THistorico historico;
    const TAbertura aberto = AbreJogoSalvo(NomeNoDisco(caminho), &historico);
    if (const auto* erro = std::get_if<TErroArquivo>(&aberto)) {
        MostraErro(this, *erro);
        return;
    }
    if (std::holds_alternative<TRecusa>(aberto)) {
        TMensagem::Abre(
            this, TTipoMensagem::Aviso,
            QString::fromUtf8(MsgArquivoInvalido.data(), qsizetype(MsgArquivoInvalido.size())),
            TBotoes::OK, TResposta::OK, {});
        return;
    }
    PoeNaMesa(std::get<TEstadoJogo>(aberto), historico);
    DefineArquivo(caminho);
}

void TPrincipal::PoeNaMesa(const TEstadoJogo& estado, const THistorico& historico) {
    Motor->CarregaJogo(estado, historico);

    // The details panel shows the logo, and the next square under the mouse
    // is shown whichever it is.
    EscondeDetalhes();
    Ilustracao->hide();
    IlustText->hide();
    FundoLogo->show();
    Logo->show();
}

void TPrincipal::AbreNaPartida(const QString& caminho) {
    // After the first reset, which would otherwise clear the loaded game,
    // and once the window is up, so its messages have a parent on screen.
    QTimer::singleShot(0, this, [this, caminho] {
        PreparaMesa();
        AbreArquivo(caminho);
    });
}

void TPrincipal::AbreRecente(const QString& caminho) {
    // As "Abrir...", the file chosen from the menu instead of the dialog.
    Abandona([this, caminho] {
        // A file that is gone shows the usual error and leaves the list.
        if (!QFileInfo::exists(caminho)) TDialogoArquivo::Esquece(caminho);
        AbreArquivo(caminho);
        AtualizaRecentes();
    });
}

void TPrincipal::AtualizaRecentes() {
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
        a->setEnabled(Acao(TControle::MenuAbrir)->isEnabled());
        connect(a, &QAction::triggered, this, [this, caminho] { AbreRecente(caminho); });
    }
    MenuRecentes->setToolTipsVisible(true);
    MenuRecentes->menuAction()->setEnabled(!recentes.isEmpty());
}

void TPrincipal::DefineArquivo(const QString& caminho) {
    if (caminho.isEmpty()) {
        setWindowTitle(QStringLiteral("Zelmora"));
        return;
    }
    setWindowTitle(QStringLiteral("Zelmora - %1").arg(QFileInfo(caminho).fileName()));
    TDialogoArquivo::Lembra(caminho);
    AtualizaRecentes();
}
