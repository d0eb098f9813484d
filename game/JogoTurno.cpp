// A new game, the turn rotation and the command switches.
#include "Jogo.h"

#include "Texto.h"

namespace {
using enum TControle;
}

TJogo::TJogo(IJanela& janela, IAleatorio& aleatorio) : Janela(janela), Aleatorio(aleatorio) {
    // As the window opens: only "Novo", "Abrir...", "Sair" and "Sobre..." usable.
    Visiv.fill(true);
    Habil[Indice(MenuNovo)] = Habil[Indice(BotNovo)] = true;
    Habil[Indice(MenuAbrir)] = Habil[Indice(BotAbrir)] = true;
    Habil[Indice(MenuPagar)] = true;
    Visiv[Indice(MenuTerreno)] = false;
    Visiv[Indice(MenuComprar)] = false;
    Visiv[Indice(MenuPrisao)] = false;
    Habil[Indice(MenuPrisao)] = true;
}

void TJogo::SincronizaComandos() {
    for (int i = 0; i < NumControles; ++i)
        Janela.EstadoComando(static_cast<TControle>(i), Habil[i], Visiv[i]);
}

void TJogo::Habilita(TControle c, bool valor) {
    Habil[Indice(c)] = valor;
    Janela.EstadoComando(c, valor, Visiv[Indice(c)]);
}

void TJogo::Mostra(TControle c, bool valor) {
    Visiv[Indice(c)] = valor;
    Janela.EstadoComando(c, Habil[Indice(c)], valor);
}

void TJogo::HabilitaEMostra(TControle c, bool valor) {
    Habil[Indice(c)] = valor;
    Visiv[Indice(c)] = valor;
    Janela.EstadoComando(c, valor, valor);
}

void TJogo::LigaTimerDados(bool ligado) {
    TimerDadosOn = ligado;
    Janela.TimerDados(ligado);
}

void TJogo::LigaTimerPino(bool ligado) {
    TimerPinoOn = ligado;
    Janela.TimerPino(ligado);
}

TResposta TJogo::Avisa(TTipoMensagem tipo, const std::string& texto, TBotoes botoes) {
    return Janela.Mensagem(tipo, texto, botoes);
}

void TJogo::LimpaCaixaJogador(int i) {
    Janela.IconeJogador(i, 0);
    Janela.NomeJogador(i, "");
    Janela.NegritoJogador(i, false);
    Janela.VisorBranco(i);
}

void TJogo::PoeDono(int q, int j) {
    E.Terrenos[q].Dono = static_cast<std::uint8_t>(j);
    Janela.DesenhaDono(q, CoresPino[E.Jogadores[j].Cor]);
}

void TJogo::DevolveAoBanco(int q) {
    E.TerrenoSel = q;
    TTerreno& t = E.Terrenos[q];
    if (t.Casas > 0) Janela.ApagaCasas(q);
    if (t.Dono != 0) Janela.ApagaDono(q);
    if (t.Hipotecado) Janela.ApagaHipoteca(q);
    t = TTerreno{};
}

void TJogo::LigaComandosDeJogo(bool valor) {
    for (TControle c : {MenuJogarDados, MenuSalvar, MenuInfo, BotJogar, BotSalvar, BotInfo})
        Habilita(c, valor);
}

void TJogo::Iniciar() {
    for (int q = 0; q < NumPosicoes; ++q) DevolveAoBanco(q);
    E.TerrenoSel = PosNenhuma;
    for (int i = 1; i <= MaxJogadores; ++i) {
        TJogador& j = E.Jogadores[i];
        const auto cor = j.Cor;
        j = TJogador{};
        j.Cor = cor;
    }
    E.ValorDado1 = E.ValorDado2 = 0;
    E.Devedor = 0;
    E.Atual = 0;
    E.NumJogadores = 0;
    E.DinInicial = 2500;
    E.JogadaDados = E.JogoAtivo = E.AvancoCarta = false;
    E.DinAcumulado = 200;
    Aleatorio.Semeia();
    for (int i = 1; i <= MaxJogadores; ++i) {
        Janela.PosicionaPino(i, 0);
        LimpaCaixaJogador(i);
    }
    Janela.NegritoJogador(1, true);
}

