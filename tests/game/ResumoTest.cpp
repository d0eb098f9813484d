// The end-of-game summary: the ranking, and the rents worked out from the
// history.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Cenario.h"
#include "Resumo.h"

namespace {

// Builds the bankruptcy event that gives a player's exit its turn. The casts are needed because
// braces reject narrowing an int to std::uint8_t, so player numbers must fit in 0 to 255.
TEvento Sai(int j, int turno) {
    return {.Tipo = TTipoEvento::Falencia, .Jogador = static_cast<std::uint8_t>(j), .Turno = turno};
}
// Leaves the turn at its default, since the expected rankings need only the winner's number.
TEvento Vence(int j) {
    return {.Tipo = TTipoEvento::Vitoria, .Jogador = static_cast<std::uint8_t>(j)};
}
// The payer goes in Jogador and the owner in Outro. Swapping them would break the comparison with
// the largest rent, which is made on the event itself.
TEvento Aluguel(int pagador, int dono, int q, int valor) {
    return {.Tipo = TTipoEvento::Aluguel,
            .Jogador = static_cast<std::uint8_t>(pagador),
            .Outro = static_cast<std::uint8_t>(dono),
            .Posicao = static_cast<std::uint8_t>(q),
            .Valor = valor};
}

// Sets the flag but no exit turn: that comes only from a Sai event, so a case can have a bankrupt
// player whose exit the history lacks.
TJogador Falido(const char* nome) {
    TJogador j;
    j.Nome = nome;
    j.Falido = true;
    return j;
}

} // namespace

// Players still in come first, by worth, then those who left, latest exit first. A bankrupt player
// who is still the debtor counts as in, with worth 0. Ties go to the lower number, as do exits of
// unknown turn, which rank below the dated ones.
TEST(Resumo, ClassificacaoDoVencedorAoPrimeiroQueSaiu) {
    struct TCaso {
        const char* Nome;
        TEstadoJogo Estado;
        std::vector<TEvento> Eventos;
        std::vector<int> Ordem;       // players, first place first
        std::vector<int> Saidas;      // the turn each left in (0: unknown), -1 for still in
        std::vector<int> Patrimonios; // in the same order
        int Vencedor;
    };
    // In the second case Ana has 1000 in cash and square 5 adds 200, so her 1200 beats the 1150 of
    // Beto and Caio, who tie and stay in number order.
    const TCaso casos[] = {
        {"vencedor, depois a ultima saida antes da primeira",
         TCenario()
             .Jogador(Falido("Ana"))
             .Jogador(Falido("Beto"))
             .Jogador("Caio", 3, 4200)
             .Jogador(Falido("Duda")),
         {Sai(2, 5), Sai(4, 9), Sai(1, 12), Vence(3)},
         {3, 1, 4, 2},
         {-1, 12, 9, 5},
         {4200, 0, 0, 0},
         3},
        {"sem vencedor: quem esta na mesa pelo patrimonio, nao pelo dinheiro",
         TCenario()
             .Jogador("Ana", 1, 1000)
             .Jogador("Beto", 2, 1150)
             .Jogador("Caio", 3, 1150)
             .Terreno(5, 1),
         {},
         {1, 2, 3},
         {-1, -1, -1},
         {1200, 1150, 1150},
         0},
        {"quem ainda nao saiu fica acima de quem saiu",
         TCenario().Jogador("Ana", 1, 10).Jogador(Falido("Beto")).Jogador("Caio", 3, 900),
         {Sai(2, 3)},
         {3, 1, 2},
         {-1, -1, 3},
         {900, 10, 0},
         0},
        {"o devedor que ainda decide esta na mesa",
         TCenario().Jogador("Ana", 1, 700).Jogador(Falido("Beto")).Devedor(2),
         {},
         {1, 2},
         {-1, -1},
         {700, 0},
         0},
        {"saidas que o historico nao conta vem por ultimo, pelo numero",
         TCenario()
             .Jogador(Falido("Ana"))
             .Jogador(Falido("Beto"))
             .Jogador(Falido("Caio"))
             .Jogador("Duda", 4, 3000),
         {Sai(2, 40), Vence(4)},
         {4, 2, 1, 3},
         {-1, 40, 0, 0},
         {3000, 0, 0, 0},
         4},
        {"vitoria de quem nao joga nao conta",
         TCenario().Jogador("Ana", 1, 500).Jogador("Beto", 2, 600),
         {Vence(0), Vence(3)},
         {2, 1},
         {-1, -1},
         {600, 500},
         0},
    };
    for (const TCaso& c : casos) {
        THistorico h;
        h.Eventos = c.Eventos;
        const TResumo r = Resume(h, c.Estado);
        std::vector<int> ordem, saidas, patrimonios;
        for (const TColocacao& l : r.Ranking) {
            ordem.push_back(l.Jogador);
            // Saida alone cannot tell a player still in from an exit of unknown turn, as 0 stands
            // for the latter, so Saiu is checked first and -1 marks those still in.
            saidas.push_back(l.Saiu ? l.Saida : -1);
            patrimonios.push_back(l.Patrimonio);
        }
        EXPECT_EQ(ordem, c.Ordem) << c.Nome;
        EXPECT_EQ(saidas, c.Saidas) << c.Nome;
        EXPECT_EQ(patrimonios, c.Patrimonios) << c.Nome;
        EXPECT_EQ(r.Vencedor, c.Vencedor) << c.Nome;
    }
}

