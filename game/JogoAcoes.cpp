// The one way in and the one way out: actions carried out, the question
// the rules stop at, and its answer.
#include "Jogo.h"

#include <utility>

namespace {
using enum TControle;

// Checks a player's action against the command states and runs its handler, then carries the
// rules' question to the window and the answer back into the coroutine that asked. Executa refuses
// through Impedimento before anything changes. A rule that asks leaves its question in Pendente
// and its handle in Espera; Responde stores the answer in Lida, and Retoma lets the rule go on. An
// answer given while Janela.Pergunta is still running resumes nothing, because the rule has not
// really stopped yet.
bool Botao(TTipoPergunta tipo, TResposta r) {
    switch (tipo) {
    case TTipoPergunta::Aviso:
    case TTipoPergunta::Carta:
        return r == TResposta::OK;
    case TTipoPergunta::NovoJogo:
        return r == TResposta::Cancelar; // accepting carries the new game
    default:
        return r == TResposta::Sim || r == TResposta::Nao;
    }
}

TResultado Recusa(std::string motivo) {
    return {.Aceita = false, .Motivo = std::move(motivo)};
}
} // namespace

void TJogo::Roda(TTarefa tarefa) {
    // The task ran as it was made; called from outside, that was a step.
    TPassoAberto passo(*this);
    // An unfinished task has stopped at a question: it is kept so that the rule still exists when
    // Retoma resumes it.
    if (!tarefa.Pronta()) Tarefa = std::move(tarefa);
}

void TJogo::Cancela() {
    // Only a rule stopped at its question: one running has no question yet.
    if (!Pendente) return;
    Pendente.reset();
    // The handle owns nothing: left set, it would outlive the rule dropped with Tarefa.
    Espera = {};
    Tarefa = {};
}

// First half of a question: it is stored before the rule suspends, since the awaiter carries only
// the engine. The overload taking a handle then sends it out.
TJogo::TEspera TJogo::Pergunta(TPergunta&& p) {
    Pendente = std::move(p);
    ++Serie;
    Respondida = false;
    return TEspera{this};
}

// Only the outermost way in reports the step. Executa running a task through Roda takes Dentro to
// 1, 2, 1 and 0, and the window is told once, at 0.
TJogo::TPassoAberto::~TPassoAberto() {
    if (--J.Dentro == 0) J.FimDePasso();
}

void TJogo::FimDePasso() {
    FechaLance();
    // Passo goes back to Comum before the window is called, so a special kind such as MesaNova is
    // reported for one step only.
    Janela.PassoTerminado(E, std::exchange(Passo, TPasso::Comum));
}

// The result is what await_suspend returns: true leaves the rule suspended and gives control back
// to the caller, false lets it continue at once.
bool TJogo::Pergunta(std::coroutine_handle<> quem) {
    Espera = quem;
    Respondida = false;
    // A question ends a step: what is seen behind it is the state as it
    // stands when it is asked.
    FimDePasso();
    Perguntando = true;
    // The window gets a reference into Pendente, so an answer given during this call leaves
    // Pendente in place; it is cleared below, after the call.
    Janela.Pergunta(*this, *Pendente);
    Perguntando = false;
    if (!Respondida) return true;
    // Answered on the spot: the rule goes straight on.
    Pendente.reset();
    Espera = {};
    return false;
}

TResultado TJogo::Retoma() {
    Respondida = true;
    // The rule is still inside await_suspend here. Setting Respondida is enough: Pergunta sees it
    // and lets the rule go on without a resume.
    if (Perguntando) return {};
    TPassoAberto passo(*this);
    // Pendente and Espera are emptied before the resume, because the rule may ask its next
    // question during it and fill both again.
    Pendente.reset();
    std::exchange(Espera, {}).resume();
    if (!Pendente && Tarefa.Pronta()) Tarefa = {};
    return {};
}

TResultado TJogo::Responde(int jogador, TResposta resposta) {
    // After an answer on the spot Pendente stays set until the window returns; Respondida refuses
    // a second answer in that interval.
    if (!Pendente || Respondida) return Recusa("Não há pergunta esperando resposta.");
    if (jogador != Pendente->Jogador) return Recusa("A pergunta não é para este jogador.");
    if (!Botao(Pendente->Tipo, resposta)) return Recusa("Essa resposta não cabe nesta pergunta.");
    Lida = resposta;
    return Retoma();
}

TResultado TJogo::Responde(int jogador, const TEstadoJogo& novo) {
    if (!Pendente || Respondida) return Recusa("Não há pergunta esperando resposta.");
    if (jogador != Pendente->Jogador) return Recusa("A pergunta não é para este jogador.");
    if (Pendente->Tipo != TTipoPergunta::NovoJogo)
        return Recusa("Essa resposta não cabe nesta pergunta.");
    // Lida becomes OK, which Botao refuses for this kind of question, so a rule that reads OK
    // knows that NovoLido was filled.
    NovoLido = novo;
    Lida = TResposta::OK;
    return Retoma();
}

