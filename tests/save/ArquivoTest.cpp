// Saved-game files on disk: what is written, what is read, and the errors.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

#include "Arquivo.h"
#include "Cenario.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own, removed afterwards, with helpers that go round the
// code under test: raw reads and writes, the list of names in the folder and the permission bits
// of a file. A test that could hang, or that changes its own process, does the risky part in a
// child.
class Arquivo : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the path is built in a string that can be
        // changed and is read back afterwards.
        std::string modelo = (fs::path(testing::TempDir()) / "zelmora-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
        Pasta = modelo;
    }
    void TearDown() override { fs::remove_all(Pasta); }

    std::string Caminho(const char* nome) const { return (Pasta / nome).string(); }

    static void Escreve(const std::string& caminho, const std::vector<char>& bytes) {
        // The stream is a temporary: it is flushed and closed at the end of the statement, before
        // the caller opens the file.
        std::ofstream(caminho, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    }
    static std::vector<char> Conteudo(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    std::vector<std::string> Arquivos() const {
        std::vector<std::string> nomes;
        for (const auto& a : fs::directory_iterator(Pasta))
            nomes.push_back(a.path().filename());
        // Directories are listed in no fixed order; sorting lets the tests compare with a plain
        // list. A forgotten temporary file shows up here as an extra name.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    // Runs f in a child process: its answer, or nothing when it has not
    // come back within the given seconds (the child is then killed).
    static std::optional<bool> NoFilho(const std::function<bool()>& f, int segundos = 10) {
        // The child works on a copy of the memory, so its answer can come back only as an exit
        // status.
        const pid_t filho = ::fork();
        // A failed fork also gives no answer, so no value does not always mean a timeout.
        if (filho < 0) return std::nullopt;
        // _exit leaves at once, without the exit handlers and buffered output the child inherited
        // from the test program.
        if (filho == 0) ::_exit(f() ? 0 : 1);
        // One look every 10 ms: 5 seconds are 500 rounds.
        for (int i = 0; i < segundos * 100; ++i) {
            int estado = 0;
            // WNOHANG returns 0 while the child runs. A child that died by a signal counts as
            // false, not as a timeout.
            if (::waitpid(filho, &estado, WNOHANG) == filho)
                return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
            ::usleep(10000);
        }
        ::kill(filho, SIGKILL);
        ::waitpid(filho, nullptr, 0);
        // The child has been killed and reaped by now, so none is left running or as a zombie.
        return std::nullopt;
    }

    static mode_t Modo(const std::string& caminho) {
        // Zeroed first, so a file that is not there gives mode 0 rather than noise.
        struct stat st {};
        ::stat(caminho.c_str(), &st);
        // Keeps the permission, set-id and sticky bits and drops the file type.
        return st.st_mode & 07777;
    }

    // Byte i is semente + i, wrapping after 255. Two different seeds differ in every byte, so a
    // mixture of two saves would equal neither. These are not valid games: the functions that
    // write and read the bare record take them all the same.
    static TJogoSalvo Registro(std::uint8_t semente) {
        TJogoSalvo r{};
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<std::uint8_t>(semente + i);
        return r;
    }

    fs::path Pasta;
};

TEST_F(Arquivo, GravaExatamenteORegistroESubstituiOAnterior) {
    const std::string alvo = Caminho("jogo.zel");
    // Writing 448 bytes over these 1000 without replacing the file or cutting it would leave 552
    // old bytes at the end.
    Escreve(alvo, std::vector<char>(1000, 'x')); // an older, longer file

    ASSERT_FALSE(GravaArquivoJogo(alvo, Registro(1)));
    EXPECT_EQ(fs::file_size(alvo), 448u);
    const auto lido = LeArquivoJogo(alvo);
    ASSERT_TRUE(std::holds_alternative<TJogoSalvo>(lido));
    EXPECT_EQ(std::get<TJogoSalvo>(lido), Registro(1));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"jogo.zel"}); // nothing left beside it
}

TEST_F(Arquivo, LeSoOsPrimeiros448Bytes) {
    const TJogoSalvo r = Registro(7);
    std::vector<char> bytes(r.begin(), r.end());
    // Adds 52 bytes after the record; they must not change what is read.
    bytes.resize(500, '\x55');
    Escreve(Caminho("longo.zel"), bytes);
    const auto lido = LeArquivoJogo(Caminho("longo.zel"));
    ASSERT_TRUE(std::holds_alternative<TJogoSalvo>(lido));
    EXPECT_EQ(std::get<TJogoSalvo>(lido), r);
}

