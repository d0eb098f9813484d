// The seats the computer plays: its turn taken step by step on a timer, at
// the pace chosen in Jogo → Ritmo, its thinking done off the window's
// thread, and the people's offers answered by it at once.
#include "Main.h"

#include <QApplication>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "Buy.h"
#include "Cartao.h"
#include "Comprar.h"
#include "Mensagem.h"
#include "Niveis.h"
#include "Piloto.h"
#include "SorteRev.h"
#include "Texto.h"
#include "Vender.h"

namespace {
using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

// The least a decision takes (TPrincipal::DemoraAoPensar).
std::atomic<int> Demora{0};

// Runs f on a thread of its own; meanwhile the window keeps painting and
// its timers run, but no click or key reaches it, and pensando tells the
// computer's timer that the rules are waiting for an answer.
template <class F> auto Pensa(bool& pensando, F f) -> decltype(f()) {
    const bool antes = pensando;
    pensando = true;
    auto futuro = std::async(std::launch::async, [f = std::move(f)]() mutable {
        if (const int ms = Demora.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return f();
    });
    if (futuro.wait_for(2ms) != std::future_status::ready) {
        QEventLoop laco;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, &laco, [&] {
            if (futuro.wait_for(0ms) == std::future_status::ready) laco.quit();
        });
        espera.start(5);
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
    pensando = antes;
    return futuro.get();
}

// A computer whose every decision is taken by Pensa on a copy of the table.
class TPensante : public IComputador {
public:
    TPensante(std::unique_ptr<IComputador> c, bool& pensando)
        : C(std::move(c)), Pensando(pensando) {}
    TNivel Nivel() const override { return C->Nivel(); }
    TAcao ProximaAcao(const TEstadoJogo& e, int j) override {
        return Pensa(Pensando, [this, e, j] { return C->ProximaAcao(e, j); });
    }
    bool CompraTerreno(const TEstadoJogo& e, int j, int q) override {
        return Pensa(Pensando, [this, e, j, q] { return C->CompraTerreno(e, j, q); });
    }
    bool AceitaCompra(const TEstadoJogo& e, int j, int q, int preco) override {
        return Pensa(Pensando, [this, e, j, q, preco] { return C->AceitaCompra(e, j, q, preco); });
    }
    bool AceitaVenda(const TEstadoJogo& e, int j, int q, int preco) override {
        return Pensa(Pensando, [this, e, j, q, preco] { return C->AceitaVenda(e, j, q, preco); });
    }
    bool AceitaCartao(const TEstadoJogo& e, int j, int preco) override {
        return Pensa(Pensando, [this, e, j, preco] { return C->AceitaCartao(e, j, preco); });
    }

private:
    std::unique_ptr<IComputador> C;
    bool& Pensando;
};

bool DoTurno(TControle c) {
    using enum TControle;
    switch (c) {
    case MenuNovo:
    case BotNovo:
    case MenuAbrir:
    case BotAbrir:
    case MenuSalvar:
    case BotSalvar:
    case MenuInfo:
    case BotInfo:
        return false;
    default:
        return true;
    }
}

std::string NomeCasa(int q) {
    return q >= 0 && q < NumPosicoes ? std::string(Posicoes[q].Nome) : std::string();
}

const std::string& Nome(const TEstadoJogo& e, int jogador) {
    return e.Jogadores[static_cast<std::size_t>(jogador)].Nome;
}

// A computer's offer put to a person; "Não" unless the person says yes.
bool PerguntaAPessoa(QWidget* pai, const std::string& texto) {
    return TMensagem::Mostra(pai, TTipoMensagem::Confirmacao, Texto(texto), TBotoes::SimNao,
                             TResposta::Nao) == TResposta::Sim;
}

// A computer's answer to a person's offer, told at once: "Robô 2 aceitou
// comprar Av. das Gaivotas por R$ 30,00."
bool Responde(QWidget* pai, const std::string& quem, bool aceita, const std::string& negocio,
              int preco) {
    TMensagem::Mostra(pai, TTipoMensagem::Informacao,
                      Texto(quem + (aceita ? " aceitou " : " não aceitou ") + negocio + " por " +
                            Moeda(preco) + "."),
                      TBotoes::OK, TResposta::OK);
    return aceita;
}
} // namespace

void TPrincipal::DemoraAoPensar(int milissegundos) {
    Demora = milissegundos;
}

void TPrincipal::CriaComputador() {
    Robo = std::make_unique<TJanelaComputador>();
    Piloto = std::make_unique<TPiloto>();
    TimerComputador = new QTimer(this);
    TimerComputador->setObjectName(QStringLiteral("TimerComputador"));
    TimerComputador->setInterval(20);
    connect(TimerComputador, &QTimer::timeout, this, &TPrincipal::PassoComputador);
    TimerComputador->start();
}

IComputador* TPrincipal::ComputadorDe(int jogador) {
    if (jogador < 1 || jogador > MaxJogadores) return nullptr;
    const auto i = static_cast<std::size_t>(jogador);
    const TNivel nivel = Estado().Jogadores[i].Nivel;
    auto& c = Computadores[i];
    if (nivel == TNivel::Pessoa) {
        c.reset();
    } else if (!c || c->Nivel() != nivel) {
        c = std::make_unique<TPensante>(
            NovoComputador(nivel, QRandomGenerator::global()->generate()), Pensando);
    }
    Robo->Assentos[i] = c.get();
    return c.get();
}

void TPrincipal::EsqueceComputadores() {
    for (auto& c : Computadores)
        c.reset();
    Robo->Assentos.fill(nullptr);
    Piloto = std::make_unique<TPiloto>();
    Recusas = {};
}

bool TPrincipal::VezDoComputador() const {
    if (!Motor) return false;
    const TEstadoJogo& e = Estado();
    return e.JogoAtivo && e.Atual >= 1 && e.Atual <= MaxJogadores &&
           e.Jogadores[static_cast<std::size_t>(e.Atual)].Nivel != TNivel::Pessoa;
}

void TPrincipal::HabilitaComando(TControle c) {
    const auto i = static_cast<std::size_t>(c);
    if (QAction* a = Acao(c)) a->setEnabled(Pedidos[i] && !(Bloqueado && DoTurno(c)));
}

bool TPrincipal::AtualizaBloqueio() {
    const bool vez = VezDoComputador();
    if (vez == Bloqueado) return false;
    Bloqueado = vez;
    for (int i = 0; i < NumControles; ++i)
        HabilitaComando(static_cast<TControle>(i));
    return true;
}

void TPrincipal::PassoComputador() {
    if (Pensando || !Iniciado) return;
    AtualizaBloqueio();
    const bool vez = Bloqueado;
    const auto agora = Relogio::now();
    const bool ocupado = Motor->TimerDadosLigado() || Motor->TimerPinoLigado() ||
                         QApplication::activeModalWidget() || (SRForm && SRForm->isVisible());
    if (!vez || ocupado) {
        // The pause runs from the moment the table is still.
        UltimoPasso = agora;
        return;
    }
    if (agora - UltimoPasso < std::chrono::milliseconds(PausaComputador)) return;
    // Every seat's computer is at hand: an offer asks the other player.
    for (int j = 1; j <= MaxJogadores; ++j)
        ComputadorDe(j);
    Pensando = true;
    Piloto->Passo(*Motor, *Robo);
    Pensando = false;
    UltimoPasso = Relogio::now();
    // At the fastest pace the next step comes at once, not at the next tick.
    if (PausaComputador == 0) QTimer::singleShot(0, this, &TPrincipal::PassoComputador);
}

// The questions of the rules go to the seat of the player they name: a
// computer's are answered by it, the people at the table are asked only
// what concerns them.

void TPrincipal::Pergunta(TJogo& jogo, const TPergunta& p) {
    using P = TTipoPergunta;
    const TEstadoJogo& e = Estado();
    switch (p.Tipo) {
    case P::NovoJogo: {
        TEstadoJogo novo = *p.Novo;
        if (DialogoNovoJogo(novo))
            jogo.Responde(p.Jogador, novo);
        else
            jogo.Responde(p.Jogador, TResposta::Cancelar);
        return;
    }
    case P::AceitaCompra:
    case P::AceitaVenda:
    case P::AceitaCartao:
        jogo.Responde(p.Jogador, AceitaNegocio(p));
        return;
    case P::CompraTerreno:
        jogo.Responde(p.Jogador, DialogoComprarTerreno(p.Posicao, p.PodeComprar) ? TResposta::Sim
                                                                                 : TResposta::Nao);
        return;
    case P::Carta:
        MostraSorteReves(p.Titulo, p.Texto, p.Valor);
        jogo.Responde(p.Jogador, TResposta::OK);
        return;
    default:
        break;
    }
    IComputador* c = ComputadorDe(p.Jogador);
    if (c && p.Botoes == TBotoes::OK) {
        // What a box would tell goes to the status bar: a watched game runs on.
        MostraLinha(Texto(p.Texto));
        jogo.Responde(p.Jogador, TResposta::OK);
        return;
    }
    if (c) {
        // Its own questions, on the commands it chose.
        jogo.Responde(p.Jogador, RespostaDoComputador(*c, e, p).value_or(TResposta::Nao));
        return;
    }
    jogo.Responde(p.Jogador, Mensagem(p.Mensagem, p.Texto, p.Botoes, p.Padrao));
}

TResposta TPrincipal::Mensagem(TTipoMensagem tipo, const std::string& texto, TBotoes botoes,
                               TResposta padrao) {
    return TMensagem::Mostra(this, tipo, Texto(texto), botoes, padrao);
}

bool TPrincipal::DialogoComprarTerreno(int posicao, bool podeComprar) {
    IComputador* c = ComputadorDe(Estado().Atual);
    if (!c) return ComprarF().Executa(posicao, podeComprar);
    const TEstadoJogo& e = Estado();
    const bool compra = podeComprar && c->CompraTerreno(e, e.Atual, posicao);
    if (!compra)
        MostraLinha(
            Texto(Estado().JogadorAtual().Nome + " não comprou " + NomeCasa(posicao) + "."));
    return compra;
}

void TPrincipal::MostraSorteReves(const std::string& titulo, const std::string& texto,
                                  const std::string& valor) {
    // A card shown for the computer closes by itself, unless the card has
    // been drawn again since.
    const int vez = ++CartasMostradas;
    if (!VezDoComputador()) {
        SRF().Executa(Texto(titulo), Texto(texto), Texto(valor));
        return;
    }
    // The card stays up for a while, and the computer waits for it.
    MostraLinha(Texto(titulo + ": " + texto));
    if (PausaComputador == 0) return;
    TSRForm& carta = SRF();
    carta.Prepara(Texto(titulo), Texto(texto), Texto(valor));
    carta.setWindowModality(Qt::NonModal);
    carta.show();
    QTimer::singleShot(4 * PausaComputador, &carta, [this, vez, &carta] {
        if (vez == CartasMostradas) carta.hide();
    });
}

TResposta TPrincipal::AceitaNegocio(const TPergunta& p) {
    using P = TTipoPergunta;
    const TEstadoJogo& e = Estado();
    const auto sim = [](bool b) { return b ? TResposta::Sim : TResposta::Nao; };
    const int q = p.Posicao;
    IComputador* quem = ComputadorDe(p.Jogador);
    IComputador* outro = ComputadorDe(p.Outro);
    if (quem) {
        // The computer answers; a person who offered is told at once: "Robô
        // 2 aceitou comprar Av. das Gaivotas por R$ 30,00."
        const bool aceita = RespostaDoComputador(*quem, e, p) == TResposta::Sim;
        if (outro) return sim(aceita);
        const char* negocio = p.Tipo == P::AceitaCompra  ? "comprar "
                              : p.Tipo == P::AceitaVenda ? "vender "
                                                         : "comprar o cartão";
        const std::string oque =
            negocio + (p.Tipo == P::AceitaCartao ? std::string() : NomeCasa(q));
        return sim(Responde(this, Nome(e, p.Jogador), aceita, oque, p.Preco));
    }
    // A person: a deal between people was agreed aloud before it was entered.
    if (!outro) return TResposta::Sim;
    // A computer's offer put to a person; "Não" unless the person says yes.
    if (p.Tipo == P::AceitaVenda) {
        // A person who said no is not asked again for as much or less.
        int& recusado = Recusas[static_cast<std::size_t>(p.Outro)][static_cast<std::size_t>(q)];
        if (p.Preco <= recusado) return TResposta::Nao;
        if (!PerguntaAPessoa(this, Nome(e, p.Outro) + " oferece " + Moeda(p.Preco) + " por " +
                                       NomeCasa(q) + ".\r\n" + Nome(e, p.Jogador) +
                                       ", aceita vender?")) {
            recusado = p.Preco;
            return TResposta::Nao;
        }
        return TResposta::Sim;
    }
    if (p.Tipo == P::AceitaCartao)
        return sim(PerguntaAPessoa(
            this, Nome(e, p.Outro) + " oferece o cartão \"Saída livre da prisão\" por " +
                      Moeda(p.Preco) + ".\r\n" + Nome(e, p.Jogador) + ", aceita comprar?"));
    // The computers sell nothing of their own accord.
    return TResposta::Nao;
}
