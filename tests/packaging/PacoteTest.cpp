// The files a desktop installs: the MIME type of a saved game, recognised by
// its content and by its name, and the desktop entry and AppStream metadata as
// their own validators see them.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "Arquivo.h"
#include "Cenario.h"

namespace {

// The shared MIME database of this run: our package beside the system's.
QString PastaDados;

const QString Pacote = QStringLiteral(ZELMORA_PACOTE);
const std::string TipoZelmora = "application/x-zelmora";

TEstadoJogo JogoPequeno() {
    return TCenario()
        .EmJogo()
        .Vez(1)
        .Dinheiros(2500, 0, 0)
        .Jogador("Ana", 1, 2500)
        .Jogador("João", 2, 2500);
}

QString NovoArquivo(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = PastaDados + QStringLiteral("/arquivos/") + nome;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(conteudo);
    return caminho;
}

TEST(TipoMime, UmJogoSalvoEReconhecidoPeloConteudoMesmoSemExtensao) {
    const QString caminho = PastaDados + QStringLiteral("/arquivos/partida-de-domingo");
    ASSERT_FALSE(SalvaJogo(QFile::encodeName(caminho).toStdString(), JogoPequeno()));

    QMimeDatabase banco;
    EXPECT_EQ(banco.mimeTypeForFile(caminho, QMimeDatabase::MatchContent).name().toStdString(),
              TipoZelmora);
    EXPECT_EQ(banco.mimeTypeForFile(caminho).name().toStdString(), TipoZelmora);
}

TEST(TipoMime, ConteudoENomeDecidemComoDeveriam) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        QMimeDatabase::MatchMode modo;
        bool zelmora;
    };
    const QByteArray assinatura("\x07ZM 1.02", 8);
    const Caso casos[] = {
        // The name alone is enough for a file manager's listing.
        {"vazio.zel", {}, QMimeDatabase::MatchExtension, true},
        {"jogo.ZEL", assinatura + QByteArray(440, '\0'), QMimeDatabase::MatchExtension, true},
        // The content needs the length byte before the text.
        {"sem-byte", QByteArray("ZM 1.02") + QByteArray(441, '\0'), QMimeDatabase::MatchContent,
         false},
        {"outra-versao", QByteArray("\x07ZM 1.01", 8) + QByteArray(440, '\0'),
         QMimeDatabase::MatchContent, false},
        {"texto.txt", "Parada Livre\n", QMimeDatabase::MatchDefault, false},
    };
    QMimeDatabase banco;
    for (const Caso& c : casos) {
        const QString caminho = NovoArquivo(QString::fromLatin1(c.nome), c.conteudo);
        ASSERT_FALSE(caminho.isEmpty()) << c.nome;
        const std::string tipo = banco.mimeTypeForFile(caminho, c.modo).name().toStdString();
        EXPECT_EQ(tipo == TipoZelmora, c.zelmora) << c.nome << ": " << tipo;
    }
}

// Runs a validator on one of our files; skips when the machine lacks it.
void Valida(const QString& programa, QStringList argumentos, const QString& arquivo) {
    const QString caminho = QStandardPaths::findExecutable(programa);
    if (caminho.isEmpty()) GTEST_SKIP() << programa.toStdString() << " not installed";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(caminho, argumentos << Pacote + '/' + arquivo);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}

TEST(Validadores, EntradaDaAreaDeTrabalho) {
    Valida(QStringLiteral("desktop-file-validate"), {}, QStringLiteral("zelmora.desktop"));
}

TEST(Validadores, MetadadosAppStream) {
    Valida(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net")},
           QStringLiteral("io.github.zelmora.Zelmora.metainfo.xml"));
}

} // namespace

int main(int argc, char* argv[]) {
    // Our MIME package in a database of its own, ahead of the system's; the
    // user's own database kept out so every machine sees the same types.
    QTemporaryDir pasta;
    if (!pasta.isValid()) return 1;
    PastaDados = pasta.path();
    QDir(PastaDados).mkpath(QStringLiteral("mime/packages"));
    QDir(PastaDados).mkpath(QStringLiteral("casa"));
    QDir(PastaDados).mkpath(QStringLiteral("arquivos"));
    if (!QFile::copy(Pacote + QStringLiteral("/zelmora-mime.xml"),
                     PastaDados + QStringLiteral("/mime/packages/zelmora.xml")))
        return 1;
    // Qt reads a compiled cache when a folder has one; build it when we can.
    const QString atualiza = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!atualiza.isEmpty()) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(atualiza, {PastaDados + QStringLiteral("/mime")});
        p.waitForFinished(60000);
    }
    qputenv("XDG_DATA_DIRS", QFile::encodeName(PastaDados) + ":/usr/share");
    qputenv("XDG_DATA_HOME", QFile::encodeName(PastaDados + QStringLiteral("/casa")));

    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
