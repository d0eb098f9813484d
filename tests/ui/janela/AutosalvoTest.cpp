// The game kept after every finished step: written as play goes on, offered
// back at the next start, removed when there is nothing left to continue,
// and whole after the program is killed at any moment.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <csignal>
#include <random>
#include <sys/resource.h>

#include "Apendice.h"
#include "Arquivo.h"
#include "Autosalvo.h"
#include "Cenario.h"
#include "DialogoArquivo.h"
#include "JanelaTeste.h"
#include "JogoSalvo.h"

namespace {
using enum TControle;

const QString Continuar = QStringLiteral("Continuar a partida interrompida?");

std::string NoDisco(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}
} // namespace

class Autosalvo : public TJanelaTeste {
protected:
    void SetUp() override {
        Limpa();
        TJanelaTeste::SetUp();
        Prepara();
    }
    void TearDown() override {
        TDialogoArquivo::Limpa();
        TJanelaTeste::TearDown();
        Limpa();
    }
    // No game left in any slot.
    static void Limpa() {
        for (int n = 1; n <= TAutosalvo::MaxVagas; ++n) {
            const QString c = TAutosalvo::CaminhoDaVaga(n);
            if (QFileInfo(c).isDir()) QDir(c).removeRecursively();
            QFile::remove(c);
        }
    }

    // Messages answered and recorded; the seconds of play stand still so the
    // file can be compared with the table.
    void Prepara() {
        TMensagem::DefineGancho([this](TTipoMensagem, const QString& texto, TBotoes b) {
            Vistas << texto;
            return b == TBotoes::OK ? TResposta::OK : Resposta;
        });
        Filho<QTimer>(J.get(), "Relogio")->stop();
    }

    // The program started again: a new window over the same state folder.
    void NovaJanela() {
        J.reset();
        AbreJanela();
        Prepara();
        Ativa();
    }

    // Whether a game is kept in any slot.
    static bool Existe() {
        for (int n = 1; n <= TAutosalvo::MaxVagas; ++n)
            if (QFile::exists(TAutosalvo::CaminhoDaVaga(n))) return true;
        return false;
    }

    // The autosave holds exactly the game on the table and its history.
    void ConfereComAMesa(TPrincipal* janela = nullptr) {
        TPrincipal& j = janela ? *janela : *J;
        j.Arquivos().EsperaAutosalvo();
        auto lido = LeArquivoJogo(NoDisco(j.Arquivos().ArquivoAutosalvo()), Apendice::Limite);
        ASSERT_TRUE(std::holds_alternative<TArquivoLido>(lido));
        const auto& arquivo = std::get<TArquivoLido>(lido);
        const TJogoCodificado mesa = CodificaArquivo(j.Jogo().Estado(), j.Jogo().Historico());
        EXPECT_EQ(arquivo.Registro, mesa.Registro);
        EXPECT_EQ(arquivo.Apendice, mesa.Apendice);
    }

    // Ana and Beto each take a step; Ana owns 3.
    void DoisPassos() {
        ComecaPartida({"Ana", "Beto"});
        R.Quando("TComprarForm", Compra);
        Joga(1, 2);
        Joga(1, 2); // Beto pays her rent
        ASSERT_TRUE(R.Terminou());
    }

    TResposta Resposta = TResposta::Sim;
    QStringList Vistas;
    QTemporaryDir Pasta;
};

TEST_F(Autosalvo, CadaPassoTerminadoFicaGravado) {
    J->Arquivos().EsperaAutosalvo();
    EXPECT_FALSE(Existe()) << "nothing before a game";

    ComecaPartida({"Ana", "Beto"});
    ConfereComAMesa();
    R.Quando("TComprarForm", Compra);
    Joga(1, 2); // Ana buys 3
    ASSERT_EQ(J->Jogo().Estado().Terrenos[3].Dono, 1);
    ConfereComAMesa();
    Joga(1, 2); // Beto pays her rent
    ConfereComAMesa();
    // A property action is a step too.
    QTest::mouseClick(J->Tabuleiro(), Qt::LeftButton, {}, PontoDe(3));
    Acao(BotHipot)->trigger();
    ASSERT_TRUE(J->Jogo().Estado().Terrenos[3].Hipotecado);
    ConfereComAMesa();
}

