#include "VistaTabuleiro.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>
#include <vector>

#include "Controles.h"
#include "CorQt.h"
#include "Dados.h"
#include "Escala.h"
#include "Figuras.h"
#include "Geometria.h"
#include "Grades.h"
#include "Imagens.h"
#include "Posicoes.h"
#include "Texto.h"

namespace {
// The ring runs clockwise from the top-left corner: the top row (0..10) left
// to right, the right column (10..20) downwards, the bottom row (20..30)
// right to left, the left column (30..40) upwards. On each side one arrow
// walks forward and its opposite back; a corner belongs to both sides, so
// the arrow that points off the board there turns the corner.
struct TLado {
    int Frente;
    int Tras;
};
constexpr TLado Lados[4] = {
    {Qt::Key_Right, Qt::Key_Left},
    {Qt::Key_Down, Qt::Key_Up},
    {Qt::Key_Left, Qt::Key_Right},
    {Qt::Key_Up, Qt::Key_Down},
};

int Vizinha(int sq, int tecla) {
    const int lado = sq / 10;
    for (const TLado& l : {Lados[lado], Lados[(lado + 3) % 4]}) {
        if (tecla == l.Frente) return (sq + 1) % NumPosicoes;
        if (tecla == l.Tras) return (sq + NumPosicoes - 1) % NumPosicoes;
        // Only a corner ends the side before.
        if (sq % 10 != 0) break;
    }
    // Across the ring, into the middle or off the board: it stays.
    return sq;
}

bool Seta(int tecla) {
    return tecla == Qt::Key_Left || tecla == Qt::Key_Right || tecla == Qt::Key_Up ||
           tecla == Qt::Key_Down;
}

// Controls that use the arrows and Space themselves.
bool CampoDeTexto(const QObject* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

constexpr const char* DicaTabuleiro =
    "Tabuleiro: as setas movem o cursor pelas casas, Home o leva ao pino do jogador da vez, "
    "Espaço seleciona a casa e a tecla Menu abre os comandos do terreno.";

// The pawn of a colour 1..8; none for any other colour.
QLabel* PinoDaCor(const std::array<QLabel*, 9>& pinos, int cor) {
    return cor >= 1 && cor <= 8 ? pinos[static_cast<std::size_t>(cor)] : nullptr;
}
} // namespace

QString DescreveCasa(const TEstadoJogo& e, int posicao) {
    if (posicao < 0 || posicao >= NumPosicoes) return QStringLiteral("Tabuleiro");
    QString texto =
        QStringLiteral("Casa %1: %2")
            .arg(posicao)
            .arg(QString::fromUtf8(Posicoes[posicao].Nome.data(),
                                   static_cast<qsizetype>(Posicoes[posicao].Nome.size())));
    if (PosTerrenos.Contem(posicao)) {
        const TTerreno& t = e.Terrenos[posicao];
        texto += QStringLiteral(", ") + QString::fromStdString(Moeda(Posicoes[posicao].Preco));
        texto += t.Dono != 0
                     ? QStringLiteral(", dono ") + QString::fromStdString(e.Jogadores[t.Dono].Nome)
                     : QStringLiteral(", sem dono");
        if (t.Hipotecado) texto += QStringLiteral(", hipotecado");
        if (t.Casas == 5)
            texto += QStringLiteral(", hotel");
        else if (t.Casas > 0)
            texto += t.Casas == 1 ? QStringLiteral(", 1 casa")
                                  : QStringLiteral(", %1 casas").arg(t.Casas);
    } else if (posicao == PosParadaLivre && e.JogoAtivo && e.OpcaoParadaLivre) {
        texto += QStringLiteral(", ") + QString::fromStdString(Moeda(e.DinAcumulado)) +
                 QStringLiteral(" acumulados");
    }
    return texto;
}

TVistaTabuleiro::TVistaTabuleiro(QWidget* fundoTab, QWidget* janela, const TEstadoJogo& estado,
                                 const std::unique_ptr<TEscala>& escala)
    : QObject(fundoTab), Janela(janela), Estado(estado), Escala(escala) {
    Tab = new TImagemTabuleiro(fundoTab);
    Tab->setObjectName(QStringLiteral("Tabuleiro"));
    Tab->setGeometry(1, 26, 399, 399);
    QImage tabuleiro = ImagemArte(QStringLiteral("TABULEIRO"));
    if (tabuleiro.isNull()) {
        tabuleiro = QImage(397, 397, QImage::Format_RGB32);
        tabuleiro.fill(QColor(RgbQt(CorTabuleiro)));
    }
    Tab->DefineImagem(tabuleiro);
    Pecas = CarregaPecas();
    CriaPinosEDados(fundoTab);

    Tab->setAccessibleName(QStringLiteral("Tabuleiro"));
    Tab->setAccessibleDescription(QString::fromUtf8(DicaTabuleiro));
    // The one control of the window Tab reaches: a screen reader follows it.
    Tab->setFocusPolicy(Qt::TabFocus);
    // The keys are seen before the control with the focus sees them, so they
    // reach the board whatever has the focus in this window.
    qApp->installEventFilter(this);
    // The mouse takes over from the keyboard.
    connect(Tab, &TImagemTabuleiro::MouseUp, this, &TVistaTabuleiro::EscondeCursor);
    // Shift+F10 as the menu key, where a keyboard has none.
    auto* menu = new QAction(this);
    menu->setObjectName(QStringLiteral("MenuDaCasa"));
    menu->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menu, &QAction::triggered, this, [this] { emit MenuDaCasa(Tab->Cursor()); });
    janela->addAction(menu);
}

