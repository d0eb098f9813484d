// The computer at the table, in the real window: a game of computers alone
// plays itself to a winner without a box to click, the people's commands of
// the turn wait while the computer plays, and a person's offer to a
// computer is answered at once with a message.
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "Arquivo.h"
#include "Cenario.h"
#include "DialogoArquivo.h"
#include "Historico.h"
#include "JanelaTeste.h"

namespace {
using enum TControle;

class ComputadorNaJanela : public TJanelaTeste {
protected:
    void SetUp() override {
        Ajustes().setValue(QStringLiteral("Jogo/Ritmo"), 2); // "Instantâneo"
        TJanelaTeste::SetUp();
        // Every box is counted and recorded.
        TMensagem::DefineGancho([this](TTipoMensagem, const QString& texto, TBotoes botoes) {
            Caixas << texto;
            return botoes == TBotoes::OK ? TResposta::OK : TResposta::Sim;
        });
    }
    // Rui (1) and Eva (2) at the levels given, the table opened as a file
    // given to the program.
    void AbreComputadores(TEstadoJogo e, TNivel rui, TNivel eva) {
        e.Jogadores[1].Nivel = rui;
        e.Jogadores[2].Nivel = eva;
        const std::string arquivo = Pasta.filePath(QStringLiteral("mesa.zel")).toStdString();
        ASSERT_FALSE(SalvaJogo(arquivo, e));
        J->Arquivos().AbreNaPartida(QString::fromStdString(arquivo));
    }
    QTemporaryDir Pasta;

    void TearDown() override {
        TJanelaTeste::TearDown();
        Ajustes().remove(QStringLiteral("Jogo/Ritmo"));
    }

    const TEstadoJogo& Estado() const { return J->Jogo().Estado(); }
    int Eventos(TTipoEvento tipo, int jogador) const {
        int n = 0;
        for (const TEvento& ev : J->Jogo().Historico().Eventos)
            n += ev.Tipo == tipo && ev.Jogador == jogador;
        return n;
    }
    // The turn back with the person, everything still.
    void EsperaVezDe(int jogador) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return Estado().Atual == jogador && !J->Jogo().EmMovimento() &&
                       Acao(BotJogar)->isEnabled() && Parado();
            },
            20000));
    }

    QStringList Caixas;
};

// A saved game of two computers near its end, opened: Eva has R$ 20 and Rui
// a hotel on every street, so Eva soon cannot pay and gives up.
TEST_F(ComputadorNaJanela, PartidaSoDeComputadoresChegaSozinhaAUmVencedor) {
    TCenario mesa;
    mesa.EmJogo().Jogador("Rui", 1, 3000).Jogador("Eva", 2, 20).Vez(2);
    for (int q = 0; q < NumPosicoes; ++q)
        if (PosRuas.Contem(q)) mesa.Terreno(q, 1, 5);
    AbreComputadores(mesa, TNivel::Facil, TNivel::Dificil);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Estado().JogoAtivo; }, 2000));
    EXPECT_EQ(Estado().Jogadores[2].Nivel, TNivel::Dificil);

    // The turn's commands are the computer's; a new game or a save are not.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Estado().JogoAtivo || Acao(BotNovo)->isEnabled(); }, 5000));
    if (Estado().JogoAtivo) {
        EXPECT_FALSE(Acao(BotJogar)->isEnabled());
        EXPECT_FALSE(Acao(MenuHipotecar)->isEnabled());
        EXPECT_TRUE(Acao(BotSalvar)->isEnabled());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Estado().JogoAtivo; }, 60000));
    EXPECT_EQ(Eventos(TTipoEvento::Vitoria, 1), 1);
    EXPECT_EQ(Eventos(TTipoEvento::Falencia, 2), 1);
    // Nobody had to click anything: what a box would say went to the status bar.
    EXPECT_TRUE(Caixas.isEmpty()) << Caixas.join(u'|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return J->Historico().JanelaFimDeJogo() != nullptr; }, 2000));
    EXPECT_TRUE(J->Barra().Linha().contains(QStringLiteral("Rui")))
        << J->Barra().Linha().toStdString();
}

