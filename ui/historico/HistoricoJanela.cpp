// The "Histórico" window.
#include "HistoricoJanela.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "CorQt.h"
#include "Grafico.h"
#include "Legibilidade.h"

namespace {

constexpr int Margem = 3;    // around each line
constexpr int LadoMarca = 9; // the pawn-colour mark
constexpr int Espaco = 6;    // between the columns

// The line as drawn: an amount never breaks after its "R$".
QString Desenhada(const QModelIndex& indice) {
    QString texto = indice.data().toString();
    texto.replace(QStringLiteral("R$ "), QStringLiteral("R$\u00A0"));
    return texto;
}

// The list of events. It lays its rows out again when its width changes
// (a line's height depends on it; a plain list only minds its height),
// tells its delegate when it is laying them out, and keeps what the player
// is reading in place when rows in view take their height.
class TListaEventos : public QListView {
public:
    // Whether row i's height was known at the last layout.
    std::function<bool(int)> Medida;
    // Called as each layout begins.
    std::function<void()> AntesDoLayout;

    bool Dispondo() const { return Dispondo_; }

    void doItemsLayout() override {
        if (AntesDoLayout) AntesDoLayout();
        Dispondo_ = true;
        QListView::doItemsLayout();
        Dispondo_ = false;
    }

    // Rows in view were found taller than they were laid out: another
    // layout, once the events in hand are handled (not while painting).
    void Remede() {
        if (RemedePedido) return;
        RemedePedido = true;
        QTimer::singleShot(0, this, &TListaEventos::RemedeAgora);
    }

protected:
    // The viewport's size (a scroll area's resizeEvent is its viewport's).
    void resizeEvent(QResizeEvent* evento) override {
        QListView::resizeEvent(evento);
        if (evento->size().width() != evento->oldSize().width()) scheduleDelayedItemsLayout();
    }

private:
    // The rows grow. What the player was reading stays where it is on the
    // screen: the first row in view whose height was known before (the
    // rows just scrolled into view are above it or below it, and grow up
    // or down from it), else the one in the middle. At the end, the window
    // keeps to the end instead.
    void RemedeAgora() {
        RemedePedido = false;
        QScrollBar* barra = verticalScrollBar();
        QModelIndex ancora;
        int topo = 0;
        if (barra->value() < barra->maximum() && Medida) {
            const int altura = viewport()->height();
            for (int y = 0; y < altura && !ancora.isValid();) {
                const QModelIndex k = indexAt(QPoint(0, y));
                if (!k.isValid()) break;
                if (Medida(k.row())) ancora = k;
                y = visualRect(k).bottom() + 1;
            }
            if (!ancora.isValid()) ancora = indexAt(QPoint(0, altura / 2));
            topo = visualRect(ancora).top();
        }
        doItemsLayout();
        if (ancora.isValid()) barra->setValue(barra->value() + visualRect(ancora).top() - topo);
    }

    bool Dispondo_ = false;
    bool RemedePedido = false;
};

// A row: "Turno 12" in grey, the player's mark, and the event's line
// wrapped to the list's width.
//
// Measuring a wrapped line costs tens of microseconds, and the list asks
// every row's height on each layout: a long game has hundreds of thousands
// of rows. So a row is measured only when it may be seen: the last rows,
// which fill the list while it follows the end, and any other row as it is
// painted. Until then it counts as one line, which most are. A row found
// taller when painted is drawn within its line this once and asks for
// another layout (cheap then: every height is known or one line), which
// gives it its height. Heights change only while the list lays its rows
// out: it takes a row's place from its layout and the row's height from
// the delegate each time it draws it, so the two must agree.
class TDesenhoEvento : public QStyledItemDelegate {
public:
    explicit TDesenhoEvento(TListaEventos* lista)
        : QStyledItemDelegate(lista), Lista(lista),
          UmaLinha(lista->fontMetrics().height() + 2 * Margem) {}

    void Esquece() { Alturas.clear(); }
    bool Medida(int linha) const { return Altura(linha) > 0; }

