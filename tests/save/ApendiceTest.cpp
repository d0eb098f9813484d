// The history after the record: its bytes, the damage it survives, and
// files that carry it.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "Apendice.h"
#include "Arquivo.h"
#include "Cenario.h"
#include "HistoricoFicticio.h"

namespace fs = std::filesystem;

namespace {

using TBytes = std::vector<std::uint8_t>;

// Every kind of event once, with the extremes of each field.
THistorico HistoricoCompleto() {
    // Field values come from the type number t, so two fields swapped by the encoder show up as a
    // difference. For t = 3 the event has Jogador 3, Outro 5, Posicao 21, A SHRT_MIN, B -3, Valor
    // INT_MIN and Turno 3000; an even t takes the upper extremes instead.
    THistorico h;
    for (int t = static_cast<int>(TTipoEvento::NovoJogo);
         t <= static_cast<int>(TTipoEvento::Ultimo); ++t)
        h.Eventos.push_back({.Tipo = static_cast<TTipoEvento>(t),
                             .Jogador = static_cast<std::uint8_t>(t % 9),
                             .Outro = static_cast<std::uint8_t>(8 - t % 9),
                             .Posicao = static_cast<std::uint8_t>(t * 7 % 41),
                             .A = static_cast<std::int16_t>(t % 2 ? SHRT_MIN : SHRT_MAX),
                             .B = static_cast<std::int16_t>(-t),
                             .Valor = t % 2 ? INT_MIN : INT_MAX,
                             .Turno = t * 1000});
    // Signs alternate by seat: player 1 gets -123457, player 2 gets 246914. Index 0 is no player's
    // and keeps its default.
    TBalanco b{.Turno = 3};
    for (int j = 1; j <= MaxJogadores; ++j)
        b.Valor[j] = (j % 2 ? -1 : 1) * j * 123457;
    // The second point has the largest turn and default values, so a list of more than one point
    // is covered too.
    h.Patrimonio = {b, TBalanco{.Turno = INT_MAX}};
    h.Turno = 4;
    // The largest unsigned value: it would come back changed if the seconds passed through a
    // narrower field.
    h.Segundos = UINT32_MAX;
    return h;
}

void PoeU32(TBytes& b, std::size_t ofs, std::uint32_t v) {
    // Lowest byte first, whatever the byte order of the machine: 0x01020304 is stored as 04 03 02
    // 01. The caller must leave four bytes from ofs on.
    for (int i = 0; i < 4; ++i)
        b[ofs + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The checksum made right again after a change, so the check behind it is
// the one that must catch the change.
void Resela(TBytes& b) {
    // The sum covers everything after the 16-byte header and is stored at offset 12, inside the
    // header and so outside its own range. Call it after the last edit, on a vector that still has
    // its header.
    PoeU32(b, 12, Crc32(std::span(b).subspan(Apendice::TamCabecalho)));
}

// Where event k and its fields begin.
constexpr std::size_t Evento(std::size_t k) {
    // With a header of 16 bytes, a summary of 20 and events of 16, event 0 starts at byte 36 and
    // event 1 at 52. Within an event: type at +0, Jogador +1, Outro +2, Posicao +3, A +4, B +6,
    // Valor +8, Turno +12.
    return Apendice::TamCabecalho + Apendice::TamResumo + k * Apendice::TamEvento;
}

} // namespace

TEST(Apendice, OHistoricoVoltaIgualCampoACampo) {
    // The empty history matters as well: it must encode to a bare header and summary, 36 bytes,
    // and decode again.
    for (const THistorico& h : {THistorico{}, HistoricoCompleto(), HistoricoFicticio(300)}) {
        const TBytes b = CodificaApendice(h);
        // The size has to be exact, with no padding between the parts: one event and no points
        // make 16 + 20 + 16 = 52 bytes.
        EXPECT_EQ(b.size(), Apendice::TamCabecalho + Apendice::TamResumo +
                                h.Eventos.size() * Apendice::TamEvento +
                                h.Patrimonio.size() * Apendice::TamBalanco);
        EXPECT_EQ(DecodificaApendice(b), h);
        // Whatever follows the appendix's own length is not its business.
        TBytes mais = b;
        mais.insert(mais.end(), {1, 2, 3});
        EXPECT_EQ(DecodificaApendice(mais), h);
    }
}

TEST(Apendice, BytesEmLittleEndianComoODocumentoDiz) {
    THistorico h;
    // The bytes of each number differ from one another, so a field written in the wrong order
    // cannot pass by luck.
    h.Turno = 0x01020304;
    h.Segundos = 0x0A0B0C0D;
    h.Regras = RegrasConhecidas | RegraInicio400;
    // A = -2 checks two's complement in 16 bits (FE FF), and B = 0x0102 must come out as 2, 1.
    h.Eventos.push_back({.Tipo = TTipoEvento::Aluguel,
                         .Jogador = 2,
                         .Outro = 3,
                         .Posicao = 39,
                         .A = -2,
                         .B = 0x0102,
                         .Valor = 0x11223344,
                         .Turno = 7});
    const TBytes b = CodificaApendice(h);
    // clang-format off
    const TBytes esperado = {'Z',   'M',   'H',   0x1A,  1,    0,    0,    0,    36,
                             0,     0,     0,            // mark, version 1, flags, length 20 + 16
                             b[12], b[13], b[14], b[15], // the CRC-32, checked below
                             4,     3,     2,     1,     0x0D, 0x0C, 0x0B, 0x0A, // Turno, Segundos
                             0x84,  0,     0,     0,     // Regras
                             1,     0,     0,     0,     0,    0,    0,    0,    // 1 event, 0 points
                             5,     2,     3,     39,    0xFE, 0xFF, 2,    1,    0x44,
                             0x33,  0x22,  0x11,  7,     0,    0,    0};
    // clang-format on
    EXPECT_EQ(b, esperado);
    // The top byte is widened to unsigned before its shift by 24; as a plain int it could reach
    // the sign bit.
    const std::uint32_t crc = b[12] | b[13] << 8 | b[14] << 16 | std::uint32_t{b[15]} << 24;
    // The expected bytes above copy the checksum from the output itself, so that comparison cannot
    // find a wrong one. This one does.
    EXPECT_EQ(crc, Crc32(std::span(b).subspan(16)));
    // The check value of CRC-32 for "123456789".
    const std::string nove = "123456789";
    // Encoder and decoder could agree on a wrong polynomial and still pass the round trips; a
    // known value pins the function to the standard CRC-32.
    EXPECT_EQ(Crc32({reinterpret_cast<const std::uint8_t*>(nove.data()), nove.size()}),
              0xCBF43926u);
}

TEST(Apendice, QualquerDanoDaUmHistoricoVazio) {
    const TBytes bom = CodificaApendice(HistoricoCompleto());
    // The lambdas below capture this by value, as they need the undamaged size whatever they have
    // done to their own copy.
    const std::size_t fim = bom.size();
    struct TCaso {
        const char* Nome;
        std::function<void(TBytes&)> Estraga;
    };
    // The checksum covers only what follows the header, so the cases that change the mark or the
    // version need no Resela. Those that change a count or an event field call it, or the checksum
    // would refuse them before the field was looked at.
    const TCaso casos[] = {
        {"nada", [](TBytes& b) { b.clear(); }},
        {"cortado no cabecalho", [](TBytes& b) { b.resize(10); }},
        {"cortado antes do resumo", [](TBytes& b) { b.resize(20); }},
        {"sem o ultimo byte", [](TBytes& b) { b.pop_back(); }},
        {"sem o ultimo balanco", [fim](TBytes& b) { b.resize(fim - Apendice::TamBalanco); }},
        {"outra marca", [](TBytes& b) { b[3] = 0; }},
        {"versao desconhecida", [](TBytes& b) { b[4] = 2; }},
        {"comprimento maior que o arquivo", [fim](TBytes& b) { PoeU32(b, 8, fim); }},
        {"comprimento menor que o resumo",
         [](TBytes& b) {
             // Eight bytes cannot hold the 20-byte summary, so the counts must not be read from
             // it.
             PoeU32(b, 8, 8);
             Resela(b);
         }},
        {"comprimento alem do limite",
         [](TBytes& b) {
             // The vector grows along with the length, so the bytes announced are really there and
             // the size of the input is no reason to refuse it.
             PoeU32(b, 8, Apendice::Limite + 16);
             b.resize(Apendice::Limite + 64);
             Resela(b);
         }},
        {"soma de verificacao errada", [](TBytes& b) { b[Evento(2) + 4] ^= 1; }},
        {"um evento a mais na contagem",
         [](TBytes& b) {
             // Offset 28 is the event count, 12 bytes into the summary. One more event would need
             // 16 bytes that the length field does not announce.
             PoeU32(b, 28, b[28] + 1u);
             Resela(b);
         }},
        {"contagem absurda que da a volta em 32 bits",
         [](TBytes& b) {
             // 20 + n * 16 wraps to the true length in 32 bits, never in 64.
             PoeU32(b, 28, b[28] + (1u << 28));
             Resela(b);
         }},
        {"evento de tipo zero",
         [](TBytes& b) {
             // Zero is not a kind of event, so a zeroed stretch cannot pass for a list of events.
             b[Evento(0)] = 0;
             Resela(b);
         }},
        {"evento de tipo desconhecido",
         [](TBytes& b) {
             // The first value after the last known kind: the upper bound must be exact.
             b[Evento(1)] = static_cast<std::uint8_t>(TTipoEvento::Ultimo) + 1;
             Resela(b);
         }},
        {"jogador fora da mesa",
         [](TBytes& b) {
             // The first seat past the table. A seat read from a file may later index an array of
             // players, hence the range check.
             b[Evento(1) + 1] = MaxJogadores + 1;
             Resela(b);
         }},
        {"outro jogador fora da mesa",
         [](TBytes& b) {
             b[Evento(1) + 2] = 200;
             Resela(b);
         }},
        {"casa fora do tabuleiro",
         [](TBytes& b) {
             // PosNenhuma itself is a legal position, so the first bad one is the next.
             b[Evento(1) + 3] = PosNenhuma + 1;
             Resela(b);
         }},
        {"turno negativo",
         [](TBytes& b) {
             // Byte 15 of an event is the top byte of its little-endian Turno; 0x80 there sets the
             // sign bit.
             b[Evento(1) + 15] = 0x80;
             Resela(b);
         }},
        {"lixo com o tamanho certo",
         [](TBytes& b) {
             // A fixed seed gives the same noise on every run, so a failure can be repeated.
             std::mt19937 sorte(1);
             for (auto& x : b)
                 x = static_cast<std::uint8_t>(sorte());
         }},
    };
    // Each case damages a fresh copy of the good bytes. The result is compared with a default
    // history, so events decoded before the damage was met must not leak out.
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TBytes b = bom;
        c.Estraga(b);
        EXPECT_EQ(DecodificaApendice(b), THistorico{});
    }
}

TEST(Apendice, NenhumaEntradaDerrubaODecodificador) {
    // Every prefix of a good appendix and random bytes behind a good header:
    // each either decodes whole or gives nothing, never some of it.
    const THistorico h = HistoricoCompleto();
    const TBytes bom = CodificaApendice(h);
    // The full length is left out of the loop, being the one prefix that must decode.
    for (std::size_t n = 0; n < bom.size(); ++n)
        EXPECT_EQ(DecodificaApendice(std::span(bom).first(n)), THistorico{}) << n;
    std::mt19937 sorte(5);
    for (int i = 0; i < 2000; ++i) {
        TBytes b = bom;
        // The byte may land in the header, the summary or the data, and may happen to equal the
        // one it replaces.
        b[sorte() % b.size()] = static_cast<std::uint8_t>(sorte());
        // Odd rounds pass the checksum when the change is behind the header, which leaves the
        // decision to the checks of the fields; even rounds leave the checksum to find it.
        if (i % 2) Resela(b);
        const THistorico lido = DecodificaApendice(b);
        // Three outcomes are allowed: the same history, when the byte did not change; an empty
        // one; or one with other values but the same counts, when a resealed field still holds a
        // legal value.
        EXPECT_TRUE(lido == h || lido == THistorico{} ||
                    (lido.Eventos.size() == h.Eventos.size() &&
                     lido.Patrimonio.size() == h.Patrimonio.size()))
            << i;
    }
}

namespace {
// Each test gets a folder of its own and the same starting game. Escreve goes round the functions
// under test, so a file can carry bytes that they would not write.
class ArquivoComHistorico : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp needs the name to end in six X and overwrites them in place, hence a string that
        // can be written to.
        std::string modelo = (fs::path(testing::TempDir()) / "zelmora-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
        Pasta = modelo;
    }
    void TearDown() override { fs::remove_all(Pasta); }
    std::string Caminho(const char* nome) const { return (Pasta / nome).string(); }
    static TBytes Conteudo(const std::string& caminho) {
        // Binary and unformatted, so no byte is translated or skipped. A file that cannot be
        // opened gives an empty vector.
        std::ifstream f(caminho, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // The record, then the bytes given.
    static void Escreve(const std::string& caminho, const TJogoSalvo& registro,
                        const TBytes& depois) {
        std::ofstream f(caminho, std::ios::binary);
        f.write(reinterpret_cast<const char*>(registro.data()), std::ssize(registro));
        f.write(reinterpret_cast<const char*>(depois.data()), std::ssize(depois));
    }

    fs::path Pasta;
    const TEstadoJogo Jogo =
        TCenario().EmJogo().Vez(2).Jogador("Ana", 1, 2500).Jogador("Bia", 2, 900).Terreno(3, 1);
};
} // namespace

TEST_F(ArquivoComHistorico, OJogoEOHistoricoVoltamDoArquivo) {
    const THistorico h = HistoricoFicticio(50);
    const std::string c = Caminho("com.zel");
    ASSERT_FALSE(SalvaJogo(c, Jogo, h));

    // The record comes first, exactly as a file without history has it, so
    // a reader of 448 bytes opens it.
    const TBytes b = Conteudo(c);
    // CodificaJogo gives the record without history: the bytes the start of the file is compared
    // with.
    const TJogoSalvo registro = CodificaJogo(Jogo);
    ASSERT_EQ(b.size(), TamanhoJogoSalvo + CodificaApendice(h).size());
    EXPECT_TRUE(std::equal(registro.begin(), registro.end(), b.begin()));
    EXPECT_TRUE(std::holds_alternative<TJogoSalvo>(LeArquivoJogo(c)));

    THistorico lido;
    const TAbertura a = AbreJogoSalvo(c, &lido);
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(a));
    // The states are compared through their records, which covers what a saved game keeps of them.
    EXPECT_EQ(CodificaJogo(std::get<TEstadoJogo>(a)), registro);
    EXPECT_EQ(lido, h);
}

TEST_F(ArquivoComHistorico, UmApendiceRuimNaoImpedeOJogoDeAbrir) {
    const TJogoSalvo registro = CodificaJogo(Jogo);
    const TBytes apendice = CodificaApendice(HistoricoFicticio(20));
    struct TCaso {
        const char* Nome;
        TBytes Depois; // what follows the record
    };
    TBytes cortado = apendice;
    cortado.resize(cortado.size() / 2);
    TBytes trocado = apendice;
    // Byte 40 is the low byte of A in the first event. Its new value is as legal as the old, so
    // the checksum has to catch it.
    trocado[40] ^= 0x10;
    // The appendix inside is whole and the decoder ignores what follows one, so this case fails by
    // the size of the file's tail alone.
    TBytes enorme(Apendice::Limite + 1, 0);
    std::copy(apendice.begin(), apendice.end(), enorme.begin());
    const TCaso casos[] = {
        {"so o registro de 448 bytes", {}}, {"apendice cortado ao meio", cortado},
        {"um byte trocado", trocado},       {"lixo", TBytes(300, 0xAB)},
        {"mais que o limite", enorme},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const std::string c = Caminho("ruim.zel");
        Escreve(c, registro, caso.Depois);
        THistorico lido = HistoricoFicticio(2); // must be replaced
        const TAbertura a = AbreJogoSalvo(c, &lido);
        ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(a));
        EXPECT_EQ(CodificaJogo(std::get<TEstadoJogo>(a)), registro);
        EXPECT_EQ(lido, THistorico{});
    }
}

