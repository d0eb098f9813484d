// The saved-game record: its bytes, the limits the loader checks, and a round trip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "Cenario.h"
#include "JogoSalvo.h"
#include "PropriedadesJogoSalvo.h"

// The record's offsets are written out here as numbers, straight from the
// file layout, so that a slip in the encoder's own constants shows.
namespace {

// Lowest byte first. The value goes through unsigned so that the shifts of a negative number are
// plain bit moves: -1 gives four FF bytes.
void Poe32(TJogoSalvo& r, std::size_t ofs, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    r[ofs] = u & 0xFF;
    r[ofs + 1] = (u >> 8) & 0xFF;
    r[ofs + 2] = (u >> 16) & 0xFF;
    r[ofs + 3] = (u >> 24) & 0xFF;
}

// Writes the bytes alone, with neither length nor terminator; a name's length byte is set apart by
// the caller. A literal passed directly ends at its first zero, so text holding a zero must come
// as a std::string built with its count.
void PoeTexto(TJogoSalvo& r, std::size_t ofs, const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        r[ofs + i] = static_cast<std::uint8_t>(bytes[i]);
}

// Seats count from 1 and take 28 bytes each: Slot(1) is 104, Slot(3) is 160 and Slot(8) is 300.
// The eighth slot therefore ends at 327, over the three bytes of square 0.
std::size_t Slot(int i) {
    return 104 + 28 * static_cast<std::size_t>(i - 1);
}
// Squares count from 0 and take three bytes each, in the order houses, owner, mortgage. Quadra(39)
// is 442, so the last square ends at 444.
std::size_t Quadra(int k) {
    return 325 + 3 * static_cast<std::size_t>(k);
}

// Two players; José holds the card, Ana is in debt and in jail.
TEstadoJogo DoisJogadores() {
    // The same game as DoisJogadoresAMao writes in bytes: a value changed in one must be changed
    // in the other, or the tests comparing them fail.
    TEstadoJogo e = TCenario()
                        .EmJogo()
                        .Jogador({3, 7, 0, 1830, false, true, false, "José"})
                        .Jogador({5, 10, 2, -40, true, false, true, "Ana"})
                        .Vez(2)
                        .Devedor(2)
                        .Dados(3, 4)
                        .Dinheiros(2500, 200, 350)
                        .Terreno(1, 1, 2)
                        .Terreno(5, 2, 0, true)
                        .Terreno(39, 1, 5);
    e.JogadaDados = true;
    e.OpcaoMonopolio = true;
    // Squares run from 0 to 39, so 40 is the value for none selected, still within the loader's
    // limit.
    e.TerrenoSel = 40;
    e.TerrenoMouse = 13;
    e.PassoAtual = 7;
    e.PassosTotal = 7;
    e.QuadroDados = 23;
    return e;
}

// Starts from zeros and sets only what differs, so each byte not written here is also a claim: the
// encoder must leave it zero.
TJogoSalvo DoisJogadoresAMao() {
    TJogoSalvo g{};
    // The signature is stored with its length first: 7, then the seven characters in bytes 1 to 7.
    g[0] = 7;
    PoeTexto(g, 1, "ZM 1.02");
    g[50] = 1; // JogoAtivo
    g[52] = 1; // JogadaDados
    g[53] = 1; // OpcaoMonopolio
    Poe32(g, 60, 2);
    Poe32(g, 64, 2);
    Poe32(g, 68, 3);
    Poe32(g, 72, 4);
    Poe32(g, 76, 40);
    Poe32(g, 80, 13);
    // The file's order is not that of Dinheiros(2500, 200, 350): the initial money comes last, at
    // 92, after the two other amounts at 84 and 88.
    Poe32(g, 84, 200);
    Poe32(g, 88, 350);
    Poe32(g, 92, 2500);
    Poe32(g, 96, 2);
    g[100] = 7;
    g[101] = 7;
    g[102] = 23;
    // Slot 1 at 104.
    g[104] = 3;
    g[105] = 7;
    Poe32(g, 108, 1830);
    g[113] = 1; // Cartao
    g[115] = 4;
    // The length 4 before it counts Windows-1252 bytes; in UTF-8 the same name takes five.
    PoeTexto(g, 116, "Jos\xE9");
    // Slot 2 at 132.
    g[132] = 5;
    g[133] = 10;
    g[134] = 2;
    PoeTexto(g, 136, "\xD8\xFF\xFF\xFF"); // -40
    g[140] = 1;                           // Preso
    g[142] = 1;                           // Falido
    g[143] = 3;
    PoeTexto(g, 144, "Ana");
    // Squares 1, 5 and 39.
    PoeTexto(g, 328, "\x02\x01");
    // Square 5 has no houses, so its first byte is zero and the count 3 is needed to keep the text
    // from ending there.
    PoeTexto(g, 340, std::string("\x00\x02\x01", 3));
    PoeTexto(g, 442, "\x05\x01");
    return g;
}

// A refusal becomes a test failure with its reason, and the default state lets the caller carry on
// to its comparisons; std::get alone would throw instead.
TEstadoJogo Decodifica(const TJogoSalvo& r) {
    const TJogoLido lido = DecodificaJogo(r);
    if (const auto* recusa = std::get_if<TRecusa>(&lido)) {
        ADD_FAILURE() << "refused, reason " << static_cast<int>(*recusa);
        return {};
    }
    return std::get<TEstadoJogo>(lido);
}

// Compared one byte at a time so that a failure gives the offset, and as ints so that it prints
// numbers instead of characters.
TEST(JogoSalvo, GravaByteAByteComoODesenhoDoRegistro) {
    const TJogoSalvo esperado = DoisJogadoresAMao();
    const TJogoSalvo feito = CodificaJogo(DoisJogadores());
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(int{feito[i]}, int{esperado[i]}) << "byte " << i;
}

// With the test above, this checks each direction against the hand-made bytes. A round trip alone
// would miss an encoder and a decoder wrong in the same way.
TEST(JogoSalvo, LeORegistroFeitoAMao) {
    EXPECT_TRUE(MesmoEstado(Decodifica(DoisJogadoresAMao()), DoisJogadores()));
}

TEST(JogoSalvo, QualquerByteNaoNuloEVerdadeiroEOsReservadosSaoIgnorados) {
    TJogoSalvo g = DoisJogadoresAMao();
    g[51] = 0x80;      // AvancoCarta
    g[54] = 0xFF;      // OpcaoParadaLivre
    g[104 + 8] = 2;    // José Preso
    g[340 + 2] = 0x40; // square 5 mortgaged, still
    // This covers bytes 8 to 11, where the marker of the computer's seats would stand; 0xAA is not
    // that marker, so the bytes after it count for nothing.
    for (std::size_t i = 8; i < 50; ++i)
        g[i] = 0xAA;
    for (std::size_t i : {55, 56, 57, 58, 59, 103, 104 + 3, 104 + 27, 445, 446, 447})
        g[i] = 0xAA;
    // José's length byte stays 4, so the name ends at byte 119 and the x's from 120 to 130 must
    // not join it.
    for (std::size_t i = 116 + 4; i < 116 + 15; ++i)
        g[i] = 'x'; // after the name's end
    // With two players, slots 3 to 8 must not even be checked: 0xEE would be refused as a colour,
    // a position or a name length. The range ends at 327, so it also fills square 0, whose first
    // byte is then set again below.
    for (std::size_t i = Slot(3); i < Slot(8) + 28; ++i)
        g[i] = 0xEE;  // unused slots
    g[Quadra(0)] = 1; // square 0 is cleared whatever it holds

    // Only three flags change. Square 5 was mortgaged already, and its 0x40 must read as the same
    // true that 1 gave.
    TEstadoJogo esperado = DoisJogadores();
    esperado.AvancoCarta = true;
    esperado.OpcaoParadaLivre = true;
    esperado.Jogadores[1].Preso = true;
    EXPECT_TRUE(MesmoEstado(Decodifica(g), esperado));
}

// Slot 8 is written after the squares and supplies bytes 325..327; the load
// clears square 0 and keeps the whole name.
TEST(JogoSalvo, OitavoNomeLongoOcupaOsBytesDaCasaZero) {
    // B325 and B326 are the 14th and 15th characters of the eighth name. The name starts at
    // Slot(8) + 12 = 312, so index 13 lands on 325 and index 14 on 326.
    struct TCaso {
        std::string Nome;
        std::uint8_t B325, B326;
    };
    for (const TCaso& c : {TCaso{"Maria Conceição", 0xE3, 'o'}, TCaso{"Maria Conceiçã", 0xE3, 0},
                           TCaso{"Bia", 0, 0}}) {
        TCenario e;
        e.Vez(1);
        for (int i = 1; i <= 7; ++i)
            e.Jogador("J" + std::to_string(i), i);
        e.Jogador(c.Nome, 8);
        const TJogoSalvo r = CodificaJogo(e);
        // "Maria Conceição" has 15 characters, the last two being ã (0xE3) and o. One letter fewer
        // leaves 326 zero, and "Bia" reaches neither byte.
        EXPECT_EQ(r[325], c.B325) << c.Nome;
        EXPECT_EQ(r[326], c.B326) << c.Nome;
        // The slot's last byte lies past the 15 characters of the longest name, so it is zero in
        // each case.
        EXPECT_EQ(r[327], 0) << c.Nome;

        const TEstadoJogo lido = Decodifica(r);
        EXPECT_EQ(lido.Jogadores[8].Nome, c.Nome);
        // Read as a square, the full name would put 227 houses (0xE3) on square 0, with owner 111
        // ('o').
        EXPECT_EQ(lido.Terrenos[0].Casas, 0);
        EXPECT_EQ(lido.Terrenos[0].Dono, 0);
        EXPECT_FALSE(lido.Terrenos[0].Hipotecado);
    }
}

// The encoder must go by NumJogadores, not by what the array still holds. Bytes 160 to 327 are
// slots 3 to 8 and, at their end, square 0.
TEST(JogoSalvo, MenosDeOitoJogadoresDeixamZeradosOsSlotsSeguintesEACasaZero) {
    TEstadoJogo e = DoisJogadores();
    // Each field is nonzero or true, so any one of them leaking into the record shows.
    e.Jogadores[3] = {6, 20, 1, 999, true, true, true, "Sobra de antes"};
    e.Terrenos[0] = {1, 1, true}; // not a state of the game, and never stored
    const TJogoSalvo r = CodificaJogo(e);
    for (std::size_t i = Slot(3); i < 328; ++i)
        EXPECT_EQ(r[i], 0) << "byte " << i;
}

// The first 15 characters are accented letters of two bytes each in UTF-8. A cut at 15 bytes would
// keep seven of them and half of the eighth, so the cut has to count characters.
TEST(JogoSalvo, NomeCortadoEmQuinzeCaracteresNaoEmQuinzeBytes) {
    TEstadoJogo e = DoisJogadores();
    e.Jogadores[1].Nome = "ÁÉÍÓÚáéíóúÂÊÔâêXYZ"; // 18 characters, 33 UTF-8 bytes
    const TJogoSalvo r = CodificaJogo(e);
    // Slot 1's length byte, at 104 + 11.
    EXPECT_EQ(r[115], 15);
    EXPECT_EQ(Decodifica(r).Jogadores[1].Nome, "ÁÉÍÓÚáéíóúÂÊÔâê");
    e.Jogadores[1].Nome = "Zoë 日本"; // what Windows-1252 cannot hold becomes '?'
    EXPECT_EQ(Decodifica(CodificaJogo(e)).Jogadores[1].Nome, "Zoë ??");
}

TEST(JogoSalvo, SoDuasOpcoesVaoParaOArquivo) {
    for (bool ligada : {false, true}) {
        TEstadoJogo e = DoisJogadores();
        e.OpcaoMonopolio = ligada;
        // Opposite to the other option in both passes, so bytes 53 and 54 swapped would show.
        e.OpcaoParadaLivre = !ligada;
        e.OpcaoDuplas = e.Opcao3Duplas = e.OpcaoInicio400 = ligada;
        const TJogoSalvo r = CodificaJogo(e);
        EXPECT_EQ(r[53], ligada ? 1 : 0);
        EXPECT_EQ(r[54], ligada ? 0 : 1);
        const TEstadoJogo lido = Decodifica(r);
        EXPECT_EQ(lido.OpcaoMonopolio, ligada);
        EXPECT_EQ(lido.OpcaoParadaLivre, !ligada);
        // The other three leave no trace.
        TEstadoJogo sem = e;
        // Turning all three over and comparing whole records shows that they are stored nowhere,
        // reserved bytes included.
        sem.OpcaoDuplas = sem.Opcao3Duplas = sem.OpcaoInicio400 = !ligada;
        EXPECT_EQ(CodificaJogo(sem), r);
    }
}

// The length byte counts as much as the text. "ComprimentoOito" keeps the seven right characters
// and changes only the 7 to 8, and it must still be refused.
TEST(JogoSalvo, AssinaturaDiferenteERecusada) {
    struct TCaso {
        const char* Nome;
        std::string Bytes; // bytes 0..8
    };
    for (const TCaso& c :
         {TCaso{"UltimoCaractere", "\x07ZM 1.03"}, TCaso{"Minuscula", "\x07zm 1.02"},
          TCaso{"ComprimentoOito", "\x08ZM 1.02"}, TCaso{"ComprimentoSeis", "\x06ZM 1.0"},
          TCaso{"Vazia", std::string(8, '\0')}}) {
        // A fresh good record for each case, since the bytes written may be fewer than the
        // signature: "ComprimentoSeis" leaves the '2' in byte 7.
        TJogoSalvo g = DoisJogadoresAMao();
        PoeTexto(g, 0, c.Bytes);
        const TJogoLido lido = DecodificaJogo(g);
        // Must come before std::get, which throws on the wrong alternative. Being an ASSERT, it
        // also ends the test at the first case that loads.
        ASSERT_TRUE(std::holds_alternative<TRecusa>(lido)) << c.Nome;
        EXPECT_EQ(std::get<TRecusa>(lido), TRecusa::Assinatura) << c.Nome;
    }
}

// A record with the right signature whose values the rules could not index
// with. Each row breaks one limit of a valid three-player game.
struct TLimite {
    const char* Nome;
    // A plain function pointer, so a row's lambda can capture nothing. It changes in place the
    // record made by TresJogadores.
    void (*Estraga)(TJogoSalvo&);
    TRecusa Recusa; // TRecusa::Assinatura marks a row that must load
};

// The rows lean on this layout: square 1 belongs to player 1 and has a house, square 5 belongs to
// player 2 and has none, and square 6 has no owner. Changing it can turn a row's single broken
// limit into another one or none.
TJogoSalvo TresJogadores() {
    TCenario e;
    e.EmJogo().Vez(2);
    for (int i = 1; i <= 3; ++i)
        e.Jogador("Jogador", i + 4, 1500);
    e.Terreno(1, 1, 1).Terreno(3, 1).Terreno(5, 2);
    return CodificaJogo(e);
}

class JogoSalvoLimites : public testing::TestWithParam<TLimite> {};

TEST_P(JogoSalvoLimites, ForaDoLimiteERecusadoNoLimiteCarrega) {
    TJogoSalvo g = TresJogadores();
    GetParam().Estraga(g);
    const TJogoLido lido = DecodificaJogo(g);
    // Assinatura is free to mean "must load" because no row touches bytes 0 to 7, so none can be
    // refused for its signature.
    if (GetParam().Recusa == TRecusa::Assinatura) {
        ASSERT_TRUE(std::holds_alternative<TEstadoJogo>(lido))
            << "refused, reason " << static_cast<int>(std::get<TRecusa>(lido));
        // What the decoder accepts must also pass ValidaJogo, which gives a false value for a
        // valid state.
        EXPECT_FALSE(ValidaJogo(std::get<TEstadoJogo>(lido)));
    } else {
        ASSERT_TRUE(std::holds_alternative<TRecusa>(lido));
        // Cast to int so that a mismatch prints the two reasons as numbers.
        EXPECT_EQ(static_cast<int>(std::get<TRecusa>(lido)), static_cast<int>(GetParam().Recusa));
    }
}

// Lets the table say what the row expects; the value itself is the marker explained at
// TLimite::Recusa.
constexpr TRecusa Carrega = TRecusa::Assinatura;

// Many limits come in pairs, one value just outside and one on the edge: position 40 is refused
// and 39 loads. The dice have an exception: a double that leaves jail is stored as d - 1 and d +
// 1, so 6 and 6 become 5 and 7, and 1 and 1 become 0 and 2. A second die of 7 is thus accepted
// beside a 5, while 7 and 5 the other way round are refused. Levels are checked only for seats in
// the game: a 3 in the third is refused, an FF in the fourth is ignored.
INSTANTIATE_TEST_SUITE_P(
    Registro, JogoSalvoLimites,
    testing::Values(
        TLimite{"NenhumJogador", [](TJogoSalvo& g) { Poe32(g, 60, 0); }, TRecusa::NumJogadores},
        TLimite{"NoveJogadores", [](TJogoSalvo& g) { Poe32(g, 60, 9); }, TRecusa::NumJogadores},
        TLimite{"JogadoresNegativo", [](TJogoSalvo& g) { Poe32(g, 60, -1); },
                TRecusa::NumJogadores},
        TLimite{"AtualZero", [](TJogoSalvo& g) { Poe32(g, 64, 0); }, TRecusa::Atual},
        TLimite{"AtualAlemDosJogadores", [](TJogoSalvo& g) { Poe32(g, 64, 4); }, TRecusa::Atual},
        TLimite{"AtualUltimo", [](TJogoSalvo& g) { Poe32(g, 64, 3); }, Carrega},
        TLimite{"CorZero", [](TJogoSalvo& g) { g[Slot(2)] = 0; }, TRecusa::Cor},
        TLimite{"CorNove", [](TJogoSalvo& g) { g[Slot(3)] = 9; }, TRecusa::Cor},
        TLimite{"CorRepetida", [](TJogoSalvo& g) { g[Slot(3)] = g[Slot(1)]; },
                TRecusa::CorRepetida},
        TLimite{"CoresUmEOito", [](TJogoSalvo& g) { g[Slot(1)] = 1, g[Slot(3)] = 8; }, Carrega},
        TLimite{"PosicaoQuarenta", [](TJogoSalvo& g) { g[Slot(2) + 1] = 40; }, TRecusa::Posicao},
        TLimite{"PosicaoTrintaENove", [](TJogoSalvo& g) { g[Slot(2) + 1] = 39; }, Carrega},
        TLimite{"TresDuplas", [](TJogoSalvo& g) { g[Slot(1) + 2] = 3; }, TRecusa::ContDuplas},
        TLimite{"DuasDuplas", [](TJogoSalvo& g) { g[Slot(1) + 2] = 2; }, Carrega},
        TLimite{"NomeDeDezesseis", [](TJogoSalvo& g) { g[Slot(2) + 11] = 16; }, TRecusa::Nome},
        TLimite{"NomeDeQuinze", [](TJogoSalvo& g) { g[Slot(2) + 11] = 15; }, Carrega},
        TLimite{"DevedorNegativo", [](TJogoSalvo& g) { Poe32(g, 96, -1); }, TRecusa::Devedor},
        TLimite{"DevedorForaDoJogo", [](TJogoSalvo& g) { Poe32(g, 96, 4); }, TRecusa::Devedor},
        TLimite{"DevedorUltimo", [](TJogoSalvo& g) { Poe32(g, 96, 3); }, Carrega},
        TLimite{"DadoSete", [](TJogoSalvo& g) { Poe32(g, 68, 7); }, TRecusa::Dados},
        TLimite{"DadoNegativo", [](TJogoSalvo& g) { Poe32(g, 72, -1); }, TRecusa::Dados},
        TLimite{"DadosZeroESeis", [](TJogoSalvo& g) { Poe32(g, 68, 0), Poe32(g, 72, 6); }, Carrega},
        // Out of jail with a double: the dice are kept as the same sum, no longer a double.
        TLimite{"SaidaDaPrisaoComDuplaDeSeis",
                [](TJogoSalvo& g) { Poe32(g, 68, 5), Poe32(g, 72, 7); }, Carrega},
        TLimite{"SaidaDaPrisaoComDuplaDeUm",
                [](TJogoSalvo& g) { Poe32(g, 68, 0), Poe32(g, 72, 2); }, Carrega},
        TLimite{"SegundoDadoOito", [](TJogoSalvo& g) { Poe32(g, 72, 8); }, TRecusa::Dados},
        TLimite{"PrimeiroDadoSeteComSegundoCinco",
                [](TJogoSalvo& g) { Poe32(g, 68, 7), Poe32(g, 72, 5); }, TRecusa::Dados},
        TLimite{"SelecaoQuarentaEUm", [](TJogoSalvo& g) { Poe32(g, 76, 41); }, TRecusa::Terreno},
        TLimite{"MouseNegativo", [](TJogoSalvo& g) { Poe32(g, 80, -1); }, TRecusa::Terreno},
        TLimite{"MouseEmNenhuma", [](TJogoSalvo& g) { Poe32(g, 80, 40); }, Carrega},
        TLimite{"DonoForaDoJogo", [](TJogoSalvo& g) { g[Quadra(6) + 1] = 4; }, TRecusa::Dono},
        TLimite{"DonoDeSorteOuReves", [](TJogoSalvo& g) { g[Quadra(2) + 1] = 1; }, TRecusa::Dono},
        TLimite{"DonoDaPrisao", [](TJogoSalvo& g) { g[Quadra(10) + 1] = 2; }, TRecusa::Dono},
        TLimite{"SeisCasas", [](TJogoSalvo& g) { g[Quadra(1)] = 6; }, TRecusa::Casas},
        TLimite{"Hotel", [](TJogoSalvo& g) { g[Quadra(1)] = 5; }, Carrega},
        TLimite{"CasaSemDono", [](TJogoSalvo& g) { g[Quadra(6)] = 1; }, TRecusa::Casas},
        TLimite{"CasaEmCompanhia", [](TJogoSalvo& g) { g[Quadra(5)] = 1; }, TRecusa::Casas},
        TLimite{"HipotecaSemDono", [](TJogoSalvo& g) { g[Quadra(6) + 2] = 1; }, TRecusa::Hipoteca},
        TLimite{"HipotecaComCasa", [](TJogoSalvo& g) { g[Quadra(1) + 2] = 1; }, TRecusa::Hipoteca},
        TLimite{"HipotecaDeCompanhia", [](TJogoSalvo& g) { g[Quadra(5) + 2] = 1; }, Carrega},
        TLimite{"NinguemEmJogo",
                [](TJogoSalvo& g) { g[Slot(1) + 10] = g[Slot(2) + 10] = g[Slot(3) + 10] = 1; },
                TRecusa::NinguemEmJogo},
        TLimite{"SoUmEmJogo", [](TJogoSalvo& g) { g[Slot(1) + 10] = g[Slot(2) + 10] = 1; },
                Carrega},
        // The debtor's flag is set while the debt is pending: still in the game.
        TLimite{"TodosFalidosMasUmDeveAinda",
                [](TJogoSalvo& g) {
                    // The same three flags that "NinguemEmJogo" is refused for.
                    g[Slot(1) + 10] = g[Slot(2) + 10] = g[Slot(3) + 10] = 1;
                    // Naming player 3 as debtor is the only difference from that row, and it alone
                    // makes the record load.
                    Poe32(g, 96, 3);
                },
                Carrega},
        // Money the rules can add to without overflowing: a wide margin either way.
        TLimite{"DinheiroPertoDoMaximoDoInteiro",
                [](TJogoSalvo& g) { Poe32(g, Slot(2) + 4, INT32_MAX - 10); }, TRecusa::Dinheiro},
        TLimite{"DinheiroNoMinimoDoInteiro",
                [](TJogoSalvo& g) { Poe32(g, Slot(1) + 4, INT32_MIN); }, TRecusa::Dinheiro},
        TLimite{"DinheiroUmAlemDoLimite",
                [](TJogoSalvo& g) { Poe32(g, Slot(3) + 4, LimiteDinheiro + 1); },
                TRecusa::Dinheiro},
        TLimite{"DinheiroNoLimite", [](TJogoSalvo& g) { Poe32(g, Slot(3) + 4, LimiteDinheiro); },
                Carrega},
        TLimite{"DividaNoLimite", [](TJogoSalvo& g) { Poe32(g, Slot(3) + 4, -LimiteDinheiro); },
                Carrega},
        TLimite{"ReposicaoPertoDoMaximoDoInteiro",
                [](TJogoSalvo& g) { Poe32(g, 84, INT32_MAX - 10); }, TRecusa::Dinheiro},
        TLimite{"AcumuladoPertoDoMaximoDoInteiro",
                [](TJogoSalvo& g) { Poe32(g, 88, INT32_MAX - 10); }, TRecusa::Dinheiro},
        TLimite{"InicialAbaixoDoLimite", [](TJogoSalvo& g) { Poe32(g, 92, -LimiteDinheiro - 1); },
                TRecusa::Dinheiro},
        TLimite{"AcumuladoNoLimite", [](TJogoSalvo& g) { Poe32(g, 88, LimiteDinheiro); }, Carrega},
        // With the seats' marker: the levels of the seats in the game.
        TLimite{"NivelTres",
                [](TJogoSalvo& g) { PoeTexto(g, 8, std::string("CPU1\x01\x00\x03", 7)); },
                TRecusa::Assento},
        TLimite{"NivelDificil",
                [](TJogoSalvo& g) { PoeTexto(g, 8, std::string("CPU1\x02\x00\x01", 7)); }, Carrega},
        TLimite{"NivelAlemDosJogadores",
                [](TJogoSalvo& g) { PoeTexto(g, 8, std::string("CPU1\x00\x00\x00\xFF", 8)); },
                Carrega},
        TLimite{"LixoNaCasaZero", [](TJogoSalvo& g) { g[Quadra(0)] = 9, g[Quadra(0) + 1] = 9; },
                Carrega}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Values sit at the edges of their ranges where they can, so a field stored too narrow or with the
// wrong sign does not come back equal.
TEST(JogoSalvo, IdaEVoltaDeUmJogoDeOitoComTudo) {
    TEstadoJogo e;
    e.JogoAtivo = e.AvancoCarta = e.OpcaoParadaLivre = true;
    e.NumJogadores = 8;
    e.Atual = 8;
    e.ValorDado1 = 6;
    e.ValorDado2 = 6;
    e.TerrenoSel = 0;
    e.TerrenoMouse = 40;
    e.DinReposicao = -7;
    // The limit itself is allowed on both sides: the accumulated money holds the highest amount,
    // the initial money the lowest.
    e.DinAcumulado = LimiteDinheiro;
    e.DinInicial = -LimiteDinheiro;
    e.Devedor = 8;
    // Stored in one byte each, 255 and 128 come back only if that byte is read as unsigned.
    e.PassoAtual = 255;
    e.PassosTotal = 128;
    e.QuadroDados = 1;
    // The formulas stay within the loader's limits: colours run from 8 down to 1 without
    // repeating, positions from 4 to 39, doubles from 0 to 2. Players 7 and 8 are bankrupt, and
    // the rest keep the game from being refused. The names have 12 characters, so none is cut.
    for (int i = 1; i <= 8; ++i)
        e.Jogadores[i] = {static_cast<std::uint8_t>(9 - i),
                          static_cast<std::uint8_t>(5 * i - 1),
                          static_cast<std::uint8_t>(i % 3),
                          i * 1000 - 4500,
                          i % 2 == 0,
                          i % 3 == 0,
                          i > 6,
                          "Jogadôr nº " + std::to_string(i)};
    // Owners go round from 1 to 8 and start again, moving on only at squares that can be owned.
    int dono = 1;
    for (int q = 1; q < 40; ++q) {
        // An owner on any other square, such as the jail at 10, would make the loader refuse the
        // record.
        if (!PosTerrenos.Contem(q)) continue;
        e.Terrenos[q].Dono = static_cast<std::uint8_t>(dono);
        dono = dono % 8 + 1;
        // Houses go on streets alone, and q % 6 gives from 0 to 5: square 39 gets 3.
        if (PosRuas.Contem(q)) e.Terrenos[q].Casas = static_cast<std::uint8_t>(q % 6);
        // A mortgage needs a square without houses, so this must follow the line that sets them.
        // Square 5 is mortgaged (5 % 4 is 1); square 1 has a house and is not.
        e.Terrenos[q].Hipotecado = e.Terrenos[q].Casas == 0 && q % 4 == 1;
    }
    // Checked before the round trip so that a mistake in the state built here is not taken for one
    // in the codec.
    ASSERT_FALSE(ValidaJogo(e));
    EXPECT_TRUE(MesmoEstado(Decodifica(CodificaJogo(e)), e));
    for (int i = 1; i <= 8; ++i)
        e.Jogadores[i].Nivel = static_cast<TNivel>(i % 3);
    // The second pass has computer seats, with levels running 1, 2, 0 and round again, so it also
    // takes the marker and a level for each of the eight seats through the record.
    EXPECT_TRUE(MesmoEstado(Decodifica(CodificaJogo(e)), e));
}

// Which seats the computer plays goes in reserved bytes behind a marker,
// only when it plays one: a game of people is the plain record.
TEST(JogoSalvo, AssentosDoComputadorFicamNosBytesReservadosComMarca) {
    TEstadoJogo e = DoisJogadores();
    const TJogoSalvo pessoas = CodificaJogo(e);
    // With no computer seat, neither marker nor levels are written, so the bytes equal the
    // hand-made record.
    EXPECT_EQ(pessoas, DoisJogadoresAMao());

    e.Jogadores[2].Nivel = TNivel::Dificil;
    const TJogoSalvo comComputador = CodificaJogo(e);
    TJogoSalvo esperado = pessoas;
    // The marker takes bytes 8 to 11 and the levels follow from 12, one byte per seat: 0 for José,
    // 2 for Ana. The count 6 keeps the zero between them from ending the text.
    PoeTexto(esperado, 8, std::string("CPU1\x00\x02", 6));
    EXPECT_EQ(comComputador, esperado);
    EXPECT_TRUE(MesmoEstado(Decodifica(comComputador), e));

    // The levels without the marker are reserved bytes, as before: people.
    TJogoSalvo semMarca = comComputador;
    // Spoils the marker's last character only. Ana's 2 is still in byte 13, yet the loader must
    // pass over it.
    semMarca[11] = '2';
    EXPECT_TRUE(MesmoEstado(Decodifica(semMarca), DoisJogadores()));
}

} // namespace