    // The measures of the layout about to begin: the width, the font, and
    // the turn column, as wide as "Turno 0000" or the last turn if that is
    // longer. The heights kept are of other measures when these change.
    void Prepara() {
        const QAbstractItemModel* modelo = Lista->model();
        const int n = modelo ? modelo->rowCount() : 0;
        const int ultimo =
            n > 0 ? modelo->index(n - 1, 0).data(TModeloHistorico::PapelTurno).toInt() : 0;
        const int digitos = std::max<int>(4, static_cast<int>(QString::number(ultimo).size()));
        const int largura = Lista->viewport()->width();
        const QFontMetrics fm = Lista->fontMetrics();
        UmaLinha = fm.height() + 2 * Margem;
        // The last rows, which fill the list while it follows the end.
        DoFim = n - (Lista->viewport()->height() / UmaLinha + 2);
        if (largura == Largura && Lista->font() == Fonte && digitos == Digitos) return;
        Alturas.clear();
        Largura = largura;
        Fonte = Lista->font();
        Digitos = digitos;
        ColunaTurno =
            fm.horizontalAdvance(QStringLiteral("Turno ") + QString(digitos, QLatin1Char('0')));
        LarguraTexto = std::max(largura - 2 * Margem - ColunaTurno - 2 * Espaco - LadoMarca, 40);
    }

    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        const int linha = indice.row();
        int altura = Altura(linha);
        if (Lista->Dispondo()) {
            if (altura < 0) {
                altura = -altura;
                Guarda(linha, altura);
            } else if (altura == 0 && linha >= DoFim) {
                altura = Mede(opcao, indice);
                Guarda(linha, altura);
            }
        }
        return {Lista->viewport()->width(), altura > 0 ? altura : UmaLinha};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        if (Largura >= 0 && Altura(indice.row()) == 0) {
            // Seen before it was measured: measured now, for the next
            // layout, which comes at once if it needs more than one line.
            const int altura = Mede(opcao, indice);
            Guarda(indice.row(), -altura);
            if (altura != UmaLinha) Lista->Remede();
        }
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        const QWidget* w = o.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        o.text.clear();
        estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);

        const bool selecionada = o.state & QStyle::State_Selected;
        const QPalette& pal = o.palette;
        const QRect r = o.rect.adjusted(Margem, Margem, -Margem, -Margem);
        const int turno = indice.data(TModeloHistorico::PapelTurno).toInt();
        p->save();
        p->setClipRect(o.rect, Qt::IntersectClip);
        p->setPen(selecionada ? pal.color(QPalette::HighlightedText)
                              : pal.color(QPalette::PlaceholderText));
        if (turno > 0)
            p->drawText(QRect(r.left(), r.top(), ColunaTurno, o.fontMetrics.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Turno %1").arg(turno));
        const int cor = indice.data(TModeloHistorico::PapelCor).toInt();
        const QPixmap marca = MarcaPino(cor, LadoMarca);
        const int xMarca = r.left() + ColunaTurno + Espaco;
        if (!marca.isNull())
            p->drawPixmap(xMarca, r.top() + (o.fontMetrics.height() - LadoMarca) / 2, marca);
        const int xTexto = xMarca + LadoMarca + Espaco;
        p->setPen(pal.color(selecionada ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRect(xTexto, r.top(), r.right() - xTexto + 1, r.height()),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Desenhada(indice));
        p->restore();
    }

private:
    // A row's height as measured; 0 if it was not, less the height if it
    // was measured while painted, since the last layout (which had one line
    // for it).
    int Altura(int linha) const {
        const auto i = static_cast<std::size_t>(linha);
        return i < Alturas.size() ? Alturas[i] : 0;
    }
    void Guarda(int linha, int altura) const {
        const auto i = static_cast<std::size_t>(linha);
        if (Alturas.size() <= i) Alturas.resize(std::max(i + 1, 2 * Alturas.size()), 0);
        Alturas[i] = altura;
    }

    int Mede(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
        const QRect r = opcao.fontMetrics.boundingRect(QRect(0, 0, LarguraTexto, 100000),
                                                       Qt::TextWordWrap, Desenhada(indice));
        return std::max(r.height(), opcao.fontMetrics.height()) + 2 * Margem;
    }

    TListaEventos* Lista;
    mutable std::vector<int> Alturas;
    // The measures of the last layout.
    int Largura = -1; // the viewport's
    QFont Fonte;
    int Digitos = 0;
    int ColunaTurno = 0;
    int UmaLinha;
    int LarguraTexto = 40;
    int DoFim = 0; // the first of the last rows
};

// A history longer than any screen is tall shows the scroll bar from the
// start: the list is laid out once, at the width it keeps, not again when
// the bar appears and narrows it. Shorter, the bar comes when it is needed.
void BarraConforme(QListView* lista, int linhas) {
    lista->setVerticalScrollBarPolicy(linhas > 500 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

} // namespace

TModeloHistorico::TModeloHistorico(const THistorico& historico, const TEstadoJogo& estado,
                                   QObject* pai)
    : QAbstractListModel(pai), H(historico), E(estado), Linhas(static_cast<int>(H.Eventos.size())) {
}

int TModeloHistorico::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : Linhas;
}

QVariant TModeloHistorico::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= Linhas ||
        static_cast<std::size_t>(indice.row()) >= H.Eventos.size())
        return {};
    const TEvento& ev = H.Eventos[static_cast<std::size_t>(indice.row())];
    switch (papel) {
    case Qt::DisplayRole:
        return QString::fromStdString(TextoEvento(ev, E));
    case Qt::ToolTipRole: {
        // A tip reads a line that looks like markup as markup: such a line
        // (a name typed as "<b>Ana</b>") is handed over as the text it is.
        const QString linha = QString::fromStdString(TextoEvento(ev, E));
        return Qt::mightBeRichText(linha) ? Qt::convertFromPlainText(linha) : linha;
    }
    case PapelTurno:
        return ev.Turno;
    case PapelCor:
        return ev.Jogador >= 1 && ev.Jogador <= MaxJogadores ? E.Jogadores[ev.Jogador].Cor : 0;
    default:
        return {};
    }
}

