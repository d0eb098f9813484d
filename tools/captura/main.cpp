// zelmora-captura <file.png>: plays a short game of four through the real
// main window and saves a picture of it. The dice are scripted, every
// message is answered "OK" or "Sim", and the dialogs are answered as a
// player would: the new-game rows are typed in, every offer is bought.
// The game only reaches its picture through the rules; when a step does not
// come out as planned the program says so and saves nothing.
//
// zelmora-captura --dialogos <folder>: the same game, and then every dialog
// reached as a player would reach it, each saved as <folder>/<nn>-<name>.png
// while it is open, with the main window before and after the game, the
// history window and the end-of-game window of the game as it stands. The
// pictures are the same from run to run, to compare before and after a
// change pixel by pixel. The player's settings are left aside: the program
// starts from the default ones.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

#include "FimDeJogo.h"
#include "Geometria.h"
#include "HistoricoJanela.h"
#include "Main.h"
#include "Mensagem.h"
#include "VistaHistorico.h"

namespace {

// Dice from the script: a roll draws two numbers per frame for 23 frames,
// and only the last pair counts.
class TDadosRoteiro : public IAleatorio {
public:
    void Semeia() override {}
    int Sorteia(int n) override {
        if (Fila.empty()) return 0;
        const int v = Fila.front();
        Fila.pop_front();
        return v % n;
    }
    void Dados(int d1, int d2) {
        for (int i = 0; i < 22; ++i) {
            Fila.push_back(d1 - 1);
            Fila.push_back(d2 - 1);
        }
        Fila.push_back(d1 - 1);
        Fila.push_back(d2 - 1);
    }
    // The next "Sorte ou Revés" card drawn (1 to 30), after the dice.
    void Carta(int k) { Fila.push_back(k - 1); }

private:
    std::deque<int> Fila;
};

struct TJogadorRoteiro {
    const char* Nome;
    int Pino; // colour list item: 0 black .. 7 white
};
constexpr TJogadorRoteiro Jogadores[] = {{"Ana", 5}, {"Beto", 1}, {"Caio", 3}, {"Duda", 4}};

[[noreturn]] void Falha(const char* o) {
    std::fprintf(stderr, "zelmora-captura: %s\n", o);
    std::exit(1);
}

// The --dialogos mode's pictures, numbered in the order they are taken.
class TAlbum {
public:
    explicit TAlbum(const QString& pasta) : Pasta(pasta) {
        if (!QDir().mkpath(pasta)) Falha("não consegui criar a pasta");
    }

    // w as it is drawn now; a dialog once it is the active window, with its
    // focus shown.
    void Foto(QWidget& w, const char* nome) {
        if (qobject_cast<QDialog*>(&w) && !QTest::qWaitForWindowActive(&w))
            Falha("o diálogo não ficou ativo");
        QTest::qWait(0);
        const QString arquivo = QStringLiteral("%1/%2-%3.png")
                                    .arg(Pasta)
                                    .arg(++Numero, 2, 10, QLatin1Char('0'))
                                    .arg(QLatin1String(nome));
        if (!w.grab().save(arquivo, "PNG")) Falha("não consegui gravar a imagem");
        std::printf("%s\n", qPrintable(arquivo));
    }

