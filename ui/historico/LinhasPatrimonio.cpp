// The wealth chart's module: the chart drawn with Qt Charts.
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CorQt.h"
#include "LinhasPatrimonio.h"
#include "Pontos.h"

namespace {

// A round step for about `partes` divisions of `faixa`: 1, 2 or 5 times a
// power of ten, never below 1 (turns and reais are whole).
double Passo(double faixa, int partes) {
    const double bruto = std::max(faixa / partes, 1.0);
    const double dez = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * dez >= bruto) return m * dez;
    return 10 * dez;
}

QFont Fonte(bool negrito = false) {
    QFont f = QApplication::font();
    f.setBold(negrito);
    return f;
}

class TLinhasPatrimonio final : public QChartView, public IGrafico {
public:
    TLinhasPatrimonio(const THistorico& historico, const TEstadoJogo& estado, QWidget* pai);

    QWidget* Vista() override { return this; }
    void Refaz() override;
    void Atualiza() override;
    QStringList Nomes() const override;
    QList<QPointF> Pontos(int jogador) const override;
    std::size_t MaxPontos() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Player j's line (nullptr for an empty seat), named "Linha<j>".
    QLineSeries* Linha(int jogador) const;
    void AjustaEixos();
    // The players as drawn: name and colour of each seat.
    std::vector<std::pair<std::string, int>> Mesa() const;

    const THistorico& H;
    const TEstadoJogo& E;
    QValueAxis* EixoX = nullptr;
    // Labelled by hand: Qt Charts' own localised numbers come out blank.
    QCategoryAxis* EixoY = nullptr;
    // Each line is drawn over a wider dark one, its rim.
    std::array<QLineSeries*, MaxJogadores + 1> Linhas{};
    std::array<QLineSeries*, MaxJogadores + 1> Bordas{};
    std::size_t Desenhados = 0; // balances drawn so far
    std::size_t Maximo = 0;     // MaxPontos() when they were drawn
    std::vector<std::pair<std::string, int>> MesaDesenhada;
};