void TModeloHistorico::Acrescenta() {
    const int total = static_cast<int>(H.Eventos.size());
    if (total < Linhas) return Refaz();
    if (total == Linhas) return;
    beginInsertRows({}, Linhas, total - 1);
    Linhas = total;
    endInsertRows();
}

void TModeloHistorico::Refaz() {
    beginResetModel();
    Linhas = static_cast<int>(H.Eventos.size());
    endResetModel();
}

THistoricoJanela::THistoricoJanela(const THistorico& historico, const TEstadoJogo& estado,
                                   QWidget* pai)
    : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("Historico"));
    setWindowTitle(QStringLiteral("Histórico"));
    // Left open, it does not keep the program running once the board closes.
    setAttribute(Qt::WA_QuitOnClose, false);

    Modelo = new TModeloHistorico(historico, estado, this);
    auto* lista = new TListaEventos;
    ListaEventos = lista;
    ListaEventos->setObjectName(QStringLiteral("Eventos"));
    auto* desenho = new TDesenhoEvento(lista);
    ListaEventos->setItemDelegate(desenho);
    lista->Medida = [desenho](int linha) { return desenho->Medida(linha); };
    lista->AntesDoLayout = [desenho] { desenho->Prepara(); };
    ListaEventos->setResizeMode(QListView::Adjust);
    ListaEventos->setAlternatingRowColors(true);
    ListaEventos->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaEventos->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListaEventos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BarraConforme(ListaEventos, Modelo->rowCount());
    ListaEventos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model last: with it, changing the scrolling above would lay every
    // row out at once, at a width the list does not have yet.
    ListaEventos->setModel(Modelo);
    connect(Modelo, &QAbstractItemModel::modelReset, this, [desenho] { desenho->Esquece(); });

    // Following the end: a new line or a relayout keeps the last line in
    // view while the player has not scrolled away from it.
    QScrollBar* barra = ListaEventos->verticalScrollBar();
    connect(barra, &QScrollBar::valueChanged, this,
            [this, barra](int valor) { Segue = valor >= barra->maximum(); });
    connect(barra, &QScrollBar::rangeChanged, this, [this, barra](int, int maximo) {
        if (Segue) barra->setValue(maximo);
    });

    GraficoPatrimonio = new TGrafico(historico, estado);

    Divisor = new QSplitter(Qt::Vertical);
    Divisor->setObjectName(QStringLiteral("Divisor"));
    Divisor->setChildrenCollapsible(false);
    Divisor->addWidget(ListaEventos);
    Divisor->addWidget(GraficoPatrimonio);
    Divisor->setStretchFactor(0, 3);
    Divisor->setStretchFactor(1, 2);
    auto* caixa = new QVBoxLayout(this);
    caixa->setContentsMargins(4, 4, 4, 4);
    caixa->addWidget(Divisor);
    resize(420, 560);
    Divisor->setSizes({320, 230});

    // Esc closes it, as it does a dialog.
    auto* fecha = new QAction(this);
    fecha->setObjectName(QStringLiteral("Fecha"));
    fecha->setShortcut(Qt::Key_Escape);
    connect(fecha, &QAction::triggered, this, &QWidget::close);
    addAction(fecha);
    AlargaParaTitulo(*this);
}

void THistoricoJanela::Atualiza() {
    // The list lays itself out once the events of this step are all in,
    // and keeps to the end then (rangeChanged, above): every row counts in a
    // layout, so not one for each event.
    Modelo->Acrescenta();
    GraficoPatrimonio->Atualiza();
}

void THistoricoJanela::Refaz() {
    Modelo->Refaz();
    BarraConforme(ListaEventos, Modelo->rowCount());
    GraficoPatrimonio->Refaz();
    // Once the rules have seated the players the new history belongs to.
    QTimer::singleShot(0, GraficoPatrimonio, &TGrafico::Atualiza);
    Segue = true;
    ListaEventos->scrollToBottom();
}
