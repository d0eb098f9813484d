// Saving and opening through the real window: a game saved mid-play and
// opened again looks the same to the pixel, a bad file leaves the running
// game untouched, the questions before opening and before closing, and the
// saved game given to the program at start-up.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "Ajustes.h"
#include "Apendice.h"
#include "Arquivo.h"
#include "Cenario.h"
#include "DialogoArquivo.h"
#include "Geometria.h"
#include "JanelaTeste.h"
#include "JogoSalvo.h"

namespace {
using enum TControle;

QImage Rgb(const QImage& i) {
    return i.convertToFormat(QImage::Format_RGB32);
}

// Everything the player sees of the window, part by part, and as a whole.
struct TRetrato {
    QImage Janela;
    QImage Tabuleiro;
    std::vector<QImage> Visores;
    QStringList Nomes;
    QStringList Paineis;
    QStringList Comandos; // "name enabled visible"
    QStringList Pinos;    // "name x,y visible"

    explicit TRetrato(TPrincipal& j) {
        QApplication::processEvents();
        Janela = Rgb(j.grab().toImage());
        Tabuleiro = Rgb(j.Tabuleiro()->Imagem());
        for (int i = 1; i <= 8; ++i) {
            const QString n = QString::number(i);
            Visores.push_back(
                Rgb(j.findChild<QLabel*>(QStringLiteral("Pontos") + n)->pixmap().toImage()));
            const auto* caixa = j.findChild<QGroupBox*>(QStringLiteral("NomeJog") + n);
            Nomes << caixa->title() + (caixa->font().bold() ? QStringLiteral(" (negrito)") : "");
        }
        // The status bar's last panel tells what just happened (the save,
        // the opening): news, not part of the table.
        for (int p = 0; p < 6; ++p)
            Paineis << j.Barra().TextoPainel(p);
        QPainter pintor(&Janela);
        const QWidget* linha = j.findChild<QWidget*>(QStringLiteral("Painel6"));
        pintor.fillRect(QRect(linha->mapTo(&j, QPoint(0, 0)), linha->size()), Qt::black);
        for (int c = 0; c < NumControles; ++c) {
            // The way back is not saved: it belongs to the table it was made on.
            if (static_cast<TControle>(c) == TControle::MenuDesfazer) continue;
            const QAction* a = j.Acao(static_cast<TControle>(c));
            Comandos << QStringLiteral("%1 %2 %3")
                            .arg(a->objectName())
                            .arg(a->isEnabled())
                            .arg(a->isVisible());
        }
        for (const char* cor : {"PinoBlack", "PinoBlue", "PinoCyan", "PinoGreen", "PinoYellow",
                                "PinoRed", "PinoPink", "PinoWhite"}) {
            const auto* p = j.findChild<QWidget*>(QLatin1String(cor));
            Pinos << QStringLiteral("%1 %2,%3 %4")
                         .arg(QLatin1String(cor))
                         .arg(p->x())
                         .arg(p->y())
                         .arg(p->isVisible());
        }
    }
};

void ConfereIguais(const TRetrato& a, const TRetrato& b) {
    EXPECT_EQ(a.Tabuleiro, b.Tabuleiro) << "board picture";
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(a.Visores[i], b.Visores[i]) << "money display " << i + 1;
    EXPECT_EQ(a.Nomes, b.Nomes);
    EXPECT_EQ(a.Paineis, b.Paineis);
    EXPECT_EQ(a.Comandos, b.Comandos);
    EXPECT_EQ(a.Pinos, b.Pinos);
    EXPECT_EQ(a.Janela, b.Janela) << "the whole window";
}

struct TCaixaVista {
    TTipoMensagem Tipo;
    QString Texto;
    bool operator==(const TCaixaVista&) const = default;
};
void PrintTo(const TCaixaVista& m, std::ostream* os) {
    *os << static_cast<int>(m.Tipo) << " \"" << m.Texto.toStdString() << '"';
}

const QString Invalido =
    QString::fromUtf8(MsgArquivoInvalido.data(), qsizetype(MsgArquivoInvalido.size()));
} // namespace

class AbrirESalvar : public TJanelaTeste {
protected:
    void SetUp() override {
        TJanelaTeste::SetUp();
        TDialogoArquivo::Limpa();
        ASSERT_TRUE(Pasta.isValid());
        // Every message answered as the base does, and recorded with its kind.
        TMensagem::DefineGancho([this](TTipoMensagem tipo, const QString& texto, TBotoes b) {
            Mensagens.push_back({tipo, texto});
            return b == TBotoes::OK ? TResposta::OK : TResposta::Sim;
        });
    }
    void TearDown() override {
        TDialogoArquivo::Limpa();
        TJanelaTeste::TearDown();
    }

