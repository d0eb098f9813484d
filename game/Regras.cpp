#include "Regras.h"

#include "Tabelas.h"

namespace Regras {
namespace {

bool PosValida(int q) {
    return q >= 0 && q < NumPosicoes;
}

// j's own square.
bool De(const TEstadoJogo& e, int j, int q) {
    return PosValida(q) && Sentado(e, j) && e.Terrenos[q].Dono == j;
}

} // namespace

bool Sentado(const TEstadoJogo& e, int j) {
    return j >= 1 && j <= e.NumJogadores && j <= MaxJogadores;
}

bool Saiu(const TEstadoJogo& e, int j) {
    return e.Jogadores[j].Falido && e.Devedor != j;
}

bool PodeVender(const TEstadoJogo& e, int j, int q) {
    return De(e, j, q) && !e.Terrenos[q].Hipotecado && e.Terrenos[q].Casas == 0;
}

bool PodeComprarDoDono(const TEstadoJogo& e, int j, int q) {
    return PosValida(q) && Sentado(e, j) && e.Terrenos[q].Dono != 0 && e.Terrenos[q].Dono != j;
}

bool PodeHipotecar(const TEstadoJogo& e, int j, int q) {
    return De(e, j, q) && !e.Terrenos[q].Hipotecado;
}

bool PodeDesipotecar(const TEstadoJogo& e, int j, int q) {
    return De(e, j, q) && e.Terrenos[q].Hipotecado;
}

bool PodeCasa(const TEstadoJogo& e, int j, int q) {
    if (!PosRuas.Contem(q)) return false; // companies never take buildings
    if (!De(e, j, q)) return false;
    const TTerreno& t = e.Terrenos[q];
    if (t.Hipotecado || t.Casas >= 5) return false;
    if (!e.OpcaoMonopolio) return true;
    if (!e.GrupoCompleto(q, j)) return false;
    for (int i : Grupos[GrupoDe(q)])
        if (t.Casas > e.Terrenos[i].Casas) return false;
    return true;
}

bool PodeVenderCasa(const TEstadoJogo& e, int j, int q) {
    if (!PosRuas.Contem(q)) return false;
    if (!De(e, j, q)) return false;
    const TTerreno& t = e.Terrenos[q];
    if (t.Hipotecado || t.Casas == 0) return false;
    if (!e.OpcaoMonopolio) return true;
    if (!e.GrupoCompleto(q, j)) return false;
    for (int i : Grupos[GrupoDe(q)])
        if (t.Casas < e.Terrenos[i].Casas) return false;
    return true;
}

std::vector<int> Candidatos(const TEstadoJogo& e, int vendedor) {
    std::vector<int> r;
    for (int i = 1; i <= e.NumJogadores && i <= MaxJogadores; ++i)
        if (i != vendedor && !e.Jogadores[i].Falido) r.push_back(i);
    return r;
}

} // namespace Regras
