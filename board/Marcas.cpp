#include "Marcas.h"

#include <optional>

#include "CorQt.h"
#include "Imagens.h"
#include "Pintura.h"

namespace {

enum class TLado { Nenhum, Linha, Coluna };

TLado LadoDe(int q) {
    if ((q >= 1 && q <= 9) || (q >= 21 && q <= 29)) return TLado::Linha;
    if ((q >= 11 && q <= 19) || (q >= 31 && q <= 39)) return TLado::Coluna;
    return TLado::Nenhum;
}

constexpr QRgb Fundo = RgbQt(CorTabuleiro);

QImage CarregaPeca(const char* nome) {
    return ImagemArte(QLatin1String(nome)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TPecasTabuleiro CarregaPecas() {
    return {CarregaPeca("Casa"),  CarregaPeca("Hotel"), CarregaPeca("Hotel2"),
            CarregaPeca("DonoH"), CarregaPeca("DonoV"), CarregaPeca("HipoTab")};
}

namespace {

// Where a square's owner frame and mortgage mark go; nowhere on a corner.
std::optional<QRect> AreaDono(int q) {
    const TPonto a = PosTab(q);
    switch (LadoDe(q)) {
    case TLado::Linha:
        return QRect(a.X - 8, a.Y + 4, 29, 7);
    case TLado::Coluna:
        return QRect(a.X + 29, a.Y - 31, 7, 29);
    case TLado::Nenhum:
        break;
    }
    return std::nullopt;
}

std::optional<QRect> AreaHipoteca(int q) {
    const TPonto a = PosTab(q);
    switch (LadoDe(q)) {
    case TLado::Linha:
        return QRect(a.X - 6, a.Y - 20, 24, 24);
    case TLado::Coluna:
        return QRect(a.X + 5, a.Y - 29, 24, 24);
    case TLado::Nenhum:
        break;
    }
    return std::nullopt;
}

} // namespace

void DesenhaDono(QImage& tab, const TPecasTabuleiro& pecas, int q, TColor cor) {
    const auto area = AreaDono(q);
    if (!area) return;
    const bool linha = LadoDe(q) == TLado::Linha;
    CopiaImagem(tab, linha ? pecas.DonoH : pecas.DonoV, area->x(), area->y());
    // The bar in the owner's colour, inside the frame's white band.
    PreencheRetangulo(tab, linha ? area->adjusted(1, 3, -1, -2) : area->adjusted(3, 1, -2, -1),
                      CorQt(cor).rgb());
}

void ApagaDono(QImage& tab, int q) {
    if (const auto area = AreaDono(q)) PreencheRetangulo(tab, *area, Fundo);
}

void DesenhaHipoteca(QImage& tab, const TPecasTabuleiro& pecas, int q) {
    if (const auto area = AreaHipoteca(q)) CopiaImagem(tab, pecas.HipoTab, area->x(), area->y());
}

void ApagaHipoteca(QImage& tab, int q) {
    if (const auto area = AreaHipoteca(q)) PreencheRetangulo(tab, *area, Fundo);
}

TPonto PosicionaCasa(QImage& tab, int q, int n) {
    TPonto p = PosTab(q);
    const TLado lado = LadoDe(q);
    if (lado == TLado::Nenhum || n < 1 || n > 5) return p;
    const auto& desloc = DeslocCasa[lado == TLado::Linha ? 0 : 1];
    p.X += desloc[n];
    p.Y += desloc[n + 5];
    QSize tamanho(12, 14);
    if (n == 5) tamanho = lado == TLado::Linha ? QSize(20, 14) : QSize(14, 20);
    PreencheRetangulo(tab, QRect(QPoint(p.X, p.Y), tamanho), Fundo);
    return p;
}

void ApagaCasas(QImage& tab, int q) {
    const TLado lado = LadoDe(q);
    if (lado == TLado::Nenhum) return;
    const TPonto c = PosicionaCasa(tab, q, 1);
    const QSize area = lado == TLado::Linha ? QSize(27, 30) : QSize(32, 28);
    PreencheRetangulo(tab, QRect(QPoint(c.X, c.Y), area), Fundo);
}

void DesenhaCasa(QImage& tab, const TPecasTabuleiro& pecas, int q, int n) {
    const TLado lado = LadoDe(q);
    if (lado == TLado::Nenhum) return;
    if (n >= 1 && n <= 4) {
        const TPonto c = PosicionaCasa(tab, q, n);
        CopiaImagem(tab, pecas.Casa, c.X, c.Y);
    } else if (n == 5) {
        for (int casa = 1; casa <= 4; ++casa)
            PosicionaCasa(tab, q, casa);
        const TPonto c = PosicionaCasa(tab, q, 5);
        CopiaImagem(tab, lado == TLado::Linha ? pecas.Hotel : pecas.Hotel2, c.X, c.Y);
    }
}

void RetiraCasa(QImage& tab, const TPecasTabuleiro& pecas, int q, int n) {
    if (LadoDe(q) == TLado::Nenhum) return;
    if (n >= 1 && n <= 4) {
        PosicionaCasa(tab, q, n);
    } else if (n == 5) {
        ApagaCasas(tab, q);
        for (int casa = 1; casa <= 4; ++casa) {
            const TPonto c = PosicionaCasa(tab, q, casa);
            CopiaImagem(tab, pecas.Casa, c.X, c.Y);
        }
    }
}