    // The next dialog of class classe to open is taken as nome.
    void Espera(const char* classe, const char* nome) {
        ConfereEspera();
        Classe = classe;
        Nome = nome;
    }
    // Takes the dialog modal when it is the one awaited.
    void Retrata(QWidget& modal) {
        if (!Classe || !modal.inherits(Classe)) return;
        Classe = nullptr;
        Foto(modal, Nome);
    }
    // The dialog awaited was met.
    void ConfereEspera() const {
        if (Classe) {
            std::fprintf(stderr, "zelmora-captura: %s não abriu\n", Classe);
            std::exit(1);
        }
    }

private:
    QString Pasta;
    int Numero = 0;
    const char* Classe = nullptr;
    const char* Nome = nullptr;
};

TAlbum* Album = nullptr; // only in the --dialogos mode

void Espera(const char* classe, const char* nome) {
    if (Album) Album->Espera(classe, nome);
}

// Answers the modal dialogs the rules open while the game is played, and
// closes the others as a player leaving them unchanged would.
void RespondeDialogos() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (Album) Album->Retrata(*modal);
    auto clica = [modal](const char* nome) {
        if (auto* b = modal->findChild<QPushButton*>(QLatin1String(nome))) b->click();
    };
    if (modal->inherits("TNovoJogoForm")) {
        int n = 1;
        for (const TJogadorRoteiro& j : Jogadores) {
            auto* e = modal->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
            auto* c = modal->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(n));
            if (!e || !c) Falha("o diálogo de novo jogo mudou");
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClicks(e, QString::fromUtf8(j.Nome));
            c->setCurrentIndex(j.Pino);
            ++n;
        }
        if (Album) Album->Foto(*modal, "newgame-preenchido");
        clica("Play");
    } else if (modal->inherits("TComprarForm")) {
        clica("BComprar");
    } else if (modal->inherits("TSRForm")) {
        clica("Hide");
    } else if (modal->inherits("TVenderForm") || modal->inherits("TBuyForm") ||
               modal->inherits("TCartaoForm")) {
        clica("Cancelar");
    } else if (modal->inherits("TInfoForm")) {
        // The first street on the list is clicked: its deed shows.
        auto* lista = modal->findChild<QListWidget*>(QStringLiteral("Lista"));
        if (Album && lista && lista->count() > 0) {
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualItemRect(lista->item(0)).center());
            Album->Foto(*modal, "info-terreno");
        }
        clica("OK");
    } else if (modal->inherits("TAboutForm")) {
        QTest::mouseClick(modal, Qt::LeftButton);
    } else if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        caixa->escapeButton()->click();
    }
}

// A point inside square sq of the board picture: the middle of its area.
QPoint PontoDe(int sq) {
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < 397; ++y)
        for (int x = 0; x < 397; ++x)
            if (VerificaPos(x, y) == sq) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0) Falha("casa fora do tabuleiro");
    return {static_cast<int>(sx / n), static_cast<int>(sy / n)};
}

class TPartida {
public:
    TPartida() {
        auto dados = std::make_unique<TDadosRoteiro>();
        Dados = dados.get();
        J = std::make_unique<TPrincipal>(std::move(dados));
        for (const char* nome : {"TimerDados", "TimerPino"})
            J->findChild<QTimer*>(QLatin1String(nome))->setInterval(1);
        Respondedor.setInterval(5);
        QObject::connect(&Respondedor, &QTimer::timeout, &RespondeDialogos);
        Respondedor.start();
    }

    TPrincipal& Janela() { return *J; }
    const TEstadoJogo& Estado() const { return J->Jogo().Estado(); }

    void Comeca() {
        J->show();
        if (!QTest::qWaitForWindowExposed(J.get())) Falha("a janela não apareceu");
        if (Album) {
            if (!QTest::qWaitForWindowActive(J.get())) Falha("a janela não ficou ativa");
            Album->Foto(*J, "principal-vazia");
        }
        Espera("TNovoJogoForm", "newgame");
        Comando(TControle::BotNovo);
        if (!Estado().JogoAtivo || Estado().NumJogadores != 4) Falha("o jogo não começou");
    }

    // The current player rolls d1, d2 and everything the roll starts ends;
    // a "Sorte ou Revés" square draws card carta.
    void Rola(int d1, int d2, int carta = 0) {
        Dados->Dados(d1, d2);
        if (carta) Dados->Carta(carta);
        Comando(TControle::BotJogar);
        if (!QTest::qWaitFor(
                [this] {
                    return !J->Jogo().EmMovimento() && !J->Jogo().TimerDadosLigado() &&
                           !J->Jogo().TimerPinoLigado() && Parado();
                },
                10000))
            Falha("a jogada não terminou");
    }

    // No question waits for an answer and no dialog is up.
    bool Parado() const {
        return !J->Jogo().PerguntaPendente() && !QApplication::activeModalWidget();
    }

    // A click on square sq (or on the middle of the board for none).
    void Seleciona(int sq) {
        const QPoint p = sq == PosNenhuma ? QPoint(198, 198) : PontoDe(sq);
        J->TabuleiroMouseUp(p.x(), p.y());
    }

