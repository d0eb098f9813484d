// The wealth chart.
#include "Grafico.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "CorQt.h"

namespace {

const QColor CorBorda(70, 70, 70);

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

} // namespace

QList<QPointF> ReduzPontos(const std::vector<QPointF>& pontos, std::size_t maximo) {
    const std::size_t n = pontos.size();
    if (n <= maximo || maximo < 4) return QList<QPointF>(pontos.begin(), pontos.end());
    // The first and the last point, and between them each run of `passo`
    // points by its lowest and its highest, in their order: what a line
    // drawn over every point covers, a column of pixels at a time.
    const std::size_t faixas = (maximo - 2) / 2;
    const std::size_t passo = (n - 2 + faixas - 1) / faixas;
    QList<QPointF> r;
    r.reserve(static_cast<qsizetype>(maximo));
    r.append(pontos.front());
    for (std::size_t inicio = 1; inicio < n - 1; inicio += passo) {
        const std::size_t fim = std::min(inicio + passo, n - 1);
        std::size_t menor = inicio, maior = inicio;
        for (std::size_t i = inicio + 1; i < fim; ++i) {
            if (pontos[i].y() < pontos[menor].y()) menor = i;
            if (pontos[i].y() > pontos[maior].y()) maior = i;
        }
        r.append(pontos[std::min(menor, maior)]);
        if (menor != maior) r.append(pontos[std::max(menor, maior)]);
    }
    r.append(pontos.back());
    return r;
}

QPixmap MarcaPino(int cor, int lado) {
    if (cor < 1 || cor > MaxJogadores) return {};
    const qreal escala = qApp->devicePixelRatio();
    QPixmap p(QSize(lado, lado) * escala);
    p.setDevicePixelRatio(escala);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(CorBorda, 1));
    pintor.setBrush(CorQt(CoresPino[static_cast<std::size_t>(cor)]));
    pintor.drawEllipse(QRectF(0.5, 0.5, lado - 1, lado - 1));
    return p;
}

TGrafico::TGrafico(const THistorico& historico, const TEstadoJogo& estado, QWidget* pai)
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

QLineSeries* TGrafico::Linha(int jogador) const {
    return jogador >= 1 && jogador <= MaxJogadores ? Linhas[static_cast<std::size_t>(jogador)]
                                                   : nullptr;
}

std::vector<std::pair<std::string, int>> TGrafico::Mesa() const {
    std::vector<std::pair<std::string, int>> m;
    for (int j = 1; j <= std::clamp(E.NumJogadores, 0, MaxJogadores); ++j)
        m.emplace_back(E.Jogadores[static_cast<std::size_t>(j)].Nome,
                       E.Jogadores[static_cast<std::size_t>(j)].Cor);
    return m;
}

void TGrafico::Refaz() {
    QChart* grafico = chart();
    Desenhados = Mesa();
    grafico->removeAllSeries();
    Linhas.fill(nullptr);
    Bordas.fill(nullptr);
    Pontos = 0;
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
        }
    }
    Atualiza();
}

void TGrafico::Atualiza() {
    // A history that shrank without a Refaz (cannot happen in play) is drawn
    // anew rather than left wrong.
    if (H.Patrimonio.size() < Pontos || Mesa() != Desenhados) return Refaz();
    if (H.Patrimonio.size() == Pontos) {
        if (Pontos == 0) AjustaEixos();
        return;
    }
    const int n = std::clamp(E.NumJogadores, 0, MaxJogadores);
    const std::size_t total = H.Patrimonio.size();
    const std::size_t maximo = MaxPontos();
    // A turn of play adds one point to a line drawn a point a turn.
    // Anything else is a new line at once: a series lays its whole line out
    // again for each point appended.
    const bool umPonto = Pontos > 0 && Pontos <= Maximo && total == Pontos + 1 && total <= maximo;
    Pontos = total;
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

std::size_t TGrafico::MaxPontos() const {
    return static_cast<std::size_t>(std::max(width() / 2, 200));
}

void TGrafico::resizeEvent(QResizeEvent* evento) {
    QChartView::resizeEvent(evento);
    // Lines cut to the old width are drawn again for the new one.
    if (MaxPontos() != Maximo && Pontos > std::min(Maximo, MaxPontos())) {
        Pontos = 0;
        Atualiza();
    }
}

void TGrafico::AjustaEixos() {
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
    const bool pontos = Pontos == 1;
    for (QLineSeries* s : Linhas)
        if (s) s->setPointsVisible(pontos);
}
