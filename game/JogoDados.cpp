// The dice roll, doubles, and the pawn's walk, driven by the window's two timers.
#include "Jogo.h"

#include <algorithm>

namespace {
using enum TControle;
constexpr int QuadrosRolagem = 23;
} // namespace

TTarefa TJogo::MenuJogarDadosClick() {
    if (!Habilitado(MenuJogarDados) && !Habilitado(BotJogar)) co_return;
    if (E.Devedor > 0) {
        // A debtor who is not on turn (as a game saved before the turn was
        // lent may hold) gets the turn lent first; this click rolls nothing.
        if (!EmprestaVez()) co_await CaminhoDivida();
        co_return;
    }
    EsqueceDesfazer();
    // The table as it is before the roll: what a game kept in the middle of
    // it holds (Retomada).
    AntesDoLance = E;
    EventosAntes = H.Eventos.size();
    BalancosAntes = H.Patrimonio.size();
    TurnoAntes = H.Turno;
    E.QuadroDados = 1;
    RolaDados();
    LigaTimerDados(true);
    LigaMenu(false);
    Janela.MostraDuplas(false);
    Janela.Som(TSom::Dados);
}

void TJogo::RolaDados() {
    E.ValorDado1 = 1 + Aleatorio.Sorteia(6);
    E.ValorDado2 = 1 + Aleatorio.Sorteia(6);
    Janela.MostraDados(E.ValorDado1, E.ValorDado2);
}

void TJogo::TimerDadosTimer() {
    if (!TimerDadosOn) return; // a tick left over from a stopped timer
    ++E.QuadroDados;
    RolaDados();
    if (E.QuadroDados == QuadrosRolagem) {
        // A game opened in the middle of a roll shows that roll's dice.
        if (Repete) {
            E.ValorDado1 = Repete->Dado1;
            E.ValorDado2 = Repete->Dado2;
            Janela.MostraDados(E.ValorDado1, E.ValorDado2);
        }
        Roda(JulgaDados());
    }
}

TTarefa TJogo::JulgaDados() {
    LigaTimerDados(false);

    TJogador& p = E.JogadorAtual();
    const bool dupla = E.ValorDado1 == E.ValorDado2;
    const auto jogador = static_cast<std::uint8_t>(E.Atual);
    Lance = TLance{.Dado1 = static_cast<std::uint8_t>(E.ValorDado1),
                   .Dado2 = static_cast<std::uint8_t>(E.ValorDado2),
                   .Cartas = {}};
    Registra({.Tipo = TTipoEvento::Dados,
              .Jogador = jogador,
              .A = static_cast<std::int16_t>(E.ValorDado1),
              .B = static_cast<std::int16_t>(E.ValorDado2)});
    if (p.Preso) {
        if (dupla) {
            Registra({.Tipo = TTipoEvento::SaidaPrisao,
                      .Jogador = jogador,
                      .A = static_cast<std::int16_t>(TSaidaPrisao::Dupla)});
            // Out of jail; the sum stays but the roll no longer counts as a double.
            p.ContDuplas = 0;
            p.Preso = false;
            Janela.Painel(TPainel::Preso, "");
            --E.ValorDado1;
            ++E.ValorDado2;
        } else if (p.ContDuplas < 2) {
            ++p.ContDuplas;
            LigaMenu(true);
        } else {
            p.ContDuplas = 0;
            p.Preso = false;
            Janela.Painel(TPainel::Preso, "");
            co_await Avisa(TTipoMensagem::Informacao,
                           "Você tentou jogar nos dados 3 vezes e não tirou nenhuma dupla.\r\n"
                           "Pague R$ 50,00 para sair da prisao");
            Registra({.Tipo = TTipoEvento::SaidaPrisao,
                      .Jogador = jogador,
                      .A = static_cast<std::int16_t>(TSaidaPrisao::TresTentativas),
                      .Valor = 50});
            co_await MudaPontos(E.Atual, -50);
        }
    } else if (!dupla) {
        p.ContDuplas = 0;
    } else if (p.ContDuplas < 2) {
        ++p.ContDuplas;
        if (E.OpcaoDuplas) Janela.MostraDuplas(true);
    } else {
        p.ContDuplas = 0;
        if (E.Opcao3Duplas) {
            p.Preso = true;
            Registra({.Tipo = TTipoEvento::Prisao,
                      .Jogador = jogador,
                      .A = static_cast<std::int16_t>(TMotivoPrisao::TresDuplas)});
            co_await Avisa(TTipoMensagem::Aviso, "Você tirou 3 duplas seguidas.\r\nVá pra prisao!");
            E.PassosTotal = static_cast<std::uint8_t>(PassosAtePrisao(p.Posicao));
            E.PassoAtual = 0;
            LigaTimerPino(true);
        }
    }

    if (!p.Preso) {
        E.JogadaDados = true;
        E.PassoAtual = 0;
        E.PassosTotal = static_cast<std::uint8_t>(E.ValorDado1 + E.ValorDado2);
        LigaTimerPino(true);
    } else if (!TimerPinoOn) {
        // A failed escape: the turn passes at once. (With the jump to jail
        // under way, the turn passes when the pawn arrives.)
        MudaAtual();
    }
}

