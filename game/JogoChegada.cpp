// Landing: what happens on the square where the pawn stops, and the rent.
#include "Jogo.h"

#include "Texto.h"

namespace {
constexpr auto Info = TTipoMensagem::Informacao;
}

void TJogo::TestaPos(int posicao) {
    TJogador& p = E.JogadorAtual();
    switch (posicao) {
    case PosPartida:
        if (E.AvancoCarta || !E.OpcaoInicio400) {
            Avisa(Info, "Ponto de Partida!");
            E.AvancoCarta = false;
        } else {
            Avisa(Info, "Ponto de Partida!\r\nReceba R$ 400,00");
            MudaPontos(E.Atual, 200);
        }
        break;
    case PosPrisao:
        if (!p.Preso) Avisa(Info, "Visitante...");
        break;
    case PosLucros:
        Avisa(Info, "Lucros ou Dividendos!\r\nReceba R$ 200,00");
        MudaPontos(E.Atual, 200);
        break;
    case PosParadaLivre:
        if (E.OpcaoParadaLivre) {
            Avisa(Info, "Parada Livre!\r\nReceba " + Moeda(E.DinAcumulado));
            MudaPontos(E.Atual, E.DinAcumulado);
            E.DinAcumulado = E.DinReposicao;
        } else {
            Avisa(Info, "Parada Livre!");
        }
        break;
    case PosImposto:
        Avisa(Info, "Imposto de Renda!\r\nPague R$ 200,00");
        MudaPontos(E.Atual, -200);
        break;
    case PosVaPrisao:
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
            Avisa(Info, "Este terreno é seu.");
        } else if (t.Hipotecado) {
            Avisa(Info, "Terreno hipotecado.");
        } else {
            const int dono = t.Dono;
            const int aluguel = Quanto(posicao);
            Avisa(Info, std::string(Posicoes[posicao].Nome) + " pertence a " +
                            E.Jogadores[dono].Nome + ".\r\nPague " + Moeda(aluguel));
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
