/*
 * Asks the player questions without blocking: Abre returns at once and the answer arrives through
 * the fim callback. Before building a box it consults Preparada, which may answer from a queue or
 * a hook, so the same game code can run with no window at all. Otherwise Caixa builds the message
 * box and AbreModal shows it, passing the result on when it finishes. The queue, the hook and the
 * list of texts are shared by the whole program until Limpa clears them.
 */
#include "Mensagem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTranslator>

namespace {
// Answers are taken from the front, one for each message, without checking that the message offers
// such a button.
std::deque<TResposta> Respostas;
TMensagem::TGancho Gancho;
std::deque<QString> Textos;

QMessageBox::StandardButtons Botoes(TBotoes b) {
    switch (b) {
    case TBotoes::SimNao:
        return QMessageBox::Yes | QMessageBox::No;
    case TBotoes::SimNaoCancelar:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TBotoes::OK:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon Icone(TTipoMensagem tipo) {
    switch (tipo) {
    case TTipoMensagem::Aviso:
        return QMessageBox::Warning;
    case TTipoMensagem::Informacao:
        return QMessageBox::Information;
    case TTipoMensagem::Confirmacao:
        return QMessageBox::Question;
    case TTipoMensagem::Erro:
        break;
    }
    return QMessageBox::Critical;
}

QMessageBox::StandardButton Botao(TResposta r) {
    switch (r) {
    case TResposta::Sim:
        return QMessageBox::Yes;
    case TResposta::Nao:
        return QMessageBox::No;
    case TResposta::Cancelar:
        return QMessageBox::Cancel;
    case TResposta::OK:
        break;
    }
    return QMessageBox::Ok;
}

// The button that closing the box by its title bar presses.
QMessageBox::StandardButton Seguro(TBotoes b) {
    // Yes is never chosen here: a question closed without a click counts as No, or as Cancel where
    // that is offered.
    return b == TBotoes::SimNao ? QMessageBox::No
           : b == TBotoes::OK   ? QMessageBox::Ok
                                : QMessageBox::Cancel;
}

TResposta Resposta(int botao) {
    switch (botao) {
    case QMessageBox::Yes:
        return TResposta::Sim;
    case QMessageBox::No:
        return TResposta::Nao;
    case QMessageBox::Cancel:
        return TResposta::Cancelar;
    default:
        return TResposta::OK;
    }
}
} // namespace

void AbreModal(QDialog& d, QObject* dono, std::function<void(int)> fim) {
    // Shown already without modality (the card a computer drew, left up for
    // a while): modality only takes when the window is shown again.
    if (d.isVisible() && !d.isModal()) d.hide();
    d.setWindowModality(Qt::ApplicationModal);
    // Clears the code left from an earlier showing of the same dialog.
    d.setResult(0);
    // The connection fires once, so a dialog opened again does not call the earlier fim too. It is
    // also tied to dono: if that object is destroyed first, fim is not called.
    QObject::connect(
        &d, &QDialog::finished, dono,
        [fim = std::move(fim)](int resultado) {
            if (fim) fim(resultado);
        },
        Qt::SingleShotConnection);
    // Returns immediately; what depends on the answer belongs in fim.
    d.show();
}

void CarregaTraducaoQt() {
    static bool carregada = false;
    // Without an application object the flag stays false, so a later call can still load the
    // translation. Once tried, it is not tried again, even if the load failed.
    if (carregada || !qApp) return;
    carregada = true;
    auto* traducao = new QTranslator(qApp);
    if (traducao->load(QStringLiteral("qtbase_pt_BR"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traducao);
    else
        delete traducao;
}

QString TMensagem::Titulo(TTipoMensagem tipo) {
    switch (tipo) {
    case TTipoMensagem::Aviso:
        return QStringLiteral("Aviso");
    case TTipoMensagem::Informacao:
        return QStringLiteral("Informação");
    case TTipoMensagem::Confirmacao:
        return QStringLiteral("Confirmação");
    case TTipoMensagem::Erro:
        break;
    }
    return QStringLiteral("Zelmora");
}

std::optional<TResposta> TMensagem::Preparada(const QString& texto, TTipoMensagem tipo,
                                              TBotoes botoes) {
    // Queued answers come before the hook, which is asked only when the queue is empty.
    if (!Respostas.empty()) {
        Textos.push_back(texto);
        const TResposta r = Respostas.front();
        Respostas.pop_front();
        return r;
    }
    if (Gancho) {
        // Recorded before the call, so the hook already finds this text in Vistas.
        Textos.push_back(texto);
        return Gancho(tipo, texto, botoes);
    }
    // No prepared answer: the caller must show a real box, and the text is not recorded.
    return std::nullopt;
}

QMessageBox* TMensagem::Caixa(QWidget* pai, TTipoMensagem tipo, const QString& texto,
                              TBotoes botoes, TResposta padrao) {
    CarregaTraducaoQt();
    // The game's texts break lines with "\r\n"; a box wants "\n".
    QString linhas = texto;
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* caixa = new QMessageBox(Icone(tipo), Titulo(tipo), linhas, Botoes(botoes), pai);
    caixa->setObjectName(QStringLiteral("Mensagem"));
    // Texts carry players' names: shown as typed, never read as markup.
    caixa->setTextFormat(Qt::PlainText);
    // A short message would make a box too narrow for its own title.
    if (auto* grade = qobject_cast<QGridLayout*>(caixa->layout()))
        grade->addItem(new QSpacerItem(240, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                       grade->rowCount(), 0, 1, grade->columnCount());
    // Closing the box by its title bar means the safest answer.
    caixa->setEscapeButton(Seguro(botoes));
    // A default that is not among the buttons is ignored: OK asked for on a Yes/No box leaves the
    // choice to Qt.
    if (Botoes(botoes) & Botao(padrao)) caixa->setDefaultButton(Botao(padrao));
    return caixa;
}

void TMensagem::Abre(QWidget* pai, TTipoMensagem tipo, const QString& texto, TBotoes botoes,
                     TResposta padrao, std::function<void(TResposta)> fim) {
    // Here fim runs before Abre returns, while with a real box it runs later, so callers must cope
    // with both orders.
    if (const auto r = Preparada(texto, tipo, botoes)) {
        if (fim) fim(*r);
        return;
    }
    QMessageBox* caixa = Caixa(pai, tipo, texto, botoes, padrao);
    AbreModal(*caixa, caixa, [caixa, botoes, fim = std::move(fim)](int) {
        // Deferred because this runs inside the box's own finished signal, and clickedButton is
        // still read below.
        caixa->deleteLater();
        // A box closed by its title bar, or from outside, answers with the
        // safest button.
        QAbstractButton* botao = caixa->clickedButton();
        const int qual = botao ? caixa->standardButton(botao) : Seguro(botoes);
        if (fim) fim(Resposta(qual));
    });
}

void TMensagem::DefineProximasRespostas(std::deque<TResposta> respostas) {
    // Replaces what was queued instead of adding to it.
    Respostas = std::move(respostas);
}

void TMensagem::DefineGancho(TGancho gancho) {
    Gancho = std::move(gancho);
}

const std::deque<QString>& TMensagem::Vistas() {
    return Textos;
}

void TMensagem::Limpa() {
    Respostas.clear();
    Gancho = nullptr;
    Textos.clear();
}