TEST_F(ArquivoComHistorico, LeituraLimitadaDoQueVemDepoisDoRegistro) {
    const TJogoSalvo registro = CodificaJogo(Jogo);
    const std::string c = Caminho("limite.zel");
    Escreve(c, registro, TBytes(100, 7));
    // The tail is taken whole or not at all: with 100 bytes present, a maximum of 99 gives none,
    // not the first 99. The record is returned in either case.
    for (auto [maximo, esperado] :
         {std::pair<std::size_t, std::size_t>{100, 100}, {1000, 100}, {99, 0}, {0, 0}}) {
        auto lido = LeArquivoJogo(c, maximo);
        ASSERT_TRUE(std::holds_alternative<TArquivoLido>(lido)) << maximo;
        EXPECT_EQ(std::get<TArquivoLido>(lido).Registro, registro);
        EXPECT_EQ(std::get<TArquivoLido>(lido).Apendice.size(), esperado) << maximo;
    }
}

// A history too long for what a reader takes is written shorter, its oldest
// events dropped, so what is written always comes back.
TEST_F(ArquivoComHistorico, HistoricoLongoDemaisGuardaOsEventosMaisNovos) {
    THistorico h = HistoricoFicticio(50);
    h.Regras = RegrasConhecidas | RegraDuplas | RegraInicio400;
    // A copy, as the resize below moves the events, and the last part of the test uses it again.
    const TEvento modelo = h.Eventos.back();
    // At 16 bytes each these events take 4,800,000 bytes.
    h.Eventos.resize(300000, modelo);
    // Numbering the turns makes every event different, so the comparison below can tell which ones
    // survived and in what order.
    for (std::size_t i = 0; i < h.Eventos.size(); ++i)
        h.Eventos[i].Turno = static_cast<std::int32_t>(i);
    const std::string c = Caminho("longo.zel");
    ASSERT_FALSE(SalvaJogo(c, Jogo, h));
    EXPECT_LE(fs::file_size(c), TamanhoJogoSalvo + Apendice::Limite);

    THistorico lido;
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(AbreJogoSalvo(c, &lido)));
    // Without this an empty list would pass the comparison with the newest events.
    ASSERT_FALSE(lido.Eventos.empty());
    EXPECT_LT(lido.Eventos.size(), h.Eventos.size());
    // The newest, in order, up to the last one.
    EXPECT_TRUE(std::equal(lido.Eventos.begin(), lido.Eventos.end(),
                           h.Eventos.end() - std::ssize(lido.Eventos)));
    // Shortening may cost events only; the points, the rules and the turn are kept.
    EXPECT_EQ(lido.Patrimonio, h.Patrimonio);
    EXPECT_EQ(lido.Regras, h.Regras);
    EXPECT_EQ(lido.Turno, h.Turno);

    // Net-worth points alone too many: the newest of them, what fits.
    THistorico pontos;
    // Ten points more than the limit could hold even if nothing else were written.
    pontos.Patrimonio.resize(Apendice::Limite / Apendice::TamBalanco + 10);
    for (std::size_t i = 0; i < pontos.Patrimonio.size(); ++i)
        pontos.Patrimonio[i].Turno = static_cast<std::int32_t>(i);
    pontos.Eventos = {modelo};
    const THistorico volta = DecodificaApendice(CodificaApendice(pontos));
    ASSERT_FALSE(volta.Patrimonio.empty());
    EXPECT_EQ(volta.Patrimonio.back(), pontos.Patrimonio.back());
    // The limit counts the whole appendix, its header and summary included.
    EXPECT_LE(CodificaApendice(pontos).size(), Apendice::Limite);
}

