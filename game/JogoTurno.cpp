// A new game, the turn rotation and the end of the game.
#include "Jogo.h"

#include "Texto.h"

namespace {
using enum TControle;

// The state the reset leaves: no game and an empty board. The colours, the
// options and the other fields the reset does not touch stay as they were.
TEstadoJogo Zerado(TEstadoJogo e) {
    for (TTerreno& t : e.Terrenos)
        t = TTerreno{};
    e.TerrenoSel = PosNenhuma;
    for (int i = 1; i <= MaxJogadores; ++i) {
        TJogador& j = e.Jogadores[i];
        const auto cor = j.Cor;
        j = TJogador{};
        j.Cor = cor;
    }
    e.ValorDado1 = e.ValorDado2 = 0;
    e.Devedor = 0;
    e.Atual = 0;
    e.NumJogadores = 0;
    e.DinInicial = 2500;
    e.JogadaDados = e.JogoAtivo = e.AvancoCarta = false;
    e.DinAcumulado = 200;
    return e;
}
} // namespace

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

TJogo::TEspera TJogo::Avisa(TTipoMensagem tipo, std::string_view texto, TBotoes botoes,
                            TResposta padrao, TTipoPergunta tipoPergunta) {
    TPergunta p{.Tipo = tipoPergunta,
                .Jogador = E.Atual,
                .Mensagem = tipo,
                .Texto = std::string(texto),
                .Botoes = botoes,
                .Padrao = botoes == TBotoes::OK ? TResposta::OK : padrao};
    return Pergunta(std::move(p));
}

void TJogo::LimpaCaixaJogador(int i) {
    Janela.IconeJogador(i, 0);
    Janela.NomeJogador(i, "");
    Janela.NegritoJogador(i, false);
    Janela.VisorBranco(i);
}

void TJogo::Iniciar() {
    TPassoAberto passo(*this);
    Cancela();
    for (int q = 0; q < NumPosicoes; ++q)
        DevolveAoBanco(q);
    E = Zerado(E);
    VezDe = 0;
    ChegadaPendente = false;
    H = THistorico{};
    Lance.reset();
    Repete.reset();
    Janela.HistoricoRefeito();
    EsqueceDesfazer();
    Aleatorio.Semeia();
    for (int i = 1; i <= MaxJogadores; ++i) {
        Janela.PosicionaPino(i, 0);
        LimpaCaixaJogador(i);
    }
    Janela.NegritoJogador(1, true);
}

TTarefa TJogo::MenuNovoClick() {
    // Enter also rolls the dice: abandoning must be a deliberate "Sim". The
    // question is for whoever is at the table, not for the player on turn.
    if (E.JogoAtivo) {
        TPergunta abandona{.Tipo = TTipoPergunta::Abandonar,
                           .Jogador = 0,
                           .Mensagem = TTipoMensagem::Confirmacao,
                           .Texto = "Deseja abandonar o jogo atual?",
                           .Botoes = TBotoes::SimNao,
                           .Padrao = TResposta::Nao};
        const TResposta r = co_await Pergunta(std::move(abandona));
        if (r != TResposta::Sim) co_return;
    }
    // The dialog fills in a copy of the table as the reset will leave it,
    // every option on. Nothing on the table changes until it is accepted:
    // cancelled, the game in progress goes on.
    TEstadoJogo novo = Zerado(E);
    novo.Regras() = TRegras::Todas();
    TPergunta dialogo{.Tipo = TTipoPergunta::NovoJogo,
                      .Jogador = 0,
                      .Botoes = TBotoes::OK,
                      .Novo = std::make_shared<const TEstadoJogo>(std::move(novo))};
    if (co_await Pergunta(std::move(dialogo)) != TResposta::OK) co_return;
    co_await ComecaCom(NovoLido);
}

void TJogo::Recomeca() {
    if (E.NumJogadores < 1 || Movendo || TimerDadosOn || TimerPinoOn) return;
    Roda(ComecaCom(E));
}

