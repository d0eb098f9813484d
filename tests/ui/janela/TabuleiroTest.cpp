// The board read at a glance: pawns sharing a square all show, a player's
// squares stand out while the mouse is on the player's box, a pawn in jail
// stands behind bars, and the doubles banner sits where it hides no square's
// name.
#include <QEnterEvent>

#include <vector>

#include "Cenario.h"
#include "CorQt.h"
#include "Grades.h"
#include "Imagens.h"
#include "JanelaTeste.h"
#include "Posicoes.h"

namespace {
using enum TControle;

QRect CaixaNoPainel(const QWidget* pino) {
    return {pino->pos(), QSize(TamanhoPino, TamanhoPino)};
}

QRect AreaNoPainel(int q) {
    const TRetangulo a = AreaPosicao(q);
    return {a.X + OrigemTabuleiro.X, a.Y + OrigemTabuleiro.Y, a.Largura, a.Altura};
}

// Ana, Beto and Caio on "R. das Camélias", Dora alone on square 12; Ana owns
// 6 and 8, Beto 11 and 39; Ana's turn.
TEstadoJogo Mesa() {
    TEstadoJogo e = TCenario()
                        .EmJogo()
                        .Jogador({1, 1, 0, 1500, false, false, false, "Ana"})
                        .Jogador({2, 1, 0, 1500, false, false, false, "Beto"})
                        .Jogador({3, 1, 0, 1500, false, false, false, "Caio"})
                        .Jogador({4, 12, 0, 1500, false, false, false, "Dora"})
                        .Terreno(6, 1)
                        .Terreno(8, 1)
                        .Terreno(11, 2)
                        .Terreno(39, 2)
                        .Dinheiros(2500, 0, 0)
                        .Vez(1);
    return e;
}

class Tabuleiro : public TJanelaTeste {
protected:
    void SetUp() override {
        TJanelaTeste::SetUp();
        J->Jogo().CarregaJogo(Mesa());
        ASSERT_TRUE(J->Jogo().Estado().JogoAtivo);
    }

    QWidget* Pino(const char* nome) const { return Filho<QWidget>(J.get(), nome); }
    TCaixaJogador* Caixa(int j) const {
        const QByteArray nome = "NomeJog" + QByteArray::number(j);
        return Filho<TCaixaJogador>(J.get(), nome.constData());
    }
    std::vector<int> Destaque() const { return J->Tabuleiro()->Destaque(); }

