#include "Quadro.h"

namespace {

using enum TTipoMarca;

// A square wiped whole: its building area (a street's; a company's holds its
// picture), its owner frame and its mortgage mark.
void Apaga(std::vector<TMarca>& m, int q) {
    if (PosRuas.Contem(q)) m.push_back({ApagaCasas, q});
    m.push_back({ApagaDono, q});
    m.push_back({ApagaHipoteca, q});
}

// A square painted from nothing: its owner, then its buildings one at a time
// as they were built (the fifth turns the houses into the hotel), then its
// mortgage.
void Pinta(std::vector<TMarca>& m, int q, const TTerreno& t, int cor) {
    if (t.Dono == 0) return;
    m.push_back({Dono, q, cor});
    for (int n = 1; n <= t.Casas; ++n)
        m.push_back({Casa, q, n});
    if (t.Hipotecado) m.push_back({Hipoteca, q});
}

// One square's change, painted as the step that makes it: a purchase or a
// sale (the owner only), a mortgage (a street's buildings go with it), its
// end, houses built or sold, the square back to the bank. Anything else is
// wiped and painted anew.
void Muda(std::vector<TMarca>& m, int q, const TTerreno& a, const TTerreno& d, int cor) {
    if (d.Dono == 0) {
        if (a.Casas > 0) m.push_back({ApagaCasas, q});
        m.push_back({ApagaDono, q});
        if (a.Hipotecado) m.push_back({ApagaHipoteca, q});
        return;
    }
    if (a.Dono != d.Dono) {
        if (a.Casas != d.Casas || a.Hipotecado != d.Hipotecado) {
            Apaga(m, q);
            Pinta(m, q, d, cor);
            return;
        }
        m.push_back({Dono, q, cor});
        return;
    }
    if (!a.Hipotecado && d.Hipotecado && d.Casas == 0) {
        if (PosRuas.Contem(q)) m.push_back({ApagaCasas, q});
        m.push_back({Hipoteca, q});
        return;
    }
    if (a.Hipotecado && !d.Hipotecado && a.Casas == 0 && d.Casas == 0) {
        m.push_back({ApagaHipoteca, q});
        return;
    }
    if (a.Hipotecado == d.Hipotecado && !d.Hipotecado) {
        for (int n = a.Casas + 1; n <= d.Casas; ++n)
            m.push_back({Casa, q, n});
        for (int n = a.Casas; n > d.Casas; --n)
            m.push_back({RetiraCasa, q, n});
        return;
    }
    Apaga(m, q);
    Pinta(m, q, d, cor);
}

} // namespace

std::vector<TMarca> TQuadro::Atualiza(const TEstadoJogo& e, TPasso passo) {
    std::vector<TMarca> m;
    auto cor = [&e](const TTerreno& t) {
        return t.Dono == 0 ? 0 : static_cast<int>(CoresPino[e.Jogadores[t.Dono].Cor]);
    };
    if (passo == TPasso::MesaNova) {
        // The picture may still show another game's marks: wipe every
        // ownable square, then paint the new game's.
        for (int q = 0; q < NumPosicoes; ++q)
            if (PosTerrenos.Contem(q)) Apaga(m, q);
        for (int q = 1; q < NumPosicoes; ++q)
            Pinta(m, q, e.Terrenos[q], cor(e.Terrenos[q]));
        Visto = e.Terrenos;
        return m;
    }
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& a = Visto[q];
        const TTerreno& d = e.Terrenos[q];
        if (a == d) continue;
        if (passo == TPasso::Desfeito) {
            Apaga(m, q);
            Pinta(m, q, d, cor(d));
        } else {
            Muda(m, q, a, d, cor(d));
        }
    }
    Visto = e.Terrenos;
    return m;
}
