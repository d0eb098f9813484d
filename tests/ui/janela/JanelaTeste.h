// Shared helpers of the main-window tests: a real TPrincipal with scripted
// dice, fast timers, every message answered by the test, and an answerer
// for the modal dialogs the rules open.
#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "AjudaWidgets.h"
#include "Ajustes.h"
#include "Arquivos.h"
#include "Assentos.h"
#include "BarraEstado.h"
#include "Controles.h"
#include "Geometria.h"
#include "JanelaFalsa.h"
#include "Main.h"
#include "Mensagem.h"
#include "Visor.h"
#include "VistaHistorico.h"

// Answers the modal dialogs in the order they are expected: each step acts
// on the next modal widget of its class. A modal nobody expected is
// rejected after a while and recorded, so a test fails instead of hanging.
class TRespondedor : public QObject {
public:
    TRespondedor() {
        Relogio.setInterval(5);
        connect(&Relogio, &QTimer::timeout, this, &TRespondedor::Verifica);
        Relogio.start();
    }

    void Quando(const char* classe, std::function<void(QWidget*)> acao) {
        Passos.push_back({classe, std::move(acao)});
    }
    bool Terminou() const { return Passos.empty(); }

    QStringList Respondidos;
    QStringList Inesperados;

private:
    struct TPasso {
        const char* Classe;
        std::function<void(QWidget*)> Acao;
    };

    void Verifica() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == Tratando) {
            Espera = 0;
            return;
        }
        if (!Passos.empty() && modal->inherits(Passos.front().Classe)) {
            TPasso passo = std::move(Passos.front());
            Passos.pop_front();
            Respondidos << QLatin1String(passo.Classe);
            Tratando = modal;
            // Outside this tick, so the step may open another modal.
            QTimer::singleShot(0, this, [this, modal, acao = std::move(passo.Acao)] {
                acao(modal);
                Tratando = nullptr;
            });
            return;
        }
        if (++Espera > 300) {
            Inesperados << QLatin1String(modal->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
            Espera = 0;
        }
    }

    QTimer Relogio;
    std::deque<TPasso> Passos;
    QWidget* Tratando = nullptr;
    int Espera = 0;
};

// Answers to the dialogs a turn opens.
inline void Compra(QWidget* d) {
    Clica(d, "BComprar");
}
inline void Recusa(QWidget* d) {
    Clica(d, "BCancelar");
}
inline void FechaCarta(QWidget* d) {
    Clica(d, "Hide");
}

// A point of square sq on the board picture (its pawn's middle); 40 is the
// board's centre, on no square.
inline QPoint PontoDe(int sq) {
    if (sq == 40) return {200, 200};
    return {PosTab(sq).X - 1 + 8, PosTab(sq).Y - 26 + 8};
}

