// The history window (the event list and the wealth chart) and the
// end-of-game window, each on a history built by hand.
#include <QCategoryAxis>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "AjudaWidgets.h"
#include "Cenario.h"
#include "CorQt.h"
#include "FimDeJogo.h"
#include "Grafico.h"
#include "HistoricoFicticio.h"
#include "HistoricoJanela.h"
#include "Pontos.h"

namespace {

TEvento Ev(TTipoEvento tipo, int jogador, int turno, int a = 0, int b = 0, int posicao = PosNenhuma,
           int valor = 0, int outro = 0) {
    return {.Tipo = tipo,
            .Jogador = static_cast<std::uint8_t>(jogador),
            .Outro = static_cast<std::uint8_t>(outro),
            .Posicao = static_cast<std::uint8_t>(posicao),
            .A = static_cast<std::int16_t>(a),
            .B = static_cast<std::int16_t>(b),
            .Valor = valor,
            .Turno = turno};
}

TBalanco Bal(int turno, std::initializer_list<int> valores) {
    TBalanco b;
    b.Turno = turno;
    int j = 1;
    for (int v : valores)
        b.Valor[static_cast<std::size_t>(j++)] = v;
    return b;
}

// Ana plays the black pawn, Beto the white one, Caio the yellow one: the
// three the chart must still show on a light background.
TEstadoJogo Mesa() {
    return TCenario()
        .EmJogo()
        .Vez(1)
        .Jogador("Ana", 1, 1500)
        .Jogador("Beto", 8, 1500)
        .Jogador("Caio", 5, 1500);
}

// What a label, a tip or the chart's legend shows of a text: Qt reads a
// text that looks like markup as markup.
QString Mostrado(const QString& texto) {
    if (!Qt::mightBeRichText(texto)) return texto;
    QTextDocument documento;
    documento.setHtml(texto);
    return documento.toPlainText();
}

struct TLinha {
    int Turno;
    int Cor;
    QString Texto;
};

std::vector<TLinha> Linhas(QListView* lista) {
    std::vector<TLinha> r;
    QAbstractItemModel* m = lista->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex k = m->index(i, 0);
        r.push_back({k.data(TModeloHistorico::PapelTurno).toInt(),
                     k.data(TModeloHistorico::PapelCor).toInt(), k.data().toString()});
    }
    return r;
}

// The chance card with the longest line in the history, drawn by Ana.
TEvento CartaMaisLonga(const TEstadoJogo& e, int turno) {
    TEvento r = Ev(TTipoEvento::Carta, 1, turno, 1);
    for (int k = 2; k <= NumCartas; ++k) {
        const TEvento ev = Ev(TTipoEvento::Carta, 1, turno, k);
        if (TextoEvento(ev, e).size() > TextoEvento(r, e).size()) r = ev;
    }
    return r;
}

// Whether row i of the list shows its whole line: its rectangle in view,
// clear of its neighbours, and at least as tall as the lines its text takes
// beside a "Turno 0000" (its own column is narrower still), with the line
// as its tip.
::testing::AssertionResult LinhaInteira(QListView* lista, int i) {
    const QModelIndex k = lista->model()->index(i, 0);
    const QRect r = lista->visualRect(k);
    if (!lista->viewport()->rect().contains(r))
        return ::testing::AssertionFailure() << "row " << i << " out of view";
    for (int vizinha : {i - 1, i + 1}) {
        const QRect v = lista->visualRect(lista->model()->index(vizinha, 0));
        if (v.isValid() && v.intersects(r))
            return ::testing::AssertionFailure() << "row " << i << " overlaps row " << vizinha;
    }
    const QFontMetrics fm = lista->fontMetrics();
    const int coluna =
        lista->viewport()->width() - fm.horizontalAdvance(QStringLiteral("Turno 0000"));
    const int linhas = 1 + fm.horizontalAdvance(k.data().toString()) / coluna;
    if (r.height() < linhas * fm.height())
        return ::testing::AssertionFailure() << "row " << i << " is " << r.height()
                                             << " px tall, its line needs " << linhas << " lines";
    if (Mostrado(k.data(Qt::ToolTipRole).toString()) != k.data())
        return ::testing::AssertionFailure() << "row " << i << " has not its line as its tip";
    return ::testing::AssertionSuccess();
}

QList<QPointF> Pontos(const TGrafico* g, int j) {
    return g->Desenho() ? g->Desenho()->Pontos(j) : QList<QPointF>{};
}

