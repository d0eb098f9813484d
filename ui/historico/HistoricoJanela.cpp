// The "Histórico" window.
#include "HistoricoJanela.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

#include "CorQt.h"
#include "Grafico.h"
#include "Legibilidade.h"

namespace {

constexpr int Margem = 3;    // around each line
constexpr int LadoMarca = 9; // the pawn-colour mark
constexpr int Espaco = 6;    // between the columns

// A row: "Turno 12" in grey, the player's mark, and the event's line
// wrapped to the list's width. The heights are kept, since a long game has
// thousands of rows and the list asks for every one on each layout.
// The line as drawn: an amount never breaks after its "R$".
QString Desenhada(const QModelIndex& indice) {
    QString texto = indice.data().toString();
    texto.replace(QStringLiteral("R$ "), QStringLiteral("R$\u00A0"));
    return texto;
}

class TDesenhoEvento : public QStyledItemDelegate {
public:
    explicit TDesenhoEvento(QListView* lista) : QStyledItemDelegate(lista), Lista(lista) {}

    void Esquece() { Alturas.clear(); }

    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        const int largura = LarguraTexto(opcao);
        if (largura != LarguraGuardada) {
            Alturas.clear();
            LarguraGuardada = largura;
        }
        const auto linha = static_cast<std::size_t>(indice.row());
        if (linha < Alturas.size() && Alturas[linha] > 0)
            return {Lista->viewport()->width(), Alturas[linha]};
        const QRect r = opcao.fontMetrics.boundingRect(QRect(0, 0, largura, 100000),
                                                       Qt::TextWordWrap, Desenhada(indice));
        const int altura = std::max(r.height(), opcao.fontMetrics.height()) + 2 * Margem;
        if (Alturas.size() <= linha) Alturas.resize(linha + 1, 0);
        Alturas[linha] = altura;
        return {Lista->viewport()->width(), altura};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        const QWidget* w = o.widget;
        QStyle* estilo = w ? w->style() : QApplication::style();
        o.text.clear();
        estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);

        const bool selecionada = o.state & QStyle::State_Selected;
        const QPalette& pal = o.palette;
        const QRect r = o.rect.adjusted(Margem, Margem, -Margem, -Margem);
        const int colTurno = LarguraTurno(o.fontMetrics);
        const int turno = indice.data(TModeloHistorico::PapelTurno).toInt();
        p->save();
        p->setPen(selecionada ? pal.color(QPalette::HighlightedText)
                              : pal.color(QPalette::PlaceholderText));
        if (turno > 0)
            p->drawText(QRect(r.left(), r.top(), colTurno, o.fontMetrics.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Turno %1").arg(turno));
        const int cor = indice.data(TModeloHistorico::PapelCor).toInt();
        const QPixmap marca = MarcaPino(cor, LadoMarca);
        const int xMarca = r.left() + colTurno + Espaco;
        if (!marca.isNull())
            p->drawPixmap(xMarca, r.top() + (o.fontMetrics.height() - LadoMarca) / 2, marca);
        const int xTexto = xMarca + LadoMarca + Espaco;
        p->setPen(pal.color(selecionada ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRect(xTexto, r.top(), r.right() - xTexto + 1, r.height()),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Desenhada(indice));
        p->restore();
    }

private:
    static int LarguraTurno(const QFontMetrics& fm) {
        return fm.horizontalAdvance(QStringLiteral("Turno 0000"));
    }
    int LarguraTexto(const QStyleOptionViewItem& opcao) const {
        const int total = Lista->viewport()->width() - 2 * Margem;
        return std::max(total - LarguraTurno(opcao.fontMetrics) - 2 * Espaco - LadoMarca, 40);
    }

    QListView* Lista;
    mutable std::vector<int> Alturas;
    mutable int LarguraGuardada = -1;
};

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
    case Qt::ToolTipRole:
        return QString::fromStdString(TextoEvento(ev, E));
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
    ListaEventos = new QListView;
    ListaEventos->setObjectName(QStringLiteral("Eventos"));
    ListaEventos->setModel(Modelo);
    auto* desenho = new TDesenhoEvento(ListaEventos);
    ListaEventos->setItemDelegate(desenho);
    connect(Modelo, &QAbstractItemModel::modelReset, this, [desenho] { desenho->Esquece(); });
    ListaEventos->setResizeMode(QListView::Adjust);
    ListaEventos->setAlternatingRowColors(true);
    ListaEventos->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaEventos->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListaEventos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaEventos->setEditTriggers(QAbstractItemView::NoEditTriggers);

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
    Modelo->Acrescenta();
    GraficoPatrimonio->Atualiza();
    if (Segue) ListaEventos->scrollToBottom();
}

void THistoricoJanela::Refaz() {
    Modelo->Refaz();
    GraficoPatrimonio->Refaz();
    // Once the rules have seated the players the new history belongs to.
    QTimer::singleShot(0, GraficoPatrimonio, &TGrafico::Atualiza);
    Segue = true;
    ListaEventos->scrollToBottom();
}
