/*
 * Turns a THistorico into the bytes that follow a saved record, and back, low byte first.
 * CodificaApendice works out what fits, writes header and body through TEscrita, patches in the
 * body's checksum and lets EscreveLance append the roll as a separate block. DecodificaApendice
 * reads through TLeitura, which checks no bounds, so lengths are tested before the fields they
 * cover. Both sides share one field order and must change together.
 */
#include "Apendice.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Tabelas.h"

namespace {
using namespace Apendice;

// Slicing by 8: eight tables, eight bytes a round. Table 0 is the usual
// byte-at-a-time one; table k advances a byte's CRC through k more zero bytes.
constexpr std::array<std::array<std::uint32_t, 256>, 8> TabelasCrc = [] {
    std::array<std::array<std::uint32_t, 256>, 8> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Index 128 shows the step: seven shifts bring it down to 1, and the eighth, finding the
        // low bit set, leaves 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}();

// Writes into a buffer already sized for everything.
class TEscrita {
public:
    explicit TEscrita(std::uint8_t* destino) : P(destino) {}
    void U8(std::uint8_t v) { *P++ = v; }
    void U16(std::uint16_t v) {
        P[0] = static_cast<std::uint8_t>(v);
        P[1] = static_cast<std::uint8_t>(v >> 8);
        P += 2;
    }
    // Low byte first whatever the machine's own order: 0x12345678 goes out as 78 56 34 12.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            P[i] = static_cast<std::uint8_t>(v >> (8 * i));
        P += 4;
    }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }

private:
    std::uint8_t* P;
};

// Reads forward; the caller has checked there is enough.
class TLeitura {
public:
    explicit TLeitura(std::span<const std::uint8_t> origem) : B(origem) {}
    std::uint8_t U8() { return B[P++]; }
    std::uint16_t U16() {
        const std::uint16_t v = static_cast<std::uint16_t>(B[P] | (B[P + 1] << 8));
        P += 2;
        return v;
    }
    std::uint32_t U32() {
        // The low half is read in a statement of its own: both calls move P, and C++ does not fix
        // which operand of | runs first.
        const std::uint32_t baixo = U16();
        return baixo | (std::uint32_t{U16()} << 16);
    }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

private:
    std::span<const std::uint8_t> B;
    std::size_t P = 0;
};

// The cast from a raw byte accepts any value, so the type is range-checked here as an int. Zero
// passes for both players, and A, B and Valor are not looked at.
bool EventoValido(const TEvento& ev) {
    const auto tipo = static_cast<int>(ev.Tipo);
    return tipo >= static_cast<int>(TTipoEvento::NovoJogo) &&
           tipo <= static_cast<int>(TTipoEvento::Ultimo) && ev.Jogador <= MaxJogadores &&
           ev.Outro <= MaxJogadores && ev.Posicao <= PosNenhuma && ev.Turno >= 0;
}
} // namespace

// Starting from all ones and inverting at the end, empty input gives 0. Twenty bytes take two
// rounds of eight and four single steps.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    const auto& t = TabelasCrc;
    std::uint32_t c = 0xFFFFFFFFu;
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        // The running CRC is folded into the first four bytes. The first byte has seven behind it,
        // so it uses table 7, and the eighth uses table 0. p[3] is widened because shifting it by
        // 24 as an int could reach the sign bit.
        const std::uint32_t a = c ^ (p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24);
        c = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^
            t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; n > 0; --n, ++p)
        c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {
// The roll's section, 12 bytes and its cards.
std::size_t TamanhoLance(const THistorico& h) {
    // Must agree with what EscreveLance appends, since CodificaApendice sets this room aside:
    // three cards take 4 + 6 + 3 + 4 = 17 bytes.
    if (!h.Lance) return 0;
    return MarcaLance.size() + 2 + 2 + 2 + std::min(h.Lance->Cartas.size(), MaxCartasLance) + 4;
}

void EscreveLance(const TLance& l, std::vector<std::uint8_t>& b) {
    const std::size_t inicio = b.size();
    const std::size_t cartas = std::min(l.Cartas.size(), MaxCartasLance);
    // Grown before the writer takes its pointer, as resize may move the buffer.
    b.resize(inicio + MarcaLance.size() + 6 + cartas + 4);
    TEscrita w(b.data() + inicio);
    for (char c : MarcaLance)
        w.U8(static_cast<std::uint8_t>(c));
    w.U16(VersaoLance);
    w.U8(l.Dado1);
    w.U8(l.Dado2);
    w.U16(static_cast<std::uint16_t>(cartas));
    for (std::size_t i = 0; i < cartas; ++i)
        w.U8(l.Cartas[i]);
    // Covers this section from its mark to the last card: subspan skips the history before inicio
    // and leaves out the last four bytes, where the checksum itself goes.
    w.U32(Crc32(std::span(b).subspan(inicio, b.size() - inicio - 4)));
}

// The roll's section at the start of bytes, when it is one whole and sound.
std::optional<TLance> LeLance(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t fixo = MarcaLance.size() + 6;
    if (bytes.size() < fixo + 4) return std::nullopt;
    TLeitura r(bytes);
    for (char c : MarcaLance)
        if (r.U8() != static_cast<std::uint8_t>(c)) return std::nullopt;
    if (r.U16() != VersaoLance) return std::nullopt;
    TLance l;
    l.Dado1 = r.U8();
    l.Dado2 = r.U8();
    const std::size_t cartas = r.U16();
    if (cartas > MaxCartasLance || bytes.size() < fixo + cartas + 4) return std::nullopt;
    for (std::size_t i = 0; i < cartas; ++i)
        l.Cartas.push_back(r.U8());
    if (r.U32() != Crc32(bytes.first(fixo + cartas))) return std::nullopt;
    // A matching checksum only shows the bytes are as written, so dice and cards are held to their
    // ranges as well.
    if (l.Dado1 < 1 || l.Dado1 > 6 || l.Dado2 < 1 || l.Dado2 > 6) return std::nullopt;
    for (std::uint8_t k : l.Cartas)
        if (k < 1 || k > NumCartas) return std::nullopt;
    return l;
}
} // namespace

