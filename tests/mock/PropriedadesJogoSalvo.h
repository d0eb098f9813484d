// What must hold for any bytes at all that reach the saved-game loader.
// Shared by the libFuzzer target and by the corpus replay in the test suite.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "Apendice.h"
#include "Cp1252.h"
#include "JogoSalvo.h"
#include "Tabelas.h"

// Every field of two game states, players 1..8 and squares 0..39 included.
inline bool MesmoEstado(const TEstadoJogo& a, const TEstadoJogo& b) {
    auto campos = [](const TEstadoJogo& e) {
        return std::tie(e.JogoAtivo, e.AvancoCarta, e.JogadaDados, e.OpcaoMonopolio,
                        e.OpcaoParadaLivre, e.OpcaoDuplas, e.Opcao3Duplas, e.OpcaoInicio400,
                        e.NumJogadores, e.Atual, e.ValorDado1, e.ValorDado2, e.TerrenoSel,
                        e.TerrenoMouse, e.DinReposicao, e.DinAcumulado, e.DinInicial, e.Devedor,
                        e.PassoAtual, e.PassosTotal, e.QuadroDados);
    };
    auto jogador = [](const TJogador& j) {
        return std::tie(j.Cor, j.Posicao, j.ContDuplas, j.Dinheiro, j.Preso, j.Cartao, j.Falido,
                        j.Nome, j.Nivel);
    };
    auto terreno = [](const TTerreno& t) { return std::tie(t.Casas, t.Dono, t.Hipotecado); };
    if (campos(a) != campos(b)) return false;
    for (std::size_t i = 0; i < a.Jogadores.size(); ++i)
        if (jogador(a.Jogadores[i]) != jogador(b.Jogadores[i])) return false;
    for (std::size_t k = 0; k < a.Terrenos.size(); ++k)
        if (terreno(a.Terrenos[k]) != terreno(b.Terrenos[k])) return false;
    return true;
}

// Empty when all is well, else what went wrong.
inline std::string VerificaJogoSalvo(const std::uint8_t* dados, std::size_t tam) {
    // A file shorter than the record never reaches the decoder; pad the
    // fuzzer's short inputs so they still exercise it.
    TJogoSalvo r{};
    for (std::size_t i = 0; i < tam && i < r.size(); ++i)
        r[i] = dados[i];

    const TJogoLido lido = DecodificaJogo(r);
    if (const auto* e = std::get_if<TEstadoJogo>(&lido)) {
        // The pawn colours the rules index their table with must be in it.
        for (int i = 1; i <= e->NumJogadores; ++i) {
            const TJogador& j = e->Jogadores[i];
            if (j.Cor < 1 || j.Cor >= CoresPino.size()) return "colour out of the table";
        }
        if (e->Terrenos[0].Dono || e->Terrenos[0].Casas || e->Terrenos[0].Hipotecado)
            return "square 0 not cleared";
        // Saving what was loaded gives back the same game.
        const TJogoSalvo de_novo = CodificaJogo(*e);
        const TJogoLido relido = DecodificaJogo(de_novo);
        const auto* e2 = std::get_if<TEstadoJogo>(&relido);
        if (!e2) return "a saved copy of a loaded game was refused";
        if (!MesmoEstado(*e2, *e)) return "a saved copy of a loaded game differs";
    }

    // The text codec: every byte string survives a trip through UTF-8.
    const std::span<const std::uint8_t> bytes(dados, tam < 64 ? tam : 64);
    const std::string utf8 = Cp1252ParaUtf8(bytes);
    const std::string volta = Utf8ParaCp1252(utf8);
    if (volta.size() != bytes.size() ||
        !std::equal(bytes.begin(), bytes.end(), volta.begin(),
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
        return "Windows-1252 bytes changed on a trip through UTF-8";
    // Any text at all encodes to at most one byte per input byte (the
    // record's worth of it: a history after the record adds nothing).
    const std::string_view texto(reinterpret_cast<const char*>(dados),
                                 std::min(tam, TamanhoJogoSalvo));
    if (Utf8ParaCp1252(texto).size() > tam) return "encoding grew the text";
    return {};
}

// Empty when the bytes after a record keep the appendix's promise, else what
// went wrong: a history the decoder accepts encodes back to the bytes it came
// from, up to the appendix's own length. The flags field aside: a reader
// ignores it and the writer leaves it 0, so a file with flags set is as valid
// as the one without.
inline std::string VerificaApendice(std::span<const std::uint8_t> resto) {
    const THistorico historico = DecodificaApendice(resto);
    if (historico == THistorico{}) return {};
    const std::vector<std::uint8_t> deNovo = CodificaApendice(historico);
    if (deNovo.size() > resto.size()) return "an accepted appendix encodes longer than it was";
    std::vector<std::uint8_t> lido(resto.begin(), resto.begin() + deNovo.size());
    lido[6] = lido[7] = 0; // the flags
    if (lido != deNovo) return "an accepted appendix does not encode back to its bytes";
    if (DecodificaApendice(deNovo) != historico) return "a re-encoded appendix reads differently";
    return {};
}

// Makes the frame of the bytes after a record right again, so that a change
// to the events or the net-worth points reaches the checks behind the
// frame's: when they begin with the appendix's mark, the length is set from
// the counts (if that many bytes are there) and the checksum recomputed over
// the body the length gives. Anything else is left as it is.
inline void ConsertaApendice(std::span<std::uint8_t> b) {
    using namespace Apendice;
    if (b.size() < TamCabecalho + TamResumo || !std::equal(Marca.begin(), Marca.end(), b.begin()))
        return;
    auto le = [&](std::size_t ofs) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | b[ofs + i];
        return v;
    };
    auto poe = [&](std::size_t ofs, std::uint64_t v) {
        for (int i = 0; i < 4; ++i)
            b[ofs + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    const std::size_t corpo = b.size() - TamCabecalho;
    const std::uint64_t pelasContagens = TamResumo +
                                         std::uint64_t{le(TamCabecalho + 12)} * TamEvento +
                                         std::uint64_t{le(TamCabecalho + 16)} * TamBalanco;
    if (pelasContagens <= corpo) poe(8, pelasContagens);
    if (const std::uint32_t tamanho = le(8); tamanho <= corpo)
        poe(12, Crc32(b.subspan(TamCabecalho, tamanho)));
}