TEST_F(ComputadorNaJanela, ComputadorJogaSuaVezEDevolveAVezAPessoa) {
    ComecaPartida({"Ana", "Rui"}, QStringLiteral("2500"), MenuNovo, {0, 1});
    R.Quando("TComprarForm", Recusa);
    Joga(1, 2);
    EsperaVezDe(1);
    EXPECT_GE(Eventos(TTipoEvento::Dados, 2), 1);
    EXPECT_TRUE(Caixas.isEmpty()) << Caixas.join(u'|').toStdString();
    // Under the pointer, the computer's box says so; a person's says nothing.
    EXPECT_EQ(Filho<QGroupBox>(J.get(), "NomeJog1")->toolTip(), QString());
    EXPECT_EQ(Filho<QGroupBox>(J.get(), "NomeJog2")->toolTip(),
              QStringLiteral("Computador (Fácil)"));
}

// The computer's timer runs only while a computer has something to do: on
// a person's turn, with nothing moving, it sleeps, and the person's roll
// that hands the turn on wakes it for the computer's turn.
TEST_F(ComputadorNaJanela, ORelogioDoComputadorDormeNaVezDaPessoa) {
    auto* relogio = Filho<QTimer>(J.get(), "TimerComputador");
    ComecaPartida({"Ana", "Rui"}, QStringLiteral("2500"), MenuNovo, {0, 1});
    EXPECT_TRUE(QTest::qWaitFor([relogio] { return !relogio->isActive(); }, 2000));
    for (int vez = 0; vez < 3; ++vez) {
        R.Quando("TComprarForm", Recusa);
        Joga(1, 2);
        EsperaVezDe(1);
        EXPECT_GE(Eventos(TTipoEvento::Dados, 2), vez + 1);
        EXPECT_TRUE(QTest::qWaitFor([relogio] { return !relogio->isActive(); }, 2000)) << vez;
    }
}

// While the computers play the game is kept once a second at most, not at
// every step; when the turn comes back to the person, at once: a kill then
// leaves behind the table she sees.
TEST_F(ComputadorNaJanela, AutosalvoUmaVezPorSegundoNaVezDoComputadorENaHoraNaDaPessoa) {
    std::vector<TJogoCodificado> gravados;
    J->Arquivos().Autosalvando = [&](const TJogoCodificado& b) { gravados.push_back(b); };
    ComecaPartida({"Ana", "Rui", "Eva"}, QStringLiteral("2500"), MenuNovo, {0, 1, 1});
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        R.Quando("TComprarForm", Recusa);
        Joga(1, 2);
        // Ana's roll is kept at once; the computers' two turns follow.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Estado().Atual != 1; }, 5000));
        const std::size_t antes = gravados.size();
        QElapsedTimer relogio;
        relogio.start();
        EsperaVezDe(1);
        const qint64 segundos = relogio.elapsed() / 1000;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !gravados.empty() &&
                       gravados.back() == CodificaArquivo(Estado(), J->Jogo().Historico());
            },
            100));
        EXPECT_LE(gravados.size() - antes, static_cast<std::size_t>(segundos + 1));
    }
    J->Arquivos().Autosalvando = nullptr;
}

