/*
 * Turns a game state into the fixed 448-byte record and back, and checks a state against the
 * limits the rules rely on. Encoding starts from a zeroed record and writes fields at fixed
 * offsets; decoding reads the same offsets and returns a state only once ValidaJogo accepts it.
 * Both directions walk the same lists of pointers to flags and integers, so they cannot disagree
 * on field order. Seat levels and rule options sit behind markers of their own, and a record
 * without a marker still decodes.
 */
#include "JogoSalvo.h"

#include <algorithm>

#include "Cp1252.h"
#include "Historico.h"
#include "Niveis.h"
#include "Tabelas.h"

using namespace JogoSalvo;

namespace {

// Going through unsigned makes the shifts well defined for negative amounts: -2 is stored as FE FF
// FF FF, and Le32 rebuilds it.
void Grava32(TJogoSalvo& r, std::size_t ofs, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        r[ofs + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t Le32(std::span<const std::uint8_t, TamanhoJogoSalvo> r, std::size_t ofs) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= std::uint32_t{r[ofs + i]} << (8 * i);
    return static_cast<std::int32_t>(u);
}

std::uint8_t Flag(bool v) {
    return v ? 1 : 0;
}

// The ten integers from offset 60, in the record's order.
template <class Estado> auto Inteiros(Estado& e) {
    // Estado is const when encoding and mutable when decoding, so one list serves both. The order
    // is the file format: Devedor, the tenth, lands at 60 + 4 * 9 = 96 and ends just before
    // OfsPassos.
    return std::array{&e.NumJogadores, &e.Atual,        &e.ValorDado1,   &e.ValorDado2,
                      &e.TerrenoSel,   &e.TerrenoMouse, &e.DinReposicao, &e.DinAcumulado,
                      &e.DinInicial,   &e.Devedor};
}

template <class Estado> auto Flags(Estado& e) {
    return std::array{&e.JogoAtivo, &e.AvancoCarta, &e.JogadaDados, &e.OpcaoMonopolio,
                      &e.OpcaoParadaLivre};
}

void GravaAssentos(TJogoSalvo& r, const TEstadoJogo& e) {
    const int n = std::clamp(e.NumJogadores, 0, MaxJogadores);
    bool computador = false;
    for (int i = 1; i <= n; ++i)
        computador = computador || e.Jogadores[i].Nivel != TNivel::Pessoa;
    if (!computador) return;
    // The marker takes bytes 8 to 11 and the eight seats 12 to 19, so the last seat ends right
    // before the rules marker at 20.
    std::copy(MarcaAssentos.begin(), MarcaAssentos.end(), r.begin() + OfsMarcaAssentos);
    for (int i = 1; i <= n; ++i)
        r[OfsAssentos + i - 1] = static_cast<std::uint8_t>(e.Jogadores[i].Nivel);
}

// False for a level no version writes.
bool LeAssentos(std::span<const std::uint8_t, TamanhoJogoSalvo> r, TEstadoJogo& e) {
    if (!std::equal(MarcaAssentos.begin(), MarcaAssentos.end(), r.begin() + OfsMarcaAssentos))
        return true;
    // NumJogadores is used unclamped as a bound here, so DecodificaJogo must have checked its
    // range first.
    for (int i = 1; i <= e.NumJogadores; ++i) {
        const std::uint8_t nivel = r[OfsAssentos + i - 1];
        if (nivel > static_cast<std::uint8_t>(Niveis::Maior())) return false;
        e.Jogadores[i].Nivel = static_cast<TNivel>(nivel);
    }
    return true;
}

} // namespace

TJogoSalvo CodificaJogo(const TEstadoJogo& e) {
    TJogoSalvo r{};
    // A length byte precedes the text, so the signature fills bytes 0 to 7 and the seats' marker
    // can start at 8.
    r[0] = static_cast<std::uint8_t>(Assinatura.size());
    std::copy(Assinatura.begin(), Assinatura.end(), r.begin() + 1);

    const auto flags = Flags(e);
    for (std::size_t i = 0; i < flags.size(); ++i)
        r[OfsFlags + i] = Flag(*flags[i]);
    const auto inteiros = Inteiros(e);
    for (std::size_t i = 0; i < inteiros.size(); ++i)
        Grava32(r, OfsInteiros + 4 * i, *inteiros[i]);
    r[OfsPassos] = e.PassoAtual;
    r[OfsPassos + 1] = e.PassosTotal;
    r[OfsPassos + 2] = e.QuadroDados;

    // Square 0 is never owned: its bytes stay 0 unless slot 8 needs them.
    for (int k = 1; k < NumPosicoes; ++k) {
        const TTerreno& t = e.Terrenos[k];
        const std::size_t o = OfsTerrenos + TamTerreno * k;
        r[o] = t.Casas;
        r[o + 1] = t.Dono;
        r[o + 2] = Flag(t.Hipotecado);
    }

    // The players go in after the squares: slot 8 supplies bytes 325..327,
    // which square 0 never needs.
    const int n = std::clamp(e.NumJogadores, 0, MaxJogadores);
    for (int i = 1; i <= n; ++i) {
        const TJogador& j = e.Jogadores[i];
        const std::size_t o = OfsJogadores + TamJogador * (i - 1);
        std::fill(r.begin() + o, r.begin() + o + TamJogador, 0);
        r[o] = j.Cor;
        r[o + 1] = j.Posicao;
        r[o + 2] = j.ContDuplas;
        Grava32(r, o + 4, j.Dinheiro);
        r[o + 8] = Flag(j.Preso);
        r[o + 9] = Flag(j.Cartao);
        r[o + 10] = Flag(j.Falido);
        // Converting before cutting makes the limit count characters, one byte each, so the cut
        // cannot split an accented letter as it could in UTF-8.
        std::string nome = Utf8ParaCp1252(j.Nome);
        if (nome.size() > MaxNome) nome.resize(MaxNome);
        r[o + OfsNome] = static_cast<std::uint8_t>(nome.size());
        std::copy(nome.begin(), nome.end(), r.begin() + o + OfsNome + 1);
    }
    GravaAssentos(r, e);
    return r;
}

void GravaRegras(TJogoSalvo& r, std::uint8_t regras) {
    if (!(regras & RegrasConhecidas)) return;
    std::copy(MarcaRegras.begin(), MarcaRegras.end(), r.begin() + OfsMarcaRegras);
    // The mask drops the RegrasConhecidas bit, which the marker already expresses; LeRegras puts
    // it back.
    r[OfsRegras] = regras & (RegraDuplas | RegraTresDuplas | RegraInicio400);
}

std::uint8_t LeRegras(std::span<const std::uint8_t, TamanhoJogoSalvo> r) {
    if (!std::equal(MarcaRegras.begin(), MarcaRegras.end(), r.begin() + OfsMarcaRegras)) return 0;
    const std::uint8_t bits = r[OfsRegras];
    // One unexpected bit discards the whole byte instead of keeping the options that look right.
    if (bits & ~(RegraDuplas | RegraTresDuplas | RegraInicio400)) return 0;
    return RegrasConhecidas | bits;
}

TJogoLido DecodificaJogo(std::span<const std::uint8_t, TamanhoJogoSalvo> r) {
    // The length byte and as many characters as it states must match.
    if (r[0] != Assinatura.size() ||
        !std::equal(Assinatura.begin(), Assinatura.end(), r.begin() + 1))
        return TRecusa::Assinatura;

    TEstadoJogo e;
    const auto flags = Flags(e);
    for (std::size_t i = 0; i < flags.size(); ++i)
        *flags[i] = r[OfsFlags + i] != 0;
    const auto inteiros = Inteiros(e);
    for (std::size_t i = 0; i < inteiros.size(); ++i)
        *inteiros[i] = Le32(r, OfsInteiros + 4 * i);
    e.PassoAtual = r[OfsPassos];
    e.PassosTotal = r[OfsPassos + 1];
    e.QuadroDados = r[OfsPassos + 2];

    // Square 0 is never owned; its bytes may be the end of slot 8.
    for (int k = 1; k < NumPosicoes; ++k) {
        const std::size_t o = OfsTerrenos + TamTerreno * k;
        e.Terrenos[k] = {r[o], r[o + 1], r[o + 2] != 0};
    }

    // ValidaJogo repeats this check, but it is needed here too: the count bounds the slots read
    // and the Jogadores entries filled below.
    if (e.NumJogadores < 1 || e.NumJogadores > MaxJogadores) return TRecusa::NumJogadores;
    for (int i = 1; i <= e.NumJogadores; ++i) {
        TJogador& j = e.Jogadores[i];
        const std::size_t o = OfsJogadores + TamJogador * (i - 1);
        j.Cor = r[o];
        j.Posicao = r[o + 1];
        j.ContDuplas = r[o + 2];
        j.Dinheiro = Le32(r, o + 4);
        j.Preso = r[o + 8] != 0;
        j.Cartao = r[o + 9] != 0;
        j.Falido = r[o + 10] != 0;
        const std::size_t tam = r[o + OfsNome];
        // The length must be checked before the subspan: in slot 8 the text starts at 312, so a
        // length of 255 would run past the 448 bytes.
        if (tam > MaxNome) return TRecusa::Nome;
        j.Nome = Cp1252ParaUtf8(r.subspan(o + OfsNome + 1, tam));
    }
    if (!LeAssentos(r, e)) return TRecusa::Assento;

    if (auto recusa = ValidaJogo(e)) return *recusa;
    return e;
}

// Returns at the first broken rule, so the order decides which reason is reported. The player
// count comes first because later checks use it as a limit.
std::optional<TRecusa> ValidaJogo(const TEstadoJogo& e) {
    const int n = e.NumJogadores;
    if (n < 1 || n > MaxJogadores) return TRecusa::NumJogadores;
    if (e.Atual < 1 || e.Atual > n) return TRecusa::Atual;

    if (e.Devedor < 0 || e.Devedor > n) return TRecusa::Devedor;

    const auto dinheiroValido = [](std::int32_t v) {
        return v >= -LimiteDinheiro && v <= LimiteDinheiro;
    };
    std::array<bool, MaxJogadores + 1> corUsada{};
    bool alguemEmJogo = false;
    for (int i = 1; i <= n; ++i) {
        const TJogador& j = e.Jogadores[i];
        // The range test must stay ahead of corUsada, which the colour indexes.
        if (j.Cor < 1 || j.Cor > MaxJogadores) return TRecusa::Cor;
        if (corUsada[j.Cor]) return TRecusa::CorRepetida;
        corUsada[j.Cor] = true;
        if (j.Posicao >= NumPosicoes) return TRecusa::Posicao;
        if (j.ContDuplas > 2) return TRecusa::ContDuplas;
        if (!dinheiroValido(j.Dinheiro)) return TRecusa::Dinheiro;
        // A bankrupt debtor still counts, so a game whose only remaining business is that player's
        // debt can be opened.
        alguemEmJogo = alguemEmJogo || !j.Falido || i == e.Devedor;
    }
    if (!alguemEmJogo) return TRecusa::NinguemEmJogo;
    for (std::int32_t v : {e.DinReposicao, e.DinAcumulado, e.DinInicial})
        if (!dinheiroValido(v)) return TRecusa::Dinheiro;

    if (e.ValorDado1 < 0 || e.ValorDado1 > 6 || e.ValorDado2 < 0 || e.ValorDado2 > 7)
        return TRecusa::Dados;
    for (int t : {e.TerrenoSel, e.TerrenoMouse})
        if (t < 0 || t > PosNenhuma) return TRecusa::Terreno;

    for (int k = 0; k < NumPosicoes; ++k) {
        const TTerreno& t = e.Terrenos[k];
        if (t.Dono > n || (t.Dono != 0 && !PosTerrenos.Contem(k))) return TRecusa::Dono;
        // Buildings need both an owner and a street: a square that can be owned but is not in
        // PosRuas passes only with Casas at 0.
        if (t.Casas > 5 || (t.Casas != 0 && (t.Dono == 0 || !PosRuas.Contem(k))))
            return TRecusa::Casas;
        if (t.Hipotecado && (t.Dono == 0 || t.Casas != 0)) return TRecusa::Hipoteca;
    }
    return std::nullopt;
}