// The chart the module drew, as Qt Charts holds it.
QChart* Quadro(const TGrafico* g) {
    auto* vista = qobject_cast<QChartView*>(g->Vista());
    return vista ? vista->chart() : nullptr;
}

} // namespace

TEST(JanelaHistorico, LinhasSeguemOJogoEmOrdem) {
    TEstadoJogo e = Mesa();
    THistorico h;
    THistoricoJanela w(h, e);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Histórico"));
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.Lista()->model()->rowCount(), 0);

    h.Eventos.push_back(Ev(TTipoEvento::NovoJogo, 0, 0));
    w.Atualiza();
    h.Eventos.push_back(Ev(TTipoEvento::Dados, 1, 1, 3, 4));
    h.Eventos.push_back(Ev(TTipoEvento::Movimento, 1, 1, 0, 7, 7));
    w.Atualiza(); // two at once
    h.Eventos.push_back(Ev(TTipoEvento::Aluguel, 2, 2, 0, 0, 7, 16, 1));
    w.Atualiza();
    const std::vector<TLinha> esperadas = {
        {0, 0, QStringLiteral("Começa o jogo: Ana, Beto e Caio.")},
        {1, 1, QStringLiteral("Ana tirou 3 e 4.")},
        {1, 1, QStringLiteral("Ana andou 7 casas até Viação Sabiá.")},
        {2, 8, QStringLiteral("Beto pagou R$ 16,00 de aluguel a Ana por Viação Sabiá.")},
    };
    const std::vector<TLinha> linhas = Linhas(w.Lista());
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].Turno, esperadas[i].Turno) << i;
        EXPECT_EQ(linhas[i].Cor, esperadas[i].Cor) << i;
        EXPECT_EQ(linhas[i].Texto, esperadas[i].Texto) << i;
    }

    // A long game: the list keeps to its last line.
    QScrollBar* barra = w.Lista()->verticalScrollBar();
    for (int t = 3; t < 80; ++t) {
        h.Eventos.push_back(Ev(TTipoEvento::Dados, 1 + t % 3, t, 1, 2));
        w.Atualiza();
    }
    QCoreApplication::processEvents();
    ASSERT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
    const QModelIndex ultima = w.Lista()->model()->index(w.Lista()->model()->rowCount() - 1, 0);
    EXPECT_TRUE(w.Lista()->viewport()->rect().contains(w.Lista()->visualRect(ultima)));

    // The player scrolls up to read: new lines leave the view where it is...
    barra->setValue(0);
    EXPECT_FALSE(w.SegueOFim());
    h.Eventos.push_back(Ev(TTipoEvento::Imposto, 1, 80, 0, 0, PosNenhuma, 200));
    w.Atualiza();
    QCoreApplication::processEvents();
    EXPECT_EQ(barra->value(), 0);
    // ...until they scroll back to the end.
    barra->setValue(barra->maximum());
    EXPECT_TRUE(w.SegueOFim());
    h.Eventos.push_back(Ev(TTipoEvento::Imposto, 2, 81, 0, 0, PosNenhuma, 200));
    w.Atualiza();
    QCoreApplication::processEvents();
    EXPECT_EQ(barra->value(), barra->maximum());

    // The history replaced (a game opened): the list is read again, with
    // the new table's names.
    h.Eventos = {Ev(TTipoEvento::Aberto, 0, 5), Ev(TTipoEvento::Falencia, 2, 5)};
    e = TCenario().EmJogo().Jogador("Duda", 4).Jogador("Eva", 6);
    w.Refaz();
    const std::vector<TLinha> novas = Linhas(w.Lista());
    ASSERT_EQ(novas.size(), 2u);
    EXPECT_EQ(novas[0].Texto, QStringLiteral("Jogo aberto."));
    EXPECT_EQ(novas[1].Texto, QStringLiteral("Eva faliu e saiu do jogo."));
    EXPECT_EQ(novas[1].Cor, 6);
}