TEST_F(Autosalvo, ARetomadaPerguntaAntesETrazOJogoDeVolta) {
    using TBytes = std::vector<std::uint8_t>;
    // A game under way, with seconds of play and a save in its history.
    auto partida = [this] {
        DoisPassos();
        J->Jogo().ContaTempo(95);
        TDialogoArquivo::DefineProximasEscolhas({Pasta.filePath(QStringLiteral("p.zel"))});
        Acao(BotSalvar)->trigger();
        ASSERT_FALSE(J->Jogo().Historico().Eventos.empty());
        J->Arquivos().EsperaAutosalvo();
    };
    auto deixa = [](const TEstadoJogo& e, const TBytes& depois) {
        ASSERT_TRUE(QDir().mkpath(TAutosalvo::Pasta()));
        ASSERT_FALSE(
            GravaArquivoJogo(NoDisco(TAutosalvo::CaminhoDaVaga(1)), CodificaJogo(e), depois));
    };
    const TEstadoJogo ativo =
        TCenario().EmJogo().Vez(1).Jogador("Ana", 1, 900).Jogador("Bia", 2, 700);
    struct TCaso {
        const char* Nome;
        std::function<void()> Deixa;
        TResposta Resposta; // to the question, when asked
        bool Pergunta;
        bool Retoma;
        std::uint32_t Segundos = 0; // of play, once back
    };
    const TCaso casos[] = {
        {"sim traz o jogo e o historico", partida, TResposta::Sim, true, true, 95},
        {"nao apaga", partida, TResposta::Nao, true, false},
        {"historico estragado traz so o jogo", [&] { deixa(ativo, TBytes(100, 0x5A)); },
         TResposta::Sim, true, true},
        {"jogo terminado nao pergunta",
         [&] {
             TEstadoJogo fim = ativo;
             fim.JogoAtivo = false;
             deixa(fim, {});
         },
         TResposta::Sim, false, false},
        {"arquivo que nao e jogo nao pergunta",
         [&] {
             TEstadoJogo lixo = ativo;
             lixo.NumJogadores = 0;
             deixa(lixo, {});
         },
         TResposta::Sim, false, false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        NovaJanela();
        Limpa();
        c.Deixa();
        auto lido = LeArquivoJogo(NoDisco(TAutosalvo::CaminhoDaVaga(1)), Apendice::Limite);
        ASSERT_TRUE(std::holds_alternative<TArquivoLido>(lido));
        const TArquivoLido deixado = std::get<TArquivoLido>(lido);

        NovaJanela();
        Vistas.clear();
        Resposta = c.Resposta;
        J->Arquivos().OfereceRetomada();
        J->Arquivos().EsperaAutosalvo();
        EXPECT_EQ(Vistas, c.Pergunta ? QStringList{Continuar} : QStringList{});
        EXPECT_EQ(J->Jogo().Estado().JogoAtivo, c.Retoma);
        // Taken back, the file stays until the game ends; refused, it goes.
        EXPECT_EQ(Existe(), c.Retoma);
        if (!c.Retoma) continue;
        TEstadoJogo esperado = std::get<TEstadoJogo>(DecodificaJogo(deixado.Registro));
        // The details panel shows the logo after a load, as after "Abrir...".
        esperado.TerrenoMouse = PosNenhuma;
        // The options the record's own fields leave out come back from the
        // record's reserved bytes, or else from the history.
        THistorico guardado = DecodificaApendice(deixado.Apendice);
        if (const std::uint8_t regras = LeRegras(deixado.Registro)) guardado.Regras = regras;
        if (guardado.Regras & RegrasConhecidas) {
            esperado.OpcaoDuplas = guardado.Regras & RegraDuplas;
            esperado.Opcao3Duplas = guardado.Regras & RegraTresDuplas;
            esperado.OpcaoInicio400 = guardado.Regras & RegraInicio400;
        }
        EXPECT_EQ(J->Jogo().Estado(), esperado);
        // The history as the rules take the file's on any table (a damaged
        // one: as from a file without one).
        TJanelaFalsa falsa;
        TAleatorioRoteiro dados;
        TJogo mesa(falsa, dados);
        mesa.Iniciar();
        mesa.CarregaJogo(esperado, guardado);
        EXPECT_EQ(J->Jogo().Historico(), mesa.Historico());
        EXPECT_EQ(J->Jogo().Historico().Segundos, c.Segundos);
        ConfereComAMesa();
    }
}

TEST_F(Autosalvo, NaoSobraAutosalvoQuandoOJogoAcaba) {
    // Bia owes more than she has and must give up: Ana wins.
    const TEstadoJogo divida = TCenario()
                                   .EmJogo()
                                   .Jogador({7, 39, 0, 4120, false, false, false, "Ana"})
                                   .Jogador({2, 24, 0, -35, false, true, true, "Bia"})
                                   .Vez(2)
                                   .Devedor(2)
                                   .Dados(5, 2);
    const QString arquivo = Pasta.filePath(QStringLiteral("divida.zel"));
    ASSERT_FALSE(SalvaJogo(NoDisco(arquivo), divida));
    TDialogoArquivo::DefineProximasEscolhas({arquivo});
    Acao(MenuAbrir)->trigger();
    ASSERT_TRUE(J->Jogo().Estado().JogoAtivo);
    ConfereComAMesa();
    ASSERT_TRUE(Existe());

    Acao(BotJogar)->trigger(); // "abandonar o jogo?": Sim
    EsperaParar();
    ASSERT_FALSE(J->Jogo().Estado().JogoAtivo);
    J->Arquivos().EsperaAutosalvo();
    EXPECT_FALSE(Existe());
}

TEST_F(Autosalvo, FecharAJanelaDecideOQueSobra) {
    struct TCaso {
        const char* Nome;
        TResposta Resposta; // to "Deseja salvar o jogo atual?"
        QString Arquivo;    // chosen in the save dialog
        bool Fecha;
        bool Sobra;
    };
    const TCaso casos[] = {
        {"salvo", TResposta::Sim, Pasta.filePath(QStringLiteral("fim.zel")), true, false},
        {"nao salvo", TResposta::Nao, {}, true, false},
        {"cancelado", TResposta::Cancelar, {}, false, true},
        {"salvar desistido", TResposta::Sim, QString(), false, true},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        NovaJanela();
        DoisPassos();
        J->Arquivos().EsperaAutosalvo();
        ASSERT_TRUE(Existe());
        Resposta = c.Resposta;
        TDialogoArquivo::DefineProximasEscolhas({c.Arquivo});
        EXPECT_EQ(J->close(), c.Fecha);
        J->Arquivos().EsperaAutosalvo();
        EXPECT_EQ(Existe(), c.Sobra);
        if (!c.Arquivo.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.Arquivo));
        }
        // Nothing more is written once the window has closed.
        if (c.Fecha) {
            J->Jogo().ContaTempo(1);
            J->Janela().HistoricoRefeito();
            QTest::qWait(5);
            J->Arquivos().EsperaAutosalvo();
            EXPECT_FALSE(Existe());
        }
        TDialogoArquivo::Limpa();
        Limpa();
    }
}