// Each failure as the player reads it, in Portuguese, with the kind the
// window can tell apart.
TEST_F(Arquivo, ErrosDeLeituraEmPortugues) {
    // A text file is no game; a saved game cut short still shows its signature.
    Escreve(Caminho("texto.zel"), std::vector<char>(447, 'x'));
    Escreve(Caminho("vazio.zel"), {});
    // An encoded game is needed here, for its signature: that is what makes the first 300 bytes a
    // game cut short and not some other file.
    const TJogoSalvo r = CodificaJogo(TEstadoJogo{});
    Escreve(Caminho("curto.zel"), std::vector<char>(r.begin(), r.begin() + 300));
    fs::create_directory(Pasta / "pasta.zel");
    // The link points to itself, so following it never ends and the system gives ELOOP.
    fs::create_symlink("ciclo.zel", Pasta / "ciclo.zel");
    struct TCaso {
        std::string Nome;
        TFalhaArquivo Falha;
        int Codigo;
        std::string Descricao;
    };
    const std::string naoComum = "O item escolhido não é um arquivo comum.";
    const std::string naoJogo = "O arquivo não é um jogo salvo do Zelmora.";
    // Codigo is the system's errno for Sistema and 0 for the other kinds. ENOTDIR comes from using
    // a regular file as a folder, and ENAMETOOLONG from a name of 256 characters, one more than
    // the usual 255.
    for (const TCaso& c : {TCaso{Caminho("curto.zel"), TFalhaArquivo::Curto, 0,
                                 "O arquivo terminou antes do fim do jogo salvo."},
                           TCaso{Caminho("texto.zel"), TFalhaArquivo::NaoJogo, 0, naoJogo},
                           TCaso{Caminho("vazio.zel"), TFalhaArquivo::NaoJogo, 0, naoJogo},
                           TCaso{Caminho("falta.zel"), TFalhaArquivo::Sistema, ENOENT,
                                 "Arquivo ou pasta não encontrado."},
                           TCaso{Caminho("pasta.zel"), TFalhaArquivo::Sistema, EISDIR,
                                 "É uma pasta, não um arquivo."},
                           TCaso{Caminho("curto.zel") + "/jogo.zel", TFalhaArquivo::Sistema,
                                 ENOTDIR, "Parte do caminho não é uma pasta."},
                           TCaso{Caminho("ciclo.zel"), TFalhaArquivo::Sistema, ELOOP,
                                 "O caminho tem links simbólicos demais ou em ciclo."},
                           TCaso{Caminho(std::string(256, 'n').c_str()), TFalhaArquivo::Sistema,
                                 ENAMETOOLONG, "O nome do arquivo é longo demais."},
                           TCaso{"/dev/null", TFalhaArquivo::NaoComum, 0, naoComum}}) {
        const auto lido = LeArquivoJogo(c.Nome);
        ASSERT_TRUE(std::holds_alternative<TErroArquivo>(lido)) << c.Nome;
        const TErroArquivo& erro = std::get<TErroArquivo>(lido);
        EXPECT_EQ(erro.Falha, c.Falha) << c.Nome;
        EXPECT_EQ(erro.Codigo, c.Codigo) << c.Nome;
        EXPECT_EQ(erro.Descricao, c.Descricao) << c.Nome;
    }
    // A code with no sentence of its own still tells which way it failed.
    EXPECT_EQ(DescricaoErroArquivo(EOVERFLOW, false),
              "Erro ao ler o arquivo (código " + std::to_string(EOVERFLOW) + ").");
    // The second argument chooses the verb, true for writing; the code is the same.
    EXPECT_EQ(DescricaoErroArquivo(EOVERFLOW, true),
              "Erro ao gravar o arquivo (código " + std::to_string(EOVERFLOW) + ").");
}

// A FIFO has no end: opening it would wait for a writer, reading it for
// data, for ever. It is refused at once, and so are a device and a socket.
TEST_F(Arquivo, UmArquivoQueNaoEComumERecusadoSemEsperar) {
    ASSERT_EQ(::mkfifo(Caminho("canal.zel").c_str(), 0644), 0);
    const auto recusado = [](const std::string& caminho) {
        // The path is captured by value, since the inner function runs after the outer one has
        // returned.
        return [caminho] {
            const auto lido = LeArquivoJogo(caminho);
            const auto* erro = std::get_if<TErroArquivo>(&lido);
            return erro && erro->Falha == TFalhaArquivo::NaoComum &&
                   erro->Descricao == "O item escolhido não é um arquivo comum.";
        };
    };
    for (const std::string& caminho : {Caminho("canal.zel"), std::string("/dev/zero")}) {
        // No value means the child was still waiting, false that it came back with another answer;
        // the two checks below keep these apart.
        const auto resposta = NoFilho(recusado(caminho), 5);
        ASSERT_TRUE(resposta.has_value()) << caminho << ": still waiting after 5 seconds";
        EXPECT_TRUE(*resposta) << caminho;
    }
    // Saving over one is refused too; it stays as it was.
    const auto erro = GravaArquivoJogo(Caminho("canal.zel"), Registro(0));
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->Falha, TFalhaArquivo::NaoComum);
    // A save that put a regular file in its place would succeed, and the FIFO would be gone.
    EXPECT_TRUE(fs::is_fifo(Pasta / "canal.zel"));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"canal.zel"});
}