    QString Caminho(const QString& nome) const { return Pasta.filePath(nome); }

    // The program started again, without a file.
    void NovaJanelaSemArquivo() {
        J.reset();
        AbreJanela();
        Ativa();
    }

    // Ana and Beto play until Ana owns 3, the mortgaged 9 and the monopoly
    // 17 (with a house) and 19, Beto owns the port 25, and it is Ana's turn
    // again with no square selected.
    void JogaAteOMeio() {
        ComecaPartida({"Ana", "Beto"});
        R.Quando("TComprarForm", Compra);
        Joga(1, 2); // Ana buys 3
        Joga(1, 2); // Beto pays her rent
        R.Quando("TComprarForm", Compra);
        Joga(2, 4); // Ana buys 9
        Joga(3, 4); // Beto visits the jail
        R.Quando("TComprarForm", Compra);
        Joga(3, 5); // Ana buys 17
        Joga(4, 6); // Beto on Parada Livre
        R.Quando("TComprarForm", Compra);
        Joga(1, 1); // Ana buys 19 with a double and rolls again
        R.Quando("TComprarForm", Recusa);
        Joga(1, 3); // Ana leaves 23 to the bank
        R.Quando("TComprarForm", Compra);
        Joga(2, 3); // Beto buys the port
        ASSERT_TRUE(R.Terminou());
        const TEstadoJogo& e = J->Jogo().Estado();
        ASSERT_EQ(e.Atual, 1);

        QTest::mouseClick(J->Tabuleiro(), Qt::LeftButton, {}, PontoDe(17));
        Acao(BotConst)->trigger();
        QTest::mouseClick(J->Tabuleiro(), Qt::LeftButton, {}, PontoDe(9));
        Acao(BotHipot)->trigger();
        // A click on the centre selects nothing.
        QTest::mouseClick(J->Tabuleiro(), Qt::LeftButton, {}, PontoDe(40));
        ASSERT_EQ(e.Terrenos[17].Casas, 1);
        ASSERT_TRUE(e.Terrenos[9].Hipotecado);
        ASSERT_EQ(e.Terrenos[25].Dono, 2);
        ASSERT_FALSE(Acao(MenuTerreno)->isVisible());
        Ativa();
    }

    // A three-player game on the table, with a mark of its own on the board.
    void OutraPartida() {
        ComecaPartida({"Xuxa", "Yara", "Zeca"});
        R.Quando("TComprarForm", Compra);
        Joga(2, 4); // Xuxa buys 6
        ASSERT_TRUE(R.Terminou());
        ASSERT_EQ(J->Jogo().Estado().Terrenos[6].Dono, 1);
    }

    void Salva(const QString& caminho) {
        TDialogoArquivo::DefineProximasEscolhas({caminho});
        Acao(BotSalvar)->trigger();
        ASSERT_TRUE(QFile::exists(caminho));
    }

    void Abre(const QString& caminho) {
        TDialogoArquivo::DefineProximasEscolhas({caminho});
        Acao(MenuAbrir)->trigger();
        Ativa();
    }

    QTemporaryDir Pasta;
    std::vector<TCaixaVista> Mensagens;
};

TEST_F(AbrirESalvar, UmJogoSalvoEAbertoDeNovoFicaIgual) {
    JogaAteOMeio();
    const TRetrato antes(*J);
    const TEstadoJogo estado = J->Jogo().Estado();
    Salva(Caminho(QStringLiteral("meio.zel")));
    EXPECT_EQ(J->Jogo().Estado(), estado) << "saving changes nothing";
    ConfereIguais(antes, TRetrato(*J));

    // Over another game: its marks, pawns and players go, the saved ones come back.
    OutraPartida();
    Mensagens.clear();
    Abre(Caminho(QStringLiteral("meio.zel")));
    ASSERT_EQ(Mensagens.size(), 1u);
    EXPECT_EQ(Mensagens[0], (TCaixaVista{TTipoMensagem::Confirmacao,
                                         QStringLiteral("Deseja abandonar o jogo atual?")}));
    {
        SCOPED_TRACE("opened over another game");
        ConfereIguais(antes, TRetrato(*J));
    }

    // And it plays on: from 23 Ana walks into "Vá para a prisão", Beto's turn.
    Joga(3, 4);
    EXPECT_EQ(J->Jogo().Estado().Jogadores[1].Posicao, 10);
    EXPECT_TRUE(J->Jogo().Estado().Jogadores[1].Preso);
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Beto"));
}