    static void Entra(QWidget* w) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(w, &e);
    }
    static void Sai(QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
};

// Pawns sharing a square each show most of themselves, inside the square.
void ConfereSeparados(const std::vector<QWidget*>& pinos, int q) {
    for (std::size_t i = 0; i < pinos.size(); ++i) {
        const QRect a = CaixaNoPainel(pinos[i]);
        EXPECT_TRUE(AreaNoPainel(q).contains(a)) << pinos[i]->objectName().toStdString();
        for (std::size_t k = 0; k < i; ++k) {
            const QRect juntos = a.intersected(CaixaNoPainel(pinos[k]));
            EXPECT_LE(juntos.width() * juntos.height(), TamanhoPino * TamanhoPino / 4)
                << pinos[i]->objectName().toStdString() << " sobre "
                << pinos[k]->objectName().toStdString();
        }
    }
}

TEST_F(Tabuleiro, PinosNaMesmaCasaSeAfastamEUmSozinhoFicaNaAncora) {
    QWidget* ana = Pino("PinoBlack");
    QWidget* beto = Pino("PinoBlue");
    QWidget* caio = Pino("PinoCyan");
    QWidget* dora = Pino("PinoGreen");
    ConfereSeparados({ana, beto, caio}, 1);
    EXPECT_EQ(dora->pos(), QPoint(PosTab(12).X, PosTab(12).Y));

    // Ana walks to her own street: alone there, at its anchor; the two left
    // behind spread as two.
    Joga(2, 3);
    ASSERT_EQ(J->Jogo().Estado().Jogadores[1].Posicao, 6);
    EXPECT_EQ(ana->pos(), QPoint(PosTab(6).X, PosTab(6).Y));
    ConfereSeparados({beto, caio}, 1);
    EXPECT_NE(beto->pos(), QPoint(PosTab(1).X, PosTab(1).Y));

    // A pawn leaving the board leaves the other alone at the anchor.
    J->Janela().MostraPino(3, false);
    EXPECT_EQ(beto->pos(), QPoint(PosTab(1).X, PosTab(1).Y));
    J->Janela().MostraPino(3, true);
    ConfereSeparados({beto, caio}, 1);
}

TEST_F(Tabuleiro, ACaixaDoJogadorDestacaSeusTerrenos) {
    const QImage figura = J->Tabuleiro()->Imagem();
    EXPECT_TRUE(Destaque().empty());

    // The mouse over Beto's box: his two squares, in his pawn's colour, over
    // a dark rim; the board picture itself is untouched.
    Entra(Caixa(2));
    EXPECT_EQ(Destaque(), (std::vector<int>{11, 39}));
    const QImage tela = J->Tabuleiro()->grab().toImage();
    const TRetangulo a = AreaPosicao(11);
    const int meio = a.Y + a.Altura / 2;
    EXPECT_EQ(tela.pixel(a.X + 2, meio), CorQt(CoresPino[2]).rgb());
    EXPECT_EQ(tela.pixel(a.X, meio), qRgb(32, 32, 32));
    EXPECT_NE(tela.pixel(a.X + 10, a.Y + 10), figura.pixel(a.X + 10, a.Y + 10)) << "the fill";
    const TRetangulo b = AreaPosicao(12);
    EXPECT_EQ(tela.pixel(b.X + 10, b.Y + 10), figura.pixel(b.X + 10, b.Y + 10)) << "not his";
    EXPECT_EQ(J->Tabuleiro()->Imagem(), figura);
    Sai(Caixa(2));
    EXPECT_TRUE(Destaque().empty());

    // A player with nothing, and a box of nobody, show nothing.
    Entra(Caixa(3));
    EXPECT_TRUE(Destaque().empty());
    Sai(Caixa(3));
    Entra(Caixa(6));
    EXPECT_TRUE(Destaque().empty());
    Sai(Caixa(6));

    // A click keeps Ana's squares after the mouse leaves; a square she buys
    // meanwhile joins them; the mouse on another box shows that box's for as
    // long as it stays.
    QTest::mouseClick(Caixa(1), Qt::LeftButton);
    Sai(Caixa(1));
    EXPECT_EQ(Destaque(), (std::vector<int>{6, 8}));
    R.Quando("TComprarForm",
             [](QWidget* d) { Filho<QPushButton>(d, "BComprar")->click(); }); // no mouse
    Joga(1, 3);
    ASSERT_EQ(J->Jogo().Estado().Terrenos[5].Dono, 1);
    EXPECT_EQ(Destaque(), (std::vector<int>{5, 6, 8}));
    Entra(Caixa(2));
    EXPECT_EQ(Destaque(), (std::vector<int>{11, 39}));
    Sai(Caixa(2));
    EXPECT_EQ(Destaque(), (std::vector<int>{5, 6, 8}));

    // A click anywhere else lets them go; a second click on the box too.
    QTest::mouseClick(Filho<QWidget>(J.get(), "Painel6"), Qt::LeftButton);
    EXPECT_TRUE(Destaque().empty());
    QTest::mouseClick(Caixa(1), Qt::LeftButton);
    Sai(Caixa(1));
    EXPECT_EQ(Destaque(), (std::vector<int>{5, 6, 8}));
    QTest::mouseClick(Caixa(1), Qt::LeftButton);
    Sai(Caixa(1));
    EXPECT_TRUE(Destaque().empty());
}

TEST_F(Tabuleiro, PinoPresoFicaAtrasDasGradesEOVisitanteNao) {
    // Ana in jail, Beto visiting it, both on the jail square.
    auto mesa = [](bool anaPresa) {
        return TCenario()
            .EmJogo()
            .Jogador({1, PosPrisao, 0, 1500, anaPresa, false, false, "Ana"})
            .Jogador({2, PosPrisao, 0, 1500, false, false, false, "Beto"})
            .Vez(2);
    };
    auto* ana = Filho<QLabel>(J.get(), "PinoBlack");
    auto* beto = Filho<QLabel>(J.get(), "PinoBlue");
    auto imagem = [](const QLabel* pino) {
        return pino->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    J->Jogo().CarregaJogo(mesa(false));
    const QImage figura = J->Tabuleiro()->Imagem();
    // A bar's dark line and a gap between two bars, in the pawn's box at 1.
    const QPoint barra(3, 8), vao(5, 8);
    auto confere = [&] {
        J->Jogo().CarregaJogo(mesa(false));
        const QImage livre = imagem(ana), visitante = imagem(beto);
        J->Jogo().CarregaJogo(mesa(true));
        const QImage presa = imagem(ana);
        ASSERT_EQ(presa.size(), livre.size());
        const qreal k = presa.width() / qreal(TamanhoPino);
        const auto em = [k](QPoint p) { return QPoint(int((p.x() + 0.5) * k), int(p.y() * k)); };
        EXPECT_EQ(presa.pixel(em(barra)), EscuroGrade);
        EXPECT_EQ(presa.pixel(em(vao)), livre.pixel(em(vao)));
        EXPECT_EQ(imagem(beto), visitante);
        // The board picture itself never carries them.
        EXPECT_EQ(J->Tabuleiro()->Imagem(), figura);
        // Out of jail, she is a visitor like him again.
        J->Jogo().CarregaJogo(mesa(false));
        EXPECT_EQ(imagem(ana), livre);
    };
    confere();
    // Drawn again for a larger window, with Ana in jail: the bars come with
    // the new picture.
    J->Jogo().CarregaJogo(mesa(true));
    J->resize(J->width() * 2, J->height() * 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return J->FatorEscala() > 1.5; }, 2000));
    QApplication::processEvents();
    const QImage presa = imagem(ana);
    const qreal k = presa.width() / qreal(TamanhoPino);
    EXPECT_GT(k, 1.5);
    EXPECT_EQ(presa.pixel(int((barra.x() + 0.5) * k), int(barra.y() * k)), EscuroGrade);
    confere();
}