TVistaTabuleiro::~TVistaTabuleiro() {
    qApp->removeEventFilter(this);
}

void TVistaTabuleiro::CriaPinosEDados(QWidget* fundoTab) {
    for (int c = 1; c <= 8; ++c) {
        Pinos.Figuras[c] = FiguraPino(c);
        auto* pino = new QLabel(fundoTab);
        pino->setObjectName(NomePino(c));
        pino->setPixmap(Pinos.Figuras[c]);
        pino->setGeometry(PosTab(0).X, PosTab(0).Y, 16, 16);
        // Clicks and moves go through the pawn to the square beneath it.
        pino->setAttribute(Qt::WA_TransparentForMouseEvents);
        pino->hide();
        Pinos.Rotulos[c] = pino;
    }

    for (int d = 0; d < 2; ++d) {
        auto* dado = new TImagemClicavel(fundoTab);
        dado->setObjectName(QStringLiteral("Dado%1").arg(d + 1));
        dado->setGeometry(PosDados[d].X, PosDados[d].Y, LarguraDado, AlturaDado);
        connect(dado, &TImagemClicavel::Clicado, this, &TVistaTabuleiro::DadosClicados);
        Dados[d] = dado;
    }
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < NumPips; ++k) {
            auto* bola = new TImagemClicavel(fundoTab);
            bola->setObjectName(QStringLiteral("Bola%1%2").arg(d + 1).arg(k + 1));
            bola->setGeometry(PosPips[d][k].X, PosPips[d][k].Y, TamanhoPip, TamanhoPip);
            connect(bola, &TImagemClicavel::Clicado, this, &TVistaTabuleiro::DadosClicados);
            // Both dice show 6 until the first roll.
            bola->setVisible(PipVisivel(PipsVisiveis(6), k + 1));
            Bolas[d][k] = bola;
        }

    Duplas = new QLabel(QStringLiteral("Duplas: Jogue Novamente"), fundoTab);
    Duplas->setObjectName(QStringLiteral("Duplas"));
    // In the middle of the board, on two lines under the dice, over the
    // version and credit lines it hides whole: it hides no name of a square
    // and never the dice.
    Duplas->setGeometry(125, 258, 149, 40);
    Duplas->setWordWrap(true);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(16);
    fonte.setBold(true);
    Duplas->setFont(fonte);
    Duplas->setAlignment(Qt::AlignCenter);
    PintaFundo(Duplas, CorQt(CorTabuleiro), Qt::red);
    Duplas->setAttribute(Qt::WA_TransparentForMouseEvents);
    Duplas->hide();
}

void TVistaTabuleiro::Atualiza(TPasso passo) {
    MostraPresos();
    const std::vector<TMarca> marcas = Quadro.Atualiza(Estado, passo);
    if (marcas.empty()) return;
    for (const TMarca& m : marcas)
        PintaMarca(m);
    // The squares that stand out follow their owners.
    Destaca(Destacado);
}

void TVistaTabuleiro::PintaMarca(const TMarca& marca) {
    AplicaMarca(Tab->Imagem(), Pecas, marca);
    if (!Tab->ImagemEscalada().isNull()) AplicaMarca(Tab->ImagemEscalada(), PecasEscala, marca);
    Marcas.Anota(marca);
    // Marks stay inside their square: only it is repainted.
    Tab->AtualizaCasa(marca.Posicao);
}

