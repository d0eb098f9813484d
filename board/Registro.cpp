#include "Registro.h"

#include <algorithm>

namespace {

bool DeCasas(TTipoMarca t) {
    return t == TTipoMarca::ApagaCasas || t == TTipoMarca::Casa || t == TTipoMarca::RetiraCasa;
}

// Whether the later operation m paints over every pixel the earlier one did.
bool Cobre(const TMarca& m, const TMarca& antes) {
    using enum TTipoMarca;
    switch (m.Tipo) {
    case Dono:
    case ApagaDono:
        // The owner frame fills its whole area.
        return antes.Tipo == Dono || antes.Tipo == ApagaDono;
    case Hipoteca:
    case ApagaHipoteca:
        return antes.Tipo == Hipoteca || antes.Tipo == ApagaHipoteca;
    case ApagaCasas:
        return DeCasas(antes.Tipo);
    case RetiraCasa:
        // Taking the hotel away clears the whole building area first.
        if (m.Valor == 5) return DeCasas(antes.Tipo);
        [[fallthrough]];
    case Casa:
        if (m.Valor == 5)
            // The hotel clears the four house slots and its own.
            return (antes.Tipo == Casa && antes.Valor >= 1 && antes.Valor <= 5) ||
                   (antes.Tipo == RetiraCasa && antes.Valor >= 1 && antes.Valor <= 4);
        // A house, or its removal, fills its own slot.
        return (antes.Tipo == Casa || antes.Tipo == RetiraCasa) && antes.Valor == m.Valor &&
               m.Valor >= 1 && m.Valor <= 4;
    }
    return false;
}

} // namespace

void AplicaMarca(QImage& tab, const TPecasTabuleiro& pecas, const TMarca& m) {
    const qreal k = pecas.Escala;
    switch (m.Tipo) {
    case TTipoMarca::Dono:
        DesenhaDono(tab, pecas, m.Posicao, TColor(m.Valor));
        break;
    case TTipoMarca::ApagaDono:
        ApagaDono(tab, m.Posicao, k);
        break;
    case TTipoMarca::Hipoteca:
        DesenhaHipoteca(tab, pecas, m.Posicao);
        break;
    case TTipoMarca::ApagaHipoteca:
        ApagaHipoteca(tab, m.Posicao, k);
        break;
    case TTipoMarca::ApagaCasas:
        ApagaCasas(tab, m.Posicao, k);
        break;
    case TTipoMarca::Casa:
        DesenhaCasa(tab, pecas, m.Posicao, m.Valor);
        break;
    case TTipoMarca::RetiraCasa:
        RetiraCasa(tab, pecas, m.Posicao, m.Valor);
        break;
    }
}

void TRegistroMarcas::Anota(const TMarca& m) {
    if (m.Posicao < 0 || m.Posicao >= NumPosicoes) return;
    auto& lista = Marcas[static_cast<std::size_t>(m.Posicao)];
    std::erase_if(lista, [&m](const TMarca& antes) { return Cobre(m, antes); });
    lista.push_back(m);
}

void TRegistroMarcas::Repinta(QImage& tab, const TPecasTabuleiro& pecas) const {
    // The marks of one square never reach another's, so the squares' order
    // does not matter; within a square it does.
    for (const auto& lista : Marcas)
        for (const TMarca& m : lista)
            AplicaMarca(tab, pecas, m);
}

std::size_t TRegistroMarcas::Tamanho() const {
    std::size_t n = 0;
    for (const auto& lista : Marcas)
        n += lista.size();
    return n;
}
