/*
 * Plays whole games at random to look for states that break the rules. JogaPartida starts a game
 * and calls PassoAleatorio until it ends or reaches a limit; a step either advances a running
 * timer or sends a random command. Questions raised by the game come back to TJanelaRobo, which
 * answers them at once, and VerificaInvariantes can inspect the state after each step. The random
 * choices share one generator, so adding, removing or reordering a draw changes the game that a
 * seed produces.
 */
#include "Robo.h"

#include <vector>

#include "Regras.h"

// The type of the question decides first; types without a rule of their own fall through to the
// second switch, which goes by the buttons offered. novo is written for a new game and left alone
// otherwise.
TResposta TJanelaRobo::Resposta(const TPergunta& p, TEstadoJogo& novo) {
    switch (p.Tipo) {
    case TTipoPergunta::CompraTerreno:
        // Chance is not called when the purchase is impossible.
        return p.PodeComprar && Chance(70) ? TResposta::Sim : TResposta::Nao;
    case TTipoPergunta::NovoJogo:
        PreencheNovoJogo(novo);
        return TResposta::OK;
    case TTipoPergunta::AceitaCompra:
    case TTipoPergunta::AceitaVenda:
    case TTipoPergunta::AceitaCartao:
        // Offers are accepted without looking at the price, so the random deals go through and the
        // money check in Negocia has something to test.
        return TResposta::Sim;
    default:
        break;
    }
    switch (p.Botoes) {
    case TBotoes::OK:
        return TResposta::OK;
    case TBotoes::SimNao:
        return Chance(50) ? TResposta::Sim : TResposta::Nao;
    case TBotoes::SimNaoCancelar:
        return TResposta::Cancelar;
    }
    return TResposta::OK;
}

void TJanelaRobo::Pergunta(TJogo& jogo, const TPergunta& p) {
    if (p.Tipo == TTipoPergunta::NovoJogo) {
        // Works on a copy of the proposed state; the filled copy is what goes back as the answer.
        TEstadoJogo novo = *p.Novo;
        Resposta(p, novo);
        jogo.Responde(p.Jogador, novo);
        return;
    }
    // Merely satisfies the reference parameter: Resposta writes to it for a new game, which was
    // handled above.
    TEstadoJogo nada;
    jogo.Responde(p.Jogador, Resposta(p, nada));
}

void TJanelaRobo::PreencheNovoJogo(TEstadoJogo& e) {
    e.NumJogadores = JogadoresNovoJogo;
    // Players are numbered from 1, and their number doubles as their colour.
    for (int i = 1; i <= JogadoresNovoJogo; ++i) {
        e.Jogadores[i].Nome = "Jogador " + std::to_string(i);
        e.Jogadores[i].Cor = static_cast<std::uint8_t>(i);
    }
    // Gives 500, 1000, 1500 or 2000 to start with; the next line gives 0, 100 or 200.
    e.DinInicial = 500 + static_cast<int>(Rng() % 4) * 500;
    e.DinReposicao = static_cast<int>(Rng() % 3) * 100;
    e.OpcaoMonopolio = Chance(50);
    e.OpcaoParadaLivre = Chance(50);
    e.OpcaoDuplas = Chance(70);
    // The triple option is set only together with OpcaoDuplas.
    e.Opcao3Duplas = e.OpcaoDuplas && Chance(70);
    e.OpcaoInicio400 = Chance(50);
}

// Four equally likely kinds of price: nothing, the base, 0 to 10000, and 0 to twice the base. With
// a base of 60 the last gives 0 to 120; the + 1 includes the upper end and keeps the modulus from
// being zero when the base is 0.
int TJanelaRobo::Preco(int base) {
    switch (Rng() % 4) {
    case 0:
        return 0;
    case 1:
        return base;
    case 2:
        return static_cast<int>(Rng() % 10001);
    default:
        return static_cast<int>(Rng() % (2 * base + 1));
    }
}

std::optional<TNegocio> TJanelaRobo::EscolheVenda(const std::vector<int>& candidatos, int preco) {
    // The empty test also guards the modulo by the number of candidates below.
    if (candidatos.empty() || Chance(20)) return std::nullopt;
    return TNegocio{candidatos[Rng() % candidatos.size()], Preco(preco)};
}