TEST(JanelaHistorico, JogoLongoAbreNoFimComAsLinhasInteirasESegueOJogo) {
    const TEstadoJogo e = TCenario()
                              .EmJogo()
                              .Jogador("Ana", 1, 1500)
                              .Jogador("Beto", 2, 1500)
                              .Jogador("Caio", 3, 1500)
                              .Jogador("Dora", 4, 1500);
    // Some 60,000 events; in the middle, a long line every third one, and
    // two at the end.
    THistorico h = HistoricoFicticio(8000);
    const std::size_t meio = h.Eventos.size() / 2;
    for (std::size_t i = meio - 300; i < meio + 300; i += 3)
        h.Eventos[i] = CartaMaisLonga(e, h.Eventos[i].Turno);
    h.Eventos.push_back(CartaMaisLonga(e, 8000));
    h.Eventos.push_back(CartaMaisLonga(e, 8000));
    h.Eventos.push_back(Ev(TTipoEvento::Aberto, 0, 8000));
    const int n = static_cast<int>(h.Eventos.size());

    THistoricoJanela w(h, e);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(150); // what the list does after it shows, once it settles
    QListView* lista = w.Lista();
    QScrollBar* barra = lista->verticalScrollBar();
    ASSERT_EQ(lista->model()->rowCount(), n);
    EXPECT_TRUE(w.SegueOFim());
    EXPECT_EQ(barra->value(), barra->maximum());
    for (int i = n - 3; i < n; ++i)
        EXPECT_TRUE(LinhaInteira(lista, i));

    // Narrower, the long lines wrap over more lines.
    const int antes = lista->visualRect(lista->model()->index(n - 2, 0)).height();
    w.resize(300, w.height());
    QTest::qWait(150);
    EXPECT_GT(lista->visualRect(lista->model()->index(n - 2, 0)).height(), antes);
    EXPECT_EQ(barra->value(), barra->maximum());
    for (int i = n - 3; i < n; ++i)
        EXPECT_TRUE(LinhaInteira(lista, i));

    // Scrolled up to the middle: the lines there are whole too, the long
    // ones with the rest.
    barra->setValue(barra->maximum() / 2);
    QTest::qWait(50);
    EXPECT_FALSE(w.SegueOFim());
    const QRect vista = lista->viewport()->rect();
    const int primeira = lista->indexAt(vista.topLeft()).row();
    const int ultima = lista->indexAt(vista.bottomLeft()).row();
    ASSERT_GE(primeira, static_cast<int>(meio) - 300);
    ASSERT_LT(ultima, static_cast<int>(meio) + 300);
    for (int i = primeira + 1; i < ultima; ++i) // those wholly in view
        EXPECT_TRUE(LinhaInteira(lista, i));
    // A little further up, the lines coming into view grow upwards: the
    // line the player was reading moves down by the scroll, no more.
    const QModelIndex lida = lista->model()->index(primeira + 1, 0);
    const int y = lista->visualRect(lida).top();
    barra->setValue(barra->value() - 100);
    QTest::qWait(50);
    EXPECT_EQ(lista->visualRect(lida).top(), y + 100);
    EXPECT_TRUE(LinhaInteira(lista, primeira));

    // Back at the end, the game goes on: each new line in view, whole.
    barra->setValue(barra->maximum());
    for (int t = 8001; t <= 8003; ++t) {
        h.Eventos.push_back(Ev(TTipoEvento::Dados, 2, t, 3, 4));
        h.Eventos.push_back(CartaMaisLonga(e, t));
        w.Atualiza();
        QCoreApplication::processEvents();
        EXPECT_EQ(barra->value(), barra->maximum()) << t;
        EXPECT_TRUE(LinhaInteira(lista, lista->model()->rowCount() - 1)) << t;
        EXPECT_TRUE(LinhaInteira(lista, lista->model()->rowCount() - 2)) << t;
    }
}

TEST(JanelaHistorico, TurnoDeCincoAlgarismosApareceInteiro) {
    const TEstadoJogo e = Mesa();
    THistorico h;
    h.Eventos = {Ev(TTipoEvento::Dados, 1, 9999, 1, 2), Ev(TTipoEvento::Aberto, 0, 12345)};
    THistoricoJanela w(h, e);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);
    QListView* lista = w.Lista();
    const QImage tela = lista->viewport()->grab().toImage();
    const qreal escala = tela.devicePixelRatio();
    // The last row: "Turno 12345", no mark, "Jogo aberto.". The turn is the
    // first run of ink from the left, up to a gap wider than a space.
    const QRect r = lista->visualRect(lista->model()->index(1, 0));
    const QRect faixa(static_cast<int>(r.left() * escala), static_cast<int>(r.top() * escala),
                      static_cast<int>(r.width() * escala), static_cast<int>(r.height() * escala));
    const QRgb fundo = tela.pixel(faixa.right() - 2, faixa.center().y());
    auto tinta = [&](int x) {
        for (int y = faixa.top(); y <= faixa.bottom(); ++y)
            if (qGray(tela.pixel(x, y)) < qGray(fundo) - 40) return true;
        return false;
    };
    int inicio = faixa.left();
    while (inicio < faixa.right() && !tinta(inicio))
        ++inicio;
    int fim = inicio, vazio = 0;
    for (int x = inicio; x < faixa.right() && vazio < 10 * escala; ++x) {
        vazio = tinta(x) ? 0 : vazio + 1;
        if (!vazio) fim = x;
    }
    const QFontMetrics fm = lista->fontMetrics();
    EXPECT_GE((fim - inicio + 1) / escala, fm.horizontalAdvance(QStringLiteral("Turno 12345")) - 3);
}

