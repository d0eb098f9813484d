// Writes the seed corpus. Most seeds are games played with no one watching
// (the random player in the people's seats, the computer levels in the
// others) and written as the game writes a file (CodificaArquivo): the
// record with the computers' seats and the rule options, then the history.
// A few are records alone, made by hand, as files from before the history
// was kept, for the corners of the record and its codec; and a few are real
// files with the damage a reader must survive. The same program always
// writes the same files.
//   gera_sementes fuzz/corpus
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Arquivo.h"
#include "Mista.h"

namespace {

TEstadoJogo Inicio(int n) {
    TEstadoJogo e;
    e.JogoAtivo = true;
    e.OpcaoMonopolio = e.OpcaoParadaLivre = true;
    e.NumJogadores = n;
    e.Atual = 1;
    e.DinInicial = 2500;
    e.DinReposicao = 200;
    e.DinAcumulado = 200;
    const char* nomes[] = {"",      "Ana",   "Bruno",   "Cecília", "Dênis",
                           "Érica", "Fábio", "Gustavo", "Helena"};
    for (int i = 1; i <= n; ++i) {
        e.Jogadores[i].Cor = static_cast<std::uint8_t>(9 - i);
        e.Jogadores[i].Nome = nomes[i];
        e.Jogadores[i].Dinheiro = 2500;
    }
    return e;
}

bool Grava(const std::string& pasta, const std::string& nome,
           std::span<const std::uint8_t> registro, std::span<const std::uint8_t> apendice = {}) {
    const std::string caminho = pasta + "/" + nome;
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) {
        std::perror(caminho.c_str());
        return false;
    }
    const bool ok = std::fwrite(registro.data(), 1, registro.size(), f) == registro.size() &&
                    std::fwrite(apendice.data(), 1, apendice.size(), f) == apendice.size();
    if (std::fclose(f) != 0 || !ok) {
        std::perror(caminho.c_str());
        return false;
    }
    return true;
}

bool Grava(const std::string& pasta, const std::string& nome, const TJogoCodificado& c) {
    return Grava(pasta, nome, c.Registro, c.Apendice);
}

// The people's names carry letters beyond ASCII, the computers' are the
// window's ("Robô 2").
class TJanelaSementes : public TJanelaMista {
public:
    using TJanelaMista::TJanelaMista;
    void PreencheNovoJogo(TEstadoJogo& novo) override {
        TJanelaMista::PreencheNovoJogo(novo);
        static const char* const nomes[] = {"",      "Ana",   "Bruno",   "Cecília", "Dênis",
                                            "Érica", "Fábio", "Gustavo", "Helena"};
        for (int i = 1; i <= JogadoresNovoJogo; ++i)
            novo.Jogadores[i].Nome =
                Niveis[i] == TNivel::Pessoa ? std::string(nomes[i]) : "Robô " + std::to_string(i);
    }
};

// One game from "Novo", played until a state worth a seed.
class TPartida {
public:
    // Seat i (1..) played by niveis[i - 1].
    TPartida(std::uint32_t semente, const std::vector<TNivel>& niveis) : Rng(semente) {
        Janela.JogadoresNovoJogo = static_cast<int>(niveis.size());
        for (std::size_t i = 0; i < niveis.size(); ++i)
            Janela.Niveis[i + 1] = niveis[i];
        Jogo.Iniciar();
        Jogo.Executa({.Tipo = TTipoAcao::Novo});
        Janela.Senta(Jogo.Estado(), semente);
    }

    const TEstadoJogo& Estado() const { return Jogo.Estado(); }
    int Turno() const { return Jogo.Historico().Turno; }

    // Plays until a state a player could save satisfies the condition
    // (true), or the game ends or runs past the steps given (false).
    bool Ate(const std::function<bool(const TEstadoJogo&)>& condicao, int passos = 20000) {
        for (int p = 0; p < passos; ++p) {
            if (!Jogo.EmMovimento() && Jogo.Habilitado(TControle::MenuSalvar) && condicao(Estado()))
                return true;
            if (!Estado().JogoAtivo) return false;
            Janela.Passo(Jogo);
        }
        return false;
    }
    bool AteOTurno(int turno) {
        return Ate([&](const TEstadoJogo&) { return Turno() >= turno; });
    }
    // Plays to the end: true if the game ended within the turns given.
    bool AteOFim(int turnos) {
        for (int p = 0; p < 200 * turnos && Estado().JogoAtivo && Turno() <= turnos; ++p)
            Janela.Passo(Jogo);
        return !Estado().JogoAtivo;
    }

