// The history: net worth, the event lines, and the engine's side of the
// event stream.
#include "Historico.h"

#include "Jogo.h"
#include "Regras.h"
#include "Texto.h"

namespace {

// The simple level sells the card at this same price and pays no more for it, so a sale at 50
// moves neither side's net worth.
constexpr std::int32_t ValorCartao = 50;

// Seat 0 (the table, or an event with no second player) gives "?", as does a number past the last
// slot.
std::string Nome(const TEstadoJogo& e, int j) {
    if (j < 1 || j > MaxJogadores) return "?";
    return e.Jogadores[j].Nome;
}

// An event without a square carries PosNenhuma, one past the last square, so the range check keeps
// it from indexing Posicoes.
std::string Casa(int q) {
    return q >= 0 && q < NumPosicoes ? std::string(Posicoes[q].Nome) : "?";
}

// The card as one line, "Sorte: story and amount.": its line breaks become
// blanks, and it ends with a full stop.
std::string CartaEmLinha(int k) {
    if (k < 1 || k > NumCartas) return "?";
    const std::string_view carta = Cartas[k];
    // The first word is the card's title. With no blank, find gives npos, and npos + 1 wraps to 0
    // below, so the whole text is kept.
    const std::size_t espaco = carta.find(' ');
    const std::string_view titulo = carta.substr(0, espaco);
    // A title other than these two is dropped without a prefix.
    std::string r = (titulo == "SORTE"   ? "Sorte: "
                     : titulo == "REVÉS" ? "Revés: "
                                         : "") +
                    EmLinha(carta.substr(espaco + 1));
    // The empty check must come first, as back() on an empty string is undefined.
    if (!r.empty() && r.back() != '.' && r.back() != '!' && r.back() != '?') r += '.';
    return r;
}

} // namespace

// Falido is not looked at here; Balanco puts 0 for players who have left. The sum runs in 64 bits,
// and money held within LimiteDinheiro leaves more than a billion for squares before the cast back
// could lose anything.
std::int32_t Patrimonio(const TEstadoJogo& e, int jogador) {
    if (jogador < 1 || jogador > MaxJogadores) return 0;
    const TJogador& p = e.Jogadores[jogador];
    std::int64_t total = p.Dinheiro;
    if (p.Cartao) total += ValorCartao;
    for (int q = 0; q < NumPosicoes; ++q) {
        const TTerreno& t = e.Terrenos[q];
        if (t.Dono != jogador) continue;
        const TPosicao& pos = Posicoes[q];
        // A square priced 100 that costs 55 to free counts 45. Buildings count only on an
        // unmortgaged square, a hotel as five: price 100, house price 50 and Casas 5 give 350.
        if (t.Hipotecado)
            total += pos.Preco - TJogo::PrecoDesipoteca(q);
        else
            total += pos.Preco + std::int64_t{t.Casas} * pos.PrecoCasa;
    }
    return static_cast<std::int32_t>(total);
}

TBalanco Balanco(const TEstadoJogo& e, std::int32_t turno) {
    TBalanco p;
    p.Turno = turno;
    // Both bounds are needed: seats past NumJogadores keep their initial 0, and MaxJogadores keeps
    // the index inside the arrays.
    for (int j = 1; j <= e.NumJogadores && j <= MaxJogadores; ++j) {
        const bool saiu = Regras::Saiu(e, j);
        p.Valor[j] = saiu ? 0 : Patrimonio(e, j);
    }
    return p;
}

