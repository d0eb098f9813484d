// The pictures decoded when the program is built stand in for their PNGs:
// same pixels, same format as the PNG reader gives, the logo scaled exactly
// as the window would scale it. Anything else falls back to the PNG.
#include <gtest/gtest.h>

#include <QRegularExpression>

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
