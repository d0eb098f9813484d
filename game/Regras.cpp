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

} // namespace Regras