std::optional<int> TJanelaRobo::EscolheCompra(int preco) {
    // No value means that the player gives up the deal, which differs from an offer at price 0.
    if (Chance(20)) return std::nullopt;
    return Preco(preco);
}

std::optional<TNegocio> TJanelaRobo::EscolheVendaCartao(const std::vector<int>& candidatos) {
    if (candidatos.empty() || Chance(20)) return std::nullopt;
    // A card has no price on the board, so 50 serves as the base for Preco.
    return TNegocio{candidatos[Rng() % candidatos.size()], Preco(50)};
}

// Returns the first broken rule as text, or an empty string when all hold. The order matters:
// range checks come before the lines that use the checked number as an index.
std::string VerificaInvariantes(const TEstadoJogo& e) {
    const int n = e.NumJogadores;
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& t = e.Terrenos[q];
        auto onde = [q] { return " (casa " + std::to_string(q) + ")"; };
        if (!PosTerrenos.Contem(q) && (t.Dono || t.Casas || t.Hipotecado))
            return "estado num quadrado sem dono possível" + onde();
        if (t.Dono == 0 && (t.Casas || t.Hipotecado))
            return "sem dono com casas ou hipoteca" + onde();
        if (t.Casas > 0 && (!PosRuas.Contem(q) || t.Hipotecado))
            return "casas fora de rua própria e livre" + onde();
        if (t.Casas > 5 || t.Dono > n) return "valores fora dos limites" + onde();
        // Safe to index because an owner above n was refused just before. A bankrupt player may
        // hold property in a running game just while he is the debtor.
        if (e.JogoAtivo && t.Dono && e.Jogadores[t.Dono].Falido && t.Dono != e.Devedor)
            return "falido com terreno" + onde();
    }
    if (e.Devedor < 0 || e.Devedor > n) return "devedor fora dos limites";
    if (e.Devedor) {
        const TJogador& d = e.Jogadores[e.Devedor];
        // The flag and the money must agree both ways, and a balance of exactly 0 counts as
        // bankrupt.
        if (d.Falido != (d.Dinheiro <= 0)) return "devedor com flags erradas";
    }
    int cartoes = 0;
    for (int i = 1; i <= n; ++i) {
        if (e.Jogadores[i].Posicao > 39) return "peão fora do tabuleiro";
        cartoes += e.Jogadores[i].Cartao;
    }
    // The cards are summed over the players, so two held by one player fail as well as one held by
    // each of two.
    if (cartoes > 1) return "mais de um cartão de saída livre";
    if (e.JogoAtivo) {
        if (e.Atual < 1 || e.Atual > n) return "jogador atual fora dos limites";
        if (e.Jogadores[e.Atual].Falido && e.Atual != e.Devedor) return "jogador atual falido";
    } else {
        int emJogo = 0;
        for (int i = 1; i <= n; ++i)
            emJogo += !e.Jogadores[i].Falido;
        // A finished game may have no one left in play, but not two.
        if (emJogo > 1) return "fim de jogo com mais de um vencedor";
    }
    return {};
}