TEST(JanelaHistorico, GraficoTemUmaLinhaPorJogadorComOPatrimonio) {
    TEstadoJogo e = Mesa();
    THistorico h;
    h.Patrimonio = {Bal(1, {1500, 1500, 1500}), Bal(2, {1300, 1716, 1500}),
                    Bal(3, {1300, 1716, 1260})};
    THistoricoJanela w(h, e);
    w.show();
    const TGrafico* g = w.Grafico();
    ASSERT_NE(g->Desenho(), nullptr) << "the chart's module was not loaded";
    QChart* quadro = Quadro(g);
    ASSERT_NE(quadro, nullptr);
    const QList<QPointF> esperados[] = {
        {},
        {{1, 1500}, {2, 1300}, {3, 1300}},
        {{1, 1500}, {2, 1716}, {3, 1716}},
        {{1, 1500}, {2, 1500}, {3, 1260}},
    };
    const QColor cores[] = {{}, Qt::black, Qt::white, Qt::yellow};
    QStringList legenda;
    EXPECT_EQ(g->Desenho()->Nomes(), QStringList({"Ana", "Beto", "Caio"}));
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(Pontos(g, j), esperados[j]) << j;
        const auto* linha = Filho<QLineSeries>(quadro, ("Linha" + std::to_string(j)).c_str());
        ASSERT_NE(linha, nullptr) << j;
        EXPECT_EQ(linha->pen().color(), cores[j]) << j;
    }
    EXPECT_EQ(Pontos(g, 4), QList<QPointF>{});
    for (QLegendMarker* m : quadro->legend()->markers())
        if (m->isVisible()) legenda << m->label();
    EXPECT_EQ(legenda, QStringList({"Ana", "Beto", "Caio"}));
    // Money on the side as the players count it, from 0 past the richest.
    EXPECT_EQ(Filho<QCategoryAxis>(quadro, "EixoPatrimonio")->categoriesLabels(),
              QStringList({"R$ 0", "R$ 500", "R$ 1.000", "R$ 1.500", "R$ 2.000"}));

    // A turn later: one more point on every line.
    h.Patrimonio.push_back(Bal(4, {1100, 1716, 0}));
    h.Eventos.push_back(Ev(TTipoEvento::Falencia, 3, 4));
    w.Atualiza();
    EXPECT_EQ(Pontos(g, 1).size(), 4);
    EXPECT_EQ(Pontos(g, 3).back(), QPointF(4, 0));

    // A new game of two: two lines, from its first balance.
    e = TCenario().EmJogo().Jogador("Duda", 2, 2000).Jogador("Eva", 3, 2000);
    h.Patrimonio = {Bal(1, {2000, 2000})};
    w.Refaz();
    EXPECT_EQ(Pontos(g, 1), QList<QPointF>({{1, 2000}}));
    EXPECT_EQ(g->Desenho()->Nomes(), QStringList({"Duda", "Eva"}));
}

