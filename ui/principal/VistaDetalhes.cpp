/*
 * Shows one square at a time in one of three views: a deed with price and owner, a picture with a
 * caption, or the logo. The constructor makes the widgets once at fixed places, and later calls
 * reuse them. Mostra condenses what it would show into a string and stops if that equals the last
 * one; otherwise it hides the deed's widgets, turns on those of the chosen view and ends in
 * Descreve, which words it for a screen reader. MostraLogo bypasses the state and clears that
 * string.
 */
#include "VistaDetalhes.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "Controles.h"
#include "Escritura.h"
#include "Figuras.h"
#include "Geometria.h"
#include "Imagens.h"
#include "Texto.h"
#include "VistaTabuleiro.h"

namespace {
// The chance squares and Parada Livre: shown with a picture.
constexpr TConjuntoPos PosIlustracao = {PosSorte.Bits | (std::uint64_t{1} << PosParadaLivre)};

// The grey boxes of the panel: button-shadow background, white text.
void Acinzenta(QWidget* w) {
    QPalette cores = w->palette();
    // The disabled group matters as much as the others, since the price and owner fields are
    // disabled and would otherwise turn to the style's greyed colours. Labels paint with Window
    // and WindowText, line edits with Base and Text, hence all four roles.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        cores.setColor(grupo, QPalette::Window, QColor(128, 128, 128));
        cores.setColor(grupo, QPalette::Base, QColor(128, 128, 128));
        cores.setColor(grupo, QPalette::WindowText, Qt::white);
        cores.setColor(grupo, QPalette::Text, Qt::white);
    }
    w->setPalette(cores);
    w->setAutoFillBackground(true);
}

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, QRect geometria) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(geometria);
    // Without this the label would appear together with its window, before Mostra has chosen a
    // view.
    l->hide();
    return l;
}