void TVistaTabuleiro::MostraPresos() {
    std::array<bool, 9> presos{};
    const TEstadoJogo& e = Estado;
    if (e.JogoAtivo)
        for (int j = 1; j <= e.NumJogadores && j <= MaxJogadores; ++j) {
            const TJogador& p = e.Jogadores[static_cast<std::size_t>(j)];
            if (p.Cor >= 1 && p.Cor <= 8 && p.Preso && !p.Falido && p.Posicao == PosPrisao)
                presos[p.Cor] = true;
        }
    for (std::size_t c = 1; c <= 8; ++c) {
        if (presos[c] == Pinos.Preso[c]) continue;
        Pinos.Preso[c] = presos[c];
        if (!presos[c]) {
            Pinos.Rotulos[c]->setPixmap(Pinos.Figuras[c]);
            continue;
        }
        QImage grade = ComGrades(Pinos.Figuras[c].toImage());
        grade.setDevicePixelRatio(Pinos.Figuras[c].devicePixelRatio());
        Pinos.Rotulos[c]->setPixmap(QPixmap::fromImage(grade));
    }
}

void TVistaTabuleiro::PosicionaPino(int cor, int posicao) {
    if (!PinoDaCor(Pinos.Rotulos, cor)) return;
    const int antes = std::exchange(Pinos.Casa[static_cast<std::size_t>(cor)], posicao);
    if (Seguro.Ativo) {
        for (int q : {antes, posicao})
            if (q >= 0 && q < NumPosicoes) Seguro.Casas |= std::uint64_t{1} << q;
        return;
    }
    ArrumaPinos(antes);
    if (posicao != antes) ArrumaPinos(posicao);
}

void TVistaTabuleiro::MostraPino(int cor, bool visivel) {
    QLabel* pino = PinoDaCor(Pinos.Rotulos, cor);
    if (!pino) return;
    pino->setVisible(visivel);
    ArrumaPinos(Pinos.Casa[static_cast<std::size_t>(cor)]);
}

// The shown pawns on a square stand side by side, in the order of their
// colours; a pawn alone, or hidden, stands at the square's anchor.
void TVistaTabuleiro::ArrumaPinos(int posicao) {
    std::vector<QLabel*> nela;
    for (int c = 1; c <= 8; ++c) {
        QLabel* pino = Pinos.Rotulos[static_cast<std::size_t>(c)];
        if (Pinos.Casa[static_cast<std::size_t>(c)] != posicao) continue;
        if (pino->isHidden()) {
            Escala->Move(pino, QPoint(PosTab(posicao).X, PosTab(posicao).Y));
            continue;
        }
        nela.push_back(pino);
    }
    const int n = static_cast<int>(nela.size());
    for (int i = 0; i < n; ++i) {
        const TPonto p = PosPino(posicao, i, n);
        Escala->Move(nela[static_cast<std::size_t>(i)], QPoint(p.X, p.Y));
    }
}

void TVistaTabuleiro::PinoNaFrente(int cor) {
    if (QLabel* pino = PinoDaCor(Pinos.Rotulos, cor)) pino->raise();
}

void TVistaTabuleiro::Segura(bool segura) {
    Seguro.Ativo = segura;
    if (segura) return;
    if (Seguro.Dado1 != 0) MostraDados(Seguro.Dado1, Seguro.Dado2);
    for (int q = 0; q < NumPosicoes; ++q)
        if (Seguro.Casas & (std::uint64_t{1} << q)) ArrumaPinos(q);
    Seguro = {};
}

void TVistaTabuleiro::MostraDados(int dado1, int dado2) {
    if (Seguro.Ativo) {
        Seguro.Dado1 = dado1;
        Seguro.Dado2 = dado2;
        return;
    }
    const int valores[2] = {dado1, dado2};
    for (int d = 0; d < 2; ++d) {
        const TPips pips = PipsVisiveis(valores[d]);
        for (int k = 0; k < NumPips; ++k)
            Bolas[d][k]->setVisible(PipVisivel(pips, k + 1));
        Dados[d]->setAccessibleName(QStringLiteral("Dado %1: %2").arg(d + 1).arg(valores[d]));
    }
}

void TVistaTabuleiro::MostraDuplas(bool visivel) {
    Duplas->setVisible(visivel);
}