// Ana buys the square she lands on, then offers it to the computer: at a
// price far beyond its worth it says no, at a bargain yes; each time a
// message says so at once, and only the sale it took is made, before the
// message: behind it the table already shows the owner and the money.
TEST_F(ComputadorNaJanela, OfertaDaPessoaRespondidaNaHoraComMensagem) {
    ComecaPartida({"Ana", "Rui"}, QStringLiteral("2500"), MenuNovo, {0, 1});
    R.Quando("TComprarForm", Compra);
    Joga(1, 2);
    const int q = Estado().Jogadores[1].Posicao;
    ASSERT_EQ(Estado().Terrenos[q].Dono, 1);
    std::vector<std::pair<int, int>> atras; // owner and Ana's money behind each box
    TMensagem::DefineGancho([&](TTipoMensagem, const QString& texto, TBotoes botoes) {
        Caixas << texto;
        atras.emplace_back(Estado().Terrenos[q].Dono, Estado().Jogadores[1].Dinheiro);
        return botoes == TBotoes::OK ? TResposta::OK : TResposta::Sim;
    });
    const QString nome =
        QString::fromUtf8(Posicoes[q].Nome.data(), static_cast<qsizetype>(Posicoes[q].Nome.size()));
    for (const auto& [preco, aceita] :
         {std::pair{QStringLiteral("2400"), false}, std::pair{QStringLiteral("10"), true}}) {
        SCOPED_TRACE(preco.toStdString());
        EsperaVezDe(1);
        Caixas.clear();
        ClicaCasa(q);
        R.Quando("TVenderForm", [preco](QWidget* d) {
            Filho<QComboBox>(d, "ComboBox1")->setCurrentIndex(0);
            auto* campo = Filho<QLineEdit>(d, "Dinheiro");
            campo->selectAll();
            QTest::keyClicks(campo, preco);
            Clica(d, "OK");
        });
        Acao(MenuVender)->trigger();
        EsperaPerguntas();
        ASSERT_TRUE(R.Terminou());
        const QString valor = preco == QLatin1String("10") ? QStringLiteral("R$ 10,00")
                                                           : QStringLiteral("R$ 2.400,00");
        EXPECT_EQ(Caixas, QStringList{QStringLiteral("Rui %1 comprar %2 por %3.")
                                          .arg(aceita ? QStringLiteral("aceitou")
                                                      : QStringLiteral("não aceitou"),
                                               nome, valor)});
        EXPECT_EQ(Estado().Terrenos[q].Dono, aceita ? 2 : 1);
        ASSERT_EQ(atras.size(), 1u);
        EXPECT_EQ(atras[0],
                  std::pair(int(Estado().Terrenos[q].Dono), Estado().Jogadores[1].Dinheiro));
        atras.clear();
        Ativa();
    }
}
} // namespace

namespace {
// Rui, the stronger level, on turn with money to spare; Ana, a person, holds
// the companies. Rui offers for one and Ana says no: a later offer of no
// more for the same square is not put to her again.
TEST_F(ComputadorNaJanela, PessoaQueRecusouAOfertaNaoEPerguntadaDeNovo) {
    TMensagem::DefineGancho([this](TTipoMensagem, const QString& texto, TBotoes botoes) {
        Caixas << texto;
        if (texto.startsWith(QStringLiteral("Deseja hipotecar"))) return TResposta::Sim;
        return botoes == TBotoes::OK ? TResposta::OK : TResposta::Nao;
    });
    TCenario mesa;
    mesa.EmJogo().Jogador("Ana", 1, 1500).Jogador("Rui", 2, 2500).Vez(2);
    for (int q = 0; q < NumPosicoes; ++q)
        if (PosCompanhias.Contem(q)) mesa.Terreno(q, 1);
    TEstadoJogo e = mesa;
    e.Jogadores[2].Nivel = TNivel::Dificil;
    QTemporaryDir pasta;
    const std::string arquivo = pasta.filePath(QStringLiteral("oferta.zel")).toStdString();
    ASSERT_FALSE(SalvaJogo(arquivo, e));
    J->Arquivos().AbreNaPartida(QString::fromStdString(arquivo));
    EsperaVezDe(1);
    EXPECT_EQ(Filho<QGroupBox>(J.get(), "NomeJog2")->toolTip(),
              QStringLiteral("Computador (Difícil)"));
    const qsizetype perguntas = Caixas.filter(QStringLiteral("aceita vender?")).size();
    ASSERT_GE(perguntas, 1) << Caixas.join(u'|').toStdString();
    // Ana plays on; on Rui's next turns the same offers are not asked again,
    // though she takes something back on each of her turns: an undo leaves
    // the table's memory as it was.
    int companhia = 0;
    while (!PosCompanhias.Contem(companhia))
        ++companhia;
    for (int vez = 0; vez < 3; ++vez) {
        ClicaCasa(companhia);
        Acao(MenuHipotecar)->trigger();
        ASSERT_TRUE(Estado().Terrenos[companhia].Hipotecado);
        Acao(MenuDesfazer)->trigger();
        ASSERT_FALSE(Estado().Terrenos[companhia].Hipotecado);
        R.Quando("TComprarForm", Recusa);
        Sorte->Dados(1, 2);
        Acao(BotJogar)->trigger();
        EsperaVezDe(1);
    }
    for (const QString& c : Caixas.filter(QStringLiteral("aceita vender?")))
        EXPECT_EQ(Caixas.count(c), 1) << c.toStdString();
}

// Every autosave of a game of computers is what a kill right after it would
// leave behind. Taken back, none may hand a roll to a player who already
// made it: the next player to roll is the one who rolled next in the game
// itself. A decision that takes a while keeps the rules waiting in the
// middle of a landing (the buy offer) while the window goes on.
TEST_F(ComputadorNaJanela, CadaAutosalvoRetomaSemRepetirUmaJogada) {
    TAssentos::DemoraAoPensar(4);
    // Every step kept, not once a second: many positions in a short game.
    TArquivos::IntervaloComputador(0);
    std::vector<TJogoCodificado> gravados;
    J->Arquivos().Autosalvando = [&](const TJogoCodificado& b) { gravados.push_back(b); };
    ComecaPartida({"Rui", "Eva", "Lia"}, {}, MenuNovo, {1, 1, 1});
    const bool fim =
        QTest::qWaitFor([&] { return gravados.size() >= 30 || !Estado().JogoAtivo; }, 90000);
    TAssentos::DemoraAoPensar(0);
    TArquivos::IntervaloComputador(1000);
    J->Arquivos().Autosalvando = nullptr;
    ASSERT_TRUE(fim);

    const std::vector<TEvento> eventos = J->Jogo().Historico().Eventos;
    int conferidos = 0;
    for (std::size_t k = 0; k < gravados.size(); ++k) {
        SCOPED_TRACE(k);
        const TJogoLido lido = DecodificaJogo(gravados[k].Registro);
        ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(lido));
        const TEstadoJogo& e = std::get<TEstadoJogo>(lido);
        const THistorico h = DecodificaApendice(gravados[k].Apendice);
        ASSERT_LE(h.Eventos.size(), eventos.size());
        ASSERT_TRUE(std::equal(h.Eventos.begin(), h.Eventos.end(), eventos.begin()));
        // Over, or a debt to settle first (settled, the turn passes unrolled).
        if (!e.JogoAtivo || e.Devedor != 0) continue;
        // The game's next roll after this point, unless a player left first.
        auto proxima = eventos.begin() + std::ssize(h.Eventos);
        while (proxima != eventos.end() && proxima->Tipo != TTipoEvento::Dados &&
               proxima->Tipo != TTipoEvento::Falencia)
            ++proxima;
        if (proxima == eventos.end() || proxima->Tipo != TTipoEvento::Dados) continue;
        EXPECT_EQ(e.Atual, proxima->Jogador) << "events kept " << h.Eventos.size() << ", last "
                                             << static_cast<int>(h.Eventos.back().Tipo);
        ++conferidos;
    }
    EXPECT_GT(conferidos, 15);
}
} // namespace

