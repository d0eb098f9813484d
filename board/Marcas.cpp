/*
 * Sorts each square into row, column or corner, and works out from that and the PosTab anchor
 * where its marks go. Owner and mortgage marks are drawn and erased through the same rectangle, so
 * an erase covers the whole mark. Coordinates stay those of the 397 x 397 board until Preenche and
 * Copia scale them, so the scale handed in must be the one tab was drawn at.
 */
#include "Marcas.h"

#include <optional>

#include "CorQt.h"
#include "Imagens.h"
#include "Pintura.h"

namespace {

enum class TLado { Nenhum, Linha, Coluna };

// Corners and numbers outside 0..39 both give Nenhum, which is what makes the operations below
// leave them alone.
TLado LadoDe(int q) {
    if ((q >= 1 && q <= 9) || (q >= 21 && q <= 29)) return TLado::Linha;
    if ((q >= 11 && q <= 19) || (q >= 31 && q <= 39)) return TLado::Coluna;
    return TLado::Nenhum;
}

constexpr QRgb Fundo = RgbQt(CorTabuleiro);

QImage CarregaPeca(const char* nome, qreal escala) {
    return ImagemArte(QLatin1String(nome), escala).convertToFormat(QImage::Format_RGB32);
}

void Preenche(QImage& tab, const QRect& r, QRgb cor, qreal escala) {
    PreencheRetangulo(tab, AreaEscalada(r, escala), cor);
}

// The piece at (x, y) of the 397 x 397 board, over exactly the pixels the
// erasing fills: at a fractional scale a piece drawn on its own may come out
// one pixel larger or smaller than its place on the board.
void Copia(QImage& tab, const QImage& peca, int x, int y, qreal escala) {
    if (escala == 1) return CopiaImagem(tab, peca, x, y);
    // Dividing by the scale recovers the piece's size at 1. At 1.5 a 7-pixel side starting at 56
    // covers 84..94, 11 pixels, but one starting at 57 covers 86..95, only 10, so the piece may
    // need resizing.
    const QSize tamanho(qRound(peca.width() / escala), qRound(peca.height() / escala));
    const QRect area = AreaEscalada(QRect(QPoint(x, y), tamanho), escala);
    CopiaImagem(tab, area.size() == peca.size() ? peca : peca.scaled(area.size()), area.x(),
                area.y());
}

} // namespace

TPecasTabuleiro CarregaPecas(qreal escala) {
    return {CarregaPeca("Casa", escala),
            CarregaPeca("Hotel", escala),
            CarregaPeca("Hotel2", escala),
            CarregaPeca("DonoH", escala),
            CarregaPeca("DonoV", escala),
            CarregaPeca("HipoTab", escala),
            escala};
}

namespace {

// Where a square's owner frame and mortgage mark go; nowhere on a corner.
std::optional<QRect> AreaDono(int q) {
    // Square 1 has its anchor at (72, 52), so its frame takes x 64..92 and y 56..62.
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
    // The frame goes first: it is copied opaque and would hide a bar painted before it.
    Copia(tab, linha ? pecas.DonoH : pecas.DonoV, area->x(), area->y(), pecas.Escala);
    // The bar in the owner's colour, inside the frame's white band.
    Preenche(tab, linha ? area->adjusted(1, 3, -1, -2) : area->adjusted(3, 1, -2, -1),
             CorQt(cor).rgb(), pecas.Escala);
}

void ApagaDono(QImage& tab, int q, qreal escala) {
    if (const auto area = AreaDono(q)) Preenche(tab, *area, Fundo, escala);
}

void DesenhaHipoteca(QImage& tab, const TPecasTabuleiro& pecas, int q) {
    if (const auto area = AreaHipoteca(q))
        Copia(tab, pecas.HipoTab, area->x(), area->y(), pecas.Escala);
}

void ApagaHipoteca(QImage& tab, int q, qreal escala) {
    if (const auto area = AreaHipoteca(q)) Preenche(tab, *area, Fundo, escala);
}

TPonto PosicionaCasa(QImage& tab, int q, int n, qreal escala) {
    TPonto p = PosTab(q);
    const TLado lado = LadoDe(q);
    // A corner or a building number outside 1..5 clears nothing and gets the bare anchor back.
    if (lado == TLado::Nenhum || n < 1 || n > 5) return p;
    const auto& desloc = DeslocCasa[lado == TLado::Linha ? 0 : 1];
    // One row of offsets holds x at 1..5 and y at 6..10, so the hotel reads entries 5 and 10.
    p.X += desloc[n];
    p.Y += desloc[n + 5];
    QSize tamanho(12, 14);
    if (n == 5) tamanho = lado == TLado::Linha ? QSize(20, 14) : QSize(14, 20);
    Preenche(tab, QRect(QPoint(p.X, p.Y), tamanho), Fundo, escala);
    return p;
}

void ApagaCasas(QImage& tab, int q, qreal escala) {
    const TLado lado = LadoDe(q);
    if (lado == TLado::Nenhum) return;
    // Slot 1's corner is also the corner of the whole building area; the slot cleared on the way
    // lies inside the fill that follows.
    const TPonto c = PosicionaCasa(tab, q, 1, escala);
    const QSize area = lado == TLado::Linha ? QSize(27, 30) : QSize(32, 28);
    Preenche(tab, QRect(QPoint(c.X, c.Y), area), Fundo, escala);
}

void DesenhaCasa(QImage& tab, const TPecasTabuleiro& pecas, int q, int n) {
    const TLado lado = LadoDe(q);
    if (lado == TLado::Nenhum) return;
    const qreal k = pecas.Escala;
    if (n >= 1 && n <= 4) {
        const TPonto c = PosicionaCasa(tab, q, n, k);
        Copia(tab, pecas.Casa, c.X, c.Y, k);
    } else if (n == 5) {
        // The hotel's own slot need not cover the houses, so each of their slots is cleared before
        // it is drawn.
        for (int casa = 1; casa <= 4; ++casa)
            PosicionaCasa(tab, q, casa, k);
        const TPonto c = PosicionaCasa(tab, q, 5, k);
        Copia(tab, lado == TLado::Linha ? pecas.Hotel : pecas.Hotel2, c.X, c.Y, k);
    }
}

void RetiraCasa(QImage& tab, const TPecasTabuleiro& pecas, int q, int n) {
    if (LadoDe(q) == TLado::Nenhum) return;
    const qreal k = pecas.Escala;
    if (n >= 1 && n <= 4) {
        PosicionaCasa(tab, q, n, k);
    } else if (n == 5) {
        // The hotel has to be gone before the houses return, since clearing afterwards would wipe
        // them too.
        ApagaCasas(tab, q, k);
        for (int casa = 1; casa <= 4; ++casa) {
            const TPonto c = PosicionaCasa(tab, q, casa, k);
            Copia(tab, pecas.Casa, c.X, c.Y, k);
        }
    }
}
