// Keyboard play in the main window: the cursor walks the board's ring with
// the arrows, Space selects its square as a click does, the menu key opens
// the square's commands; the keys never reach the board from a dialog, an
// open menu or a text field.
#include <QLineEdit>
#include <QMenu>

#include "JanelaTeste.h"

namespace {
using enum TControle;

class Teclado : public TJanelaTeste {
protected:
    int Cursor() const { return J->Tabuleiro()->Cursor(); }
    QImage Tela() const {
        return J->Tabuleiro()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QMenu* Popup() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // Every command's state: enabled and shown.
    std::vector<std::pair<bool, bool>> Comandos() const {
        std::vector<std::pair<bool, bool>> r;
        for (int c = 0; c < NumControles; ++c)
            if (QAction* a = Acao(static_cast<TControle>(c)))
                r.emplace_back(a->isEnabled(), a->isVisible());
        return r;
    }
    // Ana buys Av. das Paineiras (3); Beto is to move, on the start square.
    void AnaCompraAPaineiras() {
        ComecaPartida({"Ana", "Beto"});
        R.Quando("TComprarForm", Compra);
        Joga(1, 2);
        ASSERT_EQ(J->Jogo().Estado().Terrenos[3].Dono, 1);
        ASSERT_EQ(J->Jogo().Estado().Atual, 2);
    }
};

TEST_F(Teclado, SetasAndamPeloAnelEViramNosCantos) {
    struct TLinha {
        int De;
        Qt::Key Tecla;
        int Para;
    };
    using enum Qt::Key;
    const TLinha linhas[] = {
        // The top row, left to right; across the ring nothing moves.
        {5, Key_Right, 6},
        {5, Key_Left, 4},
        {5, Key_Up, 5},
        {5, Key_Down, 5},
        // The right column downwards, the bottom row leftwards, the left
        // column upwards.
        {15, Key_Down, 16},
        {15, Key_Up, 14},
        {15, Key_Left, 15},
        {25, Key_Left, 26},
        {25, Key_Right, 24},
        {25, Key_Up, 25},
        {35, Key_Up, 36},
        {35, Key_Down, 34},
        {35, Key_Right, 35},
        {39, Key_Up, 0},
        // At a corner both sides' arrows work, and the one pointing off the
        // board turns the corner.
        {0, Key_Right, 1},
        {0, Key_Down, 39},
        {0, Key_Left, 39},
        {0, Key_Up, 1},
        {10, Key_Left, 9},
        {10, Key_Down, 11},
        {10, Key_Right, 11},
        {10, Key_Up, 9},
        {20, Key_Up, 19},
        {20, Key_Left, 21},
        {20, Key_Down, 21},
        {20, Key_Right, 19},
        {30, Key_Right, 29},
        {30, Key_Up, 31},
        {30, Key_Left, 31},
        {30, Key_Down, 29},
    };
    for (const TLinha& l : linhas) {
        SCOPED_TRACE(testing::Message() << l.De << " + " << l.Tecla);
        // The first arrow shows the cursor on the selected square.
        ClicaCasa(l.De);
        ASSERT_EQ(Cursor(), PosNenhuma);
        Tecla(Key_Left);
        ASSERT_EQ(Cursor(), l.De);
        Tecla(l.Tecla);
        EXPECT_EQ(Cursor(), l.Para);
    }

    // A lap: ten steps down each side visit every square once.
    ClicaCasa(0);
    Tecla(Key_Right);
    std::vector<int> volta;
    for (Qt::Key t : {Key_Right, Key_Down, Key_Left, Key_Up})
        for (int i = 0; i < 10; ++i) {
            Tecla(t);
            volta.push_back(Cursor());
        }
    std::vector<int> esperada(NumPosicoes);
    for (int i = 0; i < NumPosicoes; ++i)
        esperada[i] = (i + 1) % NumPosicoes;
    EXPECT_EQ(volta, esperada);
}

TEST_F(Teclado, OCursorSoAparecePelasSetasEContornaACasa) {
    // Until an arrow is pressed the board is the picture alone.
    const QImage antes = Tela();
    EXPECT_EQ(Cursor(), PosNenhuma);
    EXPECT_EQ(antes.copy(0, 0, 397, 397), J->Tabuleiro()->Imagem());

    // The board is the window's one control Tab reaches: it has the focus
    // from the start, and keeps it.
    EXPECT_EQ(QApplication::focusWidget(), J->Tabuleiro());
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), J->Tabuleiro());
    EXPECT_EQ(Cursor(), PosNenhuma);