TEST_F(Arquivo, GravacaoQueNaoComecaNaoDeixaNada) {
    const auto erro = GravaArquivoJogo(Caminho("nao-existe/jogo.zel"), Registro(0));
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->Codigo, ENOENT);
    EXPECT_EQ(erro->Descricao, "Arquivo ou pasta não encontrado.");
    // The folder that is missing is not created either.
    EXPECT_TRUE(Arquivos().empty());
}

TEST_F(Arquivo, GravarPorCimaDeUmaPastaFalhaSemSobras) {
    fs::create_directory(Pasta / "pasta.zel");
    const auto erro = GravaArquivoJogo(Caminho("pasta.zel"), Registro(0));
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->Codigo, EISDIR);
    EXPECT_EQ(erro->Descricao, "É uma pasta, não um arquivo.");
    // The folder must still be there, and the listing below shows that no temporary file was left
    // next to it.
    EXPECT_TRUE(fs::is_directory(Pasta / "pasta.zel"));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"pasta.zel"});
}

// A folder the player may not write in; root may write anywhere, so the
// attempt is made as nobody then.
TEST_F(Arquivo, GravarSemPermissaoNaPasta) {
    fs::create_directory(Pasta / "trancada");
    // Read and enter for everybody, write for nobody: a file can be looked up inside but not
    // created.
    fs::permissions(Pasta / "trancada", fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
    // mkdtemp makes the outer folder for its owner alone. Without the right to pass through it,
    // another user would be refused there and never reach the locked folder.
    fs::permissions(Pasta, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    const std::string alvo = Caminho("trancada/jogo.zel");
    const auto resposta = NoFilho([&] {
        // The group goes first: once the user is no longer root, setgid would be refused. It
        // happens in the child, so the test program keeps its rights.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
        const auto erro = GravaArquivoJogo(alvo, Registro(0));
        return erro && erro->Codigo == EACCES && erro->Descricao == "Permissão negada.";
    });
    ASSERT_TRUE(resposta.has_value());
    EXPECT_TRUE(*resposta);
    // A refused save must not have left even a temporary file inside.
    EXPECT_TRUE(fs::is_empty(Pasta / "trancada"));
}

// The target keeps its permission bits, read-only included: the player
// chose to save over it, in a folder where that is allowed. A new file gets
// what the umask leaves of 0666.
TEST_F(Arquivo, GravarMantemAsPermissoesDoArquivo) {
    // 0400 is the telling case: the file itself may not be written, yet the save must succeed and
    // leave it read-only.
    for (mode_t modo : {0600, 0400, 0640, 0664, 0755}) {
        const std::string alvo = Caminho("jogo.zel");
        Escreve(alvo, std::vector<char>(448, 'v'));
        // chmod sets exactly these bits, while those of a newly created file depend on the umask.
        ASSERT_EQ(::chmod(alvo.c_str(), modo), 0);
        ASSERT_FALSE(GravaArquivoJogo(alvo, Registro(3))) << std::oct << modo;
        EXPECT_EQ(Modo(alvo), modo) << std::oct << modo;
        EXPECT_EQ(std::get<TJogoSalvo>(LeArquivoJogo(alvo)), Registro(3)) << std::oct << modo;
        // Each mode starts from a new file, so no bits are left over from the round before.
        fs::remove(alvo);
    }
    for (mode_t mascara : {022, 077, 002}) {
        // The umask belongs to the whole process, so it is put back right after the save, before
        // an assertion can leave the test.
        const mode_t antes = ::umask(mascara);
        const std::string alvo = Caminho("novo.zel");
        const auto erro = GravaArquivoJogo(alvo, Registro(4));
        ::umask(antes);
        ASSERT_FALSE(erro);
        // A mask of 022 gives 0644, 077 gives 0600 and 002 gives 0664.
        EXPECT_EQ(Modo(alvo), 0666 & ~mascara) << std::oct << mascara;
        fs::remove(alvo);
    }
    EXPECT_TRUE(Arquivos().empty());
}

// A link keeps pointing where it did, and what it points to gets the game:
// relative or absolute, through a chain, or to a file not there yet.
TEST_F(Arquivo, GravarAtravesDeUmLinkSimbolicoAtualizaODestino) {
    fs::create_directory(Pasta / "real");
    struct TCaso {
        const char* Nome;
        std::vector<std::pair<std::string, std::string>> Links; // name, where it points
        std::string Destino;                                    // in "real"
    };
    // A relative link is resolved from the folder it lies in: real/elo.zel points to
    // real/jogo.zel, not to a file beside atalho.zel. Resolving it from the first link's folder,
    // or from the current one, would save to the wrong place.
    const TCaso casos[] = {
        {"relativo", {{"atalho.zel", "real/jogo.zel"}}, "jogo.zel"},
        {"absoluto", {{"atalho.zel", (Pasta / "real/jogo.zel").string()}}, "jogo.zel"},
        {"corrente",
         {{"atalho.zel", "meio.zel"}, {"meio.zel", "real/elo.zel"}, {"real/elo.zel", "jogo.zel"}},
         "jogo.zel"},
        {"ainda nao existe", {{"atalho.zel", "real/novo.zel"}}, "novo.zel"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Escreve(Caminho("real/jogo.zel"), std::vector<char>(448, 'v'));
        // A mode unlike the usual one for new files, so its loss would show at the end of the
        // chain.
        ASSERT_EQ(::chmod(Caminho("real/jogo.zel").c_str(), 0600), 0);
        // A link may be made before its target exists, so the order of the chain does not matter.
        for (const auto& [nome, para] : c.Links)
            fs::create_symlink(para, Pasta / nome);

        ASSERT_FALSE(GravaArquivoJogo(Caminho("atalho.zel"), Registro(5)));
        for (const auto& [nome, para] : c.Links) {
            // A save that renamed its new file onto the link's own name would turn the link into a
            // regular file and leave the real game old.
            EXPECT_TRUE(fs::is_symlink(Pasta / nome)) << nome;
            EXPECT_EQ(fs::read_symlink(Pasta / nome), para) << nome;
        }
        const std::string destino = Caminho("real/") + c.Destino;
        // symlink_status does not follow links, so the destination itself has to be the file.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(destino)));
        EXPECT_EQ(std::get<TJogoSalvo>(LeArquivoJogo(destino)), Registro(5));
        // novo.zel did not exist before, so there is no earlier mode for it to keep.
        if (c.Destino == "jogo.zel") {
            EXPECT_EQ(Modo(destino), 0600u);
        }

        for (const auto& [nome, para] : c.Links)
            fs::remove(Pasta / nome);
        // In the cases ending in jogo.zel this already removes it, and the next call finds
        // nothing, which is no error.
        fs::remove(destino);
        fs::remove(Caminho("real/jogo.zel"));
        // A temporary file left beside the destination would be here, and one left beside the link
        // would show in the list that follows.
        EXPECT_TRUE(fs::is_empty(Pasta / "real"));
        EXPECT_EQ(Arquivos(), std::vector<std::string>{"real"});
    }
}

// Any name the file system takes, up to its longest.
TEST_F(Arquivo, NomesLongosSaoGravadosELidos) {
    // The lengths include the four characters of the extension. At 255 there is no room to add a
    // suffix, so a temporary name made by lengthening the target's would be refused.
    for (std::size_t tamanho : {240u, 244u, 250u, 255u}) {
        const std::string nome = std::string(tamanho - 4, 'j') + ".zel";
        const std::string alvo = Caminho(nome.c_str());
        ASSERT_FALSE(GravaArquivoJogo(alvo, Registro(6))) << tamanho;
        // Saving over an existing file is tried too, as the name then belongs to a file that has
        // to be replaced.
        ASSERT_FALSE(GravaArquivoJogo(alvo, Registro(7))) << tamanho; // and over it
        const auto lido = LeArquivoJogo(alvo);
        ASSERT_TRUE(std::holds_alternative<TJogoSalvo>(lido)) << tamanho;
        EXPECT_EQ(std::get<TJogoSalvo>(lido), Registro(7)) << tamanho;
        EXPECT_EQ(Arquivos(), std::vector<std::string>{nome}) << tamanho;
        fs::remove(alvo);
    }
}

// A save killed part-way may leave its temporary file; the next save of the
// same game takes it away, and what the target holds is always a whole save.
TEST_F(Arquivo, UmaGravacaoInterrompidaNaoDeixaLixoDepoisDaProxima) {
    const std::string alvo = Caminho("jogo.zel");
    bool sobrou = false;
    // Whether a kill lands inside a save is chance, so it is tried up to 50 times, after 20 ms at
    // first and 1 ms later each time, until a file is left over.
    for (int tentativa = 0; tentativa < 50 && !sobrou; ++tentativa) {
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // Saves without end, the seed going from 255 back to 0, until the parent kills it.
            for (std::uint8_t i = 0;; ++i)
                GravaArquivoJogo(alvo, Registro(i));
        }
        ::usleep(20000 + 1000 * tentativa);
        ::kill(filho, SIGKILL);
        // Waiting makes sure the child is gone before the folder is listed; otherwise it could
        // still be changing it.
        ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
        // More than one name means that a temporary file lies beside the target.
        sobrou = Arquivos().size() > 1;
        // The first child may be killed before it has finished a single save, and then there is no
        // target to look at.
        if (fs::exists(alvo)) {
            const auto lido = LeArquivoJogo(alvo);
            ASSERT_TRUE(std::holds_alternative<TJogoSalvo>(lido)) << "a half-written target";
        }
    }
    // Without a leftover file the last part would prove nothing, so the test fails instead of
    // passing by default.
    ASSERT_TRUE(sobrou) << "no kill landed in the middle of a save";

    ASSERT_FALSE(GravaArquivoJogo(alvo, Registro(9)));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"jogo.zel"});
    EXPECT_EQ(std::get<TJogoSalvo>(LeArquivoJogo(alvo)), Registro(9));
}

