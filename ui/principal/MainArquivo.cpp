// Saving and opening a game: the file dialogs and the messages around save/.
#include "Main.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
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
    TMensagem::Mostra(pai, TTipoMensagem::Erro, QString::fromStdString(erro.Descricao),
                      TBotoes::OK);
}
} // namespace

bool TPrincipal::SalvaJogo() {
    const QString caminho = TDialogoArquivo::Escolhe(this, TDialogoArquivo::TModo::Salvar);
    if (caminho.isEmpty()) return false;
    // The record holds the fields as they stand now, after the dialog.
    if (const auto erro = ::SalvaJogo(NomeNoDisco(caminho), Estado())) {
        MostraErro(this, *erro);
        return false;
    }
    return true;
}

void TPrincipal::AbreJogo() {
    // Opening replaces the game on the table, so it asks first, as "Novo"
    // does, and Enter (the roll key too) answers "Não".
    if (Estado().JogoAtivo && TMensagem::Mostra(this, TTipoMensagem::Confirmacao,
                                                QStringLiteral("Deseja abandonar o jogo atual?"),
                                                TBotoes::SimNao, TResposta::Nao) != TResposta::Sim)
        return;
    const QString caminho = TDialogoArquivo::Escolhe(this, TDialogoArquivo::TModo::Abrir);
    if (!caminho.isEmpty()) AbreArquivo(caminho);
}

void TPrincipal::AbreArquivo(const QString& caminho) {
    // Everything is read and checked before anything on the table changes:
    // a refused or unreadable file leaves the game exactly as it was.
    const TAbertura aberto = AbreJogoSalvo(NomeNoDisco(caminho));
    if (const auto* erro = std::get_if<TErroArquivo>(&aberto)) {
        MostraErro(this, *erro);
        return;
    }
    if (std::holds_alternative<TRecusa>(aberto)) {
        TMensagem::Mostra(
            this, TTipoMensagem::Aviso,
            QString::fromUtf8(MsgArquivoInvalido.data(), qsizetype(MsgArquivoInvalido.size())),
            TBotoes::OK);
        return;
    }
    Motor->CarregaJogo(std::get<TEstadoJogo>(aberto));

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