TEST_F(AbrirESalvar, OPainelDeDetalhesMostraOLogoDepoisDeAbrir) {
    JogaAteOMeio();
    Salva(Caminho(QStringLiteral("meio.zel")));
    // The deed of 17 on show when the file is opened.
    QTest::mouseMove(J->Tabuleiro(), PontoDe(17));
    J->TabuleiroMouseMove(PontoDe(17).x(), PontoDe(17).y());
    ASSERT_FALSE(Filho<QLabel>(J.get(), "Logo")->isVisible());

    Abre(Caminho(QStringLiteral("meio.zel")));
    EXPECT_TRUE(Filho<QLabel>(J.get(), "Logo")->isVisible());
    EXPECT_FALSE(Filho<QWidget>(J.get(), "CPreco")->isVisible());
    // Back over the same square, its deed shows again.
    J->TabuleiroMouseMove(PontoDe(17).x(), PontoDe(17).y());
    EXPECT_FALSE(Filho<QLabel>(J.get(), "Logo")->isVisible());
    EXPECT_TRUE(Filho<QWidget>(J.get(), "CPreco")->isVisible());
}

TEST_F(AbrirESalvar, UmArquivoRuimDeixaOJogoEmCursoComoEstava) {
    const TEstadoJogo valido = TCenario().EmJogo().Vez(1).Jogador("P1", 1).Jogador("P2", 2);
    ASSERT_FALSE(ValidaJogo(valido));
    const TJogoSalvo bom = CodificaJogo(valido);
    auto com = [&bom](std::size_t ofs, std::uint8_t valor) {
        QByteArray b(reinterpret_cast<const char*>(bom.data()), qsizetype(bom.size()));
        b[qsizetype(ofs)] = char(valor);
        return b;
    };
    QDir(Pasta.path()).mkdir(QStringLiteral("pasta.zel"));

    struct Caso {
        const char* nome;
        std::optional<QByteArray> conteudo; // none: the file is not written
        TTipoMensagem tipo;
        QString texto;
    };
    const Caso casos[] = {
        {"assinatura.zel", com(7, '3'), TTipoMensagem::Aviso, Invalido},
        {"nove.zel", com(JogoSalvo::OfsInteiros, 9), TTipoMensagem::Aviso, Invalido},
        {"dono.zel", com(JogoSalvo::OfsTerrenos + 3 * 3 + 1, 5), TTipoMensagem::Aviso, Invalido},
        {"dinheiro.zel",
         [&] {
             TJogoSalvo r = bom;
             const std::uint32_t quase = INT32_MAX - 10; // money of the first player
             for (int i = 0; i < 4; ++i)
                 r[JogoSalvo::OfsJogadores + 4 + i] = std::uint8_t(quase >> (8 * i));
             return QByteArray(reinterpret_cast<const char*>(r.data()), qsizetype(r.size()));
         }(),
         TTipoMensagem::Aviso, Invalido},
        {"curto.zel", QByteArray(reinterpret_cast<const char*>(bom.data()), 447),
         TTipoMensagem::Erro, QStringLiteral("O arquivo terminou antes do fim do jogo salvo.")},
        {"ausente.zel", std::nullopt, TTipoMensagem::Erro,
         QStringLiteral("Arquivo ou pasta não encontrado.")},
        {"pasta.zel", std::nullopt, TTipoMensagem::Erro,
         QStringLiteral("É uma pasta, não um arquivo.")},
        // A FIFO would wait for a writer for ever.
        {"canal.zel", std::nullopt, TTipoMensagem::Erro,
         QStringLiteral("O item escolhido não é um arquivo comum.")},
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(Caminho(QStringLiteral("canal.zel"))).constData(), 0644),
              0);

    JogaAteOMeio();
    const TRetrato antes(*J);
    const TEstadoJogo estado = J->Jogo().Estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = Caminho(QLatin1String(c.nome));
        if (c.conteudo) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.conteudo);
        }
        Mensagens.clear();
        Abre(caminho);
        ASSERT_EQ(Mensagens.size(), 2u);
        EXPECT_EQ(Mensagens[1], (TCaixaVista{c.tipo, c.texto}));
        EXPECT_EQ(J->Jogo().Estado(), estado);
        ConfereIguais(antes, TRetrato(*J));
    }
    EXPECT_EQ(TMensagem::Titulo(TTipoMensagem::Erro), QStringLiteral("Zelmora"));
}