// A disk that fills up in the middle of the record: a child process gets a
// file-size limit of 100 bytes, so the write really stops part-way.
TEST_F(Arquivo, GravacaoQueFalhaNoMeioPreservaOArquivoAnterior) {
    const std::string alvo = Caminho("jogo.zel");
    ASSERT_FALSE(GravaArquivoJogo(alvo, Registro(1)));

    // The limit would stay in force for the rest of the process, so it is set in a child.
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes is less than the 448 of the record. With SIGXFSZ ignored, going past the limit
        // makes the write fail with EFBIG; by default the signal would end the child.
        const rlimit limite{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // The child checks the error itself and reports through its exit status, 0 meaning as
        // expected.
        const auto erro = GravaArquivoJogo(alvo, Registro(2));
        ::_exit(erro && erro->Codigo == EFBIG && erro->Descricao == "O arquivo ficou grande demais."
                    ? 0
                    : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    // A child ended by a signal has no exit status to read, so this is checked first.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "the write did not fail with EFBIG";

    const auto lido = LeArquivoJogo(alvo);
    ASSERT_TRUE(std::holds_alternative<TJogoSalvo>(lido));
    // The old record must be whole: with seed 1 each byte differs from that of the failed save
    // with seed 2.
    EXPECT_EQ(std::get<TJogoSalvo>(lido), Registro(1));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"jogo.zel"});
}