    // The file of the game as it stands.
    TJogoCodificado Codifica() const { return CodificaArquivo(Jogo.Estado(), Jogo.Historico()); }
    // The file "Salvar..." writes now; the history then notes the save.
    TJogoCodificado Salva() {
        TJogoCodificado c = Codifica();
        Jogo.JogoSalvo();
        return c;
    }
    // "Abrir..." of those bytes, on this table.
    void Abre(const TJogoCodificado& c) {
        THistorico h = DecodificaApendice(c.Apendice);
        if (const std::uint8_t regras = LeRegras(c.Registro)) h.Regras = regras;
        Jogo.CarregaJogo(std::get<TEstadoJogo>(DecodificaJogo(c.Registro)), h);
        Janela.Senta(Jogo.Estado(), 1);
    }

private:
    std::mt19937 Rng;
    TJanelaSementes Janela{Rng};
    TAleatorioRobo Aleatorio{Rng};
    TJogo Jogo{Janela, Aleatorio};
};

constexpr TNivel P = TNivel::Pessoa;
constexpr TNivel F = TNivel::Facil;
constexpr TNivel D = TNivel::Dificil;

void PoeU32(std::vector<std::uint8_t>& b, std::size_t ofs, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[ofs + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

int main(int argc, char** argv) {
    const std::string pasta = argc > 1 ? argv[1] : ".";
    bool ok = true;
    auto falta = [&](const char* nome) {
        std::fprintf(stderr, "%s: no game reached it\n", nome);
        ok = false;
    };

    // Records alone, made by hand.
    TEstadoJogo novo = Inicio(2);

    TEstadoJogo oito = Inicio(8);
    oito.Jogadores[8].Nome = "Maria Conceição"; // 15 characters: spills into square 0
    oito.Atual = 5;
    oito.ValorDado1 = 3;
    oito.ValorDado2 = 3;
    oito.Jogadores[5].ContDuplas = 1;
    oito.Jogadores[5].Posicao = 6;
    oito.TerrenoSel = 6;
    oito.TerrenoMouse = 6;

    TEstadoJogo tarde = Inicio(4);
    tarde.Atual = 3;
    tarde.ValorDado1 = 5;
    tarde.ValorDado2 = 2;
    tarde.DinAcumulado = 650;
    tarde.Jogadores[1].Posicao = 39;
    tarde.Jogadores[1].Dinheiro = 4120;
    tarde.Jogadores[2].Posicao = 10;
    tarde.Jogadores[2].Preso = true;
    tarde.Jogadores[2].ContDuplas = 2;
    tarde.Jogadores[2].Cartao = true;
    tarde.Jogadores[3].Posicao = 24;
    tarde.Jogadores[3].Dinheiro = -35;
    tarde.Jogadores[3].Falido = true;
    tarde.Devedor = 3;
    tarde.Jogadores[4].Falido = true; // gave up earlier
    tarde.Jogadores[4].Dinheiro = 0;
    for (int q : {1, 3, 4})
        tarde.Terrenos[q] = {3, 1, false};
    tarde.Terrenos[4].Casas = 5;
    for (int q : {38, 39})
        tarde.Terrenos[q] = {0, 1, false};
    tarde.Terrenos[39].Hipotecado = true;
    for (int q : {5, 15, 25})
        tarde.Terrenos[q] = {0, 2, false};
    tarde.Terrenos[21] = {0, 3, true};
    tarde.TerrenoSel = 40;
    tarde.TerrenoMouse = 21;
    tarde.PassoAtual = tarde.PassosTotal = 7;
    tarde.QuadroDados = 23;

    TEstadoJogo sozinho = Inicio(1);
    sozinho.Jogadores[1].Nome = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’"; // every corner of the codec

    ok = Grava(pasta, "novo-2.zel", CodificaJogo(novo)) && ok;
    ok = Grava(pasta, "oito-15.zel", CodificaJogo(oito)) && ok;
    ok = Grava(pasta, "tarde-4.zel", CodificaJogo(tarde)) && ok;
    ok = Grava(pasta, "sozinho-1.zel", CodificaJogo(sozinho)) && ok;

    // Games played and saved.
    {
        TPartida p(11, {P, P});
        ok = Grava(pasta, "inicio-2.zel", p.Salva()) && ok;
    }
    {
        TPartida p(12, {P, F, F});
        if (p.AteOTurno(15))
            ok = Grava(pasta, "facil-3.zel", p.Salva()) && ok;
        else
            falta("facil-3.zel");
    }
    {
        TPartida p(13, {D, P, F, P});
        if (p.AteOTurno(20))
            ok = Grava(pasta, "dificil-4.zel", p.Salva()) && ok;
        else
            falta("dificil-4.zel");
    }
    {
        // Seats of every kind, and a balance of eight players a turn.
        TPartida p(14, {P, F, D, P, F, P, D, F});
        if (p.AteOTurno(6))
            ok = Grava(pasta, "oito-8.zel", p.Salva()) && ok;
        else
            falta("oito-8.zel");
    }
    {
        TPartida p(15, {F});
        if (p.AteOTurno(8))
            ok = Grava(pasta, "sozinho-facil-1.zel", p.Salva()) && ok;
        else
            falta("sozinho-facil-1.zel");
    }
    {
        // A debt pending on the debtor's own turn.
        TPartida p(16, {P, F, P, F});
        if (p.Ate([](const TEstadoJogo& e) { return e.Devedor != 0; }))
            ok = Grava(pasta, "devedor-4.zel", p.Salva()) && ok;
        else
            falta("devedor-4.zel");
    }
    {
        // In jail with the card: the first game to get there early.
        auto preso = [](const TEstadoJogo& e) {
            const TJogador& j = e.Jogadores[e.Atual];
            return j.Preso && j.Cartao;
        };
        bool achou = false;
        for (std::uint32_t s = 200; s < 400 && !achou; ++s) {
            TPartida p(s, {P, P, F});
            if (p.Ate(preso, 3000)) {
                achou = true;
                ok = Grava(pasta, "preso-3.zel", p.Salva()) && ok;
            }
        }
        if (!achou) falta("preso-3.zel");
    }
    {
        // Buildings and a mortgage.
        TPartida p(18, {F, P, F});
        auto obras = [](const TEstadoJogo& e) {
            bool casas = false, hipoteca = false;
            for (const TTerreno& t : e.Terrenos) {
                casas = casas || t.Casas > 0;
                hipoteca = hipoteca || t.Hipotecado;
            }
            return casas && hipoteca;
        };
        if (p.Ate(obras, 60000))
            ok = Grava(pasta, "casas-3.zel", p.Salva()) && ok;
        else
            falta("casas-3.zel");
    }
    {
        // Saved, opened, played on and saved again: the history notes both.
        TPartida p(19, {P, F, P});
        const bool chegou = p.AteOTurno(5);
        const TJogoCodificado antes = p.Salva();
        p.Abre(antes);
        if (chegou && p.AteOTurno(9))
            ok = Grava(pasta, "reaberto-3.zel", p.Salva()) && ok;
        else
            falta("reaberto-3.zel");
    }
    {
        // A game over: the first short one. The game offers no "Salvar..."
        // then, but the file is one it opens.
        bool achou = false;
        for (std::uint32_t s = 100; s < 2100 && !achou; ++s) {
            TPartida p(s, {F, P});
            if (p.AteOFim(40)) {
                achou = true;
                ok = Grava(pasta, "fim-2.zel", p.Codifica()) && ok;
            }
        }
        if (!achou) falta("fim-2.zel");
    }

    // Real files, then changed as a reader meets them.
    {
        TPartida p(20, {P, F, P});
        if (!p.AteOTurno(4)) falta("flags-3.zel");
        const TJogoCodificado c = p.Salva();
        // Flags set: a reader ignores them.
        TJogoCodificado flags = c;
        flags.Apendice[6] = 0x01;
        flags.Apendice[7] = 0x80;
        ok = Grava(pasta, "flags-3.zel", flags) && ok;
        // As written before the record kept the rule options.
        ok = Grava(pasta, "sem-marca-regras-3.zel", CodificaJogo(p.Estado()), c.Apendice) && ok;
        // The record alone: the options without their history.
        ok = Grava(pasta, "so-registro-3.zel", c.Registro) && ok;
        // Cut in the middle of an event.
        ok = Grava(pasta, "cortado-3.zel", c.Registro,
                   std::span(c.Apendice).first(Apendice::TamCabecalho + Apendice::TamResumo + 7)) &&
             ok;
        // A wrong checksum; an odd length, so the fuzzer takes it as it is.
        std::vector<std::uint8_t> crc = c.Apendice;
        PoeU32(crc, 12, ~Crc32(std::span(crc).subspan(Apendice::TamCabecalho)));
        crc.push_back(0);
        ok = Grava(pasta, "checksum-3.zel", c.Registro, crc) && ok;
    }
    return ok ? 0 : 1;
}
