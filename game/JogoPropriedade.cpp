// Property transactions: the buy offer on landing, trades between players,
// mortgages, buildings, the jail card sale, and a square's change of owner.
//
// Every command acts for Atual on TerrenoSel. The commands are locked while
// the dice roll or a pawn moves. A trade carries its buyer and price, agreed
// before the command; the other party is asked (a person at the table has
// agreed aloud, and their seat says so at once), and a handler that asked
// looks again at the state when the answer comes.

#include <algorithm>
#include <string>
#include <vector>

#include "Jogo.h"

#include "Regras.h"
#include "Texto.h"

namespace {

using C = TControle;

// A property command may run only while the window shows it enabled and no
// roll or move is under way.
bool ComandoLigado(const TJogo& jogo, C menu, C bot) {
    return jogo.Estado().JogoAtivo && !jogo.EmMovimento() &&
           (jogo.Habilitado(menu) || jogo.Habilitado(bot));
}

// After a question: still the same player's turn on the same square, and
// nothing moving.
bool MesmoLance(const TJogo& jogo, int jogador, int q) {
    const TEstadoJogo& e = jogo.Estado();
    return e.JogoAtivo && !jogo.EmMovimento() && e.Atual == jogador && e.TerrenoSel == q;
}

bool Contem(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The amount boxes of the trade dialogs run from 0 to PrecoMaximoNegocio.
int PrecoNegocio(int preco) {
    return std::clamp(preco, 0, PrecoMaximoNegocio);
}

TEvento Evento(TTipoEvento tipo, int jogador, int outro, int q, int valor) {
    return {.Tipo = tipo,
            .Jogador = static_cast<std::uint8_t>(jogador),
            .Outro = static_cast<std::uint8_t>(outro),
            .Posicao = static_cast<std::uint8_t>(q),
            .Valor = valor};
}

std::string PerguntaHipoteca(const TPosicao& pos, int casas) {
    const std::string nome(pos.Nome);
    const std::string h = Moeda(pos.Hipoteca);
    const int c = pos.PrecoCasa;
    if (casas == 5)
        return nome + " possui um hotel, você precisa vendê-lo para hipotecar o terreno.\r\n" +
               "Hipoteca: " + h + "\r\n" + "Hotel: " + Moeda(5 * c) + "\r\n" +
               "Valor a receber pela hipoteca e pelo hotel: " + Moeda(pos.Hipoteca + (5 * c) / 2) +
               "\r\n" + "Deseja vender o hotel e hipotecar o terreno?";
    if (casas >= 2)
        return nome + " possui " + std::to_string(casas) +
               " casas, você precisa vendê-las para hipotecar o terreno.\r\n" + "Hipoteca: " + h +
               "\r\n" + "Cada casa: " + Moeda(c) + "\r\n" +
               "Valor a receber pela hipoteca e pelas casas: " +
               Moeda(pos.Hipoteca + (casas * c) / 2) + "\r\n" +
               "Deseja vender as casas e hipotecar o terreno?";
    if (casas == 1)
        return nome + " possui uma casa, você precisa vendê-la para hipotecar o terreno.\r\n" +
               "Hipoteca: " + h + "\r\n" + "Casa: " + Moeda(c) + "\r\n" +
               "Valor a receber pela hipoteca e pela casa: " + Moeda(pos.Hipoteca + c / 2) +
               "\r\n" + "Deseja vender a casa e hipotecar o terreno?";
    return "Deseja hipotecar " + nome + "?\r\nHipoteca: " + h;
}

} // namespace

bool TJogo::PodeVenderTerreno(int posicao) const {
    return Regras::PodeVender(E, E.Atual, posicao);
}

int TJogo::PrecoDesipoteca(int posicao) {
    return (11 * Posicoes[posicao].Hipoteca) / 10;
}

TTarefa TJogo::OfereceCompra(int posicao) {
    if (!PosTerrenos.Contem(posicao) || E.Terrenos[posicao].Dono != 0) co_return;
    const int p = E.Atual;
    if (!Regras::Sentado(E, p)) co_return;
    const int preco = Posicoes[posicao].Preco;
    // Buying on landing is a choice, so it never starts a debt.
    const bool pode = E.Jogadores[p].Dinheiro > preco;
    TPergunta pergunta{.Tipo = TTipoPergunta::CompraTerreno,
                       .Jogador = p,
                       .Botoes = TBotoes::SimNao,
                       .Padrao = TResposta::Nao,
                       .Posicao = posicao,
                       .Preco = preco,
                       .PodeComprar = pode};
    const TResposta r = co_await Pergunta(std::move(pergunta));
    if (r != TResposta::Sim) co_return;
    if (E.Atual != p || E.Terrenos[posicao].Dono != 0 || E.Jogadores[p].Dinheiro <= preco)
        co_return;
    TDesfazer antes = Retrato();
    antes.Oferta = posicao;
    co_await MudaPontos(p, -preco);
    PoeDono(posicao, p);
    Registra(Evento(TTipoEvento::Compra, p, 0, posicao, preco));
    Empilha(std::move(antes));
}

TTarefa TJogo::MenuVenderClick(int comprador, int precoCombinado) {
    if (!ComandoLigado(*this, C::MenuVender, C::BotVender)) co_return;
    const int q = E.TerrenoSel;
    const int s = E.Atual;
    if (!Regras::PodeVender(E, E.Atual, q)) co_return;
    const int b = comprador;
    const int preco = PrecoNegocio(precoCombinado);
    // The buyer must be in play and not the seller, and must agree.
    bool aceito = precoCombinado != SemNegocio && Contem(Regras::Candidatos(E, s), b);
    if (aceito) {
        TPergunta pergunta{.Tipo = TTipoPergunta::AceitaCompra,
                           .Jogador = b,
                           .Outro = s,
                           .Botoes = TBotoes::SimNao,
                           .Padrao = TResposta::Nao,
                           .Posicao = q,
                           .Preco = preco};
        aceito = co_await Pergunta(std::move(pergunta)) == TResposta::Sim;
    }
    if (aceito && MesmoLance(*this, s, q) && Regras::PodeVender(E, E.Atual, q) &&
        Contem(Regras::Candidatos(E, s), b)) {
        // The buyer must keep something: a sale never leaves a player who is
        // not on turn in debt.
        if (preco >= E.Jogadores[b].Dinheiro) {
            const std::string texto = E.Jogadores[b].Nome + " não possui " + Moeda(preco);
            co_await Avisa(TTipoMensagem::Aviso, texto);
        } else {
            TDesfazer antes = Retrato();
            co_await MudaPontos(s, preco);
            co_await MudaPontos(b, -preco);
            PoeDono(q, b);
            Registra(Evento(TTipoEvento::Venda, s, b, q, preco));
            Empilha(std::move(antes));
        }
    }
    LigaMenuTerreno(false);
}

TTarefa TJogo::MenuComprarClick(int precoCombinado) {
    if (!ComandoLigado(*this, C::MenuComprar, C::BotComprar)) co_return;
    const int q = E.TerrenoSel;
    const int p = E.Atual;
    if (!Regras::PodeComprarDoDono(E, E.Atual, q)) co_return;
    const int valor = PrecoNegocio(precoCombinado);
    // The owner must agree.
    bool aceito = precoCombinado != SemNegocio;
    if (aceito) {
        TPergunta pergunta{.Tipo = TTipoPergunta::AceitaVenda,
                           .Jogador = E.Terrenos[q].Dono,
                           .Outro = p,
                           .Botoes = TBotoes::SimNao,
                           .Padrao = TResposta::Nao,
                           .Posicao = q,
                           .Preco = valor};
        aceito = co_await Pergunta(std::move(pergunta)) == TResposta::Sim;
    }
    if (aceito && MesmoLance(*this, p, q) && Regras::PodeComprarDoDono(E, E.Atual, q)) {
        if (valor > E.Jogadores[p].Dinheiro) {
            const std::string texto = "Você não possui " + Moeda(valor);
            co_await Avisa(TTipoMensagem::Aviso, texto);
        } else {
            // The owner as it stands now; buildings and mortgage go with the square.
            const int o = E.Terrenos[q].Dono;
            TDesfazer antes = Retrato();
            co_await MudaPontos(p, -valor);
            co_await MudaPontos(o, valor);
            PoeDono(q, p);
            Registra(Evento(TTipoEvento::CompraDono, p, o, q, valor));
            Empilha(std::move(antes));
        }
    }
    LigaMenuTerreno(false);
}

TTarefa TJogo::MenuHipotecarClick() {
    if (!ComandoLigado(*this, C::MenuHipotecar, C::BotHipot)) co_return;
    const int q = E.TerrenoSel;
    const int p = E.Atual;
    if (!Regras::PodeHipotecar(E, E.Atual, q)) co_return;
    const TPosicao& pos = Posicoes[q];
    const int casas = E.Terrenos[q].Casas;
    const std::string pergunta = PerguntaHipoteca(pos, casas);
    if (co_await Avisa(TTipoMensagem::Confirmacao, pergunta, TBotoes::SimNao, TResposta::Sim,
                       TTipoPergunta::Hipotecar) != TResposta::Sim)
        co_return;
    // The amount announced depends on the buildings counted when asking.
    if (!MesmoLance(*this, p, q) || !Regras::PodeHipotecar(E, E.Atual, q) ||
        E.Terrenos[q].Casas != casas)
        co_return;
    TDesfazer antes = Retrato();
    const int valor = pos.Hipoteca + (casas * pos.PrecoCasa) / 2;
    E.Terrenos[q].Casas = 0;
    E.Terrenos[q].Hipotecado = true;
    co_await MudaPontos(p, valor);
    Habilita(C::MenuDesipotecar, true);
    Habilita(C::BotDesipot, true);
    // "Vender" is only greyed out: it stays shown or hidden as it was.
    for (C c : {C::MenuHipotecar, C::BotHipot, C::MenuVender, C::BotVender, C::MenuConstruir,
                C::BotConst, C::MenuVenderCasa, C::BotVenderCasa})
        Habilita(c, false);
    TEvento ev = Evento(TTipoEvento::Hipoteca, p, 0, q, valor);
    ev.A = static_cast<std::int16_t>(casas);
    Registra(ev);
    Empilha(std::move(antes));
}

TTarefa TJogo::MenuDesipotecarClick() {
    if (!ComandoLigado(*this, C::MenuDesipotecar, C::BotDesipot)) co_return;
    const int q = E.TerrenoSel;
    const int p = E.Atual;
    if (!Regras::PodeDesipotecar(E, E.Atual, q)) co_return;
    const TPosicao& pos = Posicoes[q];
    const int preco = PrecoDesipoteca(q);
    if (preco >= E.Jogadores[p].Dinheiro) {
        const std::string texto =
            "Você não tem os " + Moeda(preco) + " necessários para desipotecar esse terreno";
        co_await Avisa(TTipoMensagem::Confirmacao, texto);
        co_return;
    }
    const std::string pergunta = "Deseja desipotecar " + std::string(pos.Nome) +
                                 "?\r\nHipoteca: " + Moeda(pos.Hipoteca) +
                                 "\r\nPreço a pagar: " + Moeda(preco);
    if (co_await Avisa(TTipoMensagem::Confirmacao, pergunta, TBotoes::SimNao, TResposta::Sim,
                       TTipoPergunta::Desipotecar) != TResposta::Sim)
        co_return;
    if (!MesmoLance(*this, p, q) || !Regras::PodeDesipotecar(E, E.Atual, q) ||
        preco >= E.Jogadores[p].Dinheiro)
        co_return;
    TDesfazer antes = Retrato();
    E.Terrenos[q].Hipotecado = false;
    co_await MudaPontos(p, -preco);
    Habilita(C::BotDesipot, false);
    Habilita(C::MenuDesipotecar, false);
    Habilita(C::MenuHipotecar, true);
    Habilita(C::BotHipot, true);
    AtualizaComandosConstrucao(q);
    Registra(Evento(TTipoEvento::Desipoteca, p, 0, q, preco));
    Empilha(std::move(antes));
}

bool TJogo::PodeCasa(int posicao) const {
    return Regras::PodeCasa(E, E.Atual, posicao);
}

bool TJogo::PodeVenderCasa(int posicao) const {
    return Regras::PodeVenderCasa(E, E.Atual, posicao);
}

TTarefa TJogo::MenuConstruirClick() {
    if (!ComandoLigado(*this, C::MenuConstruir, C::BotConst)) co_return;
    const int q = E.TerrenoSel;
    const int p = E.Atual;
    if (!PodeCasa(q)) co_return;
    const int custo = Posicoes[q].PrecoCasa;
    // Building is a choice: the player must keep something after paying.
    if (custo >= E.Jogadores[p].Dinheiro) {
        const std::string texto =
            "Você não possui os " + Moeda(custo) + " necessários para construir neste terreno.";
        co_await Avisa(TTipoMensagem::Aviso, texto);
        co_return;
    }
    TDesfazer antes = Retrato();
    co_await MudaPontos(p, -custo);
    ++E.Terrenos[q].Casas;
    AtualizaComandosConstrucao(q);
    TEvento ev = Evento(TTipoEvento::Construcao, p, 0, q, custo);
    ev.A = E.Terrenos[q].Casas;
    Registra(ev);
    Empilha(std::move(antes));
}

TTarefa TJogo::MenuVenderCasaClick() {
    if (!ComandoLigado(*this, C::MenuVenderCasa, C::BotVenderCasa)) co_return;
    const int q = E.TerrenoSel;
    const int p = E.Atual;
    if (!PodeVenderCasa(q)) co_return;
    TDesfazer antes = Retrato();
    co_await MudaPontos(p, Posicoes[q].PrecoCasa / 2);
    --E.Terrenos[q].Casas;
    AtualizaComandosConstrucao(q);
    TEvento ev = Evento(TTipoEvento::VendaCasa, p, 0, q, Posicoes[q].PrecoCasa / 2);
    ev.A = E.Terrenos[q].Casas;
    Registra(ev);
    Empilha(std::move(antes));
}

TTarefa TJogo::MenuVenderCartaoClick(int comprador, int precoCombinado) {
    if (!E.JogoAtivo || Movendo || !Habilitado(C::MenuVenderCartao)) co_return;
    const int s = E.Atual;
    if (!Regras::Sentado(E, s) || !E.Jogadores[s].Cartao) co_return;
    const int b = comprador;
    if (!Contem(Regras::Candidatos(E, s), b)) co_return;
    const int preco = PrecoNegocio(precoCombinado);
    // The buyer must agree.
    TPergunta pergunta{.Tipo = TTipoPergunta::AceitaCartao,
                       .Jogador = b,
                       .Outro = s,
                       .Botoes = TBotoes::SimNao,
                       .Padrao = TResposta::Nao,
                       .Preco = preco};
    if (co_await Pergunta(std::move(pergunta)) != TResposta::Sim) co_return;
    if (!E.JogoAtivo || Movendo || E.Atual != s || !E.Jogadores[s].Cartao) co_return;
    if (!Contem(Regras::Candidatos(E, s), b)) co_return;
    // The buyer must keep something: a sale never leaves a player who is not
    // on turn in debt.
    if (preco >= E.Jogadores[b].Dinheiro) {
        const std::string texto = E.Jogadores[b].Nome + " não possui " + Moeda(preco);
        co_await Avisa(TTipoMensagem::Aviso, texto);
        co_return;
    }
    TDesfazer antes = Retrato();
    co_await MudaPontos(s, preco);
    co_await MudaPontos(b, -preco);
    E.Jogadores[s].Cartao = false;
    E.Jogadores[b].Cartao = true;
    Habilita(C::MenuVenderCartao, false);
    Habilita(C::MenuCartao, false);
    Habilita(C::BotCartao, false);
    Janela.Painel(TPainel::Cartao, "");
    Registra(Evento(TTipoEvento::VendaCartao, s, b, PosNenhuma, preco));
    Empilha(std::move(antes));
}

void TJogo::PoeDono(int q, int j) {
    E.Terrenos[q].Dono = static_cast<std::uint8_t>(j);
}

void TJogo::DevolveAoBanco(int q) {
    E.TerrenoSel = q;
    E.Terrenos[q] = TTerreno{};
}