TEST_F(AbrirESalvar, AbrirDuranteUmJogoPerguntaAntes) {
    // No game: no question, straight to the dialog.
    TDialogoArquivo::DefineProximasEscolhas({QString()});
    Acao(BotAbrir)->trigger();
    EXPECT_TRUE(Mensagens.empty());
    EXPECT_EQ(TDialogoArquivo::Pedidos().size(), 1u);

    JogaAteOMeio();
    const TRetrato antes(*J);
    const TEstadoJogo estado = J->Jogo().Estado();
    TDialogoArquivo::Limpa();
    Mensagens.clear();

    // No: no dialog, nothing changes.
    TMensagem::DefineProximasRespostas({TResposta::Nao});
    Acao(MenuAbrir)->trigger();
    EXPECT_EQ(TMensagem::Vistas().back(), QStringLiteral("Deseja abandonar o jogo atual?"));
    EXPECT_TRUE(TDialogoArquivo::Pedidos().empty());
    EXPECT_EQ(J->Jogo().Estado(), estado);
    ConfereIguais(antes, TRetrato(*J));

    // Yes, then the dialog is cancelled: the game is still there.
    TDialogoArquivo::DefineProximasEscolhas({QString()});
    Acao(MenuAbrir)->trigger();
    ASSERT_EQ(TDialogoArquivo::Pedidos().size(), 1u);
    EXPECT_EQ(TDialogoArquivo::Pedidos()[0], TDialogoArquivo::TModo::Abrir);
    EXPECT_EQ(J->Jogo().Estado(), estado);
    ConfereIguais(antes, TRetrato(*J));
}

TEST_F(AbrirESalvar, SalvarAoFecharAJanela) {
    struct Caso {
        const char* nome;
        QString arquivo; // empty: the dialog is cancelled
        bool fecha;
        QString erro; // the error box, if any
    };
    const Caso casos[] = {
        {"dialog cancelled", QString(), false, QString()},
        {"save failed", Caminho(QStringLiteral("nao-existe/jogo.zel")), false,
         QStringLiteral("Arquivo ou pasta não encontrado.")},
        {"saved", Caminho(QStringLiteral("fim.zel")), true, QString()},
    };
    JogaAteOMeio();
    const TEstadoJogo estado = J->Jogo().Estado();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Mensagens.clear();
        TDialogoArquivo::DefineProximasEscolhas({c.arquivo});
        EXPECT_EQ(J->close(), c.fecha);
        EXPECT_EQ(J->isVisible(), !c.fecha);
        ASSERT_FALSE(Mensagens.empty());
        EXPECT_EQ(Mensagens[0].Texto, QStringLiteral("Deseja salvar o jogo atual?"));
        if (c.erro.isEmpty())
            EXPECT_EQ(Mensagens.size(), 1u);
        else
            EXPECT_EQ(Mensagens.back(), (TCaixaVista{TTipoMensagem::Erro, c.erro}));
        EXPECT_EQ(J->Jogo().Estado(), estado);
    }
    // What was written is the game as it stood.
    const TAbertura salvo = AbreJogoSalvo(QFile::encodeName(casos[2].arquivo).toStdString());
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(salvo));
    EXPECT_EQ(CodificaJogo(std::get<TEstadoJogo>(salvo)), CodificaJogo(estado));
}

