// Saving and opening a game: the file dialogs around save/.
#include "Main.h"

#include <QFileDialog>

#include "Arquivo.h"
#include "JogoSalvo.h"
#include "Mensagem.h"

namespace {
const QString Filtro = QStringLiteral("Zelmora (*.zel)");

void MostraErro(QWidget* pai, const TErroArquivo& erro) {
    // The full stop is added here, so a description should come without one.
    TMensagem::Mostra(pai, TTipoMensagem::Erro, QString::fromStdString(erro.Descricao) + '.',
                      TBotoes::OK);
}
} // namespace

// True only once the game has been written. A cancelled dialog and a failed write both give false,
// the failure after its message.
bool TPrincipal::SalvaJogo() {
    QFileDialog dialogo(this, QString(), QString(), Filtro);
    dialogo.setObjectName(QStringLiteral("SaveDialog"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "partida" becomes "partida.zel".
    dialogo.setDefaultSuffix(QStringLiteral("zel"));
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
    // The leading :: reaches the free function; the plain name would find this method. An empty
    // result means success.
    const auto erro = ::SalvaJogo(dialogo.selectedFiles().first().toStdString(), Motor->Estado());
    if (erro) {
        MostraErro(this, *erro);
        return false;
    }
    return true;
}

// The game in Motor is replaced only when the file yields a whole state; cancelling, an error or a
// refusal leaves it as it was.
void TPrincipal::AbreJogo() {
    QFileDialog dialogo(this, QString(), QString(), Filtro);
    dialogo.setObjectName(QStringLiteral("OpenDialog"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(QStringLiteral("zel"));
    // This limits the dialog, not the chosen file: no renaming or deleting from the file list.
    dialogo.setOption(QFileDialog::ReadOnly);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    const TAbertura aberto = AbreJogoSalvo(dialogo.selectedFiles().first().toStdString());
    if (const auto* erro = std::get_if<TErroArquivo>(&aberto)) {
        MostraErro(this, *erro);
    } else if (std::holds_alternative<TRecusa>(aberto)) {
        TMensagem::Mostra(
            this, TTipoMensagem::Aviso,
            QString::fromUtf8(MsgArquivoInvalido.data(), qsizetype(MsgArquivoInvalido.size())),
            TBotoes::OK);
    } else {
        Motor->CarregaJogo(std::get<TEstadoJogo>(aberto));
    }
}