TEST_F(Autosalvo, OTempoSoCorreComJogoEmAndamento) {
    auto* relogio = Filho<QTimer>(J.get(), "Relogio");
    relogio->setInterval(1);
    relogio->start();
    QTest::qWait(30);
    EXPECT_EQ(J->Jogo().Historico().Segundos, 0u);
    ComecaPartida({"Ana", "Beto"});
    const std::uint32_t antes = J->Jogo().Historico().Segundos;
    QTest::qWait(30);
    EXPECT_GT(J->Jogo().Historico().Segundos, antes);
}

// kill -9 while a game plays, at several moments: the file left behind is
// always a whole game and its whole history, never older than the last step
// the program reported written.
TEST_F(Autosalvo, DepoisDeUmKillOJogoVoltaComoNoUltimoPassoTerminado) {
    struct TCaso {
        int Passos; // reported before the kill
        int Demora; // milliseconds more, into the next step
    };
    const TCaso casos[] = {{1, 0}, {2, 3}, {4, 1}, {7, 9}, {12, 0}, {15, 17}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Passos);
        QTemporaryDir estado;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("XDG_STATE_HOME"), estado.filePath(QStringLiteral("e")));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), estado.filePath(QStringLiteral("c")));
        QProcess partida;
        partida.setProcessEnvironment(ambiente);
        partida.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        partida.start(QStringLiteral(ZELMORA_PARTIDA_SEM_FIM), {QString::number(c.Passos)});
        ASSERT_TRUE(partida.waitForStarted());

        QStringList gravados;
        QElapsedTimer relogio;
        relogio.start();
        while (gravados.size() < c.Passos && relogio.elapsed() < 60000) {
            if (!partida.canReadLine()) partida.waitForReadyRead(100);
            // Two reports may come in one read: the kill follows the c.Passos-th.
            while (gravados.size() < c.Passos && partida.canReadLine()) {
                const QString linha = QString::fromLatin1(partida.readLine()).trimmed();
                if (linha.startsWith(QStringLiteral("gravado ")))
                    gravados << linha.section(u' ', 1, 1);
            }
        }
        ASSERT_EQ(gravados.size(), c.Passos);
        QTest::qSleep(c.Demora);
        partida.kill(); // SIGKILL
        ASSERT_TRUE(partida.waitForFinished());
        EXPECT_EQ(partida.exitStatus(), QProcess::CrashExit);

        const QString caminho = estado.filePath(QStringLiteral("e/zelmora/autosalvo.zel"));
        auto lido = LeArquivoJogo(NoDisco(caminho), Apendice::Limite);
        ASSERT_TRUE(std::holds_alternative<TArquivoLido>(lido));
        const TArquivoLido& arquivo = std::get<TArquivoLido>(lido);
        const TJogoLido jogo = DecodificaJogo(arquivo.Registro);
        ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(jogo));
        EXPECT_TRUE(std::get<TEstadoJogo>(jogo).JogoAtivo);
        // The appendix is whole: it reads back to the very same bytes.
        EXPECT_EQ(CodificaApendice(DecodificaApendice(arquivo.Apendice)), arquivo.Apendice);
        // The last step reported, or a newer one: never an older one.
        std::vector<std::uint8_t> bytes(arquivo.Registro.begin(), arquivo.Registro.end());
        bytes.insert(bytes.end(), arquivo.Apendice.begin(), arquivo.Apendice.end());
        const QString crc = QStringLiteral("%1").arg(Crc32(bytes), 8, 16, QLatin1Char('0'));
        const auto antigos = gravados.mid(0, gravados.size() - 1);
        EXPECT_TRUE(crc == gravados.back() || !antigos.contains(crc)) << crc.toStdString();
    }
}

