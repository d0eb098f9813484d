// The group boxes of the dialogs: framed as the style frames a group box,
// pixel for pixel, without asking for a picture by file name.
#include <QFile>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include "CaixaGrupo.h"
#include "FimDeJogo.h"
#include "NewGame.h"

namespace {
bool Carregada(const char* biblioteca) {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains(biblioteca);
}

QImage Pintura(QGroupBox& caixa, QSize tamanho) {
    caixa.resize(tamanho);
    return caixa.grab().toImage();
}
} // namespace

TEST(CaixaGrupo, PintaComoAsCaixasDoEstilo) {
    struct TCaso {
        const char* Titulo;
        QSize Tamanho;
        bool Habilitada;
    };
    for (const TCaso c :
         {TCaso{"Jogadores", {259, 249}, true}, TCaso{"Classificação", {420, 90}, true},
          TCaso{"A partida", {60, 40}, false}, TCaso{"", {120, 80}, true}}) {
        const QString titulo = QString::fromUtf8(c.Titulo);
        SCOPED_TRACE(c.Titulo);
        QGroupBox estilo(titulo);
        TCaixaGrupo nossa(titulo, nullptr);
        estilo.setEnabled(c.Habilitada);
        nossa.setEnabled(c.Habilitada);
        EXPECT_EQ(Pintura(nossa, c.Tamanho), Pintura(estilo, c.Tamanho));
    }
}

// Under a real display, painting the style's own group box made Qt load
// and question every image plugin (over 1 MB). Each test has a process of
// its own under CTest; run together, an earlier one may have loaded them.
TEST(CaixaGrupo, NovoJogoEFimDeJogoAparecemSemCarregarNenhumPluginDeImagem) {
    if (Carregada("imageformats")) GTEST_SKIP() << "an earlier test in this process loaded them";
    TEstadoJogo estado;
    TNovoJogoForm novo(nullptr, estado);
    const THistorico historico;
    TFimDeJogoJanela fim(historico, estado);
    for (QWidget* w : {static_cast<QWidget*>(&novo), static_cast<QWidget*>(&fim)}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->grab();
    }
    EXPECT_FALSE(Carregada("imageformats"));
}