// A game closed as it was saved or opened is not asked about; one played on
// since is saved, on "Sim", into its own file without asking where.
TEST_F(AbrirESalvar, FecharSoPerguntaSeOJogoMudouESimSalvaNoArquivoAberto) {
    const QString arquivo = Caminho(QStringLiteral("meio.zel"));
    JogaAteOMeio();
    Salva(arquivo);
    Mensagens.clear();
    EXPECT_TRUE(J->close());
    EXPECT_TRUE(Mensagens.empty()) << "just saved";
    EXPECT_FALSE(QFile::exists(J->Arquivos().ArquivoAutosalvo())) << "nothing left to resume";

    NovaJanelaSemArquivo();
    Abre(arquivo);
    Mensagens.clear();
    EXPECT_TRUE(J->close());
    EXPECT_TRUE(Mensagens.empty()) << "opened and left as it was";

    NovaJanelaSemArquivo();
    Abre(arquivo);
    R.Quando("TComprarForm", Compra);
    Joga(3, 3); // Ana, from 3 to 9, her own mortgaged square
    const TEstadoJogo jogado = J->Jogo().Estado();
    ASSERT_NE(CodificaJogo(jogado), CodificaJogo(std::get<TEstadoJogo>(
                                        AbreJogoSalvo(QFile::encodeName(arquivo).toStdString()))));
    Mensagens.clear();
    TDialogoArquivo::Limpa();
    EXPECT_TRUE(J->close());
    ASSERT_EQ(Mensagens.size(), 1u);
    EXPECT_EQ(Mensagens[0].Texto, QStringLiteral("Deseja salvar o jogo atual?"));
    EXPECT_TRUE(TDialogoArquivo::Pedidos().empty()) << "no \"Salvar como\"";
    const TAbertura salvo = AbreJogoSalvo(QFile::encodeName(arquivo).toStdString());
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(salvo));
    EXPECT_EQ(CodificaJogo(std::get<TEstadoJogo>(salvo)), CodificaJogo(jogado));
}

TEST_F(AbrirESalvar, OsDialogosDeArquivoDeVerdade) {
    JogaAteOMeio();
    const TEstadoJogo estado = J->Jogo().Estado();
    const THistorico historico = J->Jogo().Historico();
    // An older file of the same name is replaced without a question.
    QFile velho(Caminho(QStringLiteral("partida.zel")));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("antigo");
    velho.close();

    R.Quando("QFileDialog", [this](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        EXPECT_EQ(d->objectName(), QStringLiteral("SaveDialog"));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Zelmora (*.zel)")});
        EXPECT_EQ(d->defaultSuffix(), QStringLiteral("zel"));
        d->setDirectory(Pasta.path());
        // Typed as a player would: a bare name gets ".zel".
        Filho<QLineEdit>(d, "fileNameEdit")->setText(QStringLiteral("partida"));
        static_cast<QDialog*>(d)->accept();
    });
    Acao(MenuSalvar)->trigger();
    EsperaPerguntas();
    ASSERT_TRUE(R.Terminou());
    // The record, and the history after it.
    EXPECT_EQ(QFileInfo(Caminho(QStringLiteral("partida.zel"))).size(),
              448 + qsizetype(CodificaApendice(historico).size()));
    EXPECT_FALSE(QFile::exists(Caminho(QStringLiteral("partida"))));

    OutraPartida();
    R.Quando("QFileDialog", [this](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        EXPECT_EQ(d->objectName(), QStringLiteral("OpenDialog"));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Zelmora (*.zel)")});
        // It opens where the last file was saved.
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(Pasta.path()).canonicalPath());
        Filho<QLineEdit>(d, "fileNameEdit")->setText(QStringLiteral("partida.zel"));
        static_cast<QDialog*>(d)->accept();
    });
    Acao(BotAbrir)->trigger();
    EsperaPerguntas();
    ASSERT_TRUE(R.Terminou());
    // The details panel shows the logo, so no square is the one under the mouse.
    TEstadoJogo esperado = estado;
    esperado.TerrenoMouse = 40;
    EXPECT_EQ(CodificaJogo(J->Jogo().Estado()), CodificaJogo(esperado));
}