QLabel* PainelBaixo(QWidget* pai, const char* nome, const QString& texto, QRect geometria) {
    QLabel* l = Rotulo(pai, nome, texto, geometria);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

// area becomes the parent of this object and of the labels, so Qt deletes them with it. tabuleiro
// is only borrowed: it must not be null and must outlive the calls to Mostra.
TVistaDetalhes::TVistaDetalhes(QWidget* area, std::function<QPixmap(const QString&)> figura,
                               TImagemTabuleiro* tabuleiro)
    : QObject(area), Figura(std::move(figura)), Tab(tabuleiro) {
    FundoLogo = new QFrame(area);
    FundoLogo->setObjectName(QStringLiteral("FundoLogo"));
    FundoLogo->setFrameStyle(QFrame::Box | QFrame::Sunken);
    FundoLogo->setGeometry(408, 224, 265, 201);
    // A sibling of FundoLogo, not its child, so both must be shown and hidden together. It is
    // created later to lie on top, one pixel in from the frame's left and top edges.
    Logo = new TFigura(area);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setGeometry(409, 225, 262, 199);
    Logo->setAccessibleName(QStringLiteral("Zelmora"));
    // The picture is scaled to the label when the window shows (DefineLogo).

    Carta = new TEscritura(area, QPoint(408, 224));
    Carta->setObjectName(QStringLiteral("CartaDetalhes"));
    connect(Carta, &TEscritura::TituloPressionado, this, &TVistaDetalhes::TituloPressionado);

    CPrecoT = Rotulo(area, "CPrecoT", QStringLiteral("Preço:"), {560, 226, 60, 13});
    CPreco = new QLineEdit(area);
    CPreco->setObjectName(QStringLiteral("CPreco"));
    CPreco->setGeometry(560, 240, 57, 21);
    CPreco->setReadOnly(true);
    // Read-only alone would still let the field take the focus; disabled, it does not.
    CPreco->setEnabled(false);
    Acinzenta(CPreco);
    CPreco->hide();
    CDonoT = Rotulo(area, "CDonoT", QStringLiteral("Dono:"), {560, 274, 60, 13});
    CDono = Rotulo(area, "CDono", QString(), {560, 288, 105, 33});
    // A name is shown as typed, never read as markup.
    CDono->setTextFormat(Qt::PlainText);
    CDono->setEnabled(false);
    CDono->setWordWrap(true);
    CDono->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CDono->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CDono->setIndent(3);
    Acinzenta(CDono);
    Monop = PainelBaixo(area, "Monop", QStringLiteral("Monopólio"), {560, 336, 65, 25});
    Hipot = PainelBaixo(area, "Hipot", QStringLiteral("Hipotecado"), {560, 368, 65, 25});

    Ilustracao = Rotulo(area, "Ilustracao", QString(), {493, 242, 100, 100});
    Ilustracao->setAlignment(Qt::AlignCenter);
    IlustText = Rotulo(area, "IlustText", QString(), {490, 352, 105, 25});
    IlustText->setFrameStyle(QFrame::Box | QFrame::Plain);
    IlustText->setAlignment(Qt::AlignCenter);
    Acinzenta(IlustText);
}

// Leaves the logo and the picture alone: each caller sets those itself.
void TVistaDetalhes::Esconde() {
    Carta->Esconde();
    for (QWidget* w : std::initializer_list<QWidget*>{CDono, CDonoT, CPreco, CPrecoT, Monop, Hipot})
        w->hide();
}

void TVistaDetalhes::Mostra(const TEstadoJogo& e, bool forca) {
    const int sq = e.TerrenoMouse;
    // What the panel would show, and what its names would tell: a step that
    // changed none of it leaves the panel alone.
    const int cursor = Tab->Cursor();
    // The full group has its own entry because it depends on the owners of other squares, which
    // this square's description does not mention. The cursor's square is included because Descreve
    // also renames the board after it. Contem comes first so that an sq outside the board never
    // indexes Terrenos. With square 5 hovered and no cursor the text starts "5|Casa 5: " and ends
    // in "|".
    const QString visto =
        QString::number(sq) + QLatin1Char('|') + DescreveCasa(e, sq) + QLatin1Char('|') +
        QString::number(PosRuas.Contem(sq) && e.GrupoCompleto(sq, e.Terrenos[sq].Dono)) +
        QLatin1Char('|') + QString::number(e.OpcaoParadaLivre) + QLatin1Char('|') +
        (cursor != PosNenhuma ? DescreveCasa(e, cursor) : QString());
    // A change of scale alters none of these texts, which is why forca has to override the
    // comparison.
    if (!forca && visto == Visto) return;
    Visto = visto;

    // The branches below mostly turn things on. Without this, "Monopólio" from a street would stay
    // up when a company follows it.
    Esconde();
    const bool ilustrada = PosIlustracao.Contem(sq);
    IlustText->setVisible(ilustrada);
    Ilustracao->setVisible(ilustrada);
    auto mostraLogo = [this](bool visivel) {
        FundoLogo->setVisible(visivel);
        Logo->setVisible(visivel);
    };

    if (sq == PosParadaLivre) {
        mostraLogo(false);
        IlustText->setText(e.OpcaoParadaLivre ? QString::fromStdString(Moeda(e.DinAcumulado))
                                              : QStringLiteral("Parada Livre"));
        // Fetched anew at each drawing, so a forced one picks up the picture at the current scale.
        Ilustracao->setPixmap(Figura(QStringLiteral("PARADA")));
    } else if (PosSorte.Contem(sq)) {
        mostraLogo(false);
        IlustText->setText(QStringLiteral("Sorte ou Revés"));
        Ilustracao->setPixmap(Figura(QStringLiteral("SORTEREV")));
    } else if (PosTerrenos.Contem(sq)) {
        const TTerreno& t = e.Terrenos[sq];
        Hipot->setVisible(t.Hipotecado);
        mostraLogo(false);
        // Dono 0 means nobody: no name is looked up, and both owner labels are hidden.
        if (t.Dono != 0) CDono->setText(QString::fromStdString(e.Jogadores[t.Dono].Nome));
        CPreco->setText(QString::fromStdString(Moeda(Posicoes[sq].Preco)));
        CDono->setVisible(t.Dono != 0);
        CDonoT->setVisible(t.Dono != 0);
        CPreco->show();
        CPrecoT->show();
        if (PosRuas.Contem(sq)) {
            // Compared with the hovered street's own owner, whoever that is:
            // a group nobody owns shows "Monopólio" too.
            Monop->setVisible(e.GrupoCompleto(sq, t.Dono));
        }
        Carta->MostraCarta(sq);
    } else {
        mostraLogo(true);
    }
    // Comes last because it reads the owner's name back from CDono, which the branch above has
    // just filled.
    Descreve(e, sq);
}

void TVistaDetalhes::Descreve(const TEstadoJogo& e, int sq) {
    // A screen reader is told which square the panel shows, on whichever of
    // the deed, the picture and the logo is in view.
    const bool casa = sq >= 0 && sq < NumPosicoes;
    // Built from pointer and length, so it needs no terminating zero in the name.
    const QString nome = casa ? QString::fromUtf8(Posicoes[sq].Nome.data(),
                                                  static_cast<qsizetype>(Posicoes[sq].Nome.size()))
                              : QString();
    // Off the board DescreveCasa answers "Tabuleiro", not an empty text, so that case is settled
    // here.
    const QString texto = casa ? DescreveCasa(e, sq) : QString();
    for (QWidget* w :
         {static_cast<QWidget*>(Carta->Carta()), static_cast<QWidget*>(Carta->Transp()),
          static_cast<QWidget*>(Ilustracao), static_cast<QWidget*>(Logo)})
        w->setAccessibleDescription(texto);
    Carta->Carta()->setAccessibleName(QStringLiteral("Escritura: ") + nome);
    Carta->Transp()->setAccessibleName(QStringLiteral("Escritura: ") + nome);
    Ilustracao->setAccessibleName(nome);
    CPreco->setAccessibleName(QStringLiteral("Preço"));
    CDono->setAccessibleName(QStringLiteral("Dono: ") + CDono->text());
    // The board's own name follows the square under its cursor as it changes.
    if (Tab->Cursor() != PosNenhuma) Tab->setAccessibleName(DescreveCasa(e, Tab->Cursor()));
}

void TVistaDetalhes::MostraLogo() {
    // A text made by Mostra always contains separators, so an empty one matches none and the next
    // Mostra draws even for the same square.
    Visto.clear();
    Esconde();
    Ilustracao->hide();
    IlustText->hide();
    FundoLogo->show();
    Logo->show();
}

// Uses the label's size at the time of the call, so it has to run again after a resize. A label of
// 262 by 199 at razao 1.5 asks for 393 by 299 pixels.
void TVistaDetalhes::DefineLogo(qreal razao) {
    // Scaled once, as a scaled label would, but without keeping the full
    // picture beside the scaled one.
    Logo->DefineFigura(ImagemArteEscalada(QStringLiteral("LOGO"), Logo->size() * razao));
}
