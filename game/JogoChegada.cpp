// Landing: what happens on the square where the pawn stops, and the rent.
#include "Jogo.h"

#include "Texto.h"

namespace {
constexpr auto Info = TTipoMensagem::Informacao;
}

// With SoNotas set, the text goes out as a note and the landing carries on at once. Otherwise the
// caller stays suspended until the message is answered, so the money moves only after that.
TTarefa TJogo::AvisaChegada(std::string_view texto) {
    if (!SoNotas) {
        co_await Avisa(Info, texto);
        co_return;
    }
    Janela.Nota(EmLinha(std::string(texto)));
}

// Awaited by PassoPino once the pawn has stopped. The switch handles the special squares; the
// property and card checks after it run on their own sets of squares.
TTarefa TJogo::TestaPos(int posicao) {
    TJogador& p = E.JogadorAtual();
    const auto quem = static_cast<std::uint8_t>(E.Atual);
    auto registra = [&](TTipoEvento tipo, int valor) {
        // A = 1: the start square's bonus for landing, not passing.
        Registra({.Tipo = tipo,
                  .Jogador = quem,
                  .A = static_cast<std::int16_t>(tipo == TTipoEvento::Salario),
                  .Valor = valor});
    };
    switch (posicao) {
    case PosPartida:
        // On the card's jump, PassoPino has already paid 200 for wrapping past the last square, so
        // nothing is added here. The flag must be cleared, because DecideVez leaves the turn
        // standing while it is set.
        if (E.AvancoCarta || !E.OpcaoInicio400) {
            co_await AvisaChegada("Ponto de Partida!");
            E.AvancoCarta = false;
        } else {
            co_await AvisaChegada("Ponto de Partida!\r\nReceba R$ 400,00");
            // PassoPino paid the first 200 when the walk wrapped round; this second 200 makes up
            // the 400 announced.
            registra(TTipoEvento::Salario, 200);
            co_await MudaPontos(E.Atual, 200);
        }
        break;
    case PosPrisao:
        if (!p.Preso) co_await AvisaChegada("Visitante...");
        break;
    case PosLucros:
        co_await AvisaChegada("Lucros ou Dividendos!\r\nReceba R$ 200,00");
        registra(TTipoEvento::Dividendos, 200);
        co_await MudaPontos(E.Atual, 200);
        break;
    case PosParadaLivre:
        if (E.OpcaoParadaLivre) {
            const std::string texto = "Parada Livre!\r\nReceba " + Moeda(E.DinAcumulado);
            co_await AvisaChegada(texto);
            registra(TTipoEvento::ParadaLivre, E.DinAcumulado);
            co_await MudaPontos(E.Atual, E.DinAcumulado);
            // Refilled last, since the message, the event and the payment all read the pot's old
            // value.
            E.DinAcumulado = E.DinReposicao;
        } else {
            co_await AvisaChegada("Parada Livre!");
        }
        break;
    case PosImposto:
        co_await AvisaChegada("Imposto de Renda!\r\nPague R$ 200,00");
        registra(TTipoEvento::Imposto, 200);
        co_await MudaPontos(E.Atual, -200);
        break;
    case PosVaPrisao:
        Registra({.Tipo = TTipoEvento::Prisao,
                  .Jogador = quem,
                  .A = static_cast<std::int16_t>(TMotivoPrisao::Casa)});
        co_await Avisa(TTipoMensagem::Aviso, "Vá para a prisão!");
        // This only starts the jump. The pawn is still on this square when DecideVez runs, which
        // therefore waits; the turn passes on arrival.
        VaiPraPrisao();
        break;
    default:
        break;
    }

    if (PosTerrenos.Contem(posicao)) {
        const TTerreno& t = E.Terrenos[posicao];
        if (t.Dono == 0) {
            co_await OfereceCompra(posicao);
        } else if (t.Dono == E.Atual) {
            co_await AvisaChegada("Este terreno é seu.");
        } else if (t.Hipotecado) {
            co_await AvisaChegada("Terreno hipotecado.");
        } else {
            // Owner and rent are copied before the first await, so the message, the event and both
            // payments use the same figures.
            const int dono = t.Dono;
            const int aluguel = Quanto(posicao);
            const std::string texto = std::string(Posicoes[posicao].Nome) + " pertence a " +
                                      E.Jogadores[dono].Nome + ".\r\nPague " + Moeda(aluguel);
            co_await AvisaChegada(texto);
            Registra({.Tipo = TTipoEvento::Aluguel,
                      .Jogador = quem,
                      .Outro = static_cast<std::uint8_t>(dono),
                      .Posicao = static_cast<std::uint8_t>(posicao),
                      .Valor = aluguel});
            // The rent is charged in full even if the player can't cover it: with 50 in hand and a
            // rent of 200 they drop to -150 and are marked as debtor, while the owner still
            // receives 200.
            co_await MudaPontos(E.Atual, -aluguel);
            co_await MudaPontos(dono, aluguel);
        }
    }

    if (PosSorte.Contem(posicao)) co_await TiraCarta();
}

int TJogo::Quanto(int posicao) const {
    const TPosicao& pos = Posicoes[posicao];
    // Companies charge by the roll: 3 and 4 give seven times the base rent. A double that leaves
    // jail is altered by JulgaDados, 4 and 4 becoming 3 and 5, but the sum stays 8.
    if (PosCompanhias.Contem(posicao)) return (E.ValorDado1 + E.ValorDado2) * pos.Aluguel;
    const int casas = E.Terrenos[posicao].Casas;
    return casas <= 5 ? pos.AluguelCom(casas) : 0;
}