// At the program's start the offer waits for the window's first paint, so
// the board is on screen before the autosave folder is looked through.
TEST_F(Autosalvo, NaPartidaARetomadaVemDepoisDaPrimeiraPintura) {
    DoisPassos();
    NovaJanela(); // the first was killed: its game is left
    // The paints of the window before the question.
    struct TPinturas : QObject {
        QStringList* Vistas = nullptr;
        int Antes = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && Vistas->isEmpty()) ++Antes;
            return false;
        }
    } pinturas;
    pinturas.Vistas = &Vistas;
    J->installEventFilter(&pinturas);
    Vistas.clear();
    J->Arquivos().RetomaNaPartida();
    EXPECT_TRUE(Vistas.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Vistas.isEmpty(); }));
    EXPECT_EQ(Vistas, QStringList{Continuar});
    EXPECT_GE(pinturas.Antes, 1);
    J->removeEventFilter(&pinturas);
}

// Two copies of the game over one state folder: each keeps its own game,
// neither offers, nor removes, the game the other is playing, and the one
// killed is the one offered at the next start.
TEST_F(Autosalvo, DuasCopiasGuardamCadaUmaOSeuJogo) {
    DoisPassos();
    ConfereComAMesa();
    const QString primeiro = J->Arquivos().ArquivoAutosalvo();
    auto primeira = std::move(J);

    AbreJanela();
    Prepara();
    Ativa();
    Vistas.clear();
    J->Arquivos().OfereceRetomada();
    EXPECT_TRUE(Vistas.isEmpty()) << Vistas.join(u'|').toStdString();
    ComecaPartida({"Caio", "Duda"});
    Joga(4, 6); // Caio to the jail, visiting
    ConfereComAMesa();
    EXPECT_NE(J->Arquivos().ArquivoAutosalvo(), primeiro);
    ConfereComAMesa(primeira.get());
    const TEstadoJogo jogoDaPrimeira = primeira->Jogo().Estado();

    // The first is gone without a word (killed): the second plays on.
    primeira.reset();
    Joga(4, 6); // Duda
    ConfereComAMesa();

    auto segunda = std::move(J);
    AbreJanela();
    Prepara();
    Ativa();
    Vistas.clear();
    Resposta = TResposta::Sim;
    J->Arquivos().OfereceRetomada();
    EXPECT_EQ(Vistas, QStringList{Continuar});
    EXPECT_EQ(J->Arquivos().ArquivoAutosalvo(), primeiro);
    EXPECT_EQ(J->Jogo().Estado().Jogadores[1].Nome, "Ana");
    EXPECT_EQ(J->Jogo().Estado().Terrenos, jogoDaPrimeira.Terrenos);
    ConfereComAMesa();
    ConfereComAMesa(segunda.get());
}

