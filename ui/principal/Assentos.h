// TAssentos: the seats at this screen, where the rules' questions go. A
// person is asked in the message boxes and dialogs (nothing waits for the
// answer: it reaches the rules when the box closes); a computer answers by
// its level, thinking off the window's thread. A timer takes a computer's
// turn one step at a time, a pause (by the pace) after the table stands
// still, and sleeps while no computer has anything to do. Meanwhile the
// people's commands of the turn are held.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Jogo.h"
#include "Mesa.h"

class QAction;
class QTimer;
class QWidget;
class IComputador;
class TBarraEstado;
class TComprarForm;
class TNovoJogoForm;
class TPiloto;
class TSRForm;

class TAssentos : public QObject {
    Q_OBJECT
public:
    // janela: the parent of the boxes and dialogs; acoes: the window's
    // commands, whose states the rules set (Pede) and the computer's turn holds.
    TAssentos(QWidget* janela, TJogo& jogo, TBarraEstado& barra,
              const std::array<QAction*, NumControles>& acoes);
    ~TAssentos() override;

    // Every decision of a computer takes at least this long (0, the normal
    // case: as long as it takes), so the window's wait for it can be seen.
    static void DemoraAoPensar(int milissegundos);

    // A question of the rules, to the seat of the player it names.
    void Pergunta(TJogo& jogo, const TPergunta& pergunta);
    // A message box for a person; the answer, when it is closed, to fim.
    void Mensagem(TTipoMensagem tipo, const std::string& texto, TBotoes botoes, TResposta padrao,
                  std::function<void(TResposta)> fim = {});
    // A command's state as the rules set it; held while a computer plays.
    void Pede(TControle c, bool habilitado);
    // The turn may have changed hands: every command follows.
    void AtualizaBloqueio();
    bool Bloqueado() const { return Preso; }
    // Whether a computer's decision is under way.
    bool Pensando() const { return Ocupado; }
    // Something may have given a computer something to do: a turn passed, a
    // game new, opened or undone, a person's answer.
    void Acorda();
    // A new game, a game opened: the computers start afresh.
    void EsqueceComputadores();
    // Whether only computers play the game on the table: whoever is at the
    // screen watches, and may stop, save or start over at any moment.
    bool Espectador() const;
    // f at once, or, while a watcher's game is in the middle of a step, once
    // the step has ended: the computers start no new step meanwhile, nor
    // while a dialog f opens is up.
    void QuandoParado(std::function<void()> f);
    // The timer's steps start once the window has made its first reset.
    void Inicia() { Iniciado = true; }
    // The pause between two of the computer's steps, by the pace.
    void Pausa(int milissegundos) { PausaComputador = milissegundos; }

signals:
    // "Informações" from the buy offer.
    void InfoPedida();
    // The new-game dialog was accepted: the game on the table is in no file.
    void NovaPartidaAceita();

private:
    class TAssentoPessoa;
    class TAssentoComputador;
    bool VezDoComputador() const;
    void HabilitaComando(TControle c);
    void Passo();
    IComputador* ComputadorDe(int jogador);
    // Gives a person's answer to p, when it comes, if p still waits.
    std::function<void(TResposta)> RespostaA(const TPergunta& p);
    // Whether the rules still wait on the question numbered serie.
    bool AindaPergunta(unsigned serie) const;
    void PerguntaAPessoa(TJogo& jogo, const TPergunta& p);
    void PerguntaAoComputador(TJogo& jogo, const TPergunta& p,
                              const std::shared_ptr<IComputador>& c);
    // A computer's answer come back from its thread: told, then given.
    void Respondeu(TResposta r);
    void MostraSorteReves(const std::string& titulo, const std::string& texto,
                          const std::string& valor, std::function<void()> fim);
    // The answer of the other party to a deal put by the rules.
    void AceitaNegocio(const TPergunta& p, std::function<void(TResposta)> fim);
    void DialogoNovoJogo(const TEstadoJogo& novo, std::function<void(const TEstadoJogo*)> fim);
    TComprarForm& ComprarF();
    TSRForm& SRF();

    QWidget* Janela;
    TJogo& Motor;
    TBarraEstado& Barra;
    const std::array<QAction*, NumControles>& Acoes;
    const TEstadoJogo& Estado() const { return std::as_const(Motor).Estado(); }

    std::array<std::shared_ptr<IComputador>, MaxJogadores + 1> Computadores;
    // The computer's decision under way in the pool: its next action, or its
    // answer to PerguntaPensada.
    std::future<TAcao> AcaoPensada;
    std::future<TResposta> RespostaPensada;
    TPergunta PerguntaPensada;
    std::unique_ptr<TPiloto> Piloto;
    QThreadPool Pensadores; // where the decisions are thought
    QTimer* TimerComputador = nullptr;
    std::chrono::steady_clock::time_point UltimoPasso;
    int PausaComputador = 0;                  // ms between two of the computer's steps
    bool Ocupado = false;                     // a decision of the computer's is under way
    bool Parando = false;                     // a watcher's command waits for the step's end
    bool Preso = false;                       // the turn's commands are held for the computer
    bool Iniciado = false;                    // the window made its first reset
    int CartasMostradas = 0;                  // cards shown so far
    std::array<bool, NumControles> Pedidos{}; // the commands as the rules set them
    // The seats, where the rules' questions go, and the table's memory.
    TMesa Mesa;
    std::shared_ptr<IAssento> Pessoa;

    // What the new-game dialog fills in; the rules take it on OK.
    TEstadoJogo NovaPartida;
    TNovoJogoForm* NovoJogoForm = nullptr;
    TComprarForm* ComprarForm = nullptr;
    TSRForm* SRForm = nullptr;
};