// Whoever watches a game of computers can save it at any moment: "Salvar"
// stays on while the dice roll and the pawns walk, and saves once the step
// under way has ended.
TEST_F(ComputadorNaJanela, QuemAssisteSalvaAQualquerMomento) {
    TCenario mesa;
    mesa.EmJogo().Jogador("Rui", 1, 9000).Jogador("Eva", 2, 9000).Vez(1);
    Filho<QTimer>(J.get(), "TimerDados")->setInterval(20);
    Filho<QTimer>(J.get(), "TimerPino")->setInterval(20);
    AbreComputadores(mesa, TNivel::Facil, TNivel::Facil);
    ASSERT_TRUE(QTest::qWaitFor([&] { return J->Jogo().EmMovimento(); }, 5000));
    EXPECT_TRUE(Acao(BotSalvar)->isEnabled());
    EXPECT_TRUE(Acao(MenuNovo)->isEnabled());
    const QString salvo = Pasta.filePath(QStringLiteral("agora.zel"));
    TDialogoArquivo::DefineProximasEscolhas({salvo});
    Acao(BotSalvar)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(salvo); }, 5000));
    const TAbertura lido = AbreJogoSalvo(QFile::encodeName(salvo).toStdString());
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(lido));
    EXPECT_TRUE(std::get<TEstadoJogo>(lido).JogoAtivo);
    // The computers play on afterwards.
    const auto dados = Eventos(TTipoEvento::Dados, 1) + Eventos(TTipoEvento::Dados, 2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Eventos(TTipoEvento::Dados, 1) + Eventos(TTipoEvento::Dados, 2) > dados; },
        5000));
}