class TJanelaTeste : public ::testing::Test {
protected:
    // A new main window on scripted dice, its timers fast, shown.
    void AbreJanela() {
        auto sorte = std::make_unique<TAleatorioRoteiro>();
        Sorte = sorte.get();
        J = std::make_unique<TPrincipal>(std::move(sorte));
        Filho<QTimer>(J.get(), "TimerDados")->setInterval(1);
        Filho<QTimer>(J.get(), "TimerPino")->setInterval(1);
        J->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(J.get()));
    }

    void SetUp() override {
        TMensagem::Limpa();
        // Every message is answered at once: OK, or Sim to a question.
        TMensagem::DefineGancho([](TTipoMensagem, const QString&, TBotoes botoes) {
            return botoes == TBotoes::OK ? TResposta::OK : TResposta::Sim;
        });
        AbreJanela();
        Ativa();
    }

    void TearDown() override {
        EXPECT_TRUE(R.Inesperados.isEmpty()) << R.Inesperados.join(u',').toStdString();
        J.reset();
        TMensagem::Limpa();
    }

    QAction* Acao(TControle c) const { return J->Acao(c); }

    // Shortcuts reach the active window only, and offscreen a closed dialog
    // does not hand the activation back to its parent.
    void Ativa() {
        J->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(J.get()));
    }

    // "Novo" (the menu item, or the given command) through the empty dialog:
    // the given names take the pawns in order; a starting amount is typed over
    // the money field when given; niveis, when given, says who plays each row
    // (the "Computador" list: 0 a person, 1 "Fácil", 2 "Difícil").
    void ComecaPartida(const QStringList& nomes, const QString& dinheiro = {},
                       TControle comando = TControle::MenuNovo, const QList<int>& niveis = {}) {
        // The dialog as on a first start, not proposing the last game.
        Ajustes().remove(QStringLiteral("NovoJogo"));
        R.Quando("TNovoJogoForm", [nomes, dinheiro, niveis](QWidget* d) {
            for (int i = 0; i < nomes.size(); ++i) {
                const QByteArray n = QByteArray::number(i + 1);
                auto* e = Filho<QLineEdit>(d, ("Edit" + n).constData());
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClicks(e, nomes[i]);
                Filho<QComboBox>(d, ("ComboBox" + n).constData())->setCurrentIndex(i);
                if (i < niveis.size())
                    Filho<QComboBox>(d, ("Nivel" + n).constData())->setCurrentIndex(niveis[i]);
            }
            if (!dinheiro.isEmpty()) {
                auto* campo = Filho<QLineEdit>(d, "Dinheiro");
                campo->selectAll();
                QTest::keyClicks(campo, dinheiro);
            }
            Clica(d, "Play");
        });
        Acao(comando)->trigger();
        EsperaPerguntas();
        ASSERT_TRUE(R.Terminou());
        ASSERT_TRUE(J->Jogo().Estado().JogoAtivo);
        Ativa();
    }

    // Rolls d1, d2 with the toolbar button and waits until everything the
    // roll started has ended.
    void Joga(int d1, int d2) {
        Sorte->Dados(d1, d2);
        ASSERT_TRUE(Acao(TControle::BotJogar)->isEnabled());
        Acao(TControle::BotJogar)->trigger();
        EsperaParar();
    }

    // ... and every question it asked has been answered.
    void EsperaParar() {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return !J->Jogo().EmMovimento() &&
                       !Filho<QTimer>(J.get(), "TimerDados")->isActive() &&
                       !Filho<QTimer>(J.get(), "TimerPino")->isActive() && Parado();
            },
            5000));
        Ativa();
    }

    // The dialogs answer when they close, after the command that opened
    // them has returned: this waits until the rules wait on no question and
    // no dialog is up.
    void EsperaPerguntas() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return Parado(); }, 5000));
    }
    bool Parado() const {
        return !J->Jogo().PerguntaPendente() && !QApplication::activeModalWidget();
    }

    // A key as the player presses it: to whatever has the focus in the window.
    void Tecla(QKeyCombination t) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && foco->window() == J.get() ? foco : J.get(), t.key(),
                        t.keyboardModifiers());
    }
    // A click on square sq (40: the board's middle): it selects the square
    // and puts the keyboard's cursor away.
    void ClicaCasa(int sq) { QTest::mouseClick(J->Tabuleiro(), Qt::LeftButton, {}, PontoDe(sq)); }
    // The keyboard's cursor on square sq, walking the ring forward from
    // where it shows.
    void CursorEm(int sq) {
        static constexpr Qt::Key Frente[4] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left,
                                              Qt::Key_Up};
        if (J->Tabuleiro()->Cursor() == PosNenhuma) Tecla(Qt::Key_Right);
        for (int passos = 0; passos < NumPosicoes && J->Tabuleiro()->Cursor() != sq; ++passos)
            Tecla(Frente[J->Tabuleiro()->Cursor() / 10]);
        ASSERT_EQ(J->Tabuleiro()->Cursor(), sq);
    }

    // What player j's money display should show for valor.
    static QImage VisorDe(int valor) {
        QImage visor;
        DesenhaValor(visor, CarregaVisor(), valor);
        return visor.convertToFormat(QImage::Format_RGB32);
    }
    QImage VisorNaTela(int j) const {
        const QByteArray nome = "Pontos" + QByteArray::number(j);
        return J->findChild<QLabel*>(QLatin1String(nome))
            ->pixmap()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    TAleatorioRoteiro* Sorte = nullptr;
    std::unique_ptr<TPrincipal> J;
    TRespondedor R;
};
