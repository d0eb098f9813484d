// TArquivos: the game on the disk, with nothing to show of its own. Saving
// and opening (the file dialogs, the messages around save/, the recent
// files and the window's title), the game kept after every finished step
// (Autosalvo.h) and the question at start-up when one was left behind, and
// the clock of the time played.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Arquivo.h"
#include "Jogo.h"
#include "JogoSalvo.h"

class QAction;
class QMenu;
class QTimer;
class QWidget;
class TAutosalvo;
class TBarraEstado;
class TVaga;

class TArquivos : public QObject {
    Q_OBJECT
public:
    // janela: the parent of the dialogs and messages, whose title names the
    // file; recentes: the menu of the recent files; abrir: "Abrir...", whose
    // state the recent files follow.
    TArquivos(QWidget* janela, TJogo& jogo, TBarraEstado& barra, QMenu* recentes, QAction* abrir);
    ~TArquivos() override;

    // "Salvar como": fim, when given, is told whether the game was saved.
    void SalvaJogo(std::function<void(bool)> fim = {});
    // Before the window closes: into the file the game came from or was
    // last saved to, without asking where; "Salvar como" when there is none.
    void SalvaAoFechar(std::function<void(bool)> fim);
    // Whether the game on the table differs from the one in its file (true
    // when it is in none).
    bool Alterado() const;
    // depois runs once the player agrees to leave the game in progress (at
    // once when there is none).
    void Abandona(std::function<void()> depois);
    void AbreJogo();
    // Opens a saved game once the window is up (the program's argument), with
    // the checks and messages of "Abrir...".
    void AbreNaPartida(const QString& caminho);
    // Once the window is up, when no file was given: a game that was under
    // way when the program last stopped may be continued.
    void RetomaNaPartida();
    void OfereceRetomada();
    void AtualizaRecentes();
    // The game on the table is the one in this file (empty: in none).
    void DefineArquivo(const QString& caminho);

    // A step finished: the game is kept as it now stands, once the rules and
    // the seats are between steps.
    void PedeAutosalvo();
    // Runs the autosave check now and waits for the file to be written.
    void EsperaAutosalvo();
    // Where this run keeps its game (empty before its first autosave).
    QString ArquivoAutosalvo() const;
    // The window is closing: no more autosaves, and the file is removed
    // (the game was saved or let go).
    void EncerraAutosalvo();
    // Told of the bytes of every autosave, before they go to the disk (the
    // same bytes may come twice): to watch what a kill right after each
    // would leave behind.
    std::function<void(const TJogoCodificado&)> Autosalvando;
    // Whether a computer's decision is under way (a step is not finished).
    std::function<bool()> Pensando = [] { return false; };
    // The least time between two autosaves while a computer plays (a
    // second, the normal case).
    static void IntervaloComputador(int milissegundos);
    // Whether a computer plays the turn.
    std::function<bool()> VezDoComputador = [] { return false; };
    // The window's first reset, which a game opened at start-up must follow.
    std::function<void()> Prepara = [] {};

signals:
    // A game was put on the table from a file.
    void MesaPosta();

private:
    bool SalvaEm(const QString& caminho);
    void AbreArquivo(const QString& caminho);
    void AbreRecente(const QString& caminho);
    void PoeNaMesa(const TEstadoJogo& estado, const THistorico& historico);
    void VerificaAutosalvo();
    void AutosalvoGravado(const std::optional<std::string>& erro);
    void AvisaAutosalvo();
    // The interrupted games left to offer, the next at the back, each asked
    // in turn until one is taken back.
    void OfereceVaga(const std::shared_ptr<std::vector<TVaga>>& vagas);

    QWidget* Janela;
    QString Arquivo;                     // the file the game is in (empty: none)
    std::optional<TJogoSalvo> NoArquivo; // the game as that file holds it
    TJogo& Motor;
    TBarraEstado& Barra;
    QMenu* MenuRecentes;
    QAction* Abrir;
    std::unique_ptr<TAutosalvo> Autosalvo; // null once the window has closed
    QTimer* Pedido = nullptr;              // the next check
    QElapsedTimer Gravado;                 // since the game was last kept
    bool AutosalvoFalhando = false;        // the last write failed
    bool AutosalvoAvisado = true;          // what the player was last told: kept (true) or not
    QString MotivoAutosalvo;               // why the last write failed
    QTimer* Relogio = nullptr;             // the seconds of play
};
