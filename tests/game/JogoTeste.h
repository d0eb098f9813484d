// The fixtures of the rules' tests: a gtest fixture whose tests each start
// their own game, and a game of three already under way for tables of cases.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MesaTeste.h"

// Each test starts its game with Comeca and plays it with Rola, Anda and
// Jogada. The suites derive from it, one per subject.
class TJogoTeste : public ::testing::Test, public TMesaTeste {};

// The square menu hidden and every property command off.
inline bool SemComandosDeTerreno(const TJogo& jogo) {
    using C = TControle;
    if (jogo.Visivel(C::MenuTerreno) || jogo.Habilitado(C::MenuTerreno)) return false;
    for (C c : {C::MenuVender, C::BotVender, C::MenuComprar, C::BotComprar, C::MenuHipotecar,
                C::BotHipot, C::MenuDesipotecar, C::BotDesipot, C::MenuConstruir, C::BotConst,
                C::MenuVenderCasa, C::BotVenderCasa})
        if (jogo.Habilitado(c)) return false;
    return true;
}

// A game in progress: Ana (1), Bia (2) and Caio (3), R$ 1.000,00 each, Ana
// to play, with the monopoly rule and no other option. The state is then
// set up directly: no turns need to be played.
struct TMesaEmJogo : TMesaTeste {
    explicit TMesaEmJogo(int jogadores = 3) {
        const std::vector<std::string> nomes = {"Ana", "Bia", "Caio", "Duda"};
        TNovoJogo novo = SemOpcoes;
        novo.DinInicial = 1000;
        novo.DinReposicao = 0;
        novo.OpcaoMonopolio = true;
        Comeca({nomes.begin(), nomes.begin() + jogadores}, novo);
    }

    void Da(int q, int dono, int casas = 0, bool hipotecado = false) {
        e.Terrenos[q] = {static_cast<std::uint8_t>(casas), static_cast<std::uint8_t>(dono),
                         hipotecado};
        janela.Ve(e);
    }
    int& Dinheiro(int j) { return e.Jogadores[j].Dinheiro; }

    // Everything a transaction may change, to tell "nothing happened".
    std::string Retrato() const {
        std::ostringstream s;
        for (int i = 1; i <= MaxJogadores; ++i) {
            const TJogador& j = e.Jogadores[i];
            s << j.Dinheiro << (j.Cartao ? "C" : "") << (j.Falido ? "F" : "") << ' ';
        }
        for (const TTerreno& t : e.Terrenos)
            s << int(t.Dono) << '/' << int(t.Casas) << (t.Hipotecado ? "H" : "") << ' ';
        s << "devedor " << e.Devedor;
        return s.str();
    }

    bool SemComandosDeTerreno() const { return ::SemComandosDeTerreno(jogo); }
};

// The property commands a selection leaves on.
struct TComandos {
    bool menuHabil = false, vender = false, comprar = false, hipotecar = false, desipotecar = false,
         construir = false, venderCasa = false;
};

// venderVisivel: whether "Vender" is shown, when that is not simply whether it is on.
inline void ConfereComandos(const TJogo& jogo, const TComandos& c,
                            std::optional<bool> venderVisivel = std::nullopt) {
    using C = TControle;
    EXPECT_TRUE(jogo.Visivel(C::MenuTerreno));
    EXPECT_EQ(jogo.Habilitado(C::MenuTerreno), c.menuHabil);
    // Sell and buy are hidden whenever they are off; the others only greyed.
    EXPECT_EQ(jogo.Habilitado(C::MenuVender), c.vender);
    EXPECT_EQ(jogo.Visivel(C::MenuVender), venderVisivel.value_or(c.vender));
    EXPECT_EQ(jogo.Habilitado(C::BotVender), c.vender);
    EXPECT_EQ(jogo.Habilitado(C::MenuComprar), c.comprar);
    EXPECT_EQ(jogo.Visivel(C::MenuComprar), c.comprar);
    EXPECT_EQ(jogo.Habilitado(C::BotComprar), c.comprar);
    EXPECT_EQ(jogo.Habilitado(C::MenuHipotecar), c.hipotecar);
    EXPECT_EQ(jogo.Habilitado(C::BotHipot), c.hipotecar);
    EXPECT_EQ(jogo.Habilitado(C::MenuDesipotecar), c.desipotecar);
    EXPECT_EQ(jogo.Habilitado(C::BotDesipot), c.desipotecar);
    EXPECT_EQ(jogo.Habilitado(C::MenuConstruir), c.construir);
    EXPECT_EQ(jogo.Habilitado(C::BotConst), c.construir);
    EXPECT_EQ(jogo.Habilitado(C::MenuVenderCasa), c.venderCasa);
    EXPECT_EQ(jogo.Habilitado(C::BotVenderCasa), c.venderCasa);
}
