// What the rules ask of the main window (IJanela), carried out on its controls.
#include "Main.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <utility>
#include <vector>

#include "Buy.h"
#include "Cartao.h"
#include "Comprar.h"
#include "Controles.h"
#include "CorQt.h"
#include "Dados.h"
#include "Escala.h"
#include "Geometria.h"
#include "Mensagem.h"
#include "NewGame.h"
#include "Niveis.h"
#include "Posicoes.h"
#include "Som.h"
#include "SorteRev.h"
#include "Texto.h"
#include "Vender.h"
#include "Visor.h"

namespace {
QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

// The pawn of a colour 1..8; none for any other colour.
QLabel* PinoDaCor(const std::array<QLabel*, 9>& pinos, int cor) {
    return cor >= 1 && cor <= 8 ? pinos[static_cast<std::size_t>(cor)] : nullptr;
}

// Names go into captions where "&" would mark an accelerator.
QString Literal(const std::string& s) {
    return Texto(s).replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool EhBotao(TControle c) {
    using enum TControle;
    switch (c) {
    case BotNovo:
    case BotAbrir:
    case BotSalvar:
    case BotInfo:
    case BotJogar:
    case BotVender:
    case BotComprar:
    case BotHipot:
    case BotDesipot:
    case BotConst:
    case BotVenderCasa:
    case BotPris:
    case BotCartao:
        return true;
    default:
        return false;
    }
}
} // namespace

void TPrincipal::EstadoComando(TControle c, bool habilitado, bool visivel) {
    QAction* a = Acao(c);
    if (!a) return;
    Pedidos[static_cast<std::size_t>(c)] = habilitado;
    // A change of turn re-applies every command; else this one alone.
    if (!AtualizaBloqueio()) HabilitaComando(c);
    // Toolbar buttons are never hidden.
    if (!EhBotao(c)) a->setVisible(visivel);
    if (c == TControle::MenuVender || c == TControle::MenuComprar) AtualizaF7();
    // The commands change at the end of every move and property action.
    PedeAutosalvo();
}

void TPrincipal::TituloMenuTerreno(const std::string& nome) {
    MenuTerreno->setTitle(Literal(nome));
}

void TPrincipal::Painel(TPainel painel, const std::string& texto) {
    Paineis[static_cast<int>(painel)]->setText(Texto(texto));
}

void TPrincipal::VezMostrada(int /*jogador*/) {
    // A turn passed: its net worth is in the history, and the turn may be a
    // computer's.
    BalancoNovo();
    AtualizaBloqueio();
    AcordaComputador();
}

void TPrincipal::TimerDados(bool ligado) {
    if (ligado)
        TimerDadosT->start();
    else
        TimerDadosT->stop();
}

void TPrincipal::TimerPino(bool ligado) {
    if (ligado)
        TimerPinoT->start();
    else
        TimerPinoT->stop();
}

void TPrincipal::Som(TSom som) {
    if (!MenuSom->isChecked()) return;
    Sons->Toca(som);
}

void TPrincipal::PosicionaPino(int cor, int posicao) {
    if (!PinoDaCor(Pinos, cor)) return;
    const int antes = std::exchange(CasaPino[static_cast<std::size_t>(cor)], posicao);
    ArrumaPinos(antes);
    if (posicao != antes) ArrumaPinos(posicao);
}

void TPrincipal::MostraPino(int cor, bool visivel) {
    QLabel* pino = PinoDaCor(Pinos, cor);
    if (!pino) return;
    pino->setVisible(visivel);
    ArrumaPinos(CasaPino[static_cast<std::size_t>(cor)]);
}

// The shown pawns on a square stand side by side, in the order of their
// colours; a pawn alone, or hidden, stands at the square's anchor.
void TPrincipal::ArrumaPinos(int posicao) {
    std::vector<QLabel*> nela;
    for (int c = 1; c <= 8; ++c) {
        QLabel* pino = Pinos[static_cast<std::size_t>(c)];
        if (CasaPino[static_cast<std::size_t>(c)] != posicao) continue;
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

void TPrincipal::PinoNaFrente(int cor) {
    if (QLabel* pino = PinoDaCor(Pinos, cor)) pino->raise();
}

void TPrincipal::NomeJogador(int jogador, const std::string& nome) {
    NomesJog.at(jogador)->DefineNome(Texto(nome));
    // What a screen reader says of the box: the player's name.
    NomesJog.at(jogador)->setAccessibleName(Texto(nome));
    // A seat the computer plays says so under the pointer.
    const TNivelComputador* nivel =
        Niveis::Do(Estado().Jogadores.at(static_cast<std::size_t>(jogador)).Nivel);
    NomesJog.at(jogador)->setToolTip(
        nome.empty() || !nivel
            ? QString()
            : QStringLiteral("Computador (%1)")
                  .arg(QString::fromUtf8(nivel->Nome.data(),
                                         static_cast<qsizetype>(nivel->Nome.size()))));
    AtualizaDetalhes();
}

void TPrincipal::NegritoJogador(int jogador, bool negrito) {
    // Only the weight is the box's own: the size follows the window's.
    QFont fonte;
    fonte.setBold(negrito);
    NomesJog.at(jogador)->setFont(fonte);
}

void TPrincipal::IconeJogador(int jogador, int cor) {
    CorIcone.at(jogador) = cor;
    // 15 x 15 at 100 %, drawn for the window as it is shown.
    const qreal razao = devicePixelRatioF();
    const qreal escala = EscalaFiguras;
    QPixmap icone(qRound(15 * escala), qRound(15 * escala));
    icone.setDevicePixelRatio(razao);
    icone.fill(palette().color(QPalette::Window));
    if (cor >= 1 && cor <= 8) {
        QPainter p(&icone);
        p.drawPixmap(0, 0, FigurasPino[cor]);
    }
    Icones.at(jogador)->setPixmap(icone);
}

void TPrincipal::MostraVisor(int jogador) {
    const std::size_t j = static_cast<std::size_t>(jogador);
    const bool escalado = EscalaFiguras != 1;
    const QImage& branco = escalado ? VisorVazioEscala : VisorVazio;
    QImage visor = branco;
    if (TipoVisor.at(j) == TVisor::Valor)
        DesenhaValor(visor, branco, ValorVisor[j], EscalaFiguras);
    else if (TipoVisor[j] == TVisor::Faliu)
        DesenhaFaliu(visor, branco, EscalaFiguras);
    QPixmap figura = QPixmap::fromImage(visor);
    if (escalado) figura.setDevicePixelRatio(devicePixelRatioF());
    PontosJog.at(j)->setPixmap(figura);
}

void TPrincipal::VisorBranco(int jogador) {
    TipoVisor.at(static_cast<std::size_t>(jogador)) = TVisor::Branco;
    MostraVisor(jogador);
    PontosJog.at(jogador)->setAccessibleName({});
}

QString TPrincipal::NomeVisor(int jogador, const QString& valor) const {
    return Texto(Estado().Jogadores.at(static_cast<std::size_t>(jogador)).Nome) +
           QStringLiteral(", ") + valor;
}

void TPrincipal::Visor(int jogador, int valor) {
    TipoVisor.at(static_cast<std::size_t>(jogador)) = TVisor::Valor;
    ValorVisor.at(static_cast<std::size_t>(jogador)) = valor;
    MostraVisor(jogador);
    PontosJog.at(jogador)->setAccessibleName(NomeVisor(jogador, Texto(Moeda(valor))));
    // Money paid into the Parada Livre pot moves with a player's money.
    AtualizaDetalhes();
    PedeAutosalvo();
}

void TPrincipal::VisorFaliu(int jogador) {
    TipoVisor.at(static_cast<std::size_t>(jogador)) = TVisor::Faliu;
    MostraVisor(jogador);
    PontosJog.at(jogador)->setAccessibleName(NomeVisor(jogador, QStringLiteral("FALIU")));
    // A bankruptcy returns squares to the bank or ends the game.
    AtualizaDetalhes();
}

void TPrincipal::MostraDados(int dado1, int dado2) {
    const int valores[2] = {dado1, dado2};
    for (int d = 0; d < 2; ++d) {
        const TPips pips = PipsVisiveis(valores[d]);
        for (int k = 0; k < NumPips; ++k)
            Bolas[d][k]->setVisible(PipVisivel(pips, k + 1));
        Dados[d]->setAccessibleName(QStringLiteral("Dado %1: %2").arg(d + 1).arg(valores[d]));
    }
}

void TPrincipal::MostraDuplas(bool visivel) {
    Duplas->setVisible(visivel);
}

// A mark changed in the board picture: show it, and the hovered square's
// details as they now stand.
void TPrincipal::MarcaMudou(int posicao) {
    // Marks stay inside their square: only it is repainted.
    Tab->AtualizaCasa(posicao);
    AtualizaDetalhes();
    AtualizaDestaque();
}

void TPrincipal::MarcaDono(int posicao, TColor cor) {
    PintaMarca({TTipoMarca::Dono, posicao, int(cor)});
}

void TPrincipal::ApagaMarcaDono(int posicao) {
    PintaMarca({TTipoMarca::ApagaDono, posicao});
}

void TPrincipal::MarcaHipoteca(int posicao) {
    PintaMarca({TTipoMarca::Hipoteca, posicao});
}

void TPrincipal::ApagaMarcaHipoteca(int posicao) {
    PintaMarca({TTipoMarca::ApagaHipoteca, posicao});
}

void TPrincipal::ApagaMarcasCasas(int posicao) {
    PintaMarca({TTipoMarca::ApagaCasas, posicao});
}

void TPrincipal::MarcaCasa(int posicao, int casas) {
    PintaMarca({TTipoMarca::Casa, posicao, casas});
}

void TPrincipal::RetiraMarcaCasa(int posicao, int casas) {
    PintaMarca({TTipoMarca::RetiraCasa, posicao, casas});
}

void TPrincipal::PintaMarca(const TMarca& marca) {
    AplicaMarca(Tab->Imagem(), Pecas, marca);
    if (!Tab->ImagemEscalada().isNull()) AplicaMarca(Tab->ImagemEscalada(), PecasEscala, marca);
    Marcas.Anota(marca);
    MarcaMudou(marca.Posicao);
}

void TPrincipal::DialogoNovoJogo(const TEstadoJogo& novo,
                                 std::function<void(const TEstadoJogo*)> fim) {
    NovaPartida = novo;
    NovoJogoF().FormCreate();
    AbreModal(NovoJogoF(), this, [this, fim = std::move(fim)](int r) {
        if (r != QDialog::Accepted) return fim(nullptr);
        DefineArquivo({});
        fim(&NovaPartida);
    });
}