TEST_F(Arquivo, AbreJogoSalvoSeparaErroDeArquivoDeRecusa) {
    // The accented name shows that text outside ASCII survives the save and the reading.
    const TEstadoJogo e = TCenario().Vez(1).Jogador("Só", 4, 2500);
    ASSERT_FALSE(SalvaJogo(Caminho("bom.zel"), e));
    Escreve(Caminho("curto.zel"), std::vector<char>(447, 'x'));
    TJogoSalvo ruim = CodificaJogo(e);
    // One changed character of the signature in a record of full length: the file reads well, and
    // the refusal comes from decoding it.
    ruim[7] = '3'; // "ZM 1.03"
    Escreve(Caminho("ruim.zel"), {ruim.begin(), ruim.end()});

    const TAbertura bom = AbreJogoSalvo(Caminho("bom.zel"));
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(bom));
    EXPECT_EQ(std::get<TEstadoJogo>(bom).Jogadores[1].Nome, "Só");
    // 447 bytes are too few for a record, so this ends as a file error, while the 448 bytes of the
    // next file get as far as the decoder and end as a TRecusa.
    EXPECT_TRUE(std::holds_alternative<TErroArquivo>(AbreJogoSalvo(Caminho("curto.zel"))));
    const TAbertura recusado = AbreJogoSalvo(Caminho("ruim.zel"));
    ASSERT_TRUE(std::holds_alternative<TRecusa>(recusado));
    EXPECT_EQ(std::get<TRecusa>(recusado), TRecusa::Assinatura);
}

} // namespace