// A name is shown as it was typed: in the chart's legend, in a line's tip
// and in the end-of-game window, never read as markup.
TEST(JanelaHistorico, NomesAparecemComoDigitados) {
    const QString nomes[] = {QStringLiteral("<b>Negrito</b>"), QStringLiteral("<i>A&B</i>"),
                             QStringLiteral("Ana &amp; Bia")};
    TCenario mesa;
    mesa.EmJogo().Vez(1);
    for (int j = 0; j < 3; ++j)
        mesa.Jogador(nomes[j].toStdString(), j + 1, 1500);
    const TEstadoJogo e = mesa;
    THistorico h;
    h.Eventos = {Ev(TTipoEvento::Dados, 1, 1, 3, 4), Ev(TTipoEvento::Dados, 2, 1, 1, 2),
                 Ev(TTipoEvento::Vitoria, 3, 2)};
    h.Patrimonio = {Bal(1, {1500, 1500, 1500}), Bal(2, {1400, 1500, 1600})};

    THistoricoJanela w(h, e);
    w.resize(600, 500);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* vista = qobject_cast<QChartView*>(w.Grafico()->Vista());
    ASSERT_NE(vista, nullptr) << "the chart's module was not loaded";
    QCoreApplication::processEvents();
    QStringList escritos;
    for (QGraphicsItem* item : vista->scene()->items())
        if (auto* texto = qgraphicsitem_cast<QGraphicsTextItem*>(item))
            escritos << texto->toPlainText();
    for (const QString& nome : nomes)
        EXPECT_TRUE(escritos.contains(nome))
            << nome.toStdString() << " not in " << escritos.join(u'|').toStdString();
    for (int j = 0; j < 2; ++j) {
        const QModelIndex linha = w.Lista()->model()->index(j, 0);
        EXPECT_TRUE(linha.data().toString().startsWith(nomes[j])) << j;
        EXPECT_EQ(Mostrado(linha.data(Qt::ToolTipRole).toString()), linha.data().toString()) << j;
    }

    TFimDeJogoJanela fim(h, e);
    const QLabel* titulo = Filho<QLabel>(&fim, "Titulo");
    EXPECT_EQ(titulo->textFormat() == Qt::PlainText ? titulo->text() : Mostrado(titulo->text()),
              nomes[2] + QStringLiteral(" ganhou o jogo!"));
}