    // Nothing selected and no game: it starts on the start square.
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Cursor(), 0);
    for (int sq = 0; sq < NumPosicoes; ++sq) {
        SCOPED_TRACE(sq);
        if (sq > 0) CursorEm(sq);
        // The frame lies on the square's own edge, inside it: two pixels
        // black, two white, two black, then the picture again.
        const QRect casa = RetanguloPosicao(sq);
        EXPECT_EQ(VerificaPos(casa.left(), casa.top()), sq);
        EXPECT_EQ(VerificaPos(casa.right(), casa.bottom()), sq);
        const QImage tela = Tela();
        const int y = casa.center().y(), x = casa.center().x();
        for (const QPoint& borda : {QPoint(casa.left(), y), QPoint(x, casa.top()),
                                    QPoint(casa.right(), y), QPoint(x, casa.bottom())}) {
            const QPoint dentro = (casa.center() - borda);
            const QPoint passo(dentro.x() > 0   ? 1
                               : dentro.x() < 0 ? -1
                                                : 0,
                               dentro.y() > 0   ? 1
                               : dentro.y() < 0 ? -1
                                                : 0);
            EXPECT_EQ(tela.pixel(borda), qRgb(0, 0, 0)) << borda.x() << ',' << borda.y();
            EXPECT_EQ(tela.pixel(borda + passo), qRgb(0, 0, 0));
            EXPECT_EQ(tela.pixel(borda + 2 * passo), qRgb(255, 255, 255));
            EXPECT_EQ(tela.pixel(borda + 3 * passo), qRgb(255, 255, 255));
            EXPECT_EQ(tela.pixel(borda + 5 * passo), qRgb(0, 0, 0));
            EXPECT_EQ(tela.pixel(borda + 7 * passo), antes.pixel(borda + 7 * passo));
        }
    }
    // The mouse puts it away.
    ClicaCasa(40);
    EXPECT_EQ(Cursor(), PosNenhuma);
    EXPECT_EQ(Tela(), antes);
}

TEST_F(Teclado, AsTeclasChegamAoTabuleiroDeQualquerFocoMenosDeCampoOuDialogo) {
    // The status bar takes the focus when clicked: the arrows still move the
    // cursor, and Space selects.
    J->findChild<QFrame*>(QStringLiteral("StatusBar"))->setFocus();
    Tecla(Qt::Key_Right);
    Tecla(Qt::Key_Right);
    EXPECT_EQ(Cursor(), 1);
    Tecla(Qt::Key_Space);
    EXPECT_EQ(J->Jogo().Estado().TerrenoSel, 1);

    // A text field keeps its keys.
    auto* campo = new QLineEdit(J->centralWidget());
    campo->setGeometry(0, 0, 80, 20);
    campo->show();
    campo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    Tecla(Qt::Key_Space);
    Tecla(Qt::Key_Left);
    EXPECT_EQ(campo->text(), QStringLiteral(" "));
    EXPECT_EQ(Cursor(), 1);
    delete campo;

    // So does a dialog over the window.
    int comODialogo = -1;
    QuandoAbrir([&](QDialog* d) {
        QTest::keyClick(d, Qt::Key_Right);
        comODialogo = Cursor();
        QTest::keyClick(d, Qt::Key_Space); // closes it
    });
    J->AcaoAbout()->trigger();
    EsperaPerguntas();
    EXPECT_EQ(comODialogo, 1);
    Ativa();
    EXPECT_EQ(J->Jogo().Estado().TerrenoSel, 1);
}

TEST_F(Teclado, HomeLevaAoPinoDaVez) {
    AnaCompraAPaineiras();
    // Beto goes to the Ferrovia Central (5) and turns it down.
    R.Quando("TComprarForm", Recusa);
    Joga(2, 3);
    ASSERT_EQ(J->Jogo().Estado().Atual, 1);
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Home);
    EXPECT_EQ(Cursor(), 3); // Ana's pawn, on her street
}

TEST_F(Teclado, EspacoSelecionaComoOClique) {
    AnaCompraAPaineiras();
    // Ana's street, one nobody owns, the start, a company nobody owns.
    for (int sq : {3, 1, 0, 15}) {
        SCOPED_TRACE(sq);
        ClicaCasa(sq);
        const auto peloMouse = Comandos();
        ClicaCasa(40);
        ASSERT_NE(J->Jogo().Estado().TerrenoSel, sq);
        CursorEm(sq);
        Tecla(Qt::Key_Space);
        EXPECT_EQ(J->Jogo().Estado().TerrenoSel, sq);
        EXPECT_EQ(Comandos(), peloMouse);
    }
    // Beto may offer to buy Ana's street: the command is there.
    CursorEm(3);
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(Acao(BotComprar)->isEnabled());
    EXPECT_TRUE(Acao(MenuComprar)->isVisible());
}

TEST_F(Teclado, TeclaMenuAbreOsComandosDaCasaNoCursor) {
    AnaCompraAPaineiras();
    auto* terreno = J->findChild<QMenu*>(QStringLiteral("MenuTerreno"));
    for (QKeyCombination tecla : {QKeyCombination(Qt::Key_Menu), Qt::SHIFT | Qt::Key_F10}) {
        SCOPED_TRACE(tecla.key());
        // On a street nobody owns there are no commands.
        CursorEm(1);
        Tecla(tecla);
        EXPECT_EQ(Popup(), nullptr);
        // On Ana's street it selects the square and opens its menu there;
        // the arrows then belong to the menu.
        CursorEm(3);
        Tecla(tecla);
        ASSERT_EQ(Popup(), terreno);
        EXPECT_EQ(J->Jogo().Estado().TerrenoSel, 3);
        EXPECT_EQ(terreno->pos(), J->Tabuleiro()->mapToGlobal(RetanguloPosicao(3).center()));
        QTest::keyClick(terreno, Qt::Key_Down);
        EXPECT_EQ(Cursor(), 3);
        QTest::keyClick(terreno, Qt::Key_Escape);
        EXPECT_EQ(Popup(), nullptr);
        Ativa();
    }
}

} // namespace
