// Saved-game files on disk: what is written, what is read, and the errors.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

#include "Arquivo.h"
#include "Cenario.h"

namespace fs = std::filesystem;

namespace {

class Arquivo : public testing::Test {
protected:
    void SetUp() override {
        std::string modelo = (fs::path(testing::TempDir()) / "zelmora-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
        Pasta = modelo;
    }
    void TearDown() override { fs::remove_all(Pasta); }

    std::string Caminho(const char* nome) const { return (Pasta / nome).string(); }

    static void Escreve(const std::string& caminho, const std::vector<char>& bytes) {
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
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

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
    bytes.resize(500, '\x55');
    Escreve(Caminho("longo.zel"), bytes);
    const auto lido = LeArquivoJogo(Caminho("longo.zel"));
    ASSERT_TRUE(std::holds_alternative<TJogoSalvo>(lido));
    EXPECT_EQ(std::get<TJogoSalvo>(lido), r);
}

TEST_F(Arquivo, ErrosDeLeituraTrazemADescricaoDoSistema) {
    Escreve(Caminho("curto.zel"), std::vector<char>(447, 'x'));
    Escreve(Caminho("vazio.zel"), {});
    fs::create_directory(Pasta / "pasta.zel");
    struct TCaso {
        const char* Nome;
        int Codigo;
        std::string Descricao;
    };
    for (const TCaso& c : {TCaso{"curto.zel", 0, "Read beyond end of file"},
                           TCaso{"vazio.zel", 0, "Read beyond end of file"},
                           TCaso{"falta.zel", ENOENT, std::strerror(ENOENT)},
                           TCaso{"pasta.zel", EISDIR, std::strerror(EISDIR)}}) {
        const auto lido = LeArquivoJogo(Caminho(c.Nome));
        ASSERT_TRUE(std::holds_alternative<TErroArquivo>(lido)) << c.Nome;
        EXPECT_EQ(std::get<TErroArquivo>(lido).Codigo, c.Codigo) << c.Nome;
        EXPECT_EQ(std::get<TErroArquivo>(lido).Descricao, c.Descricao) << c.Nome;
    }
}

TEST_F(Arquivo, GravacaoQueNaoComecaNaoDeixaNada) {
    const auto erro = GravaArquivoJogo(Caminho("nao-existe/jogo.zel"), Registro(0));
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->Codigo, ENOENT);
    EXPECT_EQ(erro->Descricao, std::strerror(ENOENT));
    EXPECT_TRUE(Arquivos().empty());
}

TEST_F(Arquivo, GravarPorCimaDeUmaPastaFalhaSemSobras) {
    fs::create_directory(Pasta / "pasta.zel");
    const auto erro = GravaArquivoJogo(Caminho("pasta.zel"), Registro(0));
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->Codigo, EISDIR);
    EXPECT_TRUE(fs::is_directory(Pasta / "pasta.zel"));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"pasta.zel"});
}

// A disk that fills up in the middle of the record: a child process gets a
// file-size limit of 100 bytes, so the write really stops part-way.
TEST_F(Arquivo, GravacaoQueFalhaNoMeioPreservaOArquivoAnterior) {
    const std::string alvo = Caminho("jogo.zel");
    ASSERT_FALSE(GravaArquivoJogo(alvo, Registro(1)));

    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        const auto erro = GravaArquivoJogo(alvo, Registro(2));
        ::_exit(erro && erro->Codigo == EFBIG && erro->Descricao == std::strerror(EFBIG) ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "the write did not fail with EFBIG";

    const auto lido = LeArquivoJogo(alvo);
    ASSERT_TRUE(std::holds_alternative<TJogoSalvo>(lido));
    EXPECT_EQ(std::get<TJogoSalvo>(lido), Registro(1));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"jogo.zel"});
}

TEST_F(Arquivo, AbreJogoSalvoSeparaErroDeArquivoDeRecusa) {
    const TEstadoJogo e = TCenario().Vez(1).Jogador("Só", 4, 2500);
    ASSERT_FALSE(SalvaJogo(Caminho("bom.zel"), e));
    Escreve(Caminho("curto.zel"), std::vector<char>(447, 'x'));
    TJogoSalvo ruim = CodificaJogo(e);
    ruim[7] = '3'; // "ZM 1.03"
    Escreve(Caminho("ruim.zel"), {ruim.begin(), ruim.end()});

    const TAbertura bom = AbreJogoSalvo(Caminho("bom.zel"));
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(bom));
    EXPECT_EQ(std::get<TEstadoJogo>(bom).Jogadores[1].Nome, "Só");
    EXPECT_TRUE(std::holds_alternative<TErroArquivo>(AbreJogoSalvo(Caminho("curto.zel"))));
    const TAbertura recusado = AbreJogoSalvo(Caminho("ruim.zel"));
    ASSERT_TRUE(std::holds_alternative<TRecusa>(recusado));
    EXPECT_EQ(std::get<TRecusa>(recusado), TRecusa::Assinatura);
}

} // namespace