    void Comando(TControle c) {
        QAction* a = J->Acao(c);
        if (!a->isEnabled()) {
            std::fprintf(stderr, "zelmora-captura: %s desligado\n", qPrintable(a->objectName()));
            std::exit(1);
        }
        a->trigger();
        // The dialog a command opens answers when it closes.
        if (!QTest::qWaitFor([this] { return Parado(); }, 10000)) Falha("o diálogo não fechou");
    }

private:
    TDadosRoteiro* Dados = nullptr;
    std::unique_ptr<TPrincipal> J;
    QTimer Respondedor;
};

void Confere(bool ok, const char* o) {
    if (!ok) Falha(o);
}

// After the game, Ana (whose turn it is) opens every other dialog and leaves
// it unchanged; the board is as the game left it.
void MostraDialogos(TPartida& p) {
    Album->Foto(p.Janela(), "principal-partida");
    // Jogo → Histórico: the game so far and its chart.
    p.Janela().Historico().AcaoHistorico()->trigger();
    THistoricoJanela* historico = p.Janela().Historico().JanelaHistorico();
    if (!historico || !QTest::qWaitForWindowExposed(historico)) Falha("o histórico não abriu");
    Album->Foto(*historico, "historico");
    historico->close();
    // The end-of-game window, as the game would end now.
    {
        TFimDeJogoJanela fim(p.Janela().Jogo().Historico(), p.Estado(), &p.Janela());
        fim.show();
        Album->Foto(fim, "fimdejogo");
    }
    p.Janela().activateWindow();
    if (!QTest::qWaitForWindowActive(&p.Janela())) Falha("a janela não voltou");
    p.Seleciona(11); // her Av. dos Coqueiros
    Espera("TVenderForm", "vender");
    p.Comando(TControle::BotVender);
    p.Seleciona(6); // Beto's Av. dos Jacarandás
    Espera("TBuyForm", "buy");
    p.Comando(TControle::BotComprar);
    p.Seleciona(PosNenhuma);
    Espera("TInfoForm", "info");
    p.Comando(TControle::BotInfo);
    // Past the start onto "Sorte ou Revés": the card to leave jail, which
    // she may sell from her next turn on.
    Espera("TSRForm", "sorterev-cartao");
    p.Rola(3, 5, 27);
    p.Rola(1, 3); // Beto: Duda's Av. dos Eucaliptos
    p.Rola(1, 2); // Caio: Ana's Av. das Acácias
    p.Rola(1, 2); // Duda: R. das Margaridas
    Espera("TCartaoForm", "cartao");
    p.Comando(TControle::MenuVenderCartao);
    Espera("TSRForm", "sorterev");
    p.Rola(4, 6, 7); // Ana: "Sorte ou Revés" again, a card with an amount
    Espera("TAboutForm", "about");
    p.Janela().AcaoAbout()->trigger();
    if (!QTest::qWaitFor([&p] { return p.Parado(); }, 10000)) Falha("o diálogo não fechou");
    // Closing the window during a game asks whether to save it: a real box
    // this once, left with "Cancelar".
    TMensagem::DefineGancho(nullptr);
    Espera("QMessageBox", "mensagem");
    p.Janela().close();
    if (!QTest::qWaitFor([&p] { return p.Parado(); }, 10000)) Falha("a pergunta não fechou");
    Album->ConfereEspera();
    if (!p.Janela().isVisible() || !p.Estado().JogoAtivo) Falha("a janela fechou");
}

} // namespace

