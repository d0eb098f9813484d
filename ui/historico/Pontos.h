// How the wealth chart keeps a long line short. Inline, for the chart's
// module and whoever checks it.
#pragma once

#include <QList>
#include <QPointF>

#include <algorithm>
#include <cstddef>
#include <vector>

// At most `maximo` of the points (in order), keeping the line's shape: the
// first and the last, and each run of neighbours by its lowest and highest.
// All of them when they are no more than that, or `maximo` is under 4.
inline QList<QPointF> ReduzPontos(const std::vector<QPointF>& pontos, std::size_t maximo) {
    const std::size_t n = pontos.size();
    if (n <= maximo || maximo < 4) return QList<QPointF>(pontos.begin(), pontos.end());
    // The first and the last point, and between them each run of `passo`
    // points by its lowest and its highest, in their order: what a line
    // drawn over every point covers, a column of pixels at a time.
    const std::size_t faixas = (maximo - 2) / 2;
    const std::size_t passo = (n - 2 + faixas - 1) / faixas;
    QList<QPointF> r;
    r.reserve(static_cast<qsizetype>(maximo));
    r.append(pontos.front());
    for (std::size_t inicio = 1; inicio < n - 1; inicio += passo) {
        const std::size_t fim = std::min(inicio + passo, n - 1);
        std::size_t menor = inicio, maior = inicio;
        for (std::size_t i = inicio + 1; i < fim; ++i) {
            if (pontos[i].y() < pontos[menor].y()) menor = i;
            if (pontos[i].y() > pontos[maior].y()) maior = i;
        }
        r.append(pontos[std::min(menor, maior)]);
        if (menor != maior) r.append(pontos[std::max(menor, maior)]);
    }
    r.append(pontos.back());
    return r;
}