// The middle panel of the board picture, inside the ring of the squares'
// names; its border is drawn, its inside is plain background but for the
// game's name, the tagline and the version and credit lines.
const QRect PainelCentral(123, 123, 151, 151);

TEST_F(Tabuleiro, AsDuplasFicamNoMeioSemCobrirNomesNemDados) {
    auto* duplas = Filho<QLabel>(J.get(), "Duplas");
    EXPECT_EQ(duplas->text(), QStringLiteral("Duplas: Jogue Novamente"));
    const QImage figura =
        ImagemArte(QStringLiteral("TABULEIRO")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(figura.isNull());
    const QRgb fundo = RgbQt(CorTabuleiro);
    ASSERT_NE(figura.pixel(PainelCentral.left() - 1, 200), fundo);
    ASSERT_NE(figura.pixel(PainelCentral.right() + 1, 200), fundo);
    ASSERT_EQ(figura.pixel(PainelCentral.topLeft()), fundo);
    ASSERT_EQ(figura.pixel(PainelCentral.bottomRight()), fundo);

    // On the picture: inside the middle panel, and every pixel around it
    // plain background, so whatever it hides it hides whole, never part of
    // a word.
    const QRect faixa = duplas->geometry().translated(-OrigemTabuleiro.X, -OrigemTabuleiro.Y);
    EXPECT_TRUE(PainelCentral.contains(faixa));
    const QRect volta = faixa.adjusted(-1, -1, 1, 1);
    int cortados = 0;
    for (int x = volta.left(); x <= volta.right(); ++x)
        cortados +=
            (figura.pixel(x, volta.top()) != fundo) + (figura.pixel(x, volta.bottom()) != fundo);
    for (int y = volta.top(); y <= volta.bottom(); ++y)
        cortados +=
            (figura.pixel(volta.left(), y) != fundo) + (figura.pixel(volta.right(), y) != fundo);
    EXPECT_EQ(cortados, 0);

    // Clear of the dice, and its whole text shows.
    for (const char* dado : {"Dado1", "Dado2"})
        EXPECT_FALSE(duplas->geometry().intersects(Filho<QWidget>(J.get(), dado)->geometry()))
            << dado;
    const QRect texto = duplas->fontMetrics().boundingRect(
        duplas->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, duplas->text());
    EXPECT_TRUE(duplas->contentsRect().contains(texto)) << texto.width() << "x" << texto.height();
}

} // namespace