TEST_F(AbrirESalvar, OProgramaAbreOArquivoQueRecebe) {
    JogaAteOMeio();
    Salva(Caminho(QStringLiteral("meio.zel")));
    const TRetrato salvo(*J);
    QFile lixo(Caminho(QStringLiteral("lixo.zel")));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write(QByteArray(448, 'x'));
    lixo.close();

    struct Caso {
        const char* arquivo;
        bool jogo; // the game on the table, or an empty table
        std::optional<TCaixaVista> mensagem;
    };
    const Caso casos[] = {
        {"meio.zel", true, std::nullopt},
        {"lixo.zel", false, TCaixaVista{TTipoMensagem::Aviso, Invalido}},
        {"sumiu.zel", false,
         TCaixaVista{TTipoMensagem::Erro, QStringLiteral("Arquivo ou pasta não encontrado.")}},
        {"canal.zel", false,
         TCaixaVista{TTipoMensagem::Erro,
                     QStringLiteral("O item escolhido não é um arquivo comum.")}},
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(Caminho(QStringLiteral("canal.zel"))).constData(), 0644),
              0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // A new program: the window comes up, resets, and then opens the file.
        J.reset();
        Mensagens.clear();
        auto sorte = std::make_unique<TAleatorioRoteiro>();
        Sorte = sorte.get();
        J = std::make_unique<TPrincipal>(std::move(sorte));
        J->Arquivos().AbreNaPartida(Caminho(QLatin1String(c.arquivo)));
        J->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(J.get()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return J->Jogo().Estado().JogoAtivo || !Mensagens.empty(); }));
        Ativa();
        if (c.mensagem) {
            ASSERT_EQ(Mensagens.size(), 1u);
            EXPECT_EQ(Mensagens[0], *c.mensagem);
        } else {
            EXPECT_TRUE(Mensagens.empty());
        }
        EXPECT_EQ(J->Jogo().Estado().JogoAtivo, c.jogo);
        if (c.jogo) {
            ConfereIguais(salvo, TRetrato(*J));
        } else {
            EXPECT_FALSE(Acao(MenuJogarDados)->isEnabled());
            EXPECT_TRUE(Acao(MenuAbrir)->isEnabled());
            EXPECT_EQ(Filho<QGroupBox>(J.get(), "NomeJog1")->title(), QString());
            EXPECT_FALSE(Filho<QWidget>(J.get(), "PinoBlack")->isVisible());
        }
    }
}

