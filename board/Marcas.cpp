#include "Marcas.h"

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

void DesenhaDono(QImage& tab, const TPecasTabuleiro& pecas, int q, TColor cor) {
    const TPonto a = PosTab(q);
    switch (LadoDe(q)) {
    case TLado::Linha:
        CopiaImagem(tab, pecas.DonoH, a.X - 8, a.Y + 4);
        PreencheRetangulo(tab, QRect(a.X - 7, a.Y + 7, 27, 2), CorQt(cor).rgb());
        break;
    case TLado::Coluna:
        CopiaImagem(tab, pecas.DonoV, a.X + 29, a.Y - 31);
        PreencheRetangulo(tab, QRect(a.X + 32, a.Y - 30, 2, 27), CorQt(cor).rgb());
        break;
    case TLado::Nenhum:
        break;
    }
}

void ApagaDono(QImage& tab, int q) {
    const TPonto a = PosTab(q);
    switch (LadoDe(q)) {
    case TLado::Linha:
        PreencheRetangulo(tab, QRect(a.X - 8, a.Y + 4, 29, 7), Fundo);
        break;
    case TLado::Coluna:
        PreencheRetangulo(tab, QRect(a.X + 29, a.Y - 31, 7, 29), Fundo);
        break;
    case TLado::Nenhum:
        break;
    }
}

void DesenhaHipoteca(QImage& tab, const TPecasTabuleiro& pecas, int q) {
    const TPonto a = PosTab(q);
    switch (LadoDe(q)) {
    case TLado::Linha:
        CopiaImagem(tab, pecas.HipoTab, a.X - 6, a.Y - 20);
        break;
    case TLado::Coluna:
        CopiaImagem(tab, pecas.HipoTab, a.X + 5, a.Y - 29);
        break;
    case TLado::Nenhum:
        break;
    }
}

void ApagaHipoteca(QImage& tab, int q) {
    const TPonto a = PosTab(q);
    switch (LadoDe(q)) {
    case TLado::Linha:
        PreencheRetangulo(tab, QRect(a.X - 6, a.Y - 20, 24, 24), Fundo);
        break;
    case TLado::Coluna:
        PreencheRetangulo(tab, QRect(a.X + 5, a.Y - 29, 24, 24), Fundo);
        break;
    case TLado::Nenhum:
        break;
    }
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
