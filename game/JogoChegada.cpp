// Landing: what happens on the square where the pawn stops, and the rent.
#include "Jogo.h"

#include "Texto.h"

namespace {
constexpr auto Info = TTipoMensagem::Informacao;
}

void TJogo::AvisaChegada(const std::string& texto) {
    if (!SoNotas) {
        Avisa(Info, texto);
        return;
    }
    Janela.Nota(EmLinha(texto));
}

void TJogo::TestaPos(int posicao) {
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
        if (E.AvancoCarta || !E.OpcaoInicio400) {
            AvisaChegada("Ponto de Partida!");
            E.AvancoCarta = false;
        } else {
            AvisaChegada("Ponto de Partida!\r\nReceba R$ 400,00");
            registra(TTipoEvento::Salario, 200);
            MudaPontos(E.Atual, 200);
        }
        break;
    case PosPrisao:
        if (!p.Preso) AvisaChegada("Visitante...");
        break;
    case PosLucros:
        AvisaChegada("Lucros ou Dividendos!\r\nReceba R$ 200,00");
        registra(TTipoEvento::Dividendos, 200);
        MudaPontos(E.Atual, 200);
        break;
    case PosParadaLivre:
        if (E.OpcaoParadaLivre) {
            AvisaChegada("Parada Livre!\r\nReceba " + Moeda(E.DinAcumulado));
            registra(TTipoEvento::ParadaLivre, E.DinAcumulado);
            MudaPontos(E.Atual, E.DinAcumulado);
            E.DinAcumulado = E.DinReposicao;
        } else {
            AvisaChegada("Parada Livre!");
        }
        break;
    case PosImposto:
        AvisaChegada("Imposto de Renda!\r\nPague R$ 200,00");
        registra(TTipoEvento::Imposto, 200);
        MudaPontos(E.Atual, -200);
        break;
    case PosVaPrisao:
        Registra({.Tipo = TTipoEvento::Prisao,
                  .Jogador = quem,
                  .A = static_cast<std::int16_t>(TMotivoPrisao::Casa)});
        Avisa(TTipoMensagem::Aviso, "Vá para a prisão!");
        VaiPraPrisao();
        break;
    default:
        break;
    }

    if (PosTerrenos.Contem(posicao)) {
        const TTerreno& t = E.Terrenos[posicao];
        if (t.Dono == 0) {
            OfereceCompra(posicao);
        } else if (t.Dono == E.Atual) {
            AvisaChegada("Este terreno é seu.");
        } else if (t.Hipotecado) {
            AvisaChegada("Terreno hipotecado.");
        } else {
            const int dono = t.Dono;
            const int aluguel = Quanto(posicao);
            AvisaChegada(std::string(Posicoes[posicao].Nome) + " pertence a " +
                         E.Jogadores[dono].Nome + ".\r\nPague " + Moeda(aluguel));
            Registra({.Tipo = TTipoEvento::Aluguel,
                      .Jogador = quem,
                      .Outro = static_cast<std::uint8_t>(dono),
                      .Posicao = static_cast<std::uint8_t>(posicao),
                      .Valor = aluguel});
            MudaPontos(E.Atual, -aluguel);
            MudaPontos(dono, aluguel);
        }
    }

    if (PosSorte.Contem(posicao)) TiraCarta();
}

int TJogo::Quanto(int posicao) const {
    const TPosicao& pos = Posicoes[posicao];
    if (PosCompanhias.Contem(posicao)) return (E.ValorDado1 + E.ValorDado2) * pos.Aluguel;
    const int casas = E.Terrenos[posicao].Casas;
    return casas <= 5 ? pos.AluguelCom(casas) : 0;
}
