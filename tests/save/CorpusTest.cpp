// The fuzzer's seeds, replayed in the test suite: every seed is a file the
// game opens, and every single-byte change of one keeps the loader's
// promises, those of the record and those of the history after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Arquivo.h"
#include "PropriedadesJogoSalvo.h"

namespace fs = std::filesystem;

namespace {

using TBytes = std::vector<std::uint8_t>;

// The longest input fuzz/run.sh gives the fuzzer (-max_len): a longer seed
// would be cut.
constexpr std::size_t MaiorEntrada = 8192;

TBytes Le(const fs::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct TSemente {
    std::string Nome;
    TBytes Bytes;
    TEstadoJogo Estado; // as "Abrir..." opens it
    THistorico Historico;
};

std::vector<TSemente> Sementes() {
    std::vector<TSemente> r;
    for (const auto& a : fs::directory_iterator(ZELMORA_SEMENTES)) {
        TSemente s{a.path().filename().string(), Le(a.path()), {}, {}};
        const TAbertura aberta = AbreJogoSalvo(a.path().string(), &s.Historico);
        if (const auto* e = std::get_if<TEstadoJogo>(&aberta))
            s.Estado = *e;
        else
            ADD_FAILURE() << s.Nome << " does not open";
        r.push_back(std::move(s));
    }
    return r;
}

TEST(CorpusDoFuzzer, SementesESuasMutacoesPassamPeloCarregador) {
    for (const TSemente& s : Sementes()) {
        const TBytes& semente = s.Bytes;
        ASSERT_GE(semente.size(), TamanhoJogoSalvo) << s.Nome;
        EXPECT_LE(semente.size(), MaiorEntrada) << s.Nome;
        EXPECT_EQ(VerificaJogoSalvo(semente.data(), semente.size()), "") << s.Nome;
        const std::span<const std::uint8_t> resto = std::span(semente).subspan(TamanhoJogoSalvo);
        EXPECT_EQ(VerificaApendice(resto), "") << s.Nome;

        // The record's bytes, each to the values its checks turn on.
        TBytes mutante = semente;
        for (std::size_t i = 0; i < TamanhoJogoSalvo; ++i) {
            for (std::uint8_t v : {0x00, 0x01, 0x07, 0x28, 0x80, 0xFF}) {
                mutante[i] = v;
                const std::string falha = VerificaJogoSalvo(mutante.data(), mutante.size());
                ASSERT_EQ(falha, "") << s.Nome << ", byte " << i << " = " << int{v};
            }
            mutante[i] = semente[i];
        }

        // The history's header, summary, first two events and last
        // net-worth point, its frame made right again after each change so
        // the change reaches the checks behind it, as the fuzzer does.
        if (DecodificaApendice(resto) == THistorico{}) continue;
        std::vector<std::size_t> onde;
        for (std::size_t i = 0; i < std::min<std::size_t>(resto.size(), 68); ++i)
            onde.push_back(i);
        for (std::size_t i = resto.size() - Apendice::TamBalanco; i < resto.size(); ++i)
            onde.push_back(i);
        for (std::size_t i : onde) {
            for (std::uint8_t v : {0x00, 0x01, 0x1B, 0x28, 0x80, 0xFF}) {
                TBytes apendice(resto.begin(), resto.end());
                apendice[i] = v;
                ConsertaApendice(apendice);
                const std::string falha = VerificaApendice(apendice);
                ASSERT_EQ(falha, "")
                    << s.Nome << ", byte " << TamanhoJogoSalvo + i << " = " << int{v};
            }
        }
    }
}

// The seeds are there for what they hold: a regenerated corpus that lost
// one of these would leave the fuzzer short of it.
TEST(CorpusDoFuzzer, SementesCobremOQueOCarregadorLe) {
    const std::vector<TSemente> sementes = Sementes();
    using TTem = std::function<bool(const TSemente&)>;
    const std::vector<std::pair<std::string, TTem>> casos = {
        {"a record alone", [](const TSemente& s) { return s.Bytes.size() == TamanhoJogoSalvo; }},
        {"a history read", [](const TSemente& s) { return !s.Historico.Eventos.empty(); }},
        {"a damaged history",
         [](const TSemente& s) {
             return s.Bytes.size() > TamanhoJogoSalvo && s.Historico.Eventos.empty();
         }},
        {"the history's flags set",
         [](const TSemente& s) {
             return !s.Historico.Eventos.empty() &&
                    (s.Bytes[TamanhoJogoSalvo + 6] != 0 || s.Bytes[TamanhoJogoSalvo + 7] != 0);
         }},
        {"the rule options in the record",
         [](const TSemente& s) {
             return LeRegras(std::span<const std::uint8_t, TamanhoJogoSalvo>(
                        s.Bytes.data(), TamanhoJogoSalvo)) != 0;
         }},
        {"the rule options in the history alone",
         [](const TSemente& s) {
             return (s.Historico.Regras & RegrasConhecidas) &&
                    LeRegras(std::span<const std::uint8_t, TamanhoJogoSalvo>(
                        s.Bytes.data(), TamanhoJogoSalvo)) == 0;
         }},
        {"a computer seat at each level",
         [](const TSemente& s) {
             bool facil = false, dificil = false;
             for (int i = 1; i <= s.Estado.NumJogadores; ++i) {
                 facil = facil || s.Estado.Jogadores[i].Nivel == TNivel::Facil;
                 dificil = dificil || s.Estado.Jogadores[i].Nivel == TNivel::Dificil;
             }
             return facil && dificil;
         }},
        {"a debt pending", [](const TSemente& s) { return s.Estado.Devedor != 0; }},
        {"a game over", [](const TSemente& s) { return !s.Estado.JogoAtivo; }},
        {"eight players with a history",
         [](const TSemente& s) {
             return s.Estado.NumJogadores == MaxJogadores && !s.Historico.Eventos.empty();
         }},
        {"a game opened and saved again",
         [](const TSemente& s) {
             return std::any_of(s.Historico.Eventos.begin(), s.Historico.Eventos.end(),
                                [](const TEvento& ev) { return ev.Tipo == TTipoEvento::Aberto; });
         }},
    };
    for (const auto& [caso, tem] : casos)
        EXPECT_TRUE(std::any_of(sementes.begin(), sementes.end(), tem)) << "no seed with " << caso;
}

} // namespace