const char* TJogo::Impedimento(const TAcao& a) const {
    using A = TTipoAcao;
    // Comes before the switch, so an open question holds back timer ticks and selections as well
    // as commands.
    if (Pendente) return "Responda primeiro à pergunta em aberto.";
    // A menu item and its toolbar twin have separate states; either one enabled is enough.
    auto liga = [&](TControle menu, TControle bot) { return Habilitado(menu) || Habilitado(bot); };
    const bool jogo = E.JogoAtivo;
    const char* semJogo = "Não há jogo em andamento.";
    const char* movendo = "Espere os dados e o pino pararem.";
    switch (a.Tipo) {
    case A::Novo:
        return liga(MenuNovo, BotNovo) ? nullptr : "Não é possível começar um jogo agora.";
    case A::Recomeca:
        if (E.NumJogadores < 1) return "Não há jogadores para recomeçar.";
        return Movendo || TimerDadosOn || TimerPinoOn ? movendo : nullptr;
    case A::QuadroDados:
        return TimerDadosOn ? nullptr : "Os dados não estão rolando.";
    case A::PassoPino:
        return TimerPinoOn ? nullptr : "Nenhum pino está andando.";
    case A::Aponta:
    case A::Seleciona:
        // PosNenhuma, the value for no square, passes here, while the property commands below need
        // a real square.
        return a.Posicao >= 0 && a.Posicao <= PosNenhuma ? nullptr : "Essa casa não existe.";
    case A::Dados:
    case A::Desistir:
        return liga(MenuJogarDados, BotJogar) ? nullptr : "Não é possível jogar os dados agora.";
    case A::PagarPrisao:
        if (!jogo) return semJogo;
        // The menu item counts by being visible, not enabled, unlike the other commands tested
        // here.
        return Visivel(MenuPrisao) || Habilitado(BotPris) ? nullptr : "Não há multa a pagar agora.";
    case A::UsarCartao:
        if (!jogo) return semJogo;
        return liga(MenuCartao, BotCartao) ? nullptr : "O cartão não pode ser usado agora.";
    case A::VenderCartao:
        if (!jogo) return semJogo;
        if (Movendo) return movendo;
        return Habilitado(MenuVenderCartao) ? nullptr : "O cartão não pode ser vendido agora.";
    case A::Desfazer:
        return PodeDesfazer() ? nullptr : "Não há o que desfazer.";
    default:
        // The property commands, on the square selected (named, so that a
        // command meant for another square is not taken for this one).
        if (!jogo) return semJogo;
        if (Movendo) return movendo;
        if (a.Posicao < 0 || a.Posicao >= NumPosicoes) return "Escolha um terreno primeiro.";
        if (a.Posicao != E.TerrenoSel) return "Esse terreno não é o escolhido.";
        // An offer the buyer cannot pay is no offer: the owner is not asked.
        if (a.Tipo == A::Comprar && a.Preco != SemNegocio &&
            (a.Preco < 0 || a.Preco > PrecoMaximoNegocio))
            return "O preço de um negócio vai de R$ 0,00 a R$ 10.000,00.";
        // The whole balance may be offered: with 300 in hand, a price of 300 passes and 301 is
        // refused. SemNegocio is not a price and skips both checks.
        if (a.Tipo == A::Comprar && a.Preco != SemNegocio && a.Preco > E.JogadorAtual().Dinheiro)
            return "Você não tem dinheiro para pagar esse preço.";
        return nullptr;
    }
}

TResultado TJogo::Executa(const TAcao& a) {
    using A = TTipoAcao;
    // Refused before the step is opened, so a refusal sends no PassoTerminado.
    if (const char* motivo = Impedimento(a)) return Recusa(motivo);
    TPassoAberto passo(*this);
    // These handlers take no square: Impedimento has already matched a.Posicao to E.TerrenoSel.
    auto noTerreno = [&](TTarefa (TJogo::*comando)()) { Roda((this->*comando)()); };
    switch (a.Tipo) {
    case A::Dados:
    // Both actions enter the same handler, which is not told which of them was asked for.
    case A::Desistir:
        Roda(MenuJogarDadosClick());
        break;
    case A::Construir:
        noTerreno(&TJogo::MenuConstruirClick);
        break;
    case A::VenderCasa:
        noTerreno(&TJogo::MenuVenderCasaClick);
        break;
    case A::Hipotecar:
        noTerreno(&TJogo::MenuHipotecarClick);
        break;
    case A::Desipotecar:
        noTerreno(&TJogo::MenuDesipotecarClick);
        break;
    case A::Comprar:
        Roda(MenuComprarClick(a.Preco));
        break;
    case A::Vender:
        Roda(MenuVenderClick(a.Comprador, a.Preco));
        break;
    case A::PagarPrisao:
        MenuPagarClick();
        break;
    case A::UsarCartao:
        MenuCartaoClick();
        break;
    case A::VenderCartao:
        Roda(MenuVenderCartaoClick(a.Comprador, a.Preco));
        break;
    case A::Desfazer:
        MenuDesfazerClick();
        break;
    case A::Seleciona:
        SelecionaTerreno(a.Posicao);
        break;
    case A::Aponta:
        MouseSobre(a.Posicao);
        break;
    case A::Novo:
        Roda(MenuNovoClick());
        break;
    case A::Recomeca:
        Recomeca();
        break;
    case A::QuadroDados:
        TimerDadosTimer();
        break;
    case A::PassoPino:
        TimerPinoTimer();
        break;
    }
    // Accepted does not mean finished: the rule may have stopped at a question, which
    // PerguntaPendente shows.
    return {};
}