void TJogo::MenuNovoClick() {
    if (!Habilitado(MenuNovo) && !Habilitado(BotNovo)) return;
    if (E.JogoAtivo &&
        Avisa(TTipoMensagem::Confirmacao, "Deseja abandonar o jogo atual?", TBotoes::SimNao) !=
            TResposta::Sim)
        return;
    for (int c = 1; c <= MaxJogadores; ++c) Janela.MostraPino(c, false);
    LigaComandosDeJogo(false);
    for (TControle c : {MenuCartao, MenuVenderCartao, BotPris, BotCartao}) Habilita(c, false);
    Mostra(MenuPrisao, false);
    LigaMenuTerreno(false);
    Iniciar();
    E.OpcaoMonopolio = E.OpcaoParadaLivre = E.OpcaoDuplas = E.Opcao3Duplas =
        E.OpcaoInicio400 = true;
    if (Janela.DialogoNovoJogo()) NovoJogo();
}

void TJogo::NovoJogo() {
    E.JogoAtivo = true;
    LigaComandosDeJogo(true);
    for (int i = 1; i <= E.NumJogadores; ++i) {
        TJogador& j = E.Jogadores[i];
        Janela.NomeJogador(i, j.Nome);
        j.Dinheiro = E.DinInicial;
        MudaPontos(i, 0);
        Janela.IconeJogador(i, j.Cor);
        Janela.PosicionaPino(j.Cor, 0);
        Janela.MostraPino(j.Cor, true);
    }
    MudaAtual();
}

void TJogo::MudaAtual() {
    if (E.NumJogadores < 1) return;
    // Everybody out of play would spin for ever: leave the turn where it is.
    int proximo = E.Atual;
    bool achou = false;
    for (int n = 0; n < E.NumJogadores && !achou; ++n) {
        proximo = proximo >= E.NumJogadores ? 1 : proximo + 1;
        achou = !E.Jogadores[proximo].Falido;
    }
    if (!achou) return;
    E.Atual = proximo;
    const TJogador& p = E.JogadorAtual();
    Janela.Painel(0, p.Nome);
    Janela.Painel(1, Moeda(p.Dinheiro));
    Janela.Painel(2, std::string(Posicoes[p.Posicao].Nome));
    AtualizaPagarPrisao();
    Habilita(MenuCartao, p.Preso && p.Cartao);
    Habilita(BotCartao, p.Preso && p.Cartao);
    Habilita(MenuVenderCartao, p.Cartao && !Movendo);
    Janela.Painel(3, p.Preso ? "Preso" : "");
    Janela.Painel(4, p.Cartao ? "Cartão" : "");
    for (int i = 1; i <= E.NumJogadores; ++i) Janela.NegritoJogador(i, false);
    Janela.NegritoJogador(E.Atual, true);
    Janela.PinoNaFrente(p.Cor);
    LigaMenuTerreno(false);
}

void TJogo::LigaMenu(bool valor) {
    const bool travado = Movendo;
    if (!valor && !travado) VenderCartaoAntes = Habilitado(MenuVenderCartao);
    Movendo = !valor;
    for (TControle c : {MenuNovo, BotNovo, MenuAbrir, BotAbrir, MenuSalvar, BotSalvar, MenuInfo,
                        BotInfo, MenuJogarDados, BotJogar})
        Habilita(c, valor);
    // No trading while the dice roll or a pawn moves: a dialog left open could
    // close after the turn has passed and act for the wrong player.
    if (!valor) {
        LigaMenuTerreno(false);
        Habilita(MenuVenderCartao, false);
    } else if (travado) {
        // "Vender Cartão" comes back as the turn change left it, unless the
        // card was used meanwhile: a card drawn this turn waits for the next.
        Habilita(MenuVenderCartao, VenderCartaoAntes && E.Atual >= 1 && E.Atual <= MaxJogadores &&
                                       E.JogadorAtual().Cartao);
    }
}
