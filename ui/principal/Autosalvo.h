// The game as it stood after its last finished step, kept in the player's
// state folder so a crash, a power cut or a killed program costs at most the
// step that was under way. The window encodes the bytes (cheap) and hands
// them over; a thread of this class writes them, with the same atomic
// temporary-file-and-rename path as "Salvar...".
//
// Each running program keeps its game in a place of its own: the slot
// "autosalvo.zel", "autosalvo-2.zel", ... in the state folder, held by a
// lock on "<slot>.lock" (flock: the system lets it go when the program ends,
// however it ends) for as long as the program runs. A slot whose file is
// there and whose lock nobody holds is an interrupted game: another program
// may offer it, and takes its lock before it touches it. So two copies of
// the game never write, offer or remove each other's game.
#pragma once

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Arquivo.h"

// One slot's lock, held while the object lives.
class TVaga {
public:
    TVaga() = default;
    ~TVaga();
    TVaga(TVaga&& outra) noexcept;
    TVaga& operator=(TVaga&& outra) noexcept;
    TVaga(const TVaga&) = delete;
    TVaga& operator=(const TVaga&) = delete;

    // Slot n's lock if no running program holds it, else an empty TVaga.
    // An errno of the attempt goes to erro (0 when the slot is simply taken).
    static TVaga Tenta(int n, int* erro = nullptr);
    bool Valida() const { return Trava >= 0; }
    int Numero() const { return N; }
    QString Caminho() const; // the slot's game
    void Solta();

private:
    int Trava = -1; // the lock file, flock'ed
    int N = 0;
};

class TAutosalvo {
public:
    using TBytes = TJogoCodificado;

    TAutosalvo() = default;
    // Finishes what was queued first: the last step is never lost on a close.
    ~TAutosalvo();
    TAutosalvo(const TAutosalvo&) = delete;
    TAutosalvo& operator=(const TAutosalvo&) = delete;

    // The state folder's "zelmora". Qt 6.4's QStandardPaths has no state
    // location, so the XDG rule is applied here: $XDG_STATE_HOME when set to
    // an absolute path, else ~/.local/state.
    static QString Pasta();
    // Slot n's game: "autosalvo.zel" for 1, "autosalvo-<n>.zel" after.
    static QString CaminhoDaVaga(int n);
    // How many slots are looked at; a folder with more games than this
    // running at once keeps the rest unsaved.
    static constexpr int MaxVagas = 64;

    // This run's file; empty until it has a slot.
    QString Caminho() const;

    // The games left by programs no longer running, newest first, each
    // slot's lock held by the TVaga until it is dropped or adopted.
    static std::vector<TVaga> Interrompidas();
    // The slot of a game taken back becomes this run's: its file is this
    // run's game from now on. A slot already held is let go first.
    void Adota(TVaga vaga);

    // Queues the bytes to be written; a write still waiting is replaced, the
    // newest always wins. Nothing is queued (false) when they are the bytes
    // last queued. The first write takes a free slot: one that no running
    // program holds and where nothing stands (a waiting game stays for the
    // next start).
    bool Grava(TBytes bytes);
    // Queues the removal of this run's file, after any write under way; a
    // write still waiting is dropped.
    void Apaga();
    // Waits until everything queued is done.
    void Espera();

    // Told on the writer's thread after every write: nothing when the file
    // holds the bytes, else the reason, in Portuguese. When a write fails
    // the file left from an earlier step is removed, since it is no longer
    // the game: an interrupted game offered is always the latest one.
    void AoGravar(std::function<void(std::optional<std::string> erro)> aviso) {
        Aviso = std::move(aviso);
    }

private:
    enum class TTarefa { Nada, Gravar, Apagar };
    void Trabalha();
    void Inicia();
    std::optional<std::string> Reserva();

    std::optional<TBytes> Ultimo; // the bytes last queued; the window's side only
    TVaga Vaga;                   // the window's side only
    std::function<void(std::optional<std::string>)> Aviso;

    std::mutex Trava;
    std::condition_variable Sinal;
    TTarefa Pendente = TTarefa::Nada;
    TBytes Dados;
    QString Destino;                 // where the task goes
    std::optional<std::string> Erro; // a slot could not be had: the writer tells it
    bool Ocupado = false;            // the thread is writing or removing
    bool Fim = false;
    std::thread Escritor; // started on the first task, so start-up pays nothing
};
