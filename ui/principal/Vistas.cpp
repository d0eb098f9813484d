/*
 * Turns the calls of the rules into work for the window's parts, all reached through P, converting
 * UTF-8 std::string to QString on the way. It keeps no state of its own: player names, levels and
 * pawn pictures are looked up at the moment of the call, so the game state must already hold the
 * player concerned. Most calls touch one part, while the end of a step, a rebuilt history and a
 * passed turn each update several in sequence.
 */
#include "Vistas.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "Arquivos.h"
#include "Assentos.h"
#include "BarraEstado.h"
#include "Main.h"
#include "Niveis.h"
#include "PainelJogadores.h"
#include "Som.h"
#include "VistaHistorico.h"
#include "VistaTabuleiro.h"

namespace {
QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

// Names go into captions where "&" would mark an accelerator.
QString Literal(const std::string& s) {
    // "Silva & Filho" becomes "Silva && Filho", which Qt draws with a single ampersand and no
    // shortcut.
    return Texto(s).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A control missing from this list falls to the default, and EstadoComando may then hide it.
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

// The index is checked by at(): a negative jogador turns into a huge size_t and throws
// std::out_of_range, as one past the end does.
QString TVistas::Nome(int jogador) const {
    return Texto(P.Estado().Jogadores.at(static_cast<std::size_t>(jogador)).Nome);
}

void TVistas::Pergunta(TJogo& jogo, const TPergunta& pergunta) {
    // Behind the question the dice and the pawn show where they are.
    P.Vista->Segura(false);
    P.Assentos->Pergunta(jogo, pergunta);
}

// A control without an action is ignored. The enabled flag goes to Assentos instead of straight to
// the action; only visibility is set here.
void TVistas::EstadoComando(TControle c, bool habilitado, bool visivel) {
    QAction* a = P.Acao(c);
    if (!a) return;
    P.Assentos->Pede(c, habilitado);
    // Toolbar buttons are never hidden.
    if (!EhBotao(c)) a->setVisible(visivel);
    if (c == TControle::MenuVender || c == TControle::MenuComprar) P.AtualizaF7();
}

void TVistas::TituloMenuTerreno(const std::string& nome) {
    P.MenuTerreno->setTitle(Literal(nome));
}

void TVistas::Painel(TPainel painel, const std::string& texto) {
    P.Rodape->Painel(painel, Texto(texto));
}

void TVistas::TimerDados(bool ligado) {
    if (ligado)
        P.TimerDadosT->start();
    else
        P.TimerDadosT->stop();
}

void TVistas::TimerPino(bool ligado) {
    if (ligado)
        P.TimerPinoT->start();
    else
        P.TimerPinoT->stop();
}

void TVistas::Som(TSom som) {
    // With the sound menu unchecked the request stops here, so TSons neither counts it nor loads
    // its module for it.
    if (!P.MenuSom->isChecked()) return;
    P.Sons->Toca(som);
}

void TVistas::PosicionaPino(int cor, int posicao) {
    P.Vista->PosicionaPino(cor, posicao);
}

void TVistas::MostraPino(int cor, bool visivel) {
    P.Vista->MostraPino(cor, visivel);
}

void TVistas::PinoNaFrente(int cor) {
    P.Vista->PinoNaFrente(cor);
}

void TVistas::NomeJogador(int jogador, const std::string& nome) {
    // A null level gives an empty level name below. The name's length is passed along, so its
    // bytes need no terminator.
    const TNivelComputador* nivel =
        Niveis::Do(P.Estado().Jogadores.at(static_cast<std::size_t>(jogador)).Nivel);
    P.Jogadores->NomeJogador(
        jogador, Texto(nome),
        nivel ? QString::fromUtf8(nivel->Nome.data(), static_cast<qsizetype>(nivel->Nome.size()))
              : QString());
}

void TVistas::NegritoJogador(int jogador, bool negrito) {
    P.Jogadores->NegritoJogador(jogador, negrito);
}

// Colours 1 to 8 index the nine-element array directly, leaving element 0 unused; a colour such as
// 0 or 9 gives an empty pixmap instead of reading out of range.
void TVistas::IconeJogador(int jogador, int cor) {
    const auto& pinos = P.Vista->FigurasPino();
    P.Jogadores->IconeJogador(
        jogador, cor, cor >= 1 && cor <= 8 ? pinos[static_cast<std::size_t>(cor)] : QPixmap());
}

void TVistas::VisorBranco(int jogador) {
    P.Jogadores->VisorBranco(jogador);
}

void TVistas::Visor(int jogador, int valor) {
    P.Jogadores->Visor(jogador, valor, Nome(jogador));
}

void TVistas::VisorFaliu(int jogador) {
    P.Jogadores->VisorFaliu(jogador, Nome(jogador));
}

void TVistas::MostraDados(int dado1, int dado2) {
    P.Vista->MostraDados(dado1, dado2);
}

void TVistas::MostraDuplas(bool visivel) {
    P.Vista->MostraDuplas(visivel);
}

void TVistas::PassoTerminado(const TEstadoJogo& /*estado*/, TPasso passo) {
    P.Vista->Atualiza(passo);
    P.MostraDetalhes();
    P.Disco->PedeAutosalvo();
}

void TVistas::Evento(const TEvento& evento) {
    P.Historicos->Evento(evento);
}

void TVistas::HistoricoRefeito() {
    P.Assentos->Acorda();
    // A new game or a game opened seats the computers afresh; an undo keeps
    // the table's memory (the offers refused, each computer's turns).
    if (!P.Desfazendo) P.Assentos->EsqueceComputadores();
    P.Historicos->Refeito();
}

void TVistas::VezMostrada(int /*jogador*/) {
    // A turn passed: its net worth is in the history, and the turn may be a
    // computer's.
    P.Historicos->Balanco();
    P.Assentos->AtualizaBloqueio();
    P.Assentos->Acorda();
}

void TVistas::Nota(const std::string& texto) {
    P.Rodape->MostraLinha(Texto(texto));
}
