// "Sorte ou Revés": drawing a card, reading it and doing what it says.
#include "Jogo.h"

#include <string>

namespace {
// Picks a card, splits its text into title, story and amount, waits for the player to acknowledge
// it, then applies the money and any special effect. TiraCarta records the draw before it asks, so
// the card is already noted while the player reads it. Ordinary amounts come from the text through
// LeCarta; the cards numbered here have their own cases in the closing switch.
constexpr int CartaSaidaLivre = 27;
constexpr int CartaAvance = 28;
constexpr int CartaDeCadaUm = 29;
constexpr int CartaPrisao = 30;

// A card as the window shows it and as the rules apply it.
struct TCartaLida {
    std::string Titulo;
    std::string Texto;
    std::string Tipo; // "Receba ", "Pague " or empty
    int Valor = 0;
};

TCartaLida LeCarta(std::string_view carta) {
    TCartaLida c;
    const std::size_t espaco = carta.find(' ');
    c.Titulo = std::string(carta.substr(0, espaco));
    const std::size_t inicio = espaco + 1;
    if (carta.find("Receba") != std::string_view::npos) c.Tipo = "Receba ";
    if (carta.find("Pague") != std::string_view::npos) c.Tipo = "Pague ";
    const std::size_t rs = carta.find("R$");
    if (rs != std::string_view::npos) {
        const std::size_t fim = carta.find(",00");
        // With "R$ 50,00" starting at 10, the comma is at 15: two characters are read from 13,
        // giving 50.
        c.Valor = std::stoi(std::string(carta.substr(rs + 3, fim - rs - 3)));
    }
    if (!c.Tipo.empty()) {
        // The story stops two characters before the amount word: the line
        // break, or card 2's full stop and blank.
        const std::size_t w = carta.find(c.Tipo);
        c.Texto = std::string(carta.substr(inicio, w - 2 - inicio));
    } else {
        c.Texto = std::string(carta.substr(inicio));
    }
    return c;
}
} // namespace

TTarefa TJogo::TiraCarta() {
    bool alguemTem = false;
    for (int p = 1; p <= E.NumJogadores; ++p)
        alguemTem = alguemTem || E.Jogadores[p].Cartao;
    int k = 0;
    // A roll played again draws the cards it drew.
    if (Repete && Lance && Lance->Cartas.size() < Repete->Cartas.size())
        k = Repete->Cartas[Lance->Cartas.size()];
    // The release card is out of the draw while a player holds it; 0 sends the choice to the loop
    // below.
    if (k == CartaSaidaLivre && alguemTem) k = 0;
    while (k < 1 || k > NumCartas) {
        // Draws again until the card is allowed; a valid replayed card never enters the loop and
        // uses no random number.
        const int c = Aleatorio.Sorteia(NumCartas) + 1;
        if (c != CartaSaidaLivre || !alguemTem) k = c;
    }

    if (Lance) Lance->Cartas.push_back(static_cast<std::uint8_t>(k));
    Registra({.Tipo = TTipoEvento::Carta,
              .Jogador = static_cast<std::uint8_t>(E.Atual),
              .A = static_cast<std::int16_t>(k)});
    const TCartaLida c = LeCarta(Cartas[k]);
    std::string valor = c.Tipo.empty() ? "" : c.Tipo + std::to_string(c.Valor);
    if (k == CartaDeCadaUm) valor = "Receba 50 de cada";
    if (k == CartaSaidaLivre || k == CartaPrisao) valor.clear();
    TPergunta pergunta{.Tipo = TTipoPergunta::Carta,
                       .Jogador = E.Atual,
                       .Texto = c.Texto,
                       .Titulo = c.Titulo,
                       .Valor = valor};
    co_await Pergunta(std::move(pergunta));

    if (c.Tipo == "Receba ") {
        co_await MudaPontos(E.Atual, c.Valor);
    } else if (c.Tipo == "Pague ") {
        co_await MudaPontos(E.Atual, -c.Valor);
        // With this option on, what a card charges is added to the accumulated pot.
        if (E.OpcaoParadaLivre) E.DinAcumulado += c.Valor;
    }

    TJogador& p = E.JogadorAtual();
    switch (k) {
    case CartaSaidaLivre:
        p.Cartao = true;
        break;
    case CartaAvance:
        LigaMenu(false);
        E.AvancoCarta = true;
        E.PassoAtual = 0;
        // The squares left to complete the lap, so the walk ends on square 0. The timer started
        // below does the moving, after this rule has returned.
        E.PassosTotal = static_cast<std::uint8_t>(NumPosicoes - p.Posicao);
        LigaTimerPino(true);
        break;
    case CartaDeCadaUm:
        for (int j = 1; j <= E.NumJogadores; ++j) {
            // The player who drew is in the loop too, paying 50 and getting it back: with four
            // players they gain 150 and the others lose 50 each.
            co_await MudaPontos(j, -50);
            co_await MudaPontos(E.Atual, 50);
        }
        break;
    case CartaPrisao:
        Registra({.Tipo = TTipoEvento::Prisao,
                  .Jogador = static_cast<std::uint8_t>(E.Atual),
                  .A = static_cast<std::int16_t>(TMotivoPrisao::Carta)});
        VaiPraPrisao();
        break;
    default:
        break;
    }
}