int main(int argc, char* argv[]) {
    const bool dialogos = argc == 3 && std::strcmp(argv[1], "--dialogos") == 0;
    // A window size, "1920x1080": the picture of the window grown to it.
    QSize tamanho;
    if (argc == 3 && !dialogos) {
        const QStringList partes = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
        if (partes.size() == 2) tamanho = QSize(partes[0].toInt(), partes[1].toInt());
    }
    if ((argc != 2 && !dialogos && tamanho.isEmpty()) || argc > 3) {
        std::fprintf(stderr, "uso: zelmora-captura <arquivo.png> [LARGURAxALTURA]\n"
                             "     zelmora-captura --dialogos <pasta>\n");
        return 2;
    }
    qputenv("ZELMORA_SILENCIO", "1");
    TPrincipal::PreparaProcesso(); // the game's own event loop
    QApplication app(argc, argv);
    QTemporaryDir preferencias;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferencias.path());
    TPrincipal::PreparaAplicacao();
    TMensagem::DefineGancho([](TTipoMensagem, const QString&, TBotoes botoes) {
        return botoes == TBotoes::OK ? TResposta::OK : TResposta::Sim;
    });
    std::unique_ptr<TAlbum> album;
    if (dialogos) {
        album = std::make_unique<TAlbum>(QString::fromLocal8Bit(argv[2]));
        Album = album.get();
        // A text cursor that blinks would be caught on or off by chance.
        QApplication::setCursorFlashTime(0);
    }

    TPartida p;
    p.Comeca();
    const TEstadoJogo& e = p.Estado();

    // First round: everybody buys what they land on.
    Espera("TComprarForm", "comprar");
    p.Rola(5, 6); // Ana: Av. dos Coqueiros
    p.Rola(2, 4); // Beto: Av. dos Jacarandás
    p.Rola(1, 4); // Caio: Ferrovia Central
    p.Rola(3, 5); // Duda: Av. das Palmeiras
    // Second round.
    p.Rola(4, 6); // Ana: Av. das Araucárias
    p.Rola(5, 6); // Beto: R. dos Cravos
    p.Rola(4, 6); // Caio: Frota Beija-Flor
    p.Rola(5, 6); // Duda: Av. das Violetas
    // Ana throws a double onto Av. dos Salgueiros: the group is hers, and
    // she builds evenly up to a hotel on Av. das Araucárias before rolling
    // again.
    p.Rola(1, 1);
    Confere(e.Atual == 1 && e.Terrenos[21].Dono == 1 && e.Terrenos[23].Dono == 1,
            "Ana não tem o grupo");
    for (int i = 0; i < 9; ++i) {
        p.Seleciona(i % 2 == 0 ? 21 : 23);
        p.Comando(TControle::BotConst);
    }
    p.Seleciona(PosNenhuma);
    Confere(e.Terrenos[21].Casas == 5 && e.Terrenos[23].Casas == 4, "as construções");
    p.Rola(2, 3); // Ana: Av. das Tulipas
    p.Rola(3, 5); // Beto: Cais do Porto
    p.Rola(2, 4); // Caio: the hotel, R$ 600,00 of rent
    // Duda mortgages Av. das Palmeiras, then buys Av. das Magnólias.
    p.Seleciona(8);
    p.Comando(TControle::BotHipot);
    p.Seleciona(PosNenhuma);
    p.Rola(3, 4);
    // One more round takes the pawns on, Caio's off the hotel.
    p.Rola(2, 4); // Ana: Av. das Acácias
    p.Rola(1, 3); // Beto: R. dos Manacás
    p.Rola(4, 6); // Caio: Av. das Dálias
    p.Rola(3, 4); // Duda: Av. dos Eucaliptos

    Confere(e.Atual == 1 && e.Terrenos[8].Hipotecado, "a hipoteca");
    for (int sq : {11, 21, 23, 28, 34})
        Confere(e.Terrenos[sq].Dono == 1, "as casas de Ana");
    for (int sq : {6, 17, 25, 29})
        Confere(e.Terrenos[sq].Dono == 2, "as casas de Beto");
    for (int sq : {5, 15, 31})
        Confere(e.Terrenos[sq].Dono == 3, "as casas de Caio");
    for (int sq : {8, 19, 26, 33})
        Confere(e.Terrenos[sq].Dono == 4, "as casas de Duda");

    // The mouse rests on the hotel: its title deed fills the details panel.
    const QPoint hotel = PontoDe(21);
    p.Janela().TabuleiroMouseMove(hotel.x(), hotel.y());
    QTest::qWait(0);

    if (dialogos) {
        MostraDialogos(p);
        return 0;
    }
    if (!tamanho.isEmpty()) {
        p.Janela().resize(tamanho);
        QTest::qWait(0);
        p.Janela().TabuleiroMouseMove(hotel.x(), hotel.y());
        QTest::qWait(0);
    }
    const QString destino = QString::fromLocal8Bit(argv[1]);
    if (!p.Janela().grab().save(destino, "PNG")) Falha("não consegui gravar a imagem");
    std::printf("%s\n", qPrintable(destino));
    return 0;
}