void TJogo::TimerPinoTimer() {
    if (!TimerPinoOn) return;
    // A step on the way that does not pass the start asks nothing: it runs
    // as a plain call, as most steps do.
    TJogador& p = E.JogadorAtual();
    if (!p.Preso && !E.AvancoCarta && E.PassoAtual + 1 < E.PassosTotal && p.Posicao < 39) {
        Janela.Som(TSom::Pino);
        ++E.PassoAtual;
        ++p.Posicao;
        Janela.PosicionaPino(p.Cor, p.Posicao);
        Janela.Painel(TPainel::Posicao, std::string(Posicoes[p.Posicao].Nome));
        return;
    }
    Roda(PassoPino());
}

TTarefa TJogo::PassoPino() {
    const int atual = E.Atual;
    TJogador& p = E.Jogadores[atual];
    Janela.Som(TSom::Pino);
    int posicao = p.Posicao;
    if (p.Preso || E.AvancoCarta) {
        E.PassoAtual = E.PassosTotal;
        posicao += E.PassosTotal;
    } else {
        ++E.PassoAtual;
        ++posicao;
    }
    if (posicao > 39) {
        posicao -= NumPosicoes;
        if (!p.Preso) {
            Registra({.Tipo = TTipoEvento::Salario,
                      .Jogador = static_cast<std::uint8_t>(atual),
                      .Valor = 200});
            co_await MudaPontos(atual, 200);
        }
    }
    p.Posicao = static_cast<std::uint8_t>(posicao);
    Janela.PosicionaPino(p.Cor, p.Posicao);
    Janela.Painel(TPainel::Posicao, std::string(Posicoes[p.Posicao].Nome));
    if (E.PassoAtual != E.PassosTotal) co_return;

    // A walk, or the card's jump to the start square; the jumps to jail
    // are told by the jail's own event.
    if (E.PassosTotal != 0 && !p.Preso)
        Registra({.Tipo = TTipoEvento::Movimento,
                  .Jogador = static_cast<std::uint8_t>(atual),
                  .Posicao = p.Posicao,
                  .A = static_cast<std::int16_t>((p.Posicao + NumPosicoes - E.PassosTotal) %
                                                 NumPosicoes),
                  .B = E.PassosTotal});
    LigaMenu(true);
    LigaTimerPino(false);
    if (E.PassosTotal != 0) co_await TestaPos(p.Posicao);
    // The landing left another player in debt (card 29): they settle it now,
    // on a lent turn, and whether this turn passes waits until they have.
    if (EmprestaVez()) {
        ChegadaPendente = true;
        co_return;
    }
    DecideVez();
}

void TJogo::DecideVez() {
    const TJogador& p = E.JogadorAtual();
    if (p.Falido) return;                              // in debt: settle first
    if (p.Preso && PosSorte.Contem(p.Posicao)) return; // a card's jump to jail
    if (p.Posicao == PosVaPrisao) return;              // the jump to jail
    if (E.AvancoCarta) return;                         // the card's jump to the start
    if (p.Preso) {
        MudaAtual();
        return;
    }
    if (E.JogadaDados) {
        if (!(E.ValorDado1 == E.ValorDado2 && E.OpcaoDuplas)) MudaAtual();
        E.JogadaDados = false;
    }
}

void TJogo::FechaLance() {
    if (!Lance || Pendente || Movendo || TimerDadosOn || TimerPinoOn) return;
    Lance.reset();
    Repete.reset();
}

void TJogo::Retomada(TEstadoJogo& estado, THistorico& historico) const {
    if (!Lance) {
        estado = E;
        historico = H;
        return;
    }
    estado = AntesDoLance;
    historico.Eventos.assign(
        H.Eventos.begin(),
        H.Eventos.begin() + static_cast<std::ptrdiff_t>(std::min(EventosAntes, H.Eventos.size())));
    historico.Patrimonio.assign(H.Patrimonio.begin(),
                                H.Patrimonio.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                           BalancosAntes, H.Patrimonio.size())));
    historico.Turno = TurnoAntes;
    historico.Segundos = H.Segundos;
    historico.Regras = H.Regras;
    historico.Lance = Lance;
}
