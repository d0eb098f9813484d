#include "Wav.h"

#include <cstring>

namespace {

std::uint16_t Le16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

bool Marca(const unsigned char* p, const char* quatro) {
    return std::memcmp(p, quatro, 4) == 0;
}

} // namespace

std::optional<TOnda> LeWav(std::span<const unsigned char> arquivo) {
    if (arquivo.size() < 12 || !Marca(arquivo.data(), "RIFF") || !Marca(arquivo.data() + 8, "WAVE"))
        return std::nullopt;

    std::span<const unsigned char> formato;
    std::span<const unsigned char> dados;
    bool temDados = false;
    // The chunks, each an id, a size and its bytes, padded to an even size.
    // The RIFF header's own size is not trusted: some writers leave it wrong.
    std::size_t pos = 12;
    while (arquivo.size() - pos >= 8) {
        const unsigned char* cabeca = arquivo.data() + pos;
        const std::size_t tamanho = Le32(cabeca + 4);
        pos += 8;
        if (tamanho > arquivo.size() - pos) return std::nullopt; // cut short
        const auto corpo = arquivo.subspan(pos, tamanho);
        if (Marca(cabeca, "fmt ")) {
            if (!formato.empty()) return std::nullopt;
            formato = corpo;
        } else if (Marca(cabeca, "data")) {
            if (temDados) return std::nullopt;
            dados = corpo;
            temDados = true;
        }
        pos += tamanho + (tamanho & 1);
        if (pos > arquivo.size()) break; // the last chunk's padding may be missing
    }
    if (formato.size() < 16 || !temDados) return std::nullopt;

    const std::uint16_t tipo = Le16(formato.data());
    const std::uint16_t canais = Le16(formato.data() + 2);
    const std::uint32_t taxa = Le32(formato.data() + 4);
    const std::uint16_t bloco = Le16(formato.data() + 12);
    const std::uint16_t bits = Le16(formato.data() + 14);
    constexpr std::uint16_t Pcm = 1;
    if (tipo != Pcm || bits != 16 || (canais != 1 && canais != 2) || bloco != canais * 2 ||
        taxa < 1000 || taxa > 192000)
        return std::nullopt;

    // A stray byte after the last whole frame is dropped.
    const std::size_t quadros = dados.size() / bloco;
    if (quadros == 0) return std::nullopt;
    TOnda onda;
    onda.Taxa = taxa;
    onda.Canais = canais;
    onda.Amostras.resize(quadros * canais);
    for (std::size_t i = 0; i < onda.Amostras.size(); ++i)
        onda.Amostras[i] = std::int16_t(Le16(dados.data() + 2 * i));
    return onda;
}
