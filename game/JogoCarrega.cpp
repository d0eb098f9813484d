// Putting a saved game on the table.
#include "Jogo.h"
#include "Regras.h"

namespace {
using enum TControle;
}

void TJogo::CarregaJogo(const TEstadoJogo& salvo, const THistorico& historico) {
    // A load never continues a move nor a question: no timer runs after it,
    // and the commands a move switched off come back.
    TPassoAberto passo(*this);
    Cancela();
    if (TimerDadosOn || TimerPinoOn || Movendo) {
        LigaTimerDados(false);
        LigaTimerPino(false);
        LigaMenu(true);
    }

    // The history as the file kept it (empty for a file without one); a
    // game kept in the middle of a roll plays that roll again.
    H = historico;
    Repete = std::move(H.Lance);
    H.Lance.reset();
    Lance.reset();
    if (H.Turno < 1) H.Turno = 1;
    // The options the record leaves out come from the history when it kept
    // them; otherwise the game goes on with those on the table, from now on
    // noted.
    if (H.Regras & RegrasConhecidas) {
        E.OpcaoDuplas = H.Regras & RegraDuplas;
        E.Opcao3Duplas = H.Regras & RegraTresDuplas;
        E.OpcaoInicio400 = H.Regras & RegraInicio400;
    }
    NotaRegras();
    Janela.HistoricoRefeito();
    EsqueceDesfazer();

    // What the file stores. The three other options and the records of
    // players beyond the stored ones stay as they were.
    E.NumJogadores = salvo.NumJogadores;
    E.Atual = salvo.Atual; // handed over again below, after the money checks
    E.ValorDado1 = salvo.ValorDado1;
    E.ValorDado2 = salvo.ValorDado2;
    E.TerrenoSel = salvo.TerrenoSel;
    // The details panel starts empty: the next square under the mouse is
    // shown whichever it is.
    E.TerrenoMouse = PosNenhuma;
    E.DinReposicao = salvo.DinReposicao;
    E.DinAcumulado = salvo.DinAcumulado;
    E.DinInicial = salvo.DinInicial;
    E.JogoAtivo = salvo.JogoAtivo;
    E.AvancoCarta = salvo.AvancoCarta;
    E.Devedor = salvo.Devedor;
    E.JogadaDados = salvo.JogadaDados;
    E.OpcaoMonopolio = salvo.OpcaoMonopolio;
    E.OpcaoParadaLivre = salvo.OpcaoParadaLivre;
    E.PassoAtual = salvo.PassoAtual;
    E.PassosTotal = salvo.PassosTotal;
    E.QuadroDados = salvo.QuadroDados;

    LigaComandosDeJogo(true);

    // The board picture still shows the marks of whatever was on it: the
    // window wipes every ownable square and paints this game's.
    Passo = TPasso::MesaNova;
    for (int q = 1; q < NumPosicoes; ++q)
        E.Terrenos[q] = salvo.Terrenos[q];
    E.Terrenos[0] = TTerreno{};

    for (int i = 1; i <= MaxJogadores; ++i) {
        Janela.MostraPino(i, false);
        LimpaCaixaJogador(i);
    }

    // All records first, so that the money checks below never look at a
    // player of the game that was on the table before.
    for (int i = 1; i <= E.NumJogadores; ++i)
        E.Jogadores[i] = salvo.Jogadores[i];
    for (int i = 1; i <= E.NumJogadores; ++i) {
        const TJogador& j = E.Jogadores[i];
        Janela.NomeJogador(i, j.Nome);
        Roda(MudaPontos(i, 0));
        Janela.IconeJogador(i, j.Cor);
        Janela.PosicionaPino(j.Cor, j.Posicao);
        // A player who gave up shows what the bankruptcy showed: FALIU and
        // no pawn. A debtor is still in the game.
        const bool faliu = Regras::Saiu(E, i);
        if (faliu) Janela.VisorFaliu(i);
        Janela.MostraPino(j.Cor, !faliu);
    }

    Janela.MostraDados(E.ValorDado1, E.ValorDado2);
    Janela.MostraDuplas(false);

    // The turn stays where it was saved; it moves on only past a player who
    // has left the game. The debtor is still in it, and after the money
    // checks above, which may have made someone the debtor, someone is.
    const int n = E.NumJogadores;
    auto saiu = [this](int i) { return Regras::Saiu(E, i); };
    int vez = E.Atual >= 1 && E.Atual <= n ? E.Atual : 1;
    for (int k = 0; k < n && saiu(vez); ++k)
        vez = vez % n + 1;
    // MudaAtual hands the turn to the next player not Falido, and a debtor
    // is Falido while owing: the flag is lifted for the hand-over only.
    TJogador& j = E.Jogadores[vez];
    const bool falido = j.Falido;
    if (!saiu(vez)) j.Falido = false;
    E.Atual = vez - 1;
    // Handing the turn over here ends no turn: the history's count stays.
    const THistorico contagem = H;
    MudaAtual();
    H.Turno = contagem.Turno;
    H.Patrimonio.resize(contagem.Patrimonio.size());
    j.Falido = falido;
    Registra({.Tipo = TTipoEvento::Aberto});
}
