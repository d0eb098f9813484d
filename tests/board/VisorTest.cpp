// The seven-segment money displays.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Pintura.h"
#include "Visor.h"

namespace {

const QRgb Apagado = qRgb(0, 0x60, 0);
const QRgb Lima = qRgb(0, 255, 0);
const QRgb Vermelho = qRgb(255, 0, 0);
const QRgb Verde = qRgb(0, 128, 0);

struct TSegmento {
    const char* Nome;
    int X, Y; // seed in cell 1; cell p is 14 * (p - 1) further left
    std::string_view Acesos;
    QRect Barra; // the segment of the hand-made display, cell 1
};

const TSegmento Segmentos[] = {
    {"topo", 76, 5, "02356789AF", QRect(74, 4, 6, 2)},
    {"base", 76, 19, "0235689LU", QRect(74, 18, 6, 2)},
    {"meio", 76, 12, "-2345689AF", QRect(74, 11, 6, 2)},
    {"sup. esquerdo", 72, 8, "045689AFLU", QRect(71, 7, 2, 4)},
    {"inf. esquerdo", 72, 15, "0268AFLU", QRect(71, 14, 2, 4)},
    {"sup. direito", 81, 8, "01234789AIU", QRect(81, 7, 2, 4)},
    {"inf. direito", 81, 15, "013456789AIU", QRect(81, 14, 2, 4)},
};

// A display of our own with bars around the seed points: it shows whether a
// fill stays inside its segment, which the seeds alone cannot.
QImage VisorDeTeste() {
    QImage v(85, 22, QImage::Format_RGB32);
    v.fill(qRgb(0, 0, 0));
    for (int p = 1; p <= 5; ++p)
        for (const TSegmento& s : Segmentos)
            PreencheRetangulo(v, s.Barra.translated(-14 * (p - 1), 0), Apagado);
    return v;
}

struct TCaso {
    const char* Nome;
    int Valor; // ignored for FALIU
    bool Faliu;
    const char* Celulas; // cells 5..1, ' ' dark
    QRgb Cor;
};

const TCaso Casos[] = {
    {"2500", 2500, false, " 2500", Lima},
    {"0", 0, false, "    0", Vermelho},
    {"-250", -250, false, " -250", Vermelho},
    {"100000", 100000, false, "00000", Lima},
    {"-12345 perde o sinal", -12345, false, "12345", Vermelho},
    {"-88888", -88888, false, "88888", Vermelho},
    {"1", 1, false, "    1", Lima},
    {"FALIU", 0, true, "FALIU", Verde},
};

void Desenha(QImage& visor, const QImage& branco, const TCaso& c) {
    if (c.Faliu)
        DesenhaFaliu(visor, branco);
    else
        DesenhaValor(visor, branco, c.Valor);
}

// Every seed of every cell is lit in the case's colour or still dark, as the
// character in that cell asks.
void ConfereSementes(const QImage& visor, const TCaso& c) {
    for (int p = 1; p <= 5; ++p) {
        const char ch = c.Celulas[5 - p];
        for (const TSegmento& s : Segmentos) {
            const bool aceso = ch != ' ' && s.Acesos.find(ch) != std::string_view::npos;
            const QRgb obtida = visor.pixel(s.X - 14 * (p - 1), s.Y);
            EXPECT_EQ(obtida, aceso ? c.Cor : Apagado)
                << c.Nome << ": cell " << p << " '" << ch << "' " << s.Nome;
        }
    }
}

TEST(Visor, AcendeOsSegmentosCertos) {
    const QImage branco = VisorDeTeste();
    QImage visor;
    for (const TCaso& c : Casos) {
        Desenha(visor, branco, c);
        ConfereSementes(visor, c);

        QImage esperada = branco;
        for (int p = 1; p <= 5; ++p)
            for (const TSegmento& s : Segmentos)
                if (c.Celulas[5 - p] != ' ' &&
                    s.Acesos.find(c.Celulas[5 - p]) != std::string_view::npos)
                    PreencheRetangulo(esperada, s.Barra.translated(-14 * (p - 1), 0), c.Cor);
        EXPECT_EQ(visor, esperada) << c.Nome;
    }
}

TEST(Visor, RedesenharComecaDoBranco) {
    const QImage branco = VisorDeTeste();
    QImage visor;
    DesenhaValor(visor, branco, 88888);
    DesenhaValor(visor, branco, 7);
    ConfereSementes(visor, {"7 depois de 88888", 7, false, "    7", Lima});
    EXPECT_EQ(branco, VisorDeTeste()) << "the blank display must stay blank";
}

TEST(Visor, CaractereOuCelulaInvalidosNaoAcendem) {
    const QImage branco = VisorDeTeste();
    QImage visor = branco;
    LigaLed(visor, QLatin1Char('X'), 1, Qt::green);
    LigaLed(visor, QLatin1Char('a'), 1, Qt::green);
    LigaLed(visor, QChar(0x00C9), 1, Qt::green);
    LigaLed(visor, QLatin1Char('8'), 0, Qt::green);
    LigaLed(visor, QLatin1Char('8'), 6, Qt::green);
    EXPECT_EQ(visor, branco);
}

TEST(Visor, FiguraEmbutida) {
    const QImage branco = CarregaVisor();
    ASSERT_EQ(branco.size(), QSize(85, 22));
    QImage visor;
    for (const TCaso& c : Casos) {
        Desenha(visor, branco, c);
        ConfereSementes(visor, c);
    }
}

} // namespace