void TVistaTabuleiro::Destaca(int jogador) {
    Destacado = jogador;
    std::vector<int> posicoes;
    QColor cor;
    if (jogador != 0) {
        const TEstadoJogo& e = Estado;
        const int pino =
            jogador <= e.NumJogadores ? e.Jogadores[static_cast<std::size_t>(jogador)].Cor : 0;
        if (pino >= 1 && pino <= 8) {
            cor = CorQt(CoresPino[static_cast<std::size_t>(pino)]);
            for (int q = 0; q < NumPosicoes; ++q)
                if (e.Terrenos[static_cast<std::size_t>(q)].Dono == jogador) posicoes.push_back(q);
        }
    }
    Tab->DefineDestaque(posicoes, cor);
}

void TVistaTabuleiro::Redesenha(qreal escala, qreal fator, const std::array<QPixmap, 9>& pinos,
                                const QPixmap& dado, const QPixmap& bola) {
    if (escala == 1) {
        Tab->DefineEscalada({}, 1);
    } else {
        QImage tabuleiro =
            ImagemArte(QStringLiteral("TABULEIRO"), escala).convertToFormat(QImage::Format_RGB32);
        PecasEscala = CarregaPecas(escala);
        Marcas.Repinta(tabuleiro, PecasEscala);
        Tab->DefineEscalada(tabuleiro, fator);
    }
    for (int c = 1; c <= 8; ++c) {
        Pinos.Figuras[c] = pinos[c];
        Pinos.Rotulos[c]->setPixmap(pinos[c]);
    }
    // The bars again, over the new pictures.
    Pinos.Preso = {};
    MostraPresos();
    PoeDados(dado, bola);
}

void TVistaTabuleiro::PoeDados(const QPixmap& dado, const QPixmap& bola) {
    for (auto* d : Dados)
        d->setPixmap(dado);
    for (auto& faces : Bolas)
        for (auto* b : faces)
            b->setPixmap(bola);
}

bool TVistaTabuleiro::eventFilter(QObject* alvo, QEvent* e) {
    if (e->type() == QEvent::KeyPress && Tecla(alvo, static_cast<QKeyEvent*>(e))) return true;
    return QObject::eventFilter(alvo, e);
}

bool TVistaTabuleiro::Tecla(QObject* alvo, QKeyEvent* e) {
    const auto* w = qobject_cast<const QWidget*>(alvo);
    // Only this window's keys, and never those of a dialog, an open menu or
    // a text field.
    if (!w || w->window() != Janela || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget() || CampoDeTexto(w))
        return false;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    const int tecla = e->key();
    const TEstadoJogo& est = Estado;
    const int pino = est.JogoAtivo && est.Atual >= 1 && est.Atual <= MaxJogadores
                         ? est.JogadorAtual().Posicao
                         : 0;
    if (Seta(tecla)) {
        int sq = Tab->Cursor();
        // The first arrow shows the cursor where the game's attention is:
        // the selected square, else the pawn of the player to move.
        if (sq == PosNenhuma)
            sq = est.TerrenoSel >= 0 && est.TerrenoSel < NumPosicoes ? est.TerrenoSel : pino;
        else
            sq = Vizinha(sq, tecla);
        MoveCursor(sq);
        e->accept();
        return true;
    }
    if (tecla == Qt::Key_Home) {
        // Home: to the pawn of the player to move.
        MoveCursor(pino);
        e->accept();
        return true;
    }
    if (tecla == Qt::Key_Space && Tab->Cursor() != PosNenhuma) {
        emit Seleciona(Tab->Cursor());
        e->accept();
        return true;
    }
    return false;
}

void TVistaTabuleiro::MoveCursor(int posicao) {
    Tab->DefineCursor(posicao);
    Tab->setAccessibleName(DescreveCasa(Estado, posicao));
    Tab->setFocus();
    // The details panel shows it as it shows the square under the mouse,
    // drawn again at every key.
    if (Estado.JogoAtivo) emit Aponta(posicao);
}

void TVistaTabuleiro::EscondeCursor() {
    Tab->DefineCursor(PosNenhuma);
    Tab->setAccessibleName(QStringLiteral("Tabuleiro"));
}

QPoint TVistaTabuleiro::PontoDaCasa(int sq) const {
    return Tab->mapToGlobal(Tab->PontoNoWidget(RetanguloPosicao(sq).center()));
}
