/*
 * Shows what a player, or nobody, owns: two lists of squares, their worth and the deed of the
 * chosen one. Prepara copies the game state and fills the owner box, whose index doubles as the
 * owner's number. A change of owner rebuilds the lists and figures from that copy, and a click on
 * an entry shows its deed. Later changes in the game appear only after another Prepara. The layout
 * also follows the names, widening when the owner box needs more room.
 */
#include "Info.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "Controles.h"
#include "CorQt.h"
#include "Escritura.h"
#include "Legibilidade.h"
#include "Mensagem.h"
#include "Texto.h"

namespace {

// nome matters beyond tests or styling: the constructor finds these titles again by it, to raise
// them and to put them in the column that widens.
QLabel* Titulo(QWidget* pai, const QString& texto, const char* nome, QRect lugar) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(lugar);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QListWidget* ListaPreta(QWidget* pai, const char* nome, QRect lugar) {
    auto* l = new QListWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(lugar);
    QPalette p = l->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, QColor(192, 192, 192));
    l->setPalette(p);
    // Lets the view measure one row and reuse its height, which holds because the style sheet
    // below gives each item the same 13 pixels.
    l->setUniformItemSizes(true);
    // Without a horizontal bar a long name is cut with an ellipsis at the right edge.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setTextElideMode(Qt::ElideRight);
    l->setStyleSheet(QStringLiteral("QListWidget::item { height: 13px; }"));
    return l;
}

// The captions beside the figures and the lists have 64 pixels: a size
// smaller than the window's keeps "Construções:" whole.
QFont FonteRotulo(const QWidget* w) {
    QFont f = w->font();
    f.setPixelSize(10);
    return f;
}

// The caption starts at 312 and is 64 wide, so it ends at 376, where the box begins. Both lie
// right of 304, which is how the constructor later finds them when the column widens.
QLineEdit* Figura(QWidget* pai, const QString& rotulo, const char* nome, int y) {
    auto* t = new QLabel(rotulo, pai);
    t->setGeometry(312, y + 2, 64, 17);
    t->setFont(FonteRotulo(pai));
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setGeometry(376, y, 73, 21);
    e->setReadOnly(true);
    // Keeps the figures out of the Tab order and stops a click from taking the focus from the
    // lists.
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, pai->palette().color(QPalette::Button));
    e->setPalette(p);
    return e;
}

QString Reais(std::int32_t valor) {
    return QString::fromStdString(Moeda(valor));
}

} // namespace