// The event holds only numbers, so e must be a table of the same game for the names to fit. The
// four pieces are built for every type, and a "?" in one the type does not use never shows.
std::string TextoEvento(const TEvento& ev, const TEstadoJogo& e) {
    using T = TTipoEvento;
    const std::string quem = Nome(e, ev.Jogador);
    const std::string outro = Nome(e, ev.Outro);
    const std::string casa = Casa(ev.Posicao);
    const std::string valor = Moeda(ev.Valor);
    switch (ev.Tipo) {
    case T::NovoJogo: {
        std::string r = "Começa o jogo:";
        // With three players this gives " A, B e C"; j == 1 is tested first so that the first name
        // never gets " e ".
        for (int j = 1; j <= e.NumJogadores && j <= MaxJogadores; ++j)
            r += (j == 1 ? " " : j == e.NumJogadores ? " e " : ", ") + e.Jogadores[j].Nome;
        return r + ".";
    }
    case T::Dados:
        return quem + " tirou " + std::to_string(ev.A) + " e " + std::to_string(ev.B) + "." +
               (ev.A == ev.B ? " Dupla!" : "");
    case T::Movimento:
        return quem + " andou " + std::to_string(ev.B) + (ev.B == 1 ? " casa" : " casas") +
               " até " + casa + ".";
    case T::Salario:
        // A tells the two payments apart: 1 for landing on the start square, anything else for
        // passing it.
        return ev.A == 1 ? quem + " parou no Ponto de Partida e recebeu mais " + valor + "."
                         : quem + " passou pelo Ponto de Partida e recebeu " + valor + ".";
    case T::Aluguel:
        return quem + " pagou " + valor + " de aluguel a " + outro + " por " + casa + ".";
    case T::Imposto:
        return quem + " pagou " + valor + " de Imposto de Renda.";
    case T::Dividendos:
        return quem + " recebeu " + valor + " de Lucros ou Dividendos.";
    case T::ParadaLivre:
        return quem + " recebeu " + valor + " da Parada Livre.";
    case T::Carta:
        return quem + " tirou " + CartaEmLinha(ev.A);
    case T::Compra:
        return quem + " comprou " + casa + " por " + valor + ".";
    case T::Venda:
        return quem + " vendeu " + casa + " a " + outro + " por " + valor + ".";
    case T::CompraDono:
        return quem + " comprou " + casa + " de " + outro + " por " + valor + ".";
    case T::VendaCartao:
        return quem + " vendeu o cartão Saída livre da prisão a " + outro + " por " + valor + ".";
    case T::Hipoteca:
        // A counts the buildings sold, and 5 is tested before "> 1" or a hotel would read as five
        // houses.
        return quem + " hipotecou " + casa +
               (ev.A == 5   ? " com a venda do hotel"
                : ev.A == 1 ? " com a venda da casa"
                : ev.A > 1  ? " com a venda de " + std::to_string(ev.A) + " casas"
                            : "") +
               " e recebeu " + valor + ".";
    case T::Desipoteca:
        return quem + " desipotecou " + casa + " por " + valor + ".";
    case T::Construcao:
        if (ev.A == 5) return quem + " construiu um hotel em " + casa + " por " + valor + ".";
        return quem + " construiu uma casa em " + casa + " por " + valor + " (" +
               std::to_string(ev.A) + (ev.A == 1 ? " casa)." : " casas).");
    case T::VendaCasa:
        // A is what remains after the sale, so 4 means a hotel was sold, while in Construcao a
        // hotel is 5.
        return quem + (ev.A == 4 ? " vendeu o hotel de " : " vendeu uma casa de ") + casa +
               " por " + valor + ".";
    case T::Prisao:
        // An unknown reason falls to the default, which also serves TMotivoPrisao::Casa.
        switch (static_cast<TMotivoPrisao>(ev.A)) {
        case TMotivoPrisao::TresDuplas:
            return quem + " tirou 3 duplas seguidas e foi para a prisão.";
        case TMotivoPrisao::Carta:
            return quem + " foi para a prisão pelo cartão.";
        default:
            return quem + " foi para a prisão.";
        }
    case T::SaidaPrisao:
        switch (static_cast<TSaidaPrisao>(ev.A)) {
        case TSaidaPrisao::Multa:
            return quem + " pagou " + valor + " e saiu da prisão.";
        case TSaidaPrisao::Cartao:
            return quem + " usou o cartão e saiu da prisão.";
        case TSaidaPrisao::TresTentativas:
            return quem + " não tirou dupla em 3 tentativas, pagou " + valor + " e saiu da prisão.";
        default:
            return quem + " tirou uma dupla e saiu da prisão.";
        }
    case T::Divida:
        return quem + " não tem dinheiro para pagar e precisa vender ou hipotecar.";
    case T::Quitada:
        return quem + " quitou a dívida.";
    case T::Falencia:
        return quem + " faliu e saiu do jogo.";
    case T::Vitoria:
        return quem + " ganhou o jogo!";
    case T::Aberto:
        return "Jogo aberto.";
    case T::Salvo:
        return "Jogo salvo.";
    case T::Autosalvo:
        return ev.A ? "O jogo voltou a ser guardado automaticamente."
                    : "O jogo deixou de ser guardado automaticamente.";
    }
    // Reached by a type number outside the enum.
    return "?";
}

// The turn is stamped here, over whatever the caller set. The event is stored before the window
// hears of it, and the reference passed points into the vector, so it holds only until the next
// event is added.
void TJogo::Registra(TEvento ev) {
    ev.Turno = H.Turno;
    H.Eventos.push_back(ev);
    Janela.Evento(H.Eventos.back());
}

// The balance is taken before the count goes up: closing turn 4 stores a balance marked 4, and
// later events are marked 5.
void TJogo::FechaTurno() {
    H.Patrimonio.push_back(Balanco(E, H.Turno));
    ++H.Turno;
}

// Rebuilds the whole byte, so it must run again when an option changes. Duplas and Inicio400 alone
// give 0x85; all three off give 0x80, still distinct from 0, rules never noted.
void TJogo::NotaRegras() {
    H.Regras = RegrasConhecidas | (E.OpcaoDuplas ? RegraDuplas : 0) |
               (E.Opcao3Duplas ? RegraTresDuplas : 0) | (E.OpcaoInicio400 ? RegraInicio400 : 0);
}

// Adds to the total, so the caller passes the time since its last call.
void TJogo::ContaTempo(std::uint32_t segundos) {
    H.Segundos += segundos;
}

void TJogo::JogoSalvo() {
    Registra({.Tipo = TTipoEvento::Salvo});
}

// A becomes 1 or 0, which TextoEvento uses to pick the sentence.
void TJogo::NotaAutosalvo(bool guardado) {
    Registra({.Tipo = TTipoEvento::Autosalvo, .A = static_cast<std::int16_t>(guardado)});
}