// Header and roll count against Limite too, because LeArquivoJogo drops an appendix longer than
// the maximum it is given. With no roll and no points, cabe is 4194304 - 16 - 20 = 4194268, room
// for 262141 events.
std::vector<std::uint8_t> CodificaApendice(const THistorico& h) {
    // What fits: the net-worth points first (a few dozen bytes a turn), the
    // events in what is left, the newest of each; the roll under way after
    // them.
    const std::size_t cabe = Limite - TamCabecalho - TamResumo - TamanhoLance(h);
    const std::size_t balancos = std::min(h.Patrimonio.size(), cabe / TamBalanco);
    const std::size_t eventos =
        std::min(h.Eventos.size(), (cabe - balancos * TamBalanco) / TamEvento);
    const std::span<const TEvento> listaEventos = std::span(h.Eventos).last(eventos);
    const std::span<const TBalanco> listaBalancos = std::span(h.Patrimonio).last(balancos);
    const std::size_t corpo = TamResumo + eventos * TamEvento + balancos * TamBalanco;
    std::vector<std::uint8_t> b(TamCabecalho + corpo);
    TEscrita w(b.data());
    for (char c : Marca)
        w.U8(static_cast<std::uint8_t>(c));
    w.U16(Versao);
    w.U16(0); // flags, none yet
    w.U32(static_cast<std::uint32_t>(corpo));
    w.U32(0); // the CRC-32, filled in below

    w.I32(h.Turno);
    w.U32(h.Segundos);
    w.U32(h.Regras);
    w.U32(static_cast<std::uint32_t>(eventos));
    w.U32(static_cast<std::uint32_t>(balancos));
    for (const TEvento& ev : listaEventos) {
        w.U8(static_cast<std::uint8_t>(ev.Tipo));
        w.U8(ev.Jogador);
        w.U8(ev.Outro);
        w.U8(ev.Posicao);
        w.I16(ev.A);
        w.I16(ev.B);
        w.I32(ev.Valor);
        w.I32(ev.Turno);
    }
    for (const TBalanco& p : listaBalancos) {
        w.I32(p.Turno);
        for (int j = 1; j <= MaxJogadores; ++j)
            w.I32(p.Valor[j]);
    }

    const std::uint32_t crc = Crc32(std::span(b).subspan(TamCabecalho));
    // Offset 12 comes after mark (4), version (2), flags (2) and length (4).
    for (int i = 0; i < 4; ++i)
        b[12 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    // Appended last: it lies outside corpo and its CRC, and growing b may leave w's pointer stale.
    if (h.Lance) EscreveLance(*h.Lance, b);
    return b;
}

THistorico DecodificaApendice(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < TamCabecalho + TamResumo) return {};
    TLeitura cab(bytes.first(TamCabecalho));
    for (char c : Marca)
        if (cab.U8() != static_cast<std::uint8_t>(c)) return {};
    if (cab.U16() != Versao) return {};
    cab.U16(); // flags: none is defined, so any value reads the same
    const std::uint32_t corpo = cab.U32();
    const std::uint32_t crc = cab.U32();
    if (corpo < TamResumo || corpo > Limite || corpo > bytes.size() - TamCabecalho) return {};
    const auto dados = bytes.subspan(TamCabecalho, corpo);
    if (Crc32(dados) != crc) return {};

    TLeitura r(dados);
    THistorico h;
    h.Turno = r.I32();
    h.Segundos = r.U32();
    const std::uint32_t regras = r.U32();
    // One unknown bit refuses the whole appendix. Tested at full width, since narrowing to a byte
    // first would drop the higher bits unseen.
    if ((regras &
         ~std::uint32_t{RegraDuplas | RegraTresDuplas | RegraInicio400 | RegrasConhecidas}) != 0)
        return {};
    h.Regras = static_cast<std::uint8_t>(regras);
    // Widened because 268435456 events of 16 bytes make 2^32, which 32 bits would wrap to 0 and
    // let pass as an empty list.
    const std::uint64_t eventos = r.U32();
    const std::uint64_t balancos = r.U32();
    // The counts must fill the length exactly; checked in 64 bits, before
    // anything is allocated.
    if (TamResumo + eventos * TamEvento + balancos * TamBalanco != corpo || h.Turno < 0) return {};

    h.Eventos.reserve(eventos);
    for (std::uint64_t i = 0; i < eventos; ++i) {
        TEvento ev;
        ev.Tipo = static_cast<TTipoEvento>(r.U8());
        ev.Jogador = r.U8();
        ev.Outro = r.U8();
        ev.Posicao = r.U8();
        ev.A = r.I16();
        ev.B = r.I16();
        ev.Valor = r.I32();
        ev.Turno = r.I32();
        if (!EventoValido(ev)) return {};
        h.Eventos.push_back(ev);
    }
    h.Patrimonio.reserve(balancos);
    for (std::uint64_t i = 0; i < balancos; ++i) {
        TBalanco p;
        p.Turno = r.I32();
        for (int j = 1; j <= MaxJogadores; ++j)
            p.Valor[j] = r.I32();
        if (p.Turno < 0) return {};
        h.Patrimonio.push_back(p);
    }
    // The body may be followed by nothing or by something else: LeLance then gives no roll, and
    // the history already read stands.
    h.Lance = LeLance(bytes.subspan(TamCabecalho + corpo));
    return h;
}