// A game opened from a file (the program's argument, "Abrir...") while an
// interrupted one waits plays in a place of its own; the interrupted game
// is still offered at the next start.
TEST_F(Autosalvo, AbrirUmArquivoNaoApagaAPartidaInterrompida) {
    const TEstadoJogo interrompido =
        TCenario().EmJogo().Vez(2).Jogador("Ana", 1, 900).Jogador("Bia", 2, 700).Terreno(3, 1);
    ASSERT_TRUE(QDir().mkpath(TAutosalvo::Pasta()));
    const QString esperando = TAutosalvo::CaminhoDaVaga(1);
    ASSERT_FALSE(GravaArquivoJogo(NoDisco(esperando), CodificaJogo(interrompido)));
    auto bytes = [&] {
        QFile f(esperando);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray antes = bytes();

    const TEstadoJogo outro =
        TCenario().EmJogo().Vez(1).Jogador("Caio", 1, 1500).Jogador("Duda", 2, 1500);
    const QString arquivo = Pasta.filePath(QStringLiteral("outro.zel"));
    ASSERT_FALSE(SalvaJogo(NoDisco(arquivo), outro));
    for (const bool linhaDeComando : {true, false}) {
        SCOPED_TRACE(linhaDeComando ? "argumento" : "Abrir...");
        NovaJanela();
        if (linhaDeComando) {
            J->Arquivos().AbreNaPartida(arquivo);
        } else {
            TDialogoArquivo::DefineProximasEscolhas({arquivo});
            Acao(MenuAbrir)->trigger();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return J->Jogo().Estado().JogoAtivo; }, 2000));
        Joga(4, 6); // Caio to the jail, visiting
        ConfereComAMesa();
        EXPECT_NE(J->Arquivos().ArquivoAutosalvo(), esperando);
        EXPECT_EQ(bytes(), antes);
        // Closed without saving: its own autosave goes, the other stays.
        Resposta = TResposta::Nao;
        ASSERT_TRUE(J->close());
        EXPECT_EQ(bytes(), antes);
    }

    NovaJanela();
    Vistas.clear();
    Resposta = TResposta::Sim;
    J->Arquivos().OfereceRetomada();
    EXPECT_EQ(Vistas, QStringList{Continuar});
    EXPECT_EQ(J->Jogo().Estado().Jogadores[1].Nome, "Ana");
    EXPECT_EQ(J->Jogo().Estado().Terrenos[3].Dono, 1);
}

