#include "Assentos.h"

#include <QAction>
#include <QApplication>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "BarraEstado.h"
#include "Comprar.h"
#include "Mensagem.h"
#include "NewGame.h"
#include "Niveis.h"
#include "Piloto.h"
#include "SorteRev.h"
#include "Texto.h"

namespace {
using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

QString Texto(const std::string& s) {
    return QString::fromStdString(s);
}

// The least a decision takes (TAssentos::DemoraAoPensar).
std::atomic<int> Demora{0};

// Runs f on a thread of the pool: the window keeps painting and taking
// input meanwhile, and the computer's timer collects the result. The pool's
// threads are kept between decisions (a thread of its own for each cost
// more than a simple level's whole decision).
template <class F> auto PensaAParte(QThreadPool& pool, F f) -> std::future<decltype(f())> {
    using R = decltype(f());
    auto tarefa = std::make_shared<std::packaged_task<R()>>([f = std::move(f)]() mutable {
        if (const int ms = Demora.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return f();
    });
    std::future<R> futuro = tarefa->get_future();
    pool.start([tarefa] { (*tarefa)(); });
    return futuro;
}

template <class T> bool Pronto(const std::future<T>& f) {
    return f.valid() && f.wait_for(0ms) == std::future_status::ready;
}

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

} // namespace

// The two kinds of seat at this screen: a person, asked in the boxes and
// dialogs, and a computer, which thinks off the window's thread.
class TAssentos::TAssentoPessoa : public IAssento {
public:
    explicit TAssentoPessoa(TAssentos& janela) : Janela(janela) {}
    void Pergunta(TJogo& jogo, const TPergunta& p) override { Janela.PerguntaAPessoa(jogo, p); }

private:
    TAssentos& Janela;
};

class TAssentos::TAssentoComputador : public IAssento {
public:
    TAssentoComputador(TAssentos& janela, std::shared_ptr<IComputador> c)
        : Janela(janela), C(std::move(c)) {}
    void Pergunta(TJogo& jogo, const TPergunta& p) override {
        Janela.PerguntaAoComputador(jogo, p, C);
    }

private:
    TAssentos& Janela;
    std::shared_ptr<IComputador> C;
};

void TAssentos::DemoraAoPensar(int milissegundos) {
    Demora = milissegundos;
}

TAssentos::TAssentos(QWidget* janela, TJogo& jogo, TBarraEstado& barra,
                     const std::array<QAction*, NumControles>& acoes)
    : QObject(janela), Janela(janela), Motor(jogo), Barra(barra), Acoes(acoes) {
    Pessoa = std::make_shared<TAssentoPessoa>(*this);
    for (int j = 0; j <= MaxJogadores; ++j)
        Mesa.Senta(j, Pessoa);
    Piloto = std::make_unique<TPiloto>();
    TimerComputador = new QTimer(this);
    TimerComputador->setObjectName(QStringLiteral("TimerComputador"));
    TimerComputador->setInterval(20);
    connect(TimerComputador, &QTimer::timeout, this, &TAssentos::Passo);
    TimerComputador->start();
}

TAssentos::~TAssentos() = default;

IComputador* TAssentos::ComputadorDe(int jogador) {
    if (jogador < 1 || jogador > MaxJogadores) return nullptr;
    const auto i = static_cast<std::size_t>(jogador);
    const TNivel nivel = Estado().Jogadores[i].Nivel;
    auto& c = Computadores[i];
    if (nivel == TNivel::Pessoa) {
        if (c) Mesa.Senta(jogador, Pessoa);
        c.reset();
    } else if (!c || c->Nivel() != nivel) {
        c = NovoComputador(nivel, QRandomGenerator::global()->generate());
        Mesa.Senta(jogador, std::make_shared<TAssentoComputador>(*this, c));
    }
    return c.get();
}

void TAssentos::EsqueceComputadores() {
    // A decision under way belongs to the table that was: it finishes in
    // the pool (with its own computer and table), and nobody waits for it.
    AcaoPensada = {};
    RespostaPensada = {};
    Ocupado = false;
    for (auto& c : Computadores)
        c.reset();
    for (int j = 1; j <= MaxJogadores; ++j)
        Mesa.Senta(j, Pessoa);
    Mesa.Esquece();
    Piloto = std::make_unique<TPiloto>();
}

void TAssentos::Acorda() {
    if (TimerComputador && !TimerComputador->isActive()) TimerComputador->start();
}

bool TAssentos::VezDoComputador() const {
    const TEstadoJogo& e = Estado();
    return e.JogoAtivo && e.Atual >= 1 && e.Atual <= MaxJogadores &&
           e.Jogadores[static_cast<std::size_t>(e.Atual)].Nivel != TNivel::Pessoa;
}

bool TAssentos::Espectador() const {
    const TEstadoJogo& e = Estado();
    if (!e.JogoAtivo) return false;
    for (int j = 1; j <= e.NumJogadores && j <= MaxJogadores; ++j) {
        const TJogador& p = e.Jogadores[static_cast<std::size_t>(j)];
        if (!p.Falido && p.Nivel == TNivel::Pessoa) return false;
    }
    return true;
}

void TAssentos::QuandoParado(std::function<void()> f) {
    auto parado = [this] { return !Motor.EmMovimento() && !Motor.PerguntaPendente(); };
    if (!Espectador() || parado()) return f();
    Parando = true;
    auto* espera = new QTimer(this);
    espera->setInterval(10);
    connect(espera, &QTimer::timeout, this, [this, espera, parado, f = std::move(f)] {
        if (Espectador() && !parado()) return;
        espera->stop();
        espera->deleteLater();
        f();
        // The computers go on once no dialog of f's is up.
        auto* solta = new QTimer(this);
        solta->setInterval(50);
        connect(solta, &QTimer::timeout, this, [this, solta] {
            if (QApplication::activeModalWidget()) return;
            solta->stop();
            solta->deleteLater();
            Parando = false;
            Acorda();
        });
        solta->start();
    });
    espera->start();
}

// A watcher's commands: the game can always be left, saved or started over.
static bool DoEspectador(TControle c) {
    using enum TControle;
    return c == MenuNovo || c == BotNovo || c == MenuAbrir || c == BotAbrir || c == MenuSalvar ||
           c == BotSalvar;
}

void TAssentos::HabilitaComando(TControle c) {
    const auto i = static_cast<std::size_t>(c);
    if (QAction* a = Acoes[i])
        a->setEnabled((Pedidos[i] && !(Preso && DoTurno(c))) || (DoEspectador(c) && Espectador()));
}

void TAssentos::Pede(TControle c, bool habilitado) {
    Pedidos[static_cast<std::size_t>(c)] = habilitado;
    // A change of turn re-applies every command; else this one alone.
    if (VezDoComputador() != Preso)
        AtualizaBloqueio();
    else
        HabilitaComando(c);
}

void TAssentos::AtualizaBloqueio() {
    const bool vez = VezDoComputador();
    if (vez == Preso) return;
    Preso = vez;
    for (int i = 0; i < NumControles; ++i)
        HabilitaComando(static_cast<TControle>(i));
}

void TAssentos::Passo() {
    if (!Iniciado) return;
    // A decision come back from its thread is carried out at once.
    if (Pronto(RespostaPensada)) {
        Ocupado = false;
        Respondeu(RespostaPensada.get());
        return;
    }
    // A watcher's command waits for the step to end: the next one waits too.
    if (Parando) return;
    if (Pronto(AcaoPensada)) {
        Ocupado = false;
        const TAcao a = AcaoPensada.get();
        if (VezDoComputador() && !Motor.PerguntaPendente()) Piloto->Faz(Motor, a);
        UltimoPasso = Relogio::now();
        if (PausaComputador == 0) QTimer::singleShot(0, this, &TAssentos::Passo);
        return;
    }
    if (Ocupado) return;
    AtualizaBloqueio();
    const bool vez = Preso;
    const auto agora = Relogio::now();
    const TPergunta* pergunta = Motor.PerguntaPendente();
    // Nothing for a computer to do until the table changes (Acorda):
    // a person's turn, or a person's answer awaited.
    if (!vez || (pergunta && !ComputadorDe(pergunta->Jogador))) {
        TimerComputador->stop();
        UltimoPasso = agora;
        return;
    }
    const bool ocupado = Motor.TimerDadosLigado() || Motor.TimerPinoLigado() || pergunta ||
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
    const TEstadoJogo& e = Estado();
    if (const auto imposta = Piloto->Imposta(e)) {
        Piloto->Faz(Motor, *imposta);
        UltimoPasso = Relogio::now();
        if (PausaComputador == 0) QTimer::singleShot(0, this, &TAssentos::Passo);
        return;
    }
    // The seat's next action, thought on a copy of the table.
    Ocupado = true;
    AcaoPensada = PensaAParte(Pensadores, [c = Computadores[static_cast<std::size_t>(e.Atual)], e,
                                           j = e.Atual] { return c->ProximaAcao(e, j); });
}

// The questions of the rules go to the seat of the player they name: a
// computer's are answered by it, the people at the table are asked only
// what concerns them.

void TAssentos::Pergunta(TJogo& jogo, const TPergunta& p) {
    // The seat follows the player's level as it stands.
    ComputadorDe(p.Jogador);
    if (!Mesa.Pergunta(jogo, p)) PerguntaAPessoa(jogo, p);
}

bool TAssentos::AindaPergunta(unsigned serie) const {
    return Motor.PerguntaPendente() && Motor.SeriePergunta() == serie;
}

std::function<void(TResposta)> TAssentos::RespostaA(const TPergunta& p) {
    // Taken only while the rules still wait on that very question: a new
    // game or an opened one may have put it away meanwhile.
    return [this, serie = Motor.SeriePergunta(), jogador = p.Jogador](TResposta r) {
        if (AindaPergunta(serie)) Motor.Responde(jogador, r);
        // The computer's turn the answer held up goes on.
        Acorda();
    };
}

void TAssentos::PerguntaAPessoa(TJogo& jogo, const TPergunta& p) {
    using P = TTipoPergunta;
    auto responde = RespostaA(p);
    switch (p.Tipo) {
    case P::NovoJogo:
        DialogoNovoJogo(*p.Novo, [this, serie = jogo.SeriePergunta(), jogador = p.Jogador,
                                  responde](const TEstadoJogo* novo) {
            if (!novo)
                responde(TResposta::Cancelar);
            else if (AindaPergunta(serie))
                Motor.Responde(jogador, *novo);
        });
        return;
    case P::AceitaCompra:
    case P::AceitaVenda:
    case P::AceitaCartao:
        AceitaNegocio(p, std::move(responde));
        return;
    case P::CompraTerreno:
        ComprarF().Executa(p.Posicao, p.PodeComprar, [responde](bool compra) {
            responde(compra ? TResposta::Sim : TResposta::Nao);
        });
        return;
    case P::Carta:
        MostraSorteReves(p.Titulo, p.Texto, p.Valor, [responde] { responde(TResposta::OK); });
        return;
    default:
        Mensagem(p.Mensagem, p.Texto, p.Botoes, p.Padrao, std::move(responde));
        return;
    }
}

void TAssentos::PerguntaAoComputador(TJogo& jogo, const TPergunta& p,
                                     const std::shared_ptr<IComputador>& c) {
    using P = TTipoPergunta;
    switch (p.Tipo) {
    case P::Carta:
        // The card shows for a while (MostraSorteReves): the computer reads on.
        MostraSorteReves(p.Titulo, p.Texto, p.Valor, {});
        jogo.Responde(p.Jogador, TResposta::OK);
        return;
    case P::Hipotecar:
    case P::Desipotecar:
    case P::Desistir:
        // Its own questions, on the commands it chose.
        jogo.Responde(p.Jogador, RespostaDoComputador(*c, Estado(), p).value_or(TResposta::Nao));
        return;
    case P::CompraTerreno:
    case P::AceitaCompra:
    case P::AceitaVenda:
    case P::AceitaCartao:
        // A decision of its level: thought off the window's thread, answered
        // when it comes back (PassoComputador).
        Ocupado = true;
        PerguntaPensada = p;
        RespostaPensada = PensaAParte(Pensadores, [c, e = Estado(), p] {
            return RespostaDoComputador(*c, e, p).value_or(TResposta::Nao);
        });
        Acorda();
        return;
    default:
        break;
    }
    if (p.Botoes == TBotoes::OK) {
        // What a box would tell goes to the status bar: a watched game runs on.
        Barra.MostraLinha(Texto(p.Texto));
        jogo.Responde(p.Jogador, TResposta::OK);
        return;
    }
    // No computer's question (a new game is the table's): as a person.
    PerguntaAPessoa(jogo, p);
}

void TAssentos::Mensagem(TTipoMensagem tipo, const std::string& texto, TBotoes botoes,
                         TResposta padrao, std::function<void(TResposta)> fim) {
    TMensagem::Abre(Janela, tipo, Texto(texto), botoes, padrao, std::move(fim));
}

void TAssentos::Respondeu(TResposta r) {
    using P = TTipoPergunta;
    const TPergunta p = std::move(PerguntaPensada);
    const TPergunta* pendente = Motor.PerguntaPendente();
    // The question may be gone: a new game or a game opened meanwhile.
    if (!pendente || pendente->Tipo != p.Tipo || pendente->Jogador != p.Jogador) return;
    const TEstadoJogo& e = Estado();
    if (p.Tipo == P::CompraTerreno && r != TResposta::Sim)
        Barra.MostraLinha(Texto(Nome(e, p.Jogador) + " não comprou " + NomeCasa(p.Posicao) + "."));
    if ((p.Tipo == P::AceitaCompra || p.Tipo == P::AceitaVenda || p.Tipo == P::AceitaCartao) &&
        !ComputadorDe(p.Outro)) {
        // A person who offered is told at once: "Robô 2 aceitou comprar Av.
        // das Gaivotas por R$ 30,00."
        const char* negocio = p.Tipo == P::AceitaCompra  ? "comprar "
                              : p.Tipo == P::AceitaVenda ? "vender "
                                                         : "comprar o cartão";
        const std::string oque =
            negocio + (p.Tipo == P::AceitaCartao ? std::string() : NomeCasa(p.Posicao));
        const std::string texto = Nome(e, p.Jogador) +
                                  (r == TResposta::Sim ? " aceitou " : " não aceitou ") + oque +
                                  " por " + Moeda(p.Preco) + ".";
        // The deal is made first: behind the box the table already shows it.
        Motor.Responde(p.Jogador, r);
        Mensagem(TTipoMensagem::Informacao, texto, TBotoes::OK, TResposta::OK,
                 [this](TResposta) { Acorda(); });
        return;
    }
    Motor.Responde(p.Jogador, r);
}

void TAssentos::MostraSorteReves(const std::string& titulo, const std::string& texto,
                                 const std::string& valor, std::function<void()> fim) {
    // A card shown for the computer closes by itself, unless the card has
    // been drawn again since.
    const int vez = ++CartasMostradas;
    if (!VezDoComputador()) {
        SRF().Executa(Texto(titulo), Texto(texto), Texto(valor), std::move(fim));
        return;
    }
    // The card stays up for a while, and the computer waits for it.
    Barra.MostraLinha(Texto(titulo + ": " + texto));
    if (PausaComputador == 0) return;
    TSRForm& carta = SRF();
    carta.Prepara(Texto(titulo), Texto(texto), Texto(valor));
    carta.setWindowModality(Qt::NonModal);
    carta.show();
    QTimer::singleShot(4 * PausaComputador, &carta, [this, vez, &carta] {
        if (vez == CartasMostradas) carta.hide();
    });
}

void TAssentos::AceitaNegocio(const TPergunta& p, std::function<void(TResposta)> fim) {
    using P = TTipoPergunta;
    const TEstadoJogo& e = Estado();
    const int q = p.Posicao;
    IComputador* outro = ComputadorDe(p.Outro);
    // A person: a deal between people was agreed aloud before it was entered.
    if (!outro) return fim(TResposta::Sim);
    // The computers sell nothing of their own accord.
    if (p.Tipo == P::AceitaCompra) return fim(TResposta::Nao);
    // A person who said no is not asked again for as much or less.
    if (p.Tipo == P::AceitaVenda && p.Preco <= Mesa.Recusado(p.Outro, q))
        return fim(TResposta::Nao);
    // A computer's offer put to a person; "Não" unless the person says yes.
    const std::string texto =
        p.Tipo == P::AceitaVenda
            ? Nome(e, p.Outro) + " oferece " + Moeda(p.Preco) + " por " + NomeCasa(q) + ".\r\n" +
                  Nome(e, p.Jogador) + ", aceita vender?"
            : Nome(e, p.Outro) + " oferece o cartão \"Saída livre da prisão\" por " +
                  Moeda(p.Preco) + ".\r\n" + Nome(e, p.Jogador) + ", aceita comprar?";
    Mensagem(TTipoMensagem::Confirmacao, texto, TBotoes::SimNao, TResposta::Nao,
             [this, venda = p.Tipo == P::AceitaVenda, outro = p.Outro, q, preco = p.Preco,
              fim = std::move(fim)](TResposta r) {
                 if (r != TResposta::Sim) {
                     r = TResposta::Nao;
                     if (venda) Mesa.Recusa(outro, q, preco);
                 }
                 fim(r);
             });
}

void TAssentos::DialogoNovoJogo(const TEstadoJogo& novo,
                                std::function<void(const TEstadoJogo*)> fim) {
    NovaPartida = novo;
    if (!NovoJogoForm) NovoJogoForm = new TNovoJogoForm(Janela, NovaPartida);
    NovoJogoForm->FormCreate();
    AbreModal(*NovoJogoForm, this, [this, fim = std::move(fim)](int r) {
        if (r != QDialog::Accepted) return fim(nullptr);
        emit NovaPartidaAceita();
        fim(&NovaPartida);
    });
}

// Building every dialog up front cost a large share of the start-up, and a
// game may never open most of them.
TComprarForm& TAssentos::ComprarF() {
    if (!ComprarForm) {
        ComprarForm = new TComprarForm(Janela);
        connect(ComprarForm, &TComprarForm::InfoPedida, this, &TAssentos::InfoPedida);
    }
    return *ComprarForm;
}

TSRForm& TAssentos::SRF() {
    if (!SRForm) SRForm = new TSRForm(Janela);
    return *SRForm;
}
