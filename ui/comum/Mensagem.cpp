#include "Mensagem.h"

#include <QApplication>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTranslator>

namespace {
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

void CarregaTraducaoQt() {
    static bool carregada = false;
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

TResposta TMensagem::Mostra(QWidget* pai, TTipoMensagem tipo, const QString& texto, TBotoes botoes,
                            TResposta padrao) {
    if (!Respostas.empty()) {
        Textos.push_back(texto);
        const TResposta r = Respostas.front();
        Respostas.pop_front();
        return r;
    }
    if (Gancho) {
        Textos.push_back(texto);
        return Gancho(tipo, texto, botoes);
    }
    CarregaTraducaoQt();
    // The game's texts break lines with "\r\n"; a box wants "\n".
    QString linhas = texto;
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox caixa(Icone(tipo), Titulo(tipo), linhas, Botoes(botoes), pai);
    caixa.setObjectName(QStringLiteral("Mensagem"));
    // Texts carry players' names: shown as typed, never read as markup.
    caixa.setTextFormat(Qt::PlainText);
    // A short message would make a box too narrow for its own title.
    if (auto* grade = qobject_cast<QGridLayout*>(caixa.layout()))
        grade->addItem(new QSpacerItem(240, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                       grade->rowCount(), 0, 1, grade->columnCount());
    // Closing the box by its title bar means the safest answer.
    caixa.setEscapeButton(botoes == TBotoes::SimNao ? QMessageBox::No
                          : botoes == TBotoes::OK   ? QMessageBox::Ok
                                                    : QMessageBox::Cancel);
    if (Botoes(botoes) & Botao(padrao)) caixa.setDefaultButton(Botao(padrao));
    return Resposta(caixa.exec());
}

void TMensagem::DefineProximasRespostas(std::deque<TResposta> respostas) {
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