// Saving where the player may not write: the game goes on, the reason in
// Portuguese. Root writes anywhere, so the case cannot be made then.
TEST_F(AbrirESalvar, SalvarNumaPastaSemPermissaoAvisaEmPortugues) {
    if (::geteuid() == 0) GTEST_SKIP() << "root is never refused";
    JogaAteOMeio();
    const TEstadoJogo estado = J->Jogo().Estado();
    QDir(Pasta.path()).mkdir(QStringLiteral("trancada"));
    QFile::setPermissions(Caminho(QStringLiteral("trancada")), QFile::ReadOwner | QFile::ExeOwner);
    Mensagens.clear();
    TDialogoArquivo::DefineProximasEscolhas({Caminho(QStringLiteral("trancada/jogo.zel"))});
    Acao(BotSalvar)->trigger();
    ASSERT_EQ(Mensagens.size(), 1u);
    EXPECT_EQ(Mensagens[0],
              (TCaixaVista{TTipoMensagem::Erro, QStringLiteral("Permissão negada.")}));
    EXPECT_EQ(J->Jogo().Estado(), estado);
    EXPECT_TRUE(QDir(Caminho(QStringLiteral("trancada")))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A file within every limit whose first player, on turn, has R$ 0,00 and is
// not marked, the second gone: opening makes the first the debtor, still on
// turn, and the dice ask about the debt.
TEST_F(AbrirESalvar, QuemAbreSemDinheiroDeveEJogaNaSuaVez) {
    const TEstadoJogo estado = TCenario()
                                   .EmJogo()
                                   .Jogador({1, 5, 0, 0, false, false, false, "Ana"})
                                   .Jogador({2, 9, 0, 700, false, false, true, "Bia"})
                                   .Vez(1);
    const QString caminho = Caminho(QStringLiteral("zero.zel"));
    ASSERT_FALSE(SalvaJogo(QFile::encodeName(caminho).toStdString(), estado));
    Abre(caminho);
    ASSERT_TRUE(J->Jogo().Estado().JogoAtivo);
    EXPECT_EQ(J->Jogo().Estado().Atual, 1);
    EXPECT_EQ(J->Jogo().Estado().Devedor, 1);
    EXPECT_EQ(J->Barra().TextoPainel(0), QStringLiteral("Ana"));
    EXPECT_TRUE(Filho<QWidget>(J.get(), "PinoBlack")->isVisible());

    TMensagem::DefineProximasRespostas({TResposta::Nao});
    Acao(BotJogar)->trigger();
    EsperaParar();
    ASSERT_FALSE(TMensagem::Vistas().empty());
    EXPECT_EQ(TMensagem::Vistas().back(),
              QStringLiteral("Você ainda não tem dinheiro para pagar sua dívida!\r\n"
                             "Deseja abandonar o jogo?"));
    EXPECT_EQ(J->Jogo().Estado().Atual, 1);

    // And the window never reaches for a pawn of a colour that does not exist.
    for (int cor : {0, 9, -1}) {
        J->Janela().PosicionaPino(cor, 5);
        J->Janela().MostraPino(cor, true);
        J->Janela().PinoNaFrente(cor);
    }
}

// A command that is both a menu item and its own toolbar twin is wired once:
// cancelling "Vender Cartão" closes it, and nothing opens it a second time.
TEST_F(AbrirESalvar, CancelarAVendaDoCartaoSoAbreOUmaVez) {
    TEstadoJogo estado =
        TCenario().EmJogo().Vez(2).Jogador("Ana", 1, 1500).Jogador("Beto", 2, 1500);
    estado.Jogadores[1].Cartao = true;
    const QString caminho = Caminho(QStringLiteral("cartao.zel"));
    ASSERT_FALSE(SalvaJogo(caminho.toStdString(), estado));
    Abre(caminho);
    R.Quando("TComprarForm", Recusa);
    Joga(1, 2); // Beto leaves 3 to the bank; Ana's turn, with her card
    ASSERT_EQ(J->Jogo().Estado().Atual, 1);
    ASSERT_TRUE(Acao(MenuVenderCartao)->isEnabled());

    R.Quando("TCartaoForm", [](QWidget* d) { Clica(d, "Cancelar"); });
    Acao(MenuVenderCartao)->trigger();
    EsperaPerguntas();
    EXPECT_TRUE(R.Terminou());
    EXPECT_EQ(R.Respondidos, (QStringList{"TComprarForm", "TCartaoForm"}));
    EXPECT_TRUE(J->Jogo().Estado().Jogadores[1].Cartao);
}

TEST_F(AbrirESalvar, OHistoricoVaiEVoltaComOArquivo) {
    JogaAteOMeio();
    J->Jogo().ContaTempo(321);
    // The first save is noted in the history the second one writes.
    Salva(Caminho(QStringLiteral("um.zel")));
    Salva(Caminho(QStringLiteral("dois.zel")));
    const THistorico gravado = DecodificaApendice(
        std::get<TArquivoLido>(
            LeArquivoJogo(QFile::encodeName(Caminho(QStringLiteral("dois.zel"))).toStdString(),
                          Apendice::Limite))
            .Apendice);
    ASSERT_FALSE(gravado.Eventos.empty());
    EXPECT_EQ(gravado.Eventos.back().Tipo, TTipoEvento::Salvo);
    EXPECT_GE(gravado.Segundos, 321u);
    // The save itself is noted after the file is written.
    EXPECT_EQ(J->Jogo().Historico().Eventos.size(), gravado.Eventos.size() + 1);

    OutraPartida();
    Abre(Caminho(QStringLiteral("dois.zel")));
    const THistorico& aberto = J->Jogo().Historico();
    EXPECT_EQ(aberto.Patrimonio, gravado.Patrimonio);
    EXPECT_EQ(aberto.Turno, gravado.Turno);
    EXPECT_GE(aberto.Segundos, gravado.Segundos);
    ASSERT_GE(aberto.Eventos.size(), gravado.Eventos.size());
    EXPECT_TRUE(std::equal(gravado.Eventos.begin(), gravado.Eventos.end(), aberto.Eventos.begin()));
}

TEST_F(AbrirESalvar, RecentesETituloSeguemOsArquivos) {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zelmora"),
              QStringLiteral("zelmora"))
        .clear();
    NovaJanelaSemArquivo();
    auto* menu = Filho<QMenu>(J.get(), "MenuRecentes");
    auto nomes = [&menu] {
        emit menu->aboutToShow();
        QStringList n;
        for (QAction* a : menu->actions())
            n << a->text();
        return n;
    };
    EXPECT_EQ(J->windowTitle(), QStringLiteral("Zelmora"));
    EXPECT_FALSE(menu->menuAction()->isEnabled());

    JogaAteOMeio();
    for (const char* nome : {"a.zel", "b.zel", "c.zel", "d.zel", "e.zel", "f.zel"})
        Salva(Caminho(QLatin1String(nome)));
    EXPECT_EQ(J->windowTitle(), QStringLiteral("Zelmora - f.zel"));
    // Five, newest first; a name saved again moves to the top.
    Salva(Caminho(QStringLiteral("c.zel")));
    EXPECT_EQ(nomes(), (QStringList{"&1 c.zel", "&2 f.zel", "&3 e.zel", "&4 d.zel", "&5 b.zel"}));

    // A new game belongs to no file.
    OutraPartida();
    EXPECT_EQ(J->windowTitle(), QStringLiteral("Zelmora"));

    // Chosen from the menu: asked first, as "Abrir...", then opened.
    Mensagens.clear();
    menu->actions().at(3)->trigger();
    EXPECT_EQ(Mensagens,
              (std::vector<TCaixaVista>{
                  {TTipoMensagem::Confirmacao, QStringLiteral("Deseja abandonar o jogo atual?")}}));
    EXPECT_EQ(J->windowTitle(), QStringLiteral("Zelmora - d.zel"));
    EXPECT_EQ(J->Jogo().Estado().NumJogadores, 2);
    EXPECT_EQ(nomes().first(), QStringLiteral("&1 d.zel"));

    // A file that is gone: the usual error, and it leaves the list.
    ASSERT_TRUE(QFile::remove(Caminho(QStringLiteral("e.zel"))));
    Mensagens.clear();
    menu->actions().at(3)->trigger();
    ASSERT_EQ(Mensagens.size(), 2u);
    EXPECT_EQ(Mensagens[1], (TCaixaVista{TTipoMensagem::Erro,
                                         QStringLiteral("Arquivo ou pasta não encontrado.")}));
    EXPECT_EQ(nomes(), (QStringList{"&1 d.zel", "&2 c.zel", "&3 f.zel", "&4 b.zel"}));
    EXPECT_EQ(J->windowTitle(), QStringLiteral("Zelmora - d.zel"));

    // The list outlives the program.
    NovaJanelaSemArquivo();
    menu = Filho<QMenu>(J.get(), "MenuRecentes");
    EXPECT_EQ(nomes().size(), 4);
    EXPECT_EQ(J->windowTitle(), QStringLiteral("Zelmora"));
}

TEST_F(AbrirESalvar, OsDialogosComecamNosDocumentosEDepoisNaUltimaPasta) {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zelmora"),
              QStringLiteral("zelmora"))
        .clear();
    // The documents folder as the desktop names it (xdg-user-dirs).
    const QString documentos = Caminho(QStringLiteral("Documentos"));
    ASSERT_TRUE(QDir().mkpath(documentos));
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    ASSERT_FALSE(config.isEmpty());
    ASSERT_TRUE(QDir().mkpath(config));
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documentos) + "\"\n");
    dirs.close();

    QStringList pastas;
    auto anota = [&pastas](QWidget* w) {
        pastas << QDir(static_cast<QFileDialog*>(w)->directory()).canonicalPath();
        static_cast<QDialog*>(w)->reject();
    };
    R.Quando("QFileDialog", anota);
    Acao(MenuAbrir)->trigger();
    EsperaPerguntas();
    JogaAteOMeio();
    QDir(Pasta.path()).mkdir(QStringLiteral("sub"));
    Salva(Caminho(QStringLiteral("sub/x.zel")));
    // Another program: the folder is remembered.
    NovaJanelaSemArquivo();
    R.Quando("QFileDialog", anota);
    Acao(MenuAbrir)->trigger();
    EsperaPerguntas();
    ASSERT_TRUE(R.Terminou());
    QFile::remove(config + QStringLiteral("/user-dirs.dirs"));
    EXPECT_EQ(pastas, (QStringList{QDir(documentos).canonicalPath(),
                                   QDir(Caminho(QStringLiteral("sub"))).canonicalPath()}));
}

TEST_F(AbrirESalvar, SemPastaDeDocumentosODialogoComecaNaPastaPessoal) {
    Ajustes().clear();
    // A documents folder the desktop names but that was never made: the
    // dialog would take its name for the file's.
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    ASSERT_FALSE(config.isEmpty());
    ASSERT_TRUE(QDir().mkpath(config));
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(Caminho(QStringLiteral("Nenhuma"))) +
               "\"\n");
    dirs.close();
    QString pasta;
    R.Quando("QFileDialog", [&pasta](QWidget* w) {
        pasta = QDir(static_cast<QFileDialog*>(w)->directory()).canonicalPath();
        static_cast<QDialog*>(w)->reject();
    });
    Acao(MenuAbrir)->trigger();
    EsperaPerguntas();
    ASSERT_TRUE(R.Terminou());
    QFile::remove(config + QStringLiteral("/user-dirs.dirs"));
    EXPECT_EQ(pasta, QDir(QDir::homePath()).canonicalPath());
}