TInfoForm::TInfoForm(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(QStringLiteral("Informações Sobre Seu Patrimônio"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(465, 207);

    Titulo(this, QStringLiteral("Terrenos"), "TitleTerr", QRect(8, 7, 137, 17));
    Lista = ListaPreta(this, "Lista", QRect(8, 24, 137, 89));
    Titulo(this, QStringLiteral("Transportes"), "TitleTransp", QRect(8, 111, 137, 17));
    ListaTransp = ListaPreta(this, "ListaTransp", QRect(8, 128, 137, 49));
    // The titles sit on the lists' top edges, as a header.
    findChild<QLabel*>(QStringLiteral("TitleTerr"))->raise();
    // Lista ends at 24 + 89 = 113, two pixels past this title's top edge at 111, so the title must
    // lie above it.
    findChild<QLabel*>(QStringLiteral("TitleTransp"))->raise();

    auto* terrDe = new QLabel(QStringLiteral("Terrenos de:"), this);
    terrDe->setObjectName(QStringLiteral("TerrDe"));
    terrDe->setGeometry(8, 183, 64, 21);
    terrDe->setFont(FonteRotulo(this));
    Dono = new QComboBox(this);
    Dono->setObjectName(QStringLiteral("Dono"));
    Dono->setGeometry(72, 183, LarguraDono, 21);
    Dono->view()->setMinimumWidth(120);
    // Its width hint is that of its longest entry: the column follows it.
    Dono->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    Escritura = new TEscritura(this, QPoint(151, 8), 1);
    connect(Escritura, &TEscritura::TituloPressionado, this, [this] { Lista->setFocus(); });

    auto* bevel2 = new QFrame(this);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setGeometry(304, 8, 2, 193);
    bevel2->setFrameStyle(QFrame::VLine | QFrame::Sunken);

    Nome = new QLabel(this);
    Nome->setObjectName(QStringLiteral("Nome"));
    Nome->setGeometry(312, 8, 145, 17);
    Nome->setTextFormat(Qt::PlainText); // the name as typed, never markup
    QFont negrito = font();
    negrito.setBold(true);
    Nome->setFont(negrito);

    Pontos = Figura(this, QStringLiteral("Dinheiro:"), "Pontos", 32);
    Terr = Figura(this, QStringLiteral("Terrenos:"), "Terr", 56);
    Constr = Figura(this, QStringLiteral("Construções:"), "Constr", 80);
    auto* bevel1 = new QFrame(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setGeometry(312, 104, 137, 2);
    bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Total = Figura(this, QStringLiteral("Total:"), "Total", 112);

    Monopolio = new QLabel(this);
    Monopolio->setObjectName(QStringLiteral("Monopolio"));
    Monopolio->setGeometry(328, 144, 113, 25);
    Monopolio->setAlignment(Qt::AlignCenter);
    Monopolio->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Monopolio->setFont(negrito);
    // The label must paint its own background, or the group colour set by MarcaMonopolio would not
    // show.
    Monopolio->setAutoFillBackground(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(312, 176, 145, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The left column, as wide as the owner box, and what stands right of it.
    Coluna = {findChild<QLabel*>(QStringLiteral("TitleTerr")), Lista,
              findChild<QLabel*>(QStringLiteral("TitleTransp")), ListaTransp, Dono};
    // Looks at direct children only, by their design position, so it must run after the controls
    // are placed and before AlargaParaTitulo, which may put them inside a frame. A control created
    // after this loop would stay behind when the column widens.
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->x() >= 304) Direita.push_back(w);

    connect(Dono, &QComboBox::currentIndexChanged, this, &TInfoForm::DonoChange);
    // A click, or a move of the current entry by the keyboard.
    // A click, also on the entry already chosen, or a move of the chosen
    // entry by the keyboard. Taking the focus alone chooses nothing.
    connect(Lista, &QListWidget::itemClicked, this, &TInfoForm::ListaClick);
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] {
        if (!Lista->selectedItems().isEmpty()) ListaClick(Lista->selectedItems().first());
    });
    connect(ListaTransp, &QListWidget::itemClicked, this, &TInfoForm::ListaTranspClick);
    // Each list keeps its own selection. Going back to an entry still chosen in the other list
    // changes no selection, so only itemClicked notices it; this connection serves the keyboard.
    connect(ListaTransp, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListaTransp->selectedItems().isEmpty())
            ListaTranspClick(ListaTransp->selectedItems().first());
    });

    FormCreate();
    AlargaParaTitulo(*this);
}

void TInfoForm::keyPressEvent(QKeyEvent* e) {
    // There is no cancel button, so Esc does nothing.
    if (!EngoleEsc(e)) QDialog::keyPressEvent(e);
}

// The colour is painted whether or not the group is complete; only the word depends on completo.
void TInfoForm::MarcaMonopolio(TColor cor, bool completo) {
    QPalette p = palette();
    p.setColor(QPalette::Window, CorQt(cor));
    p.setColor(QPalette::WindowText, TituloPreto(cor) ? Qt::black : Qt::white);
    Monopolio->setPalette(p);
    Monopolio->setText(completo ? QStringLiteral("Monopólio") : QString());
}

// The state with no square chosen. The handlers return to it before showing a new deed, so nothing
// of the previous square remains.
void TInfoForm::FormCreate() {
    Escritura->Esconde();
    Monopolio->setPalette(palette());
    Monopolio->setText(QString());
}

void TInfoForm::Prepara(const TEstadoJogo& estado) {
    Estado = estado;
    Terreno = PosNenhuma;
    FormCreate();
    const int p = Estado.Atual;
    {
        // Clearing, adding the first entry and setting the index would each run DonoChange on a
        // half-filled box. Prepara calls it once itself when all is in place.
        const QSignalBlocker quieto(Dono);
        Dono->clear();
        Dono->addItem(QStringLiteral("Sem Dono"));
        // Player i must land on index i, after "Sem Dono" at 0, because the index is used directly
        // as the owner. Sorting or skipping entries would break that. The second bound keeps i
        // within the players' range.
        for (int i = 1; i <= Estado.NumJogadores && i <= MaxJogadores; ++i)
            Dono->addItem(QString::fromStdString(Estado.Jogadores[i].Nome));
        Dono->setCurrentIndex(p);
    }
    AjustaColuna();
    DonoChange(p);
    Lista->setFocus();
}