namespace {

long long TotalDinheiro(const TEstadoJogo& e) {
    long long t = 0;
    for (int i = 1; i <= e.NumJogadores; ++i)
        t += e.Jogadores[i].Dinheiro;
    return t;
}

// Whether someone's money stands at the limit, where MudaPontos holds it.
bool NoLimite(const TEstadoJogo& e) {
    for (int i = 1; i <= e.NumJogadores; ++i)
        if (e.Jogadores[i].Dinheiro <= -LimiteDinheiro || e.Jogadores[i].Dinheiro >= LimiteDinheiro)
            return true;
    return false;
}

// One trade: money only changes hands (unless it met the limit, which a
// hand-made saved game can start at).
std::string Negocia(TJogo& jogo, const std::optional<TAcao>& acao) {
    // No action means that the dialog would not have opened, or for a card that it was given up;
    // there is nothing to compare.
    if (!acao) return {};
    const long long antes = TotalDinheiro(jogo.Estado());
    jogo.Executa(*acao);
    const bool igual = TotalDinheiro(jogo.Estado()) == antes;
    return igual || NoLimite(jogo.Estado()) ? "" : "dinheiro criado numa troca";
}

// Whether a command of the menus is usable now, as the window shows it.
bool Ligado(const TJogo& jogo, TControle menu, TControle bot) {
    return jogo.Estado().JogoAtivo && !jogo.EmMovimento() &&
           (jogo.Habilitado(menu) || jogo.Habilitado(bot));
}

// The deals the player enters in the dialogs, when the dialog would open.
std::optional<TAcao> Venda(TJogo& jogo, std::mt19937& rng) {
    using enum TControle;
    const TEstadoJogo& e = jogo.Estado();
    const int q = e.TerrenoSel;
    if (!Ligado(jogo, MenuVender, BotVender) || !Regras::PodeVender(e, e.Atual, q)) return {};
    // A temporary window used for its choices alone. It shares the generator, so its draws are
    // part of the same sequence.
    TJanelaRobo dialogo(rng);
    const auto n = dialogo.EscolheVenda(Regras::Candidatos(e, e.Atual), Posicoes[q].Preco);
    // Giving up is still sent to the game, marked with SemNegocio, so the cancelled dialog is
    // exercised too. An empty result means that the dialog could not open.
    if (!n) return TAcao{.Tipo = TTipoAcao::Vender, .Posicao = q, .Preco = SemNegocio};
    return TAcao{
        .Tipo = TTipoAcao::Vender, .Posicao = q, .Comprador = n->Comprador, .Preco = n->Preco};
}

std::optional<TAcao> Compra(TJogo& jogo, std::mt19937& rng) {
    using enum TControle;
    const TEstadoJogo& e = jogo.Estado();
    const int q = e.TerrenoSel;
    if (!Ligado(jogo, MenuComprar, BotComprar) || !Regras::PodeComprarDoDono(e, e.Atual, q))
        return {};
    TJanelaRobo dialogo(rng);
    const auto preco = dialogo.EscolheCompra(Posicoes[q].Preco);
    if (!preco) return TAcao{.Tipo = TTipoAcao::Comprar, .Posicao = q, .Preco = SemNegocio};
    return TAcao{.Tipo = TTipoAcao::Comprar, .Posicao = q, .Preco = *preco};
}

std::optional<TAcao> VendaCartao(TJogo& jogo, std::mt19937& rng) {
    const TEstadoJogo& e = jogo.Estado();
    if (!e.JogoAtivo || jogo.EmMovimento() || !jogo.Habilitado(TControle::MenuVenderCartao) ||
        !Regras::Sentado(e, e.Atual) || !e.JogadorAtual().Cartao)
        return {};
    TJanelaRobo dialogo(rng);
    const auto n = dialogo.EscolheVendaCartao(Regras::Candidatos(e, e.Atual));
    // Unlike Venda and Compra, giving up here sends nothing.
    if (!n) return {};
    return TAcao{.Tipo = TTipoAcao::VenderCartao, .Comprador = n->Comprador, .Preco = n->Preco};
}

std::string UmComando(TJogo& jogo, std::mt19937& rng) {
    using enum TControle;
    using A = TTipoAcao;
    TEstadoJogo& e = jogo.Estado();
    // Reads the selected square when it is called, so it acts on the one chosen by the Seleciona
    // just before.
    auto no = [&](A tipo) { jogo.Executa({.Tipo = tipo, .Posicao = e.TerrenoSel}); };
    // Out of ten, four draws roll the dice and three act on a random square; building, leaving
    // prison and selling the card get one each.
    switch (rng() % 10) {
    case 0:
    case 1:
    case 2:
    case 3:
        jogo.Executa({.Tipo = A::Dados});
        return {};
    case 4:
    case 5:
    case 6: {
        jogo.Executa({.Tipo = A::Seleciona, .Posicao = static_cast<int>(rng() % 41)});
        switch (rng() % 7) {
        case 0:
            return Negocia(jogo, Venda(jogo, rng));
        case 1:
            return Negocia(jogo, Compra(jogo, rng));
        case 2:
            no(A::Hipotecar);
            return {};
        case 3:
            no(A::Desipotecar);
            return {};
        case 4:
            no(A::Construir);
            return {};
        case 5: {
            // Taking back the last property action: the history loses its
            // events (a purchase on landing taken back offers the square
            // again, and may be bought again at once).
            const std::size_t eventos = jogo.Historico().Eventos.size();
            // Must be read before the undo, which changes it. The undo is sent even when it is not
            // possible, to exercise the refusal.
            const bool podia = jogo.PodeDesfazer();
            jogo.Executa({.Tipo = A::Desfazer});
            const auto& depois = jogo.Historico().Eventos;
            const bool deNovo =
                depois.size() == eventos && depois.back().Tipo == TTipoEvento::Compra;
            // With 12 events before, a possible undo must leave 11 or fewer, or 12 again if the
            // last is a new purchase.
            if (podia && depois.size() >= eventos && !deNovo)
                return "desfazer não tirou o evento do histórico";
            return {};
        }
        default:
            no(A::VenderCasa);
            return {};
        }
    }
    case 7:
        // Build where possible: houses are what ends a game.
        for (int q = 1; q < NumPosicoes; ++q) {
            if (e.Terrenos[q].Dono != e.Atual) continue;
            // Selected first, so that the menu state read next refers to this square. One pass
            // adds at most one house to each.
            jogo.Executa({.Tipo = A::Seleciona, .Posicao = q});
            if (jogo.Habilitado(MenuConstruir)) jogo.Executa({.Tipo = A::Construir, .Posicao = q});
        }
        return {};
    case 8:
        // Sent without asking whether the player is in prison or has a card, so refusals are
        // tested as well.
        jogo.Executa({.Tipo = rng() % 2 ? A::PagarPrisao : A::UsarCartao});
        return {};
    default:
        return Negocia(jogo, VendaCartao(jogo, rng));
    }
}

} // namespace