// The rule options the record's fields leave out are kept in the record
// itself: whatever happens to the history after it, the game goes on by
// the rules it was started with.
TEST_F(ArquivoComHistorico, AsRegrasNaoDependemDoHistorico) {
    THistorico h = HistoricoFicticio(200);
    h.Regras = RegrasConhecidas | RegraDuplas | RegraInicio400;
    const std::string c = Caminho("regras.zel");
    ASSERT_FALSE(SalvaJogo(c, Jogo, h));
    const TBytes inteiro = Conteudo(c);
    // The damage below is done at bytes 3000 and 5000, which have to lie inside the history for
    // the cases to mean anything.
    ASSERT_GT(inteiro.size(), 5000u);
    const TJogoCodificado codificado = CodificaArquivo(Jogo, h);
    // The record is the plain one but for its marked rule bytes.
    TJogoSalvo semRegras = codificado.Registro;
    // The end is exclusive: bytes 20 to 24, five in all, are cleared.
    std::fill(semRegras.begin() + 20, semRegras.begin() + 25, 0);
    EXPECT_EQ(semRegras, CodificaJogo(Jogo));

    struct TCaso {
        const char* Nome;
        std::function<void(TBytes&)> Estraga;
    };
    // None of these touches the first 448 bytes, so the rules must survive each of them.
    const TCaso casos[] = {
        {"inteiro", [](TBytes&) {}},
        {"cortado em 5000 bytes", [](TBytes& b) { b.resize(5000); }},
        {"um byte trocado no historico", [](TBytes& b) { b[3000] ^= 0x40; }},
        {"so o registro", [](TBytes& b) { b.resize(TamanhoJogoSalvo); }},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TBytes b = inteiro;
        caso.Estraga(b);
        const std::string ruim = Caminho("ruim.zel");
        {
            // The inner block closes the stream, which flushes it, before the file is opened for
            // reading.
            std::ofstream f(ruim, std::ios::binary);
            f.write(reinterpret_cast<const char*>(b.data()), std::ssize(b));
        }
        THistorico lido;
        ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(AbreJogoSalvo(ruim, &lido)));
        EXPECT_EQ(lido.Regras, h.Regras);
    }

    // Files written before the record kept them: the history's; and a mark
    // with a bit no version writes is no mark at all.
    TJogoSalvo antigo = CodificaJogo(Jogo);
    // With no mark in the record, the rules are taken from the history behind it.
    Escreve(c, antigo, codificado.Apendice);
    THistorico lido;
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(AbreJogoSalvo(c, &lido)));
    EXPECT_EQ(lido.Regras, h.Regras);
    TJogoSalvo estranho = codificado.Registro;
    // One more bit in the last of the five rule bytes makes the whole mark void, the valid bits
    // included.
    estranho[24] |= 0x10;
    EXPECT_EQ(LeRegras(estranho), 0);
    // Nothing follows the record, so no history can supply the rules and they stay at zero.
    Escreve(c, estranho, {});
    ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(AbreJogoSalvo(c, &lido)));
    EXPECT_EQ(lido.Regras, 0);
}
