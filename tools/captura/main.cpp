// zelmora-captura <file.png>: plays a short game of four through the real
// main window and saves a picture of it. The dice are scripted, every
// message is answered "OK" or "Sim", and the dialogs are answered as a
// player would: the new-game rows are typed in, every offer is bought.
// The game only reaches its picture through the rules; when a step does not
// come out as planned the program says so and saves nothing.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

#include "Geometria.h"
#include "Main.h"
#include "Mensagem.h"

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

// Answers the modal dialogs the rules open while the game is played.
void RespondeDialogos() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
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
        clica("Play");
    } else if (modal->inherits("TComprarForm")) {
        clica("BComprar");
    } else if (modal->inherits("TSRForm")) {
        clica("Hide");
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
        Comando(TControle::BotNovo);
        if (!Estado().JogoAtivo || Estado().NumJogadores != 4) Falha("o jogo não começou");
    }

    // The current player rolls d1, d2 and everything the roll starts ends.
    void Rola(int d1, int d2) {
        Dados->Dados(d1, d2);
        Comando(TControle::BotJogar);
        QElapsedTimer relogio;
        relogio.start();
        while (J->Jogo().EmMovimento() || J->Jogo().TimerDadosLigado() ||
               J->Jogo().TimerPinoLigado()) {
            if (relogio.elapsed() > 10000) Falha("a jogada não terminou");
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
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
    }

private:
    TDadosRoteiro* Dados = nullptr;
    std::unique_ptr<TPrincipal> J;
    QTimer Respondedor;
};

void Confere(bool ok, const char* o) {
    if (!ok) Falha(o);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: zelmora-captura <arquivo.png>\n");
        return 2;
    }
    qputenv("ZELMORA_SILENCIO", "1");
    QApplication app(argc, argv);
    TPrincipal::PreparaAplicacao();
    TMensagem::DefineGancho([](TTipoMensagem, const QString&, TBotoes botoes) {
        return botoes == TBotoes::OK ? TResposta::OK : TResposta::Sim;
    });

    TPartida p;
    p.Comeca();
    const TEstadoJogo& e = p.Estado();

    // First round: everybody buys what they land on.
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
    QCoreApplication::processEvents();

    const QString destino = QString::fromLocal8Bit(argv[1]);
    if (!p.Janela().grab().save(destino, "PNG")) Falha("não consegui gravar a imagem");
    std::printf("%s\n", qPrintable(destino));
    return 0;
}