void TInfoForm::AjustaColuna() {
    // "Sem Dono" and every name whole in the owner box: the column widens by
    // what the longest entry needs beyond the design's width, and the deed
    // and the figures move right with it.
    const int extra = std::max(LarguraDono, Dono->sizeHint().width()) - Dono->width();
    // extra is measured from the present width, so repeated calls do not add up. A name needing 20
    // pixels more than LarguraDono gives 20 the first time and 0 the next; short names afterwards
    // give -20 and move everything back.
    if (extra == 0) return;
    for (QWidget* w : Coluna)
        w->resize(w->width() + extra, w->height());
    for (QWidget* w : Direita)
        w->move(w->x() + extra, w->y());
    Escritura->Desloca(extra);
    // The parent tells whether the controls still sit directly in the dialog or were put inside a
    // frame.
    QWidget* base = Dono->parentWidget();
    if (base == this) {
        setFixedWidth(width() + extra);
        return;
    }
    // Inside the frame a long title asked for: the frame grows, centred.
    base->resize(base->width() + extra, base->height());
    // The window takes the wider of title and frame, and must do so before the move, which reads
    // width(). With a title of 600 and a frame of 485, the frame goes to (600 - 485) / 2 = 57.
    setFixedWidth(std::max(LarguraTitulo(windowTitle()), base->width()));
    base->move((width() - base->width()) / 2, 0);
}

void TInfoForm::Executa(const TEstadoJogo& estado) {
    Prepara(estado);
    AbreModal(*this, this, {});
}

void TInfoForm::DonoChange(int dono) {
    FormCreate();
    Terreno = PosNenhuma;
    // Keeps the click handlers from running while the lists are emptied and refilled.
    const QSignalBlocker quieto1(Lista), quieto2(ListaTransp);
    Lista->clear();
    ListaTransp->clear();
    for (int q = 1; q < NumPosicoes; ++q) {
        // With dono 0 this gathers the squares that have no owner. MostraFiguras uses the same
        // test, so the figures cover exactly the listed squares.
        if (!PosTerrenos.Contem(q) || Estado.Terrenos[q].Dono != dono) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(std::string(Posicoes[q].Nome)));
        // Rows do not match board positions, so each item carries its own: the handlers read the
        // square from here, never from the row.
        item->setData(Qt::UserRole, q);
        (PosCompanhias.Contem(q) ? ListaTransp : Lista)->addItem(item);
    }
    MostraFiguras(dono);
}

void TInfoForm::MostraFiguras(int dono) {
    std::int32_t terrenos = 0, construcoes = 0;
    for (int q = 1; q < NumPosicoes; ++q) {
        if (!PosTerrenos.Contem(q) || Estado.Terrenos[q].Dono != dono) continue;
        // A mortgaged property counts at its full price, a hotel as five
        // buildings.
        terrenos += Posicoes[q].Preco;
        // Three buildings at 50 each add 150; a hotel at the same price adds 250.
        construcoes += Estado.Terrenos[q].Casas * Posicoes[q].PrecoCasa;
    }
    // Guards the index into Jogadores. Without a player the money box stays blank rather than
    // showing zero, and the total is only land and buildings.
    const bool jogador = dono >= 1 && dono <= MaxJogadores;
    const std::int32_t dinheiro = jogador ? Estado.Jogadores[dono].Dinheiro : 0;
    Nome->setText(jogador ? QString::fromStdString(Estado.Jogadores[dono].Nome)
                          : QStringLiteral("Sem Dono"));
    Pontos->setText(jogador ? Reais(dinheiro) : QString());
    Terr->setText(Reais(terrenos));
    Constr->setText(Reais(construcoes));
    // Money 500, land 200 and buildings 150 give 850.
    Total->setText(Reais(dinheiro + terrenos + construcoes));
}

void TInfoForm::ListaClick(QListWidgetItem* item) {
    if (!item) return;
    const int q = item->data(Qt::UserRole).toInt();
    Terreno = q;
    FormCreate();
    // Whether whoever the list is showing holds the street's whole group.
    MarcaMonopolio(Posicoes[q].CorGrupo, Estado.GrupoCompleto(q, Dono->currentIndex()));
    Escritura->MostraCarta(q);
}

// Transports get no group mark: FormCreate removes the one a street may have left, and only the
// deed is shown.
void TInfoForm::ListaTranspClick(QListWidgetItem* item) {
    if (!item) return;
    const int q = item->data(Qt::UserRole).toInt();
    Terreno = q;
    FormCreate();
    Escritura->MostraCarta(q);
}
