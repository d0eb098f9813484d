/*
 * Writes text on the display by flood filling segments from one seed point each. A fill only takes
 * where the seed still has the unlit colour, so both Desenha functions start again from the blank
 * picture; otherwise segments lit earlier would stay lit.
 */
#include "Visor.h"

#include <array>
#include <charconv>
#include <string_view>

#include "CorQt.h"
#include "Imagens.h"
#include "Pintura.h"

namespace {

struct TSegmento {
    int X, Y; // seed in cell 1
    std::string_view Caracteres;
};

// In lighting order: top, bottom, middle, upper left, lower left, upper
// right, lower right.
constexpr std::array<TSegmento, 7> Segmentos = {{
    {76, 5, "02356789AF"},
    {76, 19, "0235689LU"},
    {76, 12, "-2345689AF"},
    {72, 8, "045689AFLU"},
    {72, 15, "0268AFLU"},
    {81, 8, "01234789AIU"},
    {81, 15, "013456789AIU"},
}};

constexpr int LarguraCelula = 14;
constexpr int NumCelulas = 5;

void Recarrega(QImage& visor, const QImage& branco) {
    visor = branco.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage CarregaVisor(qreal escala) {
    return ImagemArte(QStringLiteral("VISOR"), escala).convertToFormat(QImage::Format_RGB32);
}

void LigaLed(QImage& visor, QChar c, int p, QColor cor, qreal escala) {
    // Checked before narrowing to char, which could turn a character such as U+0141 into 'A'.
    if (p < 1 || p > NumCelulas || c.unicode() > 0x7F) return;
    const char ch = char(c.unicode());
    // Cells lie 14 pixels apart, counted leftwards: the top segment's seed at x 76 moves to 48 for
    // cell 3.
    const int desloc = LarguraCelula * (p - 1);
    for (const TSegmento& s : Segmentos)
        if (s.Caracteres.find(ch) != std::string_view::npos) {
            const QPoint semente = PontoEscalado(QPoint(s.X - desloc, s.Y), escala);
            PreencheArea(visor, semente.x(), semente.y(), RgbQt(CorSegmentoApagado), cor.rgb());
        }
}

void DesenhaValor(QImage& visor, const QImage& branco, int valor, qreal escala) {
    Recarrega(visor, branco);
    const QColor cor = CorQt(valor > 0 ? CorVisorPositivo : CorVisorNegativo);
    char texto[16];
    // to_chars adds no terminator, so the length comes from its end pointer; 16 characters are
    // ample for a 32-bit int with its sign.
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    const int tamanho = int(fim - texto);
    // Walks from the last character, so 123456 shows as 23456.
    for (int i = 0; i < tamanho && i < NumCelulas; ++i)
        LigaLed(visor, QLatin1Char(texto[tamanho - 1 - i]), i + 1, cor, escala);
}

void DesenhaFaliu(QImage& visor, const QImage& branco, qreal escala) {
    Recarrega(visor, branco);
    const QColor cor = CorQt(CorVisorFaliu);
    constexpr std::string_view faliu = "FALIU";
    for (int i = 0; i < NumCelulas; ++i)
        LigaLed(visor, QLatin1Char(faliu[i]), NumCelulas - i, cor, escala);
    // Dimming comes after the letters, because LigaLed finds segments by the colour replaced here.
    const QRgb apagado = RgbQt(CorSegmentoApagado), escuro = RgbQt(CorSegmentoFaliu);
    for (int y = 0; y < visor.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(visor.scanLine(y));
        for (int x = 0; x < visor.width(); ++x)
            if (linha[x] == apagado) linha[x] = escuro;
    }
}
