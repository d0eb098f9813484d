// What the window leaves for later so that it opens quickly: no dialog
// exists before it is first needed, each is then kept, and one made late
// is wired like the others.
#include <QFile>
#include <QLibrary>
#include <memory>

#include "Grafico.h"
#include "HistoricoJanela.h"
#include "JanelaTeste.h"
#include "Mensagem.h"
#include "Som.h"
#include "TocadorSom.h"

namespace {
void Fecha(QWidget* d) {
    qobject_cast<QDialog*>(d)->accept();
}
} // namespace

using Inicio = TJanelaTeste;

TEST_F(Inicio, OsDialogosSaoFeitosNoPrimeiroUsoEGuardados) {
    EXPECT_TRUE(J->findChildren<QDialog*>().isEmpty());

    QList<QWidget*> vistos;
    for (int vez = 0; vez < 2; ++vez) {
        R.Quando("TAboutForm", [&vistos](QWidget* d) {
            vistos << d;
            Fecha(d);
        });
        J->AcaoAbout()->trigger();
        EsperaPerguntas();
    }
    ASSERT_TRUE(R.Terminou());
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0], vistos[1]) << "the second opening reuses the first dialog";
    EXPECT_EQ(J->findChildren<QDialog*>().size(), 1);
}

TEST_F(Inicio, ODialogoDeCompraFeitoDepoisAindaAbreOPatrimonio) {
    ComecaPartida({"Ana", "Beto"});
    R.Quando("TComprarForm", [](QWidget* d) { Clica(d, "Info"); });
    R.Quando("TInfoForm", Fecha);
    R.Quando("TComprarForm", Recusa);
    Joga(1, 2);
    EXPECT_TRUE(R.Terminou());
    EXPECT_EQ(R.Respondidos,
              (QStringList{"TNovoJogoForm", "TComprarForm", "TInfoForm", "TComprarForm"}));
    EXPECT_EQ(J->Jogo().Estado().Terrenos[3].Dono, 0);
}

namespace {
bool Carregada(const char* biblioteca) {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains(biblioteca);
}
bool AudioCarregado() {
    return Carregada("libpulse");
}
} // namespace

// Asking for a picture by file name makes Qt load and question every image
// plugin (a tenth of the start-up): the window's pictures, the player boxes
// and the toolbar must show without it. Each test has a process of its own
// under CTest; run together, an earlier dialog may have loaded them.
TEST(InicioSemPlugins, AJanelaApareceSemCarregarNenhumPluginDeImagem) {
    if (Carregada("imageformats")) GTEST_SKIP() << "an earlier test in this process loaded them";
    TPrincipal janela;
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.grab();
    EXPECT_FALSE(Carregada("imageformats"));
}

// The toolbar's overflow arrows are Fusion's pictures, read the first time
// one is drawn (in this layout, never).
TEST(InicioSemPlugins, AsSetasDaBarraSaoAsDoFusion) {
    struct TCaso {
        QStyle::StandardPixmap Seta;
        const char* Arquivo;
    };
    for (const TCaso& c : {TCaso{QStyle::SP_ToolBarHorizontalExtensionButton, "h-16"},
                           TCaso{QStyle::SP_ToolBarHorizontalExtensionButton, "h-32"},
                           TCaso{QStyle::SP_ToolBarVerticalExtensionButton, "v-10"}}) {
        SCOPED_TRACE(c.Arquivo);
        const QIcon icone = qApp->style()->standardIcon(c.Seta);
        EXPECT_FALSE(icone.isNull());
        const QImage esperada(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1.png")
                .arg(QLatin1String(c.Arquivo)));
        EXPECT_EQ(icone.availableSizes().size(), 3);
        const auto formato = QImage::Format_ARGB32_Premultiplied;
        EXPECT_EQ(icone.pixmap(esperada.size()).toImage().convertToFormat(formato),
                  esperada.convertToFormat(formato));
    }
}

// Qt's texts in Portuguese are loaded when first needed.
TEST(InicioSemPlugins, OsTextosDoQtFicamEmPortuguesDepoisDeCarregados) {
    CarregaTraducaoQt();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
}

// The audio libraries stay out of start-up: the program does not link them,
// and finds the sound module where the build (and the installation) put it.
// The module reads both sounds from the program's resources and leaves
// PulseAudio's library until a sound is played.

TEST(Sons, OTocadorMudoContaOsPedidosSemCarregarAsBibliotecasDeAudio) {
    TSons sons;
    sons.Toca(TSom::Dados);
    sons.Toca(TSom::Pino);
    sons.Toca(TSom::Dados);
    EXPECT_EQ(sons.Pedidos(TSom::Dados), 2);
    EXPECT_EQ(sons.Pedidos(TSom::Pino), 1);
    EXPECT_FALSE(sons.Ativo());
    EXPECT_FALSE(AudioCarregado());
}

TEST(Sons, OModuloEstaOndeOProgramaProcuraEExportaOTocador) {
    ASSERT_FALSE(AudioCarregado()) << "the window must not link the audio libraries";
    QLibrary modulo(TSons::CaminhoModulo(QStringLiteral(ZELMORA_PASTA_DO_JOGO)));
    ASSERT_TRUE(modulo.load()) << qPrintable(modulo.errorString());
    const auto cria = reinterpret_cast<TCriaTocadorSom>(modulo.resolve(NomeCriaTocadorSom));
    ASSERT_NE(cria, nullptr);
    const std::unique_ptr<ITocadorSom> tocador(cria());
    EXPECT_NE(tocador, nullptr) << "the module could not read the sounds";
    EXPECT_FALSE(AudioCarregado());
}

// Qt Charts (and the Qt OpenGL it brings) stays out of start-up too: the
// chart is a module, loaded when the history window first opens.
TEST(Grafico, OQtChartsSoCarregaQuandoOHistoricoAbreEOGraficoAparece) {
    if (Carregada("libzelmora_grafico"))
        GTEST_SKIP() << "an earlier test in this process opened a chart";
    TPrincipal janela;
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.grab();
    EXPECT_FALSE(Carregada("libQt6Charts")) << "the window must not link Qt Charts";
    EXPECT_FALSE(Carregada("libQt6OpenGL"));

    janela.Historico().AcaoHistorico()->trigger();
    THistoricoJanela* historico = janela.Historico().JanelaHistorico();
    ASSERT_NE(historico, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(historico));
    EXPECT_TRUE(Carregada("libQt6Charts"));
    const TGrafico* grafico = historico->Grafico();
    ASSERT_NE(grafico->Desenho(), nullptr) << "the chart's module was not loaded";
    EXPECT_TRUE(grafico->Vista()->isVisible());
    EXPECT_GE(grafico->Vista()->height(), 160);
}

TEST(Grafico, OModuloEstaOndeOProgramaProcuraEExportaOGrafico) {
    QLibrary modulo(TGrafico::CaminhoModulo(QStringLiteral(ZELMORA_PASTA_DO_JOGO)));
    ASSERT_TRUE(modulo.load()) << qPrintable(modulo.errorString());
    EXPECT_NE(modulo.resolve(NomeCriaGrafico), nullptr);
}
