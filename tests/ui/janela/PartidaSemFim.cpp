// Plays random steps in the real window, offscreen, until it is killed: the
// program the crash-recovery test (AutosalvoTest.cpp) kills at random
// moments. After each finished step, once the autosave is on the disk, it
// prints "gravado <CRC-32 of the file's bytes> <the file>". The argument seeds the
// choices; the dice come from the clock.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <random>

#include "Apendice.h"
#include "Arquivo.h"
#include "Arquivos.h"
#include "Controles.h"
#include "Geometria.h"
#include "JogoSalvo.h"
#include "Main.h"
#include "Mensagem.h"

namespace {
using enum TControle;

template <class T = QWidget> T* Filho(QObject* pai, const char* nome) {
    return pai->findChild<T*>(QLatin1String(nome));
}

void Clica(QWidget* pai, const char* botao) {
    if (auto* b = Filho<QPushButton>(pai, botao)) b->click();
}

// Fills the new-game dialog with two players and plays.
void DoisJogadores(QWidget* d) {
    const char* nomes[] = {"Ana", "Beto"};
    for (int i = 0; i < 2; ++i) {
        const QByteArray edit = "Edit" + QByteArray::number(i + 1);
        const QByteArray combo = "ComboBox" + QByteArray::number(i + 1);
        auto* e = Filho<QLineEdit>(d, edit.constData());
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll(); // over the names the dialog proposes
        QTest::keyClicks(e, QLatin1String(nomes[i]));
        Filho<QComboBox>(d, combo.constData())->setCurrentIndex(i);
    }
    Clica(d, "Play");
}
} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZELMORA_SILENCIO", "1");
    QApplication app(argc, argv);
    TPrincipal::PreparaAplicacao();
    std::mt19937 sorte(argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1u);

    // Nobody gives up, so the game goes on; every other question gets "Sim".
    TMensagem::DefineGancho([](TTipoMensagem, const QString& texto, TBotoes botoes) {
        if (botoes == TBotoes::OK) return TResposta::OK;
        return texto.contains(QStringLiteral("abandonar")) ? TResposta::Nao : TResposta::Sim;
    });

    TPrincipal j;
    Filho<QTimer>(&j, "TimerDados")->setInterval(1);
    Filho<QTimer>(&j, "TimerPino")->setInterval(1);
    // The seconds of play stay put, so the bytes of a step are its own.
    Filho<QTimer>(&j, "Relogio")->stop();
    j.show();

    // The dialogs the rules open, answered once each.
    QWidget* tratando = nullptr;
    QTimer dialogos;
    QObject::connect(&dialogos, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == tratando) return;
        tratando = modal;
        QTimer::singleShot(0, [&, modal] {
            if (modal->inherits("TNovoJogoForm"))
                DoisJogadores(modal);
            else if (modal->inherits("TComprarForm"))
                Clica(modal, sorte() % 3 ? "BComprar" : "BCancelar");
            else if (modal->inherits("TSRForm"))
                Clica(modal, "Hide");
            else if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            tratando = nullptr;
        });
    });
    dialogos.start(2);

    bool ocupado = false; // a step is running (its dialogs spin the loop)
    bool andou = false;   // a step has run since the last report
    QTimer passos;
    QObject::connect(&passos, &QTimer::timeout, [&] {
        const TJogo& jogo = j.Jogo();
        // A step waiting on an answer (a dialog just closed) is not finished.
        if (ocupado || QApplication::activeModalWidget() || jogo.EmMovimento() ||
            jogo.PerguntaPendente() || Filho<QTimer>(&j, "TimerDados")->isActive() ||
            Filho<QTimer>(&j, "TimerPino")->isActive())
            return;
        ocupado = true;
        // A step that leaves "Salvar" off (a debt to settle) is not finished.
        if (andou && jogo.Estado().JogoAtivo && jogo.Habilitado(MenuSalvar)) {
            j.Arquivos().EsperaAutosalvo();
            const TJogoCodificado c = CodificaArquivo(jogo.Estado(), jogo.Historico());
            std::vector<std::uint8_t> bytes(c.Registro.begin(), c.Registro.end());
            bytes.insert(bytes.end(), c.Apendice.begin(), c.Apendice.end());
            std::printf("gravado %08x %s\n", Crc32(bytes),
                        QFile::encodeName(j.Arquivos().ArquivoAutosalvo()).constData());
            std::fflush(stdout);
        }
        andou = true;
        if (!jogo.Estado().JogoAtivo) {
            j.Acao(MenuNovo)->trigger();
        } else if (sorte() % 4 || !j.Acao(MenuTerreno)->isVisible()) {
            // A roll (or, in debt, the click that asks to go on). A square
            // is chosen now and then, for the property commands.
            if (sorte() % 3 == 0) {
                const int q = static_cast<int>(sorte() % NumPosicoes);
                QTest::mouseClick(j.Tabuleiro(), Qt::LeftButton, {},
                                  {PosTab(q).X - 1 + 8, PosTab(q).Y - 26 + 8});
            }
            if (j.Acao(BotJogar)->isEnabled()) j.Acao(BotJogar)->trigger();
        } else {
            const TControle acoes[] = {BotHipot, BotDesipot, BotConst, BotVenderCasa};
            QAction* a = j.Acao(acoes[sorte() % 4]);
            if (a->isEnabled()) a->trigger();
        }
        ocupado = false;
    });
    passos.start(1);
    return app.exec();
}
