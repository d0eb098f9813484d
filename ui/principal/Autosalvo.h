// The game as it stood after its last finished step, kept in the player's
// state folder so a crash, a power cut or a killed program costs at most the
// step that was under way. The window encodes the bytes (cheap) and hands
// them over; a thread of this class writes them, with the same atomic
// temporary-file-and-rename path as "Salvar...".
#pragma once

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "JogoSalvo.h"

class TAutosalvo {
public:
    // The bytes of a saved game: the record, then the history's appendix.
    struct TBytes {
        TJogoSalvo Registro{};
        std::vector<std::uint8_t> Apendice;
        bool operator==(const TBytes&) const = default;
    };

    TAutosalvo() = default;
    // Finishes what was queued first: the last step is never lost on a close.
    ~TAutosalvo();
    TAutosalvo(const TAutosalvo&) = delete;
    TAutosalvo& operator=(const TAutosalvo&) = delete;

    // The file: "zelmora/autosalvo.zel" in the state folder. Qt 6.4's
    // QStandardPaths has no state location, so the XDG rule is applied here:
    // $XDG_STATE_HOME when set to an absolute path, else ~/.local/state.
    static QString Caminho();

    // Queues the bytes to be written; a write still waiting is replaced, the
    // newest always wins. Nothing is queued (false) when they are the bytes
    // last queued.
    bool Grava(TBytes bytes);
    // Queues the removal of the file, after any write under way; a write
    // still waiting is dropped.
    void Apaga();
    // Waits until everything queued is done.
    void Espera();
    // Whether this run has written the file, or took over the one it found
    // (Assume): only then does the end of the game remove it.
    bool Dono() const { return Proprio; }
    void Assume() { Proprio = true; }

private:
    enum class TTarefa { Nada, Gravar, Apagar };
    void Trabalha();
    void Inicia();

    std::optional<TBytes> Ultimo; // the bytes last queued; the window's side only
    bool Proprio = false;

    std::mutex Trava;
    std::condition_variable Sinal;
    TTarefa Pendente = TTarefa::Nada;
    TBytes Dados;
    bool Ocupado = false; // the thread is writing or removing
    bool Fim = false;
    std::thread Escritor; // started on the first task, so start-up pays nothing
};