// When the game can no longer be written the player is told once, in the
// status bar and in the history; no older step is left to be offered as
// the game; every step tries again, and once one works the player is told
// that too.
TEST_F(Autosalvo, FalhaAoGuardarEAvisadaUmaVezEOJogoVoltaASerGuardado) {
    struct TCaso {
        const char* Nome;
        std::function<void(const QString&)> Impede;
        std::function<void(const QString&)> Libera;
    };
    rlimit limite{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    const TCaso casos[] = {
        {"uma pasta no lugar do arquivo",
         [](const QString& c) {
             QFile::remove(c);
             QDir().mkdir(c);
         },
         [](const QString& c) { QDir().rmdir(c); }},
        {"disco cheio",
         [](const QString&) {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit pouco{600, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &pouco);
         },
         [&](const QString&) { ::setrlimit(RLIMIT_FSIZE, &limite); }},
    };
    auto avisos = [this](std::int16_t a) {
        int n = 0;
        for (const TEvento& ev : J->Jogo().Historico().Eventos)
            n += ev.Tipo == TTipoEvento::Autosalvo && ev.A == a;
        return n;
    };
    // A step, and whatever the writer tells coming back to the window.
    auto passo = [this](int d1, int d2) {
        Joga(d1, d2);
        J->Arquivos().EsperaAutosalvo();
        QTest::qWait(20);
        J->Arquivos().EsperaAutosalvo();
        QTest::qWait(20);
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        NovaJanela();
        DoisPassos();
        ConfereComAMesa();
        const QString arquivo = J->Arquivos().ArquivoAutosalvo();
        c.Impede(arquivo);
        passo(3, 4); // Ana to the jail, visiting
        EXPECT_TRUE(J->Barra().Linha().contains(QStringLiteral("não está mais sendo guardado")))
            << J->Barra().Linha().toStdString();
        passo(3, 4); // Beto too
        EXPECT_EQ(avisos(0), 1);
        EXPECT_EQ(avisos(1), 0);
        // However fast the game goes on, the warning stays on the line a while.
        EXPECT_TRUE(Filho<QLabel>(J.get(), "Painel6")
                        ->text()
                        .startsWith(QStringLiteral("Atenção: o jogo não está mais")))
            << Filho<QLabel>(J.get(), "Painel6")->text().toStdString();
        // What was there is an older step, not this game.
        EXPECT_FALSE(QFileInfo(arquivo).isFile());

        c.Libera(arquivo);
        passo(4, 6); // Ana to Parada Livre
        EXPECT_EQ(avisos(0), 1);
        EXPECT_EQ(avisos(1), 1);
        EXPECT_EQ(J->Barra().Linha(),
                  QStringLiteral("O jogo voltou a ser guardado automaticamente."));
        ConfereComAMesa();
    }
}

// Two copies of the game played side by side over one state folder, both
// killed: each leaves its own game in its own file, whole, at its last step
// reported or a newer one, and neither complained.
TEST_F(Autosalvo, DuasCopiasMortasDeixamCadaUmaOSeuJogo) {
    QTemporaryDir estado;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_STATE_HOME"), estado.filePath(QStringLiteral("e")));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), estado.filePath(QStringLiteral("c")));
    constexpr int Copias = 2;
    constexpr int Passos = 12;
    std::array<QProcess, Copias> partidas;
    std::array<QStringList, Copias> gravados;
    std::array<QString, Copias> arquivos;
    for (int i = 0; i < Copias; ++i) {
        partidas[i].setProcessEnvironment(ambiente);
        partidas[i].start(QStringLiteral(ZELMORA_PARTIDA_SEM_FIM), {QString::number(i + 1)});
        ASSERT_TRUE(partidas[i].waitForStarted());
    }
    auto le = [&](int i) {
        while (partidas[i].canReadLine()) {
            const QString linha = QString::fromLocal8Bit(partidas[i].readLine()).trimmed();
            if (!linha.startsWith(QStringLiteral("gravado "))) continue;
            gravados[i] << linha.section(u' ', 1, 1);
            arquivos[i] = linha.section(u' ', 2);
        }
    };
    auto falta = [&] {
        return std::any_of(gravados.begin(), gravados.end(),
                           [](const QStringList& g) { return g.size() < Passos; });
    };
    QElapsedTimer relogio;
    relogio.start();
    while (falta() && relogio.elapsed() < 60000) {
        for (int i = 0; i < Copias; ++i) {
            partidas[i].waitForReadyRead(20);
            le(i);
        }
    }
    ASSERT_FALSE(falta());
    for (int i = 0; i < Copias; ++i) {
        partidas[i].kill();
        ASSERT_TRUE(partidas[i].waitForFinished());
        le(i);
        const QByteArray erros = partidas[i].readAllStandardError();
        EXPECT_FALSE(erros.contains("autosalvo")) << erros.toStdString();
    }
    EXPECT_NE(arquivos[0], arquivos[1]);
    for (int i = 0; i < Copias; ++i) {
        SCOPED_TRACE(i);
        auto lido = LeArquivoJogo(NoDisco(arquivos[i]), Apendice::Limite);
        ASSERT_TRUE(std::holds_alternative<TArquivoLido>(lido)) << arquivos[i].toStdString();
        const TArquivoLido& arquivo = std::get<TArquivoLido>(lido);
        EXPECT_EQ(CodificaApendice(DecodificaApendice(arquivo.Apendice)), arquivo.Apendice);
        std::vector<std::uint8_t> bytes(arquivo.Registro.begin(), arquivo.Registro.end());
        bytes.insert(bytes.end(), arquivo.Apendice.begin(), arquivo.Apendice.end());
        const QString crc = QStringLiteral("%1").arg(Crc32(bytes), 8, 16, QLatin1Char('0'));
        const auto antigos = gravados[i].mid(0, gravados[i].size() - 1);
        EXPECT_TRUE(crc == gravados[i].back() || !antigos.contains(crc)) << crc.toStdString();
        // Never a step of the other copy.
        EXPECT_FALSE(gravados[1 - i].contains(crc)) << crc.toStdString();
    }
}