TTarefa TJogo::ComecaCom(const TEstadoJogo& dialogo) {
    // Iniciar clears the table: what is kept is read from a copy.
    const TEstadoJogo novo = dialogo;
    for (int c = 1; c <= MaxJogadores; ++c)
        Janela.MostraPino(c, false);
    LigaComandosDeJogo(false);
    for (TControle c : {MenuCartao, MenuVenderCartao, BotPris, BotCartao})
        Habilita(c, false);
    Mostra(MenuPrisao, false);
    LigaMenuTerreno(false);
    Janela.MostraDuplas(false);
    Iniciar();
    // Only what the dialog is for.
    E.NumJogadores = novo.NumJogadores;
    E.DinInicial = novo.DinInicial;
    E.DinReposicao = novo.DinReposicao;
    E.Regras() = novo.Regras();
    for (int i = 1; i <= MaxJogadores; ++i) {
        E.Jogadores[i].Nome = novo.Jogadores[i].Nome;
        E.Jogadores[i].Cor = novo.Jogadores[i].Cor;
        E.Jogadores[i].Nivel = novo.Jogadores[i].Nivel;
    }
    co_await NovoJogo();
}

TTarefa TJogo::NovoJogo() {
    E.JogoAtivo = true;
    LigaComandosDeJogo(true);
    for (int i = 1; i <= E.NumJogadores; ++i) {
        TJogador& j = E.Jogadores[i];
        Janela.NomeJogador(i, j.Nome);
        j.Dinheiro = E.DinInicial;
        co_await MudaPontos(i, 0);
        Janela.IconeJogador(i, j.Cor);
        Janela.PosicionaPino(j.Cor, 0);
        Janela.MostraPino(j.Cor, true);
    }
    NotaRegras();
    Registra({.Tipo = TTipoEvento::NovoJogo});
    MudaAtual();
}

void TJogo::MudaAtual() {
    // The turn passing ends any loan of it.
    VezDe = 0;
    ChegadaPendente = false;
    if (E.NumJogadores < 1) return;
    // Everybody out of play would spin for ever: leave the turn where it is.
    int proximo = E.Atual;
    bool achou = false;
    for (int n = 0; n < E.NumJogadores && !achou; ++n) {
        proximo = proximo >= E.NumJogadores ? 1 : proximo + 1;
        achou = !E.Jogadores[proximo].Falido;
    }
    if (!achou) {
        // Nobody in play: the turn stays, and it is always on a seated player.
        if (E.Atual >= 1 && E.Atual <= E.NumJogadores) return;
        proximo = 1;
    }
    // What the player did on their turn is theirs to take back, and no one
    // else's: the way back closes with the turn.
    EsqueceDesfazer();
    FechaTurno();
    E.Atual = proximo;
    MostraVez();
}

void TJogo::MostraVez() {
    const TJogador& p = E.JogadorAtual();
    Janela.Painel(TPainel::Jogador, p.Nome);
    Janela.VezMostrada(E.Atual);
    Janela.Painel(TPainel::Dinheiro, Moeda(p.Dinheiro));
    Janela.Painel(TPainel::Posicao, std::string(Posicoes[p.Posicao].Nome));
    AtualizaPagarPrisao();
    // The jail's ways out come before a roll: none on a lent turn.
    const bool usaCartao = VezDe == 0 && p.Preso && p.Cartao;
    Habilita(MenuCartao, usaCartao);
    Habilita(BotCartao, usaCartao);
    Habilita(MenuVenderCartao, p.Cartao && !Movendo);
    Janela.Painel(TPainel::Preso, p.Preso ? "Preso" : "");
    Janela.Painel(TPainel::Cartao, p.Cartao ? "Cartão" : "");
    for (int i = 1; i <= E.NumJogadores; ++i)
        Janela.NegritoJogador(i, false);
    Janela.NegritoJogador(E.Atual, true);
    Janela.PinoNaFrente(p.Cor);
    LigaMenuTerreno(false);
}

void TJogo::FimDeJogo() {
    // The last turn's net worth, unless the turn passing recorded it already.
    if (H.Patrimonio.empty() || H.Patrimonio.back().Turno != H.Turno)
        H.Patrimonio.push_back(Balanco(E, H.Turno));
    EsqueceDesfazer();
    E.JogoAtivo = false;
    VezDe = 0;
    ChegadaPendente = false;
    LigaComandosDeJogo(false);
    // Nothing is left to trade or to pay: the square menu hidden as at
    // start, and the card and jail commands off.
    LigaMenuTerreno(false);
    for (TControle c : {MenuVenderCartao, MenuCartao, BotCartao, BotPris})
        Habilita(c, false);
    Mostra(MenuPrisao, false);
}
