// The WAV reader plays what it understands and refuses, without reading past
// the end, any file that is damaged, cut short or in another format.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Wav.h"

namespace {

using TBytes = std::vector<unsigned char>;

// The low byte goes first, as RIFF stores its numbers, whatever the byte order of the machine:
// 22050 is 0x5622 and is written 22 56.
void Poe16(TBytes& b, std::uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

void Poe32(TBytes& b, std::uint32_t v) {
    Poe16(b, std::uint16_t(v & 0xFFFF));
    Poe16(b, std::uint16_t(v >> 16));
}

// A chunk: its id, its size as written (the real size unless given) and its
// bytes, padded to an even size.
TBytes Pedaco(const char* id, const TBytes& corpo, std::int64_t tamanho = -1) {
    // Exactly four characters are copied, so a shorter id needs its trailing space, as in "fmt ".
    TBytes b(id, id + 4);
    // Any negative size means the real one. The parameter has 64 bits so that 0xFFFFFFFF can still
    // be given as a false size without being taken for the default.
    Poe32(b, std::uint32_t(tamanho < 0 ? corpo.size() : tamanho));
    b.insert(b.end(), corpo.begin(), corpo.end());
    // The pad byte follows the real length and is not counted in the size: three bytes of content
    // are declared as 3 but take 4, making a chunk of 12 bytes with its header.
    if (corpo.size() % 2) b.push_back(0);
    return b;
}

TBytes Formato(std::uint16_t canais = 1, std::uint32_t taxa = 22050, std::uint16_t bits = 16,
               std::uint16_t tipo = 1, std::uint16_t bloco = 0) {
    // Zero asks for the true frame size, 2 * 16 / 8 = 4 bytes for 16-bit stereo; any other value
    // is written as given, so a test can contradict the other fields.
    if (bloco == 0) bloco = std::uint16_t(canais * bits / 8);
    TBytes b;
    Poe16(b, tipo);
    Poe16(b, canais);
    Poe32(b, taxa);
    Poe32(b, taxa * bloco);
    Poe16(b, bloco);
    Poe16(b, bits);
    return Pedaco("fmt ", b);
}

TBytes Amostras(std::initializer_list<std::int16_t> v) {
    TBytes b;
    for (std::int16_t a : v)
        Poe16(b, std::uint16_t(a));
    return b;
}

TBytes Riff(std::initializer_list<TBytes> pedacos, const char* tipo = "WAVE",
            const char* marca = "RIFF") {
    // The outer size counts the form type and the chunks, but not the eight bytes of the mark and
    // of the size itself.
    TBytes corpo(tipo, tipo + 4);
    for (const TBytes& p : pedacos)
        corpo.insert(corpo.end(), p.begin(), p.end());
    TBytes b(marca, marca + 4);
    Poe32(b, std::uint32_t(corpo.size()));
    b.insert(b.end(), corpo.begin(), corpo.end());
    return b;
}

std::optional<TOnda> Le(const TBytes& b) {
    return LeWav(b);
}

// The values next to zero and at both ends of the range expose a lost sign or swapped bytes. They
// make four mono frames or two stereo ones.
const TBytes Quatro = Amostras({1, -1, -32768, 32767});

} // namespace

TEST(Wav, LeAsAmostrasComSinalNaOrdemDoArquivo) {
    struct TCaso {
        const char* nome;
        TBytes arquivo;
        std::uint16_t canais;
        std::vector<std::int16_t> amostras;
    };
    TBytes cauda = Quatro;
    cauda.push_back(0x7F); // half a sample after the last whole frame
    // The chunk holds nine bytes plus padding. Once the padding is removed, the RIFF size is one
    // more than the file has, and the reader must still accept it.
    TBytes semPreenchimento = Riff({Formato(), Pedaco("data", cauda)});
    semPreenchimento.pop_back(); // the data chunk's pad byte is missing too
    TBytes formato18 = Formato(2);
    // Byte 4 is the low byte of the chunk's size, right after the id: 16 becomes 18, matching the
    // two bytes appended below.
    formato18[4] = 18; // a writer's extra size field, zero extra bytes
    formato18.push_back(0);
    formato18.push_back(0);
    const TCaso casos[] = {
        {"mono", Riff({Formato(), Pedaco("data", Quatro)}), 1, {1, -1, -32768, 32767}},
        {"estereo, formato de 18 bytes, um pedaco de tamanho impar antes",
         Riff({Pedaco("LIST", {'a', 'b', 'c'}), formato18, Pedaco("data", Quatro)}),
         2,
         {1, -1, -32768, 32767}},
        {"os dados antes do formato",
         Riff({Pedaco("data", Quatro), Formato()}),
         1,
         {1, -1, -32768, 32767}},
        {"um byte solto no fim, sem preenchimento", semPreenchimento, 1, {1, -1, -32768, 32767}},
        {"estereo com meio quadro no fim",
         Riff({Formato(2), Pedaco("data", Amostras({5, 6, 7}))}),
         2,
         {5, 6}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto onda = Le(c.arquivo);
        // The lines below dereference the result, so a refused file has to end the test here.
        ASSERT_TRUE(onda);
        EXPECT_EQ(onda->Taxa, 22050u);
        EXPECT_EQ(onda->Canais, c.canais);
        EXPECT_EQ(onda->Amostras, c.amostras);
    }
}

TEST(Wav, RecusaArquivosDanificadosOuDeOutroFormato) {
    // These two chunks alone form the mono file accepted in the test above, so each refusal below
    // comes from the defect its case introduces.
    const TBytes dados = Pedaco("data", Quatro);
    const TBytes fmt = Formato();
    const struct {
        const char* nome;
        TBytes arquivo;
    } casos[] = {
        {"vazio", {}},
        {"so o comeco do cabecalho", TBytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V'}},
        {"nao e RIFF", Riff({fmt, dados}, "WAVE", "RIFX")},
        {"nao e WAVE", Riff({fmt, dados}, "AVI ")},
        {"sem formato", Riff({dados})},
        {"sem dados", Riff({fmt})},
        {"formato curto", Riff({Pedaco("fmt ", TBytes(14, 0)), dados})},
        {"dois formatos", Riff({fmt, fmt, dados})},
        {"dois blocos de dados", Riff({fmt, dados, dados})},
        {"ponto flutuante", Riff({Formato(1, 22050, 32, 3), dados})},
        {"8 bits", Riff({Formato(1, 22050, 8), dados})},
        {"24 bits", Riff({Formato(1, 22050, 24), dados})},
        {"nenhum canal", Riff({Formato(0), dados})},
        {"tres canais", Riff({Formato(3), Pedaco("data", Amostras({1, 2, 3}))})},
        {"bloco que nao e o de um quadro", Riff({Formato(1, 22050, 16, 1, 4), dados})},
        {"taxa zero", Riff({Formato(1, 0), dados})},
        {"dados maiores que o arquivo", Riff({fmt, Pedaco("data", Quatro, 100)})},
        {"tamanho que daria a volta", Riff({fmt, Pedaco("data", Quatro, 0xFFFFFFFF)})},
        {"pedaco desconhecido maior que o arquivo",
         Riff({fmt, Pedaco("LIST", {1, 2}, 1000), dados})},
        {"nenhum quadro", Riff({fmt, Pedaco("data", {})})},
        {"menos de um quadro", Riff({fmt, Pedaco("data", {7})})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(Le(c.arquivo));
    }
}

// Every length a copy cut short could have.
TEST(Wav, RecusaQualquerCopiaCortada) {
    // The data chunk comes last and has an even length, so there is no final pad byte whose loss
    // would be harmless: even the longest cut, 61 of 62 bytes, leaves 7 of the 8 declared data
    // bytes.
    const TBytes inteiro = Riff({Pedaco("LIST", {'x'}), Formato(2), Pedaco("data", Quatro)});
    // Without this check, a reader that refused everything would pass the loop.
    ASSERT_TRUE(Le(inteiro));
    for (std::size_t n = 0; n < inteiro.size(); ++n) {
        // Each cut is a vector of its own, not a shorter view of the whole, so a memory checker
        // can notice a read past its end.
        const TBytes cortado(inteiro.begin(), inteiro.begin() + std::ptrdiff_t(n));
        EXPECT_FALSE(Le(cortado)) << n << " bytes";
    }
}

// The module plays both sounds on one stream: they must be readable and share
// their rate and channels.
TEST(Wav, OsSonsDoJogoSaoLidosNoMesmoFormato) {
    std::vector<TOnda> ondas;
    for (const char* nome : {"DADOS.wav", "PINO.wav"}) {
        SCOPED_TRACE(nome);
        // The folder macro must be a string literal, since it is joined to the slash at compile
        // time. Binary mode keeps the sample bytes from being altered as line ends.
        std::ifstream f(std::string(ZELMORA_PASTA_SONS "/") + nome, std::ios::binary);
        ASSERT_TRUE(f);
        const TBytes b{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        auto onda = Le(b);
        ASSERT_TRUE(onda);
        // The count covers the samples of all channels, so it equals a duration only in mono: at
        // 22050 Hz, more than 2205 samples are required.
        EXPECT_GT(onda->Amostras.size(), onda->Taxa / 10u) << "at least a tenth of a second";
        ondas.push_back(std::move(*onda));
    }
    // Both entries exist here, in the order of the names above, because a failed ASSERT in the
    // loop leaves the test.
    EXPECT_EQ(ondas[0].Taxa, ondas[1].Taxa);
    EXPECT_EQ(ondas[0].Canais, ondas[1].Canais);
}