// The largest single rent and the best earning square are found separately. Square 21 earns 300 +
// 300 = 600 and wins on profit, while the one rent of 550 on square 39 stays the largest.
TEST(Resumo, MaiorAluguelECasaMaisLucrativa) {
    struct TCaso {
        const char* Nome;
        std::vector<TEvento> Eventos;
        TEvento Maior;
        int Casa;
        std::int64_t Lucro;
    };
    // In the tie both rents are 400: the earlier event, on 39, is kept as the largest, but the
    // lower square, 21, is the most profitable.
    const TCaso casos[] = {
        {"nenhum aluguel", {Sai(2, 3)}, {}, PosNenhuma, 0},
        {"a casa que somou mais nao e a do maior aluguel",
         {Aluguel(1, 2, 21, 300), Aluguel(3, 2, 21, 300), Aluguel(2, 1, 39, 550),
          Aluguel(3, 1, 5, 25)},
         Aluguel(2, 1, 39, 550),
         21,
         600},
        {"empate: o primeiro aluguel e a casa de numero menor",
         {Aluguel(1, 2, 39, 400), Aluguel(2, 1, 21, 400)},
         Aluguel(1, 2, 39, 400),
         21,
         400},
    };
    for (const TCaso& c : casos) {
        THistorico h;
        h.Eventos = c.Eventos;
        // No player is given a square here, so the results have to come from the rent events and
        // not from who owns what at the end.
        const TResumo r =
            Resume(h, TCenario().Jogador("Ana", 1).Jogador("Beto", 2).Jogador("Caio", 3));
        EXPECT_EQ(r.MaiorAluguel, c.Maior) << c.Nome;
        EXPECT_EQ(r.CasaMaisLucrativa, c.Casa) << c.Nome;
        EXPECT_EQ(r.LucroCasa, c.Lucro) << c.Nome;
    }
}

TEST(Resumo, TurnosETempoJogado) {
    THistorico h;
    h.Turno = 87;
    h.Segundos = 3900;
    const TResumo r = Resume(h, TCenario().Jogador("Ana", 1));
    EXPECT_EQ(r.Turnos, 87);
    EXPECT_EQ(r.Segundos, 3900u);

    // Each pair sits on a boundary. Leftover seconds are dropped, so 3599 gives 59 min, and
    // minutes get two digits only after an hour: 3900 is 3600 + 300, hence 1 h 05 min.
    const std::pair<std::uint32_t, const char*> tempos[] = {
        {0, "menos de 1 min"},
        {59, "menos de 1 min"},
        {60, "1 min"},
        {3599, "59 min"},
        {3600, "1 h 00 min"},
        {3900, "1 h 05 min"},
        {36000 + 59 * 60, "10 h 59 min"},
    };
    for (auto [s, texto] : tempos)
        EXPECT_EQ(TextoTempo(s), texto) << s;
}
