// The window shown larger: the described layout scaled by one factor to fit
// the window (bars where the shape differs), every picture drawn again for
// that factor times the screen's pixel ratio, full screen, and the size,
// position and full screen kept from one run to the next.
#include "Main.h"

#include <QAction>
#include <QBitmap>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

#include "Ajustes.h"
#include "BarraEstado.h"
#include "Controles.h"
#include "Escala.h"
#include "Escritura.h"
#include "Figuras.h"
#include "Imagens.h"
#include "PainelJogadores.h"
#include "VistaDetalhes.h"
#include "VistaTabuleiro.h"

namespace {
// The described layout, without the menu bar.
constexpr int LarguraArea = 674;
constexpr int AlturaArea = 445;

constexpr auto ChaveGeometria = "Janela/Geometria";
constexpr auto ChaveTelaCheia = "Janela/TelaCheia";

// The toolbar's pictures, by the name of their command.
constexpr const char* Botoes[] = {
    "BotNovo",  "BotAbrir",   "BotSalvar", "BotInfo",       "BotJogar", "BotVender", "BotComprar",
    "BotHipot", "BotDesipot", "BotConst",  "BotVenderCasa", "BotPris",  "BotCartao"};
} // namespace

void TPrincipal::CriaTela(QMenu* jogo) {
    MenuTelaCheia = jogo->addAction(QStringLiteral("Tela c&heia"));
    MenuTelaCheia->setObjectName(QStringLiteral("MenuTelaCheia"));
    MenuTelaCheia->setCheckable(true);
    // F11 is "Vender Casa".
    MenuTelaCheia->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(MenuTelaCheia, &QAction::triggered, this, [this](bool ligada) {
        if (ligada)
            showFullScreen();
        else
            showNormal();
    });
}

qreal TPrincipal::FatorEscala() const {
    return Escala ? Escala->Fator() : 1;
}

void TPrincipal::AjustaEscala() {
    if (!Escala) return;
    const QSize espaco = Moldura->size();
    const qreal fator = std::max(
        1.0, std::min(espaco.width() / qreal(LarguraArea), espaco.height() / qreal(AlturaArea)));
    const QSize tamanho(qRound(LarguraArea * fator), qRound(AlturaArea * fator));
    Area->setGeometry(QRect(
        QPoint((espaco.width() - tamanho.width()) / 2, (espaco.height() - tamanho.height()) / 2),
        tamanho));
    if (fator != Escala->Fator()) {
        Escala->Aplica(fator);
        // The status line is cut to its panel's width.
        Rodape->Reescala();
    }
    if (MenuTelaCheia) MenuTelaCheia->setChecked(isFullScreen());
    RedesenhaFiguras();
}

QPixmap TPrincipal::Figura(const QString& nome, bool transparente) const {
    if (EscalaFiguras == 1) return transparente ? FiguraTransparente(nome) : FiguraJogo(nome);
    const qreal razao = devicePixelRatioF();
    const QString chave = QStringLiteral("arte:%1@%2%3")
                              .arg(nome)
                              .arg(EscalaFiguras)
                              .arg(transparente ? QStringLiteral("t") : QString());
    QPixmap p = FiguraGuardada(chave, [&] {
        QPixmap figura = QPixmap::fromImage(ImagemArte(nome, EscalaFiguras));
        if (transparente && !figura.isNull() && !figura.hasAlphaChannel())
            figura.setMask(figura.createMaskFromColor(QColor(0, 255, 0), Qt::MaskInColor));
        return figura;
    });
    p.setDevicePixelRatio(razao);
    return p;
}

void TPrincipal::RedesenhaFiguras() {
    // Before the first reset the pictures are not drawn yet (PreparaMesa).
    if (!Iniciado || !Escala) return;
    const qreal razao = devicePixelRatioF();
    const qreal escala = Escala->Fator() * razao;
    if (escala == EscalaFiguras) return;
    EscalaFiguras = escala;

    std::array<QPixmap, 9> pinos;
    for (int c = 1; c <= 8; ++c)
        pinos[static_cast<std::size_t>(c)] = Figura(NomePino(c), true);
    Vista->Redesenha(escala, Escala->Fator(), pinos, Figura(QStringLiteral("DADO"), true),
                     Figura(QStringLiteral("BOLA")));
    Detalhes->DefineLogo(razao);
    for (const char* nome : Botoes)
        if (QAction* a = findChild<QAction*>(QLatin1String(nome)))
            a->setIcon(QIcon(Figura(QLatin1String(nome))));
    Jogadores->Redesenha(escala, pinos);
    Detalhes->Mostra(Estado(), true);
}

void TPrincipal::GuardaJanela() {
    QSettings ajustes = Ajustes();
    ajustes.setValue(QLatin1String(ChaveGeometria), saveGeometry());
    ajustes.setValue(QLatin1String(ChaveTelaCheia), isFullScreen());
}

void TPrincipal::RestauraJanela() {
    QSettings ajustes = Ajustes();
    const QByteArray geometria = ajustes.value(QLatin1String(ChaveGeometria)).toByteArray();
    // Qt checks the bytes, and keeps the window on a screen that exists now.
    if (!geometria.isEmpty()) restoreGeometry(geometria);
    if (ajustes.value(QLatin1String(ChaveTelaCheia), false).toBool())
        setWindowState(windowState() | Qt::WindowFullScreen);
}
