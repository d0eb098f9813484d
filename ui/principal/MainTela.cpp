// The window shown larger: the described layout scaled by one factor to fit
// the window (bars where the shape differs), the menu bar's font with it,
// every picture drawn again for that factor times the screen's pixel ratio,
// full screen, and the size, position and full screen kept from one run to
// the next. On a screen too small for the described size (a laptop at
// 300 %), the window opens at the largest factor that fits, and may not be
// made smaller than that.
#include "Main.h"

#include <QAction>
#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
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

// The window manager's frame around the window, before the window is shown
// and its frame known: a title bar and thin borders.
constexpr QMargins MolduraPrevista(4, 32, 4, 4);
// Below this the board is no longer readable: a screen smaller than that
// gets the window cut.
constexpr qreal FatorMinimo = 0.4;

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

void TPrincipal::AbreNaTela(const QRect& livre) {
    if (!Escala) return;
    // The frame already known, else the usual one.
    QMargins borda = MolduraPrevista;
    if (isVisible() && frameGeometry() != geometry())
        borda = QMargins(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    // Smaller than 100 % only while the screen's pixels still draw the
    // pictures at their own size or larger: below that they would be drawn
    // wrong, and a window larger than a tiny screen is the lesser harm.
    const qreal minimo = std::min(1.0, std::max(FatorMinimo, 1.0 / devicePixelRatioF()));
    const qreal fator = std::clamp(
        Escala->FatorQueCabe(livre.size().shrunkBy(borda), QSize(LarguraArea, AlturaArea)), minimo,
        1.0);
    const QSize tamanho(qRound(LarguraArea * fator),
                        qRound(AlturaArea * fator) + Escala->AlturaBarras(fator));
    // Never smaller than it opens: the window as a whole, whose menu bar
    // grows and shrinks with the layout.
    Moldura->setMinimumSize(0, 0);
    setMinimumSize(tamanho);
    resize(tamanho);
    // Centred in the free area, the title bar inside it.
    const QSize fora = tamanho.grownBy(borda);
    move(livre.left() + std::max(0, (livre.width() - fora.width()) / 2),
         livre.top() + std::max(0, (livre.height() - fora.height()) / 2));
}

qreal TPrincipal::FatorEscala() const {
    return Escala ? Escala->Fator() : 1;
}

void TPrincipal::AjustaEscala() {
    if (!Escala) return;
    const QSize espaco = Moldura->size();
    // The menu bar grows with the layout: the factor comes from the whole
    // window, the bar's height at each factor known beforehand, so the bar
    // grown or shrunk never changes it.
    const QSize janela(espaco.width(), espaco.height() + menuBar()->height());
    auto cabe = [this](QSize s) { return Escala->FatorQueCabe(s, QSize(LarguraArea, AlturaArea)); };
    // Never smaller than it opened.
    const qreal fator = std::max(std::min(1.0, cabe(minimumSize())), cabe(janela));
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
    // Qt checks the bytes, and keeps the window on a screen that exists now;
    // a window larger than that screen's free area now (the screen since
    // became smaller, or denser) is opened anew inside it.
    if (!geometria.isEmpty() && restoreGeometry(geometria)) {
        const QScreen* tela = QGuiApplication::screenAt(geometry().center());
        if (!tela) tela = QGuiApplication::primaryScreen();
        if (tela) {
            const QSize livre = tela->availableGeometry().size();
            const QSize fora = size().grownBy(MolduraPrevista);
            if (fora.width() > livre.width() || fora.height() > livre.height())
                AbreNaTela(tela->availableGeometry());
        }
    }
    if (ajustes.value(QLatin1String(ChaveTelaCheia), false).toBool())
        setWindowState(windowState() | Qt::WindowFullScreen);
}