// A running timer is advanced in seven steps out of eight, the dice before the pawn; the eighth
// sends a command in the middle of the movement. With no timer running a command is sent in any
// case.
std::string PassoAleatorio(TJogo& jogo, std::mt19937& rng) {
    // Now and then a command arrives between two ticks: it must be refused
    // or be harmless.
    const bool entreTiques = rng() % 8 == 0;
    if (jogo.TimerDadosLigado() && !entreTiques)
        jogo.Executa({.Tipo = TTipoAcao::QuadroDados});
    else if (jogo.TimerPinoLigado() && !entreTiques)
        jogo.Executa({.Tipo = TTipoAcao::PassoPino});
    else
        return UmComando(jogo, rng);
    return {};
}

TResultadoPartida JogaPartida(std::uint32_t semente, int jogadores, int limiteTurnos, bool verifica,
                              const TObservaPasso& observa) {
    // Declared first because the window and the dice keep drawing from it during the game.
    std::mt19937 rng(semente);
    TJanelaRobo janela(rng);
    TAleatorioRobo aleatorio(rng);
    TJogo jogo(janela, aleatorio);
    // Must be set before the Novo action, whose question is answered with this number of players.
    janela.JogadoresNovoJogo = jogadores;
    jogo.Iniciar();
    jogo.Executa({.Tipo = TTipoAcao::Novo});

    TResultadoPartida r;
    const TEstadoJogo& e = jogo.Estado();
    // A second bound, since a turn may never be counted: 200 turns allow 12000 steps.
    const int limitePassos = limiteTurnos * 60;
    while (e.JogoAtivo && r.Turnos < limiteTurnos && r.Passos < limitePassos) {
        ++r.Passos;
        // Taken before the step, so that the start of a roll shows as a change from stopped to
        // running.
        const bool rolava = jogo.TimerDadosLigado();
        std::string falha = PassoAleatorio(jogo, rng);
        // Later checks are skipped once something failed, so the first message is the one kept.
        if (verifica && falha.empty()) falha = VerificaInvariantes(e);
        if (observa && falha.empty()) falha = observa(jogo);
        if (!falha.empty()) {
            // The seed and the step number are enough to replay the game up to the failure. This
            // return leaves the limit and the winner unset.
            r.Falha = falha + " (semente " + std::to_string(semente) + ", passo " +
                      std::to_string(r.Passos) + ")";
            return r;
        }
        // A roll began: a turn, unless it is the same player's roll again.
        if (!rolava && jogo.TimerDadosLigado() && janela.TurnoNovo) {
            ++r.Turnos;
            janela.TurnoNovo = false;
        }
    }
    // Still active here means that the turn or step limit ended the loop, not the rules.
    r.Limite = e.JogoAtivo;
    if (!e.JogoAtivo)
        for (int i = 1; i <= e.NumJogadores; ++i)
            if (!e.Jogadores[i].Falido) r.Vencedor = i;
    return r;
}
