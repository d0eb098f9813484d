// The end-of-game summary.
#include "Resumo.h"

#include <algorithm>
#include <array>

#include "Regras.h"

TResumo Resume(const THistorico& h, const TEstadoJogo& e) {
    TResumo r;
    r.Turnos = h.Turno;
    r.Segundos = h.Segundos;
    // Keeps every player index inside the arrays of MaxJogadores + 1 below.
    const int n = std::clamp(e.NumJogadores, 0, MaxJogadores);

    // Each player's last leaving (an undone one is gone from the history),
    // and the order of those leavings.
    std::array<std::size_t, MaxJogadores + 1> ordemSaida{};
    std::array<std::int32_t, MaxJogadores + 1> turnoSaida{};
    std::array<std::int64_t, NumPosicoes> lucro{};
    for (std::size_t i = 0; i < h.Eventos.size(); ++i) {
        const TEvento& ev = h.Eventos[i];
        const bool jogador = ev.Jogador >= 1 && ev.Jogador <= n;
        switch (ev.Tipo) {
        case TTipoEvento::Falencia:
            if (jogador) {
                // Stored as i + 1 so that 0 can mean no recorded leaving; a later event overwrites
                // an earlier one.
                ordemSaida[ev.Jogador] = i + 1;
                turnoSaida[ev.Jogador] = ev.Turno;
            }
            break;
        case TTipoEvento::Vitoria:
            if (jogador) r.Vencedor = ev.Jogador;
            break;
        case TTipoEvento::Aluguel:
            // Strictly greater, so the first of equal rents stays.
            if (ev.Valor > r.MaiorAluguel.Valor) r.MaiorAluguel = ev;
            // PosNenhuma is 40, one past the last element of lucro.
            if (ev.Posicao < NumPosicoes) lucro[ev.Posicao] += ev.Valor;
            break;
        default:
            break;
        }
    }
    // Starting from LucroCasa 0 with a strict comparison, a board without rents keeps PosNenhuma
    // and a tie keeps the lower square.
    for (int q = 0; q < NumPosicoes; ++q)
        if (lucro[q] > r.LucroCasa) {
            r.LucroCasa = lucro[q];
            r.CasaMaisLucrativa = q;
        }

    std::vector<TColocacao> mesa, saidas, semRegistro;
    for (int j = 1; j <= n; ++j) {
        // A debtor still deciding whether to give up is still at the table.
        const bool saiu = Regras::Saiu(e, j);
        TColocacao c{.Jogador = j,
                     .Patrimonio = saiu ? 0 : Patrimonio(e, j),
                     .Saiu = saiu,
                     .Saida = saiu ? turnoSaida[j] : 0};
        // Tested before anything else, so the winner leads whatever his net worth; the other
        // groups are appended only after the loop.
        if (j == r.Vencedor)
            r.Ranking.push_back(c);
        else if (!saiu)
            mesa.push_back(c);
        else if (ordemSaida[j] > 0)
            saidas.push_back(c);
        else
            semRegistro.push_back(c);
    }
    // mesa was filled in player order, and the stable sort keeps that order between equal net
    // worths.
    std::stable_sort(mesa.begin(), mesa.end(), [](const TColocacao& a, const TColocacao& b) {
        return a.Patrimonio > b.Patrimonio;
    });
    // Each leaving has its own event index, so no two compare equal and a plain sort is enough.
    std::sort(saidas.begin(), saidas.end(), [&](const TColocacao& a, const TColocacao& b) {
        return ordemSaida[a.Jogador] > ordemSaida[b.Jogador];
    });
    for (const auto* parte : {&mesa, &saidas, &semRegistro})
        r.Ranking.insert(r.Ranking.end(), parte->begin(), parte->end());
    return r;
}

std::string TextoTempo(std::uint32_t segundos) {
    // Leftover seconds are dropped: 59 gives "menos de 1 min", and 3900 gives 65 minutes, shown as
    // "1 h 05 min" with the minutes padded to two digits.
    const std::uint32_t minutos = segundos / 60;
    if (minutos == 0) return "menos de 1 min";
    if (minutos < 60) return std::to_string(minutos) + " min";
    const std::uint32_t m = minutos % 60;
    return std::to_string(minutos / 60) + " h " + (m < 10 ? "0" : "") + std::to_string(m) + " min";
}
