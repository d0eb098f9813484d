/*
 * Judges whether a player may build on a street or sell a building from it, says why building is
 * refused, and lists possible buyers. Nothing here changes the state. With the monopoly option on,
 * building and selling mirror each other: both need the whole group, one takes the streets with
 * fewest buildings, the other those with most.
 */
#include "Regras.h"

#include "Tabelas.h"

namespace Regras {

using detalhe::De;

bool PodeCasa(const TEstadoJogo& e, int j, int q) {
    if (!PosRuas.Contem(q)) return false; // companies never take buildings
    if (!De(e, j, q)) return false;
    const TTerreno& t = e.Terrenos[q];
    if (t.Hipotecado || t.Casas >= 5) return false;
    if (!e.OpcaoMonopolio) return true;
    if (!e.GrupoCompleto(q, j)) return false;
    // With 2, 1 and 1 houses in the group, only the two streets with 1 pass.
    for (int i : Grupos[GrupoDe(q)])
        if (t.Casas > e.Terrenos[i].Casas) return false;
    return true;
}

const char* PorqueNaoConstroi(const TEstadoJogo& e, int j, int q) {
    if (PodeCasa(e, j, q)) return nullptr;
    if (!PosRuas.Contem(q)) return "Companhias não recebem casas.";
    if (!De(e, j, q)) return "Só se constrói nos próprios terrenos.";
    const TTerreno& t = e.Terrenos[q];
    if (t.Hipotecado) return "Um terreno hipotecado não recebe casas.";
    if (t.Casas >= 5) return "Este terreno já tem hotel.";
    // Without the monopoly option PodeCasa has already accepted by here, so the option needs no
    // test.
    if (!e.GrupoCompleto(q, j)) return "Para construir é preciso ter todos os terrenos da cor.";
    return "As casas vão por igual: outro terreno da cor tem menos.";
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
    // Falido alone decides, so a debtor still deciding is left out too, unlike in Regras::Saiu.
    for (int i = 1; i <= e.NumJogadores && i <= MaxJogadores; ++i)
        if (i != vendedor && !e.Jogadores[i].Falido) r.push_back(i);
    return r;
}

} // namespace Regras