TEST(JanelaHistorico, GraficoDeJogoLongoGuardaAFormaEmPoucosPontos) {
    const TEstadoJogo e = Mesa();
    THistorico h = HistoricoFicticio(20000, 3);
    // A peak and a trough the thinned line must still reach.
    h.Patrimonio[7777].Valor[1] = 900000;
    h.Patrimonio[12345].Valor[1] = -90000;
    THistoricoJanela w(h, e);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const TGrafico* g = w.Grafico();
    ASSERT_NE(g->Desenho(), nullptr) << "the chart's module was not loaded";
    auto forma = [&](int j) {
        const QList<QPointF> p = Pontos(g, j);
        SCOPED_TRACE(j);
        EXPECT_LE(static_cast<std::size_t>(p.size()), g->Desenho()->MaxPontos());
        ASSERT_GE(p.size(), 2);
        // Balances, in order, from the first to the last...
        EXPECT_EQ(p.front(), QPointF(1, h.Patrimonio.front().Valor[static_cast<std::size_t>(j)]));
        EXPECT_EQ(p.back(), QPointF(h.Patrimonio.back().Turno,
                                    h.Patrimonio.back().Valor[static_cast<std::size_t>(j)]));
        for (qsizetype i = 0; i < p.size(); ++i) {
            const auto t = static_cast<std::size_t>(p[i].x()) - 1;
            ASSERT_LT(t, h.Patrimonio.size());
            EXPECT_EQ(p[i].y(), h.Patrimonio[t].Valor[static_cast<std::size_t>(j)]);
            if (i > 0) {
                EXPECT_GT(p[i].x(), p[i - 1].x());
            }
        }
        // ...reaching as high and as low as the game did.
        std::int32_t menor = std::numeric_limits<std::int32_t>::max();
        std::int32_t maior = std::numeric_limits<std::int32_t>::min();
        for (const TBalanco& b : h.Patrimonio) {
            menor = std::min(menor, b.Valor[static_cast<std::size_t>(j)]);
            maior = std::max(maior, b.Valor[static_cast<std::size_t>(j)]);
        }
        auto [baixo, alto] = std::minmax_element(
            p.begin(), p.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
        EXPECT_EQ(baixo->y(), menor);
        EXPECT_EQ(alto->y(), maior);
    };
    for (int j = 1; j <= 3; ++j)
        forma(j);
    EXPECT_TRUE(Pontos(g, 1).contains(QPointF(7778, 900000)));
    EXPECT_TRUE(Pontos(g, 1).contains(QPointF(12346, -90000)));

    // Wider, more points; a turn later, the turn's balance at the end.
    const qsizetype antes = Pontos(g, 2).size();
    w.resize(2 * w.width(), w.height());
    QTest::qWait(50);
    EXPECT_GT(Pontos(g, 2).size(), antes);
    h.Patrimonio.push_back(Bal(20001, {1, 2, 3}));
    w.Atualiza();
    for (int j = 1; j <= 3; ++j)
        forma(j);
}

// Points kept by ReduzPontos from a line of n points going up and down,
// with one spike up and one down.
TEST(ReduzPontos, GuardaOsExtremosEmOrdemDentroDoMaximo) {
    struct TCaso {
        std::size_t N, Maximo;
    };
    for (const TCaso c : {TCaso{0, 200}, TCaso{1, 200}, TCaso{200, 200}, TCaso{201, 200},
                          TCaso{1000, 200}, TCaso{100000, 201}, TCaso{50, 3}}) {
        SCOPED_TRACE(testing::Message() << c.N << " pontos, maximo " << c.Maximo);
        std::vector<QPointF> linha;
        for (std::size_t i = 0; i < c.N; ++i)
            linha.emplace_back(static_cast<double>(i), static_cast<double>((i * 37) % 101));
        if (c.N > 10) {
            linha[c.N / 3].setY(1000);
            linha[2 * c.N / 3].setY(-1000);
        }
        const QList<QPointF> r = ReduzPontos(linha, c.Maximo);
        if (c.N <= c.Maximo || c.Maximo < 4) {
            EXPECT_EQ(r, QList<QPointF>(linha.begin(), linha.end()));
            continue;
        }
        EXPECT_LE(static_cast<std::size_t>(r.size()), c.Maximo);
        EXPECT_EQ(r.front(), linha.front());
        EXPECT_EQ(r.back(), linha.back());
        for (qsizetype i = 1; i < r.size(); ++i) {
            EXPECT_GT(r[i].x(), r[i - 1].x()); // in order, none twice
            EXPECT_EQ(r[i], linha[static_cast<std::size_t>(r[i].x())]);
        }
        EXPECT_TRUE(r.contains(linha[c.N / 3]));
        EXPECT_TRUE(r.contains(linha[2 * c.N / 3]));
    }
}

// Without the chart's module both windows open, say that the chart is
// missing where it would be, and follow the game all the same; with the
// module back, the next chart is drawn.
TEST(GraficoSemModulo, AsJanelasAbremEDizemQueOGraficoFalta) {
    QTemporaryDir vazia;
    TGrafico::DefineModulo(vazia.filePath(QStringLiteral("libzelmora_grafico.so")));
    struct TVolta {
        ~TVolta() { TGrafico::DefineModulo({}); }
    } volta;
    TEstadoJogo e = Mesa();
    THistorico h;
    h.Eventos = {Ev(TTipoEvento::NovoJogo, 0, 0)};
    h.Patrimonio = {Bal(1, {1500, 1500, 1500})};
    THistoricoJanela historico(h, e);
    TFimDeJogoJanela fim(h, e);
    for (QWidget* w : {static_cast<QWidget*>(&historico), static_cast<QWidget*>(&fim)}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    for (const TGrafico* g : {historico.Grafico(), fim.Grafico()}) {
        EXPECT_EQ(g->Desenho(), nullptr);
        const auto* falta = qobject_cast<const QLabel*>(g->Vista());
        ASSERT_NE(falta, nullptr);
        EXPECT_TRUE(falta->isVisible());
        EXPECT_TRUE(falta->text().startsWith(QStringLiteral("Gráfico indisponível")));
        EXPECT_GE(falta->height(), 160);
    }
    h.Eventos.push_back(Ev(TTipoEvento::Dados, 1, 1, 3, 4));
    h.Patrimonio.push_back(Bal(2, {1500, 1400, 1500}));
    historico.Atualiza();
    EXPECT_EQ(historico.Lista()->model()->rowCount(), 2);
    h.Eventos = {Ev(TTipoEvento::Aberto, 0, 5)};
    historico.Refaz();
    QCoreApplication::processEvents();
    EXPECT_EQ(historico.Lista()->model()->rowCount(), 1);

    TGrafico::DefineModulo({});
    const TGrafico g(h, e);
    ASSERT_NE(g.Desenho(), nullptr);
    EXPECT_EQ(g.Desenho()->Nomes(), QStringList({"Ana", "Beto", "Caio"}));
}

TEST(JanelaFimDeJogo, ClassificacaoENumerosDaPartida) {
    TEstadoJogo e = TCenario()
                        .Jogador("Ana", 1, 2100)
                        .Terreno(21, 1)
                        .Jogador(TJogador{.Cor = 8, .Falido = true, .Nome = "Beto"})
                        .Jogador(TJogador{.Cor = 5, .Falido = true, .Nome = "Caio"});
    THistorico h;
    h.Turno = 42;
    h.Segundos = 3900;
    h.Eventos = {
        Ev(TTipoEvento::Aluguel, 2, 10, 0, 0, 21, 300, 1),
        Ev(TTipoEvento::Aluguel, 3, 20, 0, 0, 21, 450, 1),
        Ev(TTipoEvento::Aluguel, 1, 25, 0, 0, 39, 600, 2),
        Ev(TTipoEvento::Falencia, 3, 30),
        Ev(TTipoEvento::Falencia, 2, 41),
        Ev(TTipoEvento::Vitoria, 1, 41),
    };
    h.Patrimonio = {Bal(1, {1500, 1500, 1500}), Bal(41, {2220, 0, 0})};
    TFimDeJogoJanela w(h, e);
    w.show();
    auto texto = [&w](const char* nome) {
        const QLabel* l = Filho<QLabel>(&w, nome);
        return l ? l->text() : QString();
    };
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fim de jogo"));
    EXPECT_EQ(texto("Titulo"), QStringLiteral("Ana ganhou o jogo!"));
    const std::array<std::array<const char*, 3>, 3> ranking = {{
        {"1º", "Ana", "R$ 2.220,00"},
        {"2º", "Beto", "faliu no turno 41"},
        {"3º", "Caio", "faliu no turno 30"},
    }};
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        EXPECT_EQ(texto(("Lugar" + n).constData()), QString::fromUtf8(ranking[i][0])) << i;
        EXPECT_EQ(texto(("Nome" + n).constData()), QString::fromUtf8(ranking[i][1])) << i;
        EXPECT_EQ(texto(("Valor" + n).constData()), QString::fromUtf8(ranking[i][2])) << i;
        EXPECT_FALSE(Filho<QLabel>(&w, ("Pino" + n).constData())->pixmap().isNull()) << i;
    }
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lugar4")), nullptr);
    EXPECT_EQ(texto("Turnos"), QStringLiteral("42"));
    EXPECT_EQ(texto("Tempo"), QStringLiteral("1 h 05 min"));
    EXPECT_EQ(texto("MaiorAluguel"),
              QStringLiteral("R$ 600,00, pago por Ana a Beto em Av. dos Jasmins"));
    EXPECT_EQ(texto("CasaLucrativa"),
              QStringLiteral("Av. das Araucárias, com R$ 750,00 em aluguéis"));
    EXPECT_EQ(Pontos(w.Grafico(), 1), QList<QPointF>({{1, 1500}, {41, 2220}}));

    // The window keeps the game as it ended: a new game behind it changes
    // nothing it shows, even when its chart is drawn again.
    e = TCenario().Jogador("Zeca", 2, 9999);
    h = THistorico{};
    w.Grafico()->Refaz();
    EXPECT_EQ(texto("Nome1"), QStringLiteral("Ana"));
    EXPECT_EQ(Pontos(w.Grafico(), 1), QList<QPointF>({{1, 1500}, {41, 2220}}));
    EXPECT_EQ(w.Grafico()->Desenho()->Nomes(), QStringList({"Ana", "Beto", "Caio"}));
}

TEST(JanelaFimDeJogo, JogarDeNovoPedeNovoJogoEFecharNao) {
    const TEstadoJogo e = Mesa();
    const THistorico h;
    for (const char* botao : {"JogarDeNovo", "Fechar"}) {
        TFimDeJogoJanela w(h, e);
        QSignalSpy pedido(&w, &TFimDeJogoJanela::JogarDeNovo);
        w.show();
        // No winner yet, no rent: the window says so rather than inventing.
        EXPECT_EQ(Filho<QLabel>(&w, "Titulo")->text(), QStringLiteral("Fim de jogo"));
        EXPECT_EQ(Filho<QLabel>(&w, "MaiorAluguel")->text(),
                  QStringLiteral("nenhum aluguel foi pago"));
        Clica(&w, botao);
        EXPECT_FALSE(w.isVisible()) << botao;
        EXPECT_EQ(pedido.count(), std::strcmp(botao, "JogarDeNovo") == 0 ? 1 : 0) << botao;
    }
}
