// Writes the seed corpus: real saved games made by the encoder, from a fresh
// table to a late game with buildings, mortgages, a debt and a bankruptcy.
#include <cstdio>
#include <string>

#include "JogoSalvo.h"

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

bool Grava(const char* pasta, const char* nome, const TEstadoJogo& e) {
    const TJogoSalvo r = CodificaJogo(e);
    const std::string caminho = std::string(pasta) + "/" + nome;
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(r.data(), 1, r.size(), f) == r.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    const char* pasta = argc > 1 ? argv[1] : ".";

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

    const bool ok = Grava(pasta, "novo-2.zel", novo) && Grava(pasta, "oito-15.zel", oito) &&
                    Grava(pasta, "tarde-4.zel", tarde) && Grava(pasta, "sozinho-1.zel", sozinho);
    if (!ok) std::perror(pasta);
    return ok ? 0 : 1;
}