TLinhasPatrimonio::TLinhasPatrimonio(const THistorico& historico, const TEstadoJogo& estado,
                                     QWidget* pai)
    : QChartView(pai), H(historico), E(estado) {
    setObjectName(QStringLiteral("Grafico"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(240, 160);
    auto* grafico = new QChart;
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->setBackgroundRoundness(0);
    // Room above for the top label, which sits on the top line.
    grafico->setMargins(QMargins(4, 10, 10, 2));
    grafico->layout()->setContentsMargins(0, 0, 0, 0);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->legend()->setFont(Fonte());

    EixoX = new QValueAxis(grafico);
    EixoX->setObjectName(QStringLiteral("EixoTurno"));
    EixoX->setLabelFormat(QStringLiteral("%i"));
    EixoX->setTitleText(QStringLiteral("Turno"));
    EixoX->setTickType(QValueAxis::TicksDynamic);
    EixoX->setTickAnchor(0);
    EixoX->setMinorTickCount(0);
    EixoY = new QCategoryAxis(grafico);
    EixoY->setObjectName(QStringLiteral("EixoPatrimonio"));
    EixoY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (QAbstractAxis* eixo :
         {static_cast<QAbstractAxis*>(EixoX), static_cast<QAbstractAxis*>(EixoY)}) {
        eixo->setLabelsFont(Fonte());
        eixo->setTitleFont(Fonte());
    }
    grafico->addAxis(EixoX, Qt::AlignBottom);
    grafico->addAxis(EixoY, Qt::AlignLeft);
    // The view hands back, not deletes, the chart it made for itself.
    QChart* vazio = chart();
    setChart(grafico);
    delete vazio;
    Refaz();
}

QLineSeries* TLinhasPatrimonio::Linha(int jogador) const {
    return jogador >= 1 && jogador <= MaxJogadores ? Linhas[static_cast<std::size_t>(jogador)]
                                                   : nullptr;
}

std::vector<std::pair<std::string, int>> TLinhasPatrimonio::Mesa() const {
    std::vector<std::pair<std::string, int>> m;
    for (int j = 1; j <= std::clamp(E.NumJogadores, 0, MaxJogadores); ++j)
        m.emplace_back(E.Jogadores[static_cast<std::size_t>(j)].Nome,
                       E.Jogadores[static_cast<std::size_t>(j)].Cor);
    return m;
}

void TLinhasPatrimonio::Refaz() {
    QChart* grafico = chart();
    MesaDesenhada = Mesa();
    grafico->removeAllSeries();
    Linhas.fill(nullptr);
    Bordas.fill(nullptr);
    Desenhados = 0;
    const int n = std::clamp(E.NumJogadores, 0, MaxJogadores);
    // The rims first, so every line lies above every rim.
    for (int j = 1; j <= n; ++j) {
        auto* borda = new QLineSeries;
        borda->setObjectName(QStringLiteral("Borda%1").arg(j));
        borda->setPen(QPen(CorBorda, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        grafico->addSeries(borda);
        Bordas[static_cast<std::size_t>(j)] = borda;
    }
    for (int j = 1; j <= n; ++j) {
        const TJogador& p = E.Jogadores[static_cast<std::size_t>(j)];
        auto* linha = new QLineSeries;
        linha->setObjectName(QStringLiteral("Linha%1").arg(j));
        linha->setName(QString::fromStdString(p.Nome));
        const QColor cor = p.Cor >= 1 && p.Cor <= MaxJogadores ? CorQt(CoresPino[p.Cor]) : Qt::gray;
        linha->setPen(QPen(cor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        grafico->addSeries(linha);
        Linhas[static_cast<std::size_t>(j)] = linha;
    }
    for (int j = 1; j <= n; ++j) {
        for (auto* s : {Bordas[static_cast<std::size_t>(j)], Linhas[static_cast<std::size_t>(j)]}) {
            s->attachAxis(EixoX);
            s->attachAxis(EixoY);
        }
        for (QLegendMarker* m : grafico->legend()->markers(Bordas[static_cast<std::size_t>(j)]))
            m->setVisible(false);
        for (QLegendMarker* m : grafico->legend()->markers(Linhas[static_cast<std::size_t>(j)])) {
            m->setPen(QPen(CorBorda, 1));
            m->setShape(QLegend::MarkerShapeCircle);
            // The legend reads its labels as markup: the name goes as the
            // text it is.
            m->setLabel(Linhas[static_cast<std::size_t>(j)]->name().toHtmlEscaped());
        }
    }
    Atualiza();
}

void TLinhasPatrimonio::Atualiza() {
    // A history that shrank without a Refaz (cannot happen in play) is drawn
    // anew rather than left wrong.
    if (H.Patrimonio.size() < Desenhados || Mesa() != MesaDesenhada) return Refaz();
    if (H.Patrimonio.size() == Desenhados) {
        if (Desenhados == 0) AjustaEixos();
        return;
    }
    const int n = std::clamp(E.NumJogadores, 0, MaxJogadores);
    const std::size_t total = H.Patrimonio.size();
    const std::size_t maximo = MaxPontos();
    // A turn of play adds one point to a line drawn a point a turn.
    // Anything else is a new line at once: a series lays its whole line out
    // again for each point appended.
    const bool umPonto =
        Desenhados > 0 && Desenhados <= Maximo && total == Desenhados + 1 && total <= maximo;
    Desenhados = total;
    Maximo = maximo;
    // The axes first: a series lays its line out again when they change,
    // and a new one holds no points yet.
    AjustaEixos();
    for (int j = 1; j <= n; ++j) {
        QLineSeries* linha = Linhas[static_cast<std::size_t>(j)];
        QLineSeries* borda = Bordas[static_cast<std::size_t>(j)];
        if (umPonto) {
            const TBalanco& b = H.Patrimonio.back();
            const QPointF p(b.Turno, b.Valor[static_cast<std::size_t>(j)]);
            borda->append(p);
            linha->append(p);
            continue;
        }
        std::vector<QPointF> todos;
        todos.reserve(total);
        for (const TBalanco& b : H.Patrimonio)
            todos.emplace_back(b.Turno, b.Valor[static_cast<std::size_t>(j)]);
        const QList<QPointF> desenhados = ReduzPontos(todos, maximo);
        borda->replace(desenhados);
        linha->replace(desenhados);
    }
}

std::size_t TLinhasPatrimonio::MaxPontos() const {
    return static_cast<std::size_t>(std::max(width() / 2, 200));
}

void TLinhasPatrimonio::resizeEvent(QResizeEvent* evento) {
    QChartView::resizeEvent(evento);
    // Lines cut to the old width are drawn again for the new one.
    if (MaxPontos() != Maximo && Desenhados > std::min(Maximo, MaxPontos())) {
        Desenhados = 0;
        Atualiza();
    }
}

void TLinhasPatrimonio::AjustaEixos() {
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1000;
    if (!H.Patrimonio.empty()) {
        x0 = H.Patrimonio.front().Turno;
        x1 = std::max<double>(H.Patrimonio.back().Turno, x0 + 1);
        const int n = std::clamp(E.NumJogadores, 0, MaxJogadores);
        for (const TBalanco& b : H.Patrimonio)
            for (int j = 1; j <= n; ++j) {
                y0 = std::min<double>(y0, b.Valor[static_cast<std::size_t>(j)]);
                y1 = std::max<double>(y1, b.Valor[static_cast<std::size_t>(j)]);
            }
    }
    const double px = Passo(x1 - x0, 5);
    EixoX->setTickInterval(px);
    EixoX->setRange(std::floor(x0 / px) * px, std::ceil(x1 / px) * px);
    // Net worth reads "R$ 12.500", as the players count money.
    const double py = Passo(y1 - y0, 4);
    const double base = std::floor(y0 / py) * py;
    const double topo = std::ceil(y1 / py) * py;
    for (const QString& r : EixoY->categoriesLabels())
        EixoY->remove(r);
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    EixoY->setStartValue(base);
    for (double v = base; v <= topo + py / 2; v += py)
        EixoY->append(QStringLiteral("R$ ") + brasil.toString(static_cast<qint64>(v)), v);
    EixoY->setRange(base, topo);
    // A single balance is a point, not yet a line.
    const bool pontos = Desenhados == 1;
    for (QLineSeries* s : Linhas)
        if (s) s->setPointsVisible(pontos);
}

QStringList TLinhasPatrimonio::Nomes() const {
    QStringList r;
    for (const QLineSeries* s : Linhas)
        if (s) r << s->name();
    return r;
}

QList<QPointF> TLinhasPatrimonio::Pontos(int jogador) const {
    const QLineSeries* s = Linha(jogador);
    return s ? s->points() : QList<QPointF>{};
}

} // namespace

extern "C" Q_DECL_EXPORT IGrafico* zelmora_cria_grafico(const THistorico* historico,
                                                        const TEstadoJogo* estado, QWidget* pai) {
    return new TLinhasPatrimonio(*historico, *estado, pai);
}
