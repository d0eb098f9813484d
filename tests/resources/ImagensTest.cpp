// The pictures decoded when the program is built stand in for their PNGs:
// same pixels, same format as the PNG reader gives, the logo scaled exactly
// as the window would scale it. Anything else falls back to the PNG.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Arte.h"
#include "Imagens.h"

namespace {

QImage DoPng(const QString& nome) {
    return LePng(QStringLiteral(":/img/%1.png").arg(nome));
}

} // namespace

TEST(ImagensProntas, CadaUmaIgualASuaPngDecodificadaEEscaladaNaHora) {
    const QStringList nomes = NomesImagensProntas();
    ASSERT_TRUE(nomes.contains(QStringLiteral("TABULEIRO")));
    static const QRegularExpression formato(QStringLiteral("^(\\w+)(?:@(\\d+)x(\\d+))?$"));
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        const auto m = formato.match(nome);
        ASSERT_TRUE(m.hasMatch());
        QImage esperada = DoPng(m.captured(1));
        ASSERT_FALSE(esperada.isNull());
        if (!m.captured(2).isEmpty())
            esperada = esperada.scaled(m.captured(2).toInt(), m.captured(3).toInt(),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage pronta = ImagemArte(nome);
        EXPECT_EQ(pronta.format(), esperada.format());
        EXPECT_TRUE(pronta == esperada);
    }
}

TEST(ImagensProntas, LogoEscaladoEOQueVoltaAoPng) {
    // The panel's size is ready-made; any other size is scaled from the PNG.
    const QImage painel = ImagemArteEscalada(QStringLiteral("LOGO"), QSize(262, 199));
    EXPECT_EQ(painel.constBits(), ImagemArte(QStringLiteral("LOGO@262x199")).constBits())
        << "the ready-made logo is used in place";
    const QImage dobro = ImagemArteEscalada(QStringLiteral("LOGO"), QSize(524, 398));
    EXPECT_EQ(dobro.size(), QSize(524, 398));
    EXPECT_TRUE(dobro ==
                DoPng(QStringLiteral("LOGO"))
                    .scaled(QSize(524, 398), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // A picture kept only as PNG, and one that does not exist.
    EXPECT_TRUE(ImagemArte(QStringLiteral("CARTA")) == DoPng(QStringLiteral("CARTA")));
    EXPECT_TRUE(ImagemArte(QStringLiteral("NADA")).isNull());
}

TEST(ImagensProntas, DesenharNumaProntaNaoMexeNaOriginal) {
    QImage tabuleiro = ImagemArte(QStringLiteral("TABULEIRO"));
    const QRgb antes = tabuleiro.pixel(200, 200);
    tabuleiro.setPixel(200, 200, qRgb(1, 2, 3));
    EXPECT_EQ(tabuleiro.pixel(200, 200), qRgb(1, 2, 3));
    EXPECT_EQ(ImagemArte(QStringLiteral("TABULEIRO")).pixel(200, 200), antes);
}

// ---- drawn at other scales -------------------------------------------------

// The artwork's code at 1 is what the committed pictures hold: the program
// draws the same pictures at other scales.
TEST(ImagemArte, DesenhoA1EAPngEmbutida) {
    const QStringList nomes = arte::Nomes();
    EXPECT_EQ(nomes.size(), 49);
    for (const QString& nome : nomes) {
        const QImage png = DoPng(nome).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(png.isNull()) << qPrintable(nome);
        EXPECT_EQ(arte::Desenha(nome, 1).convertToFormat(QImage::Format_ARGB32), png)
            << qPrintable(nome);
    }
}

TEST(ImagemArte, EmOutraEscalaDesenhaNoTamanhoEscalado) {
    for (const qreal k : {2.0, 1.5, 4.6})
        for (const QString& nome : arte::Nomes()) {
            const QImage a1 = ImagemArte(nome);
            const QImage img = ImagemArte(nome, k);
            ASSERT_FALSE(img.isNull()) << qPrintable(nome) << ' ' << k;
            EXPECT_EQ(img.size(), QSize(qRound(a1.width() * k), qRound(a1.height() * k)))
                << qPrintable(nome) << ' ' << k;
            EXPECT_EQ(img.devicePixelRatio(), 1.0) << qPrintable(nome);
        }
    EXPECT_TRUE(ImagemArte(QStringLiteral("NENHUMA"), 2).isNull());
    // At 1 the embedded picture itself, not a drawing.
    EXPECT_EQ(ImagemArte(QStringLiteral("TABULEIRO"), 1).constBits(),
              ImagemArte(QStringLiteral("TABULEIRO")).constBits());
}

// Drawn, not enlarged: the owner frame's black line and white band keep
// their exact colours, each pixel row of them becoming two.
TEST(ImagemArte, EmOutraEscalaCoresExatasSemBorrao) {
    const QImage h = ImagemArte(QStringLiteral("DonoH"), 2);
    for (int x = 2; x < 56; ++x) {
        for (int y = 4; y < 10; ++y)
            ASSERT_EQ(h.pixel(x, y), qRgb(255, 255, 255)) << x << ',' << y;
        for (int y : {10, 11})
            ASSERT_EQ(h.pixel(x, y), qRgb(0, 0, 0)) << x << ',' << y;
    }
}

TEST(ImagemArte, DesenhoGuardadoParaAProximaVez) {
    const QImage a = ImagemArte(QStringLiteral("VISOR"), 3);
    const QImage b = ImagemArte(QStringLiteral("VISOR"), 3);
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
}
