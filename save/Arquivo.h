// The saved-game file on disk. Failures come back as values carrying the
// sentence the window shows the player, in Portuguese.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Apendice.h"
#include "Jogo.h"
#include "JogoSalvo.h"

// What kind of failure.
enum class TFalhaArquivo {
    Sistema,  // the system refused: Codigo holds errno
    Curto,    // the file ends before the record does
    NaoJogo,  // shorter than a record and not the start of one: some other file
    NaoComum, // not a plain file: a FIFO, a device or a socket
};

struct TErroArquivo {
    TFalhaArquivo Falha = TFalhaArquivo::Sistema;
    int Codigo = 0;        // errno of a TFalhaArquivo::Sistema, else 0
    std::string Descricao; // e.g. "Arquivo ou pasta não encontrado."
};

// The sentence for an errno, reading or writing: "Permissão negada.", or for a
// code without one of its own "Erro ao ler o arquivo (código 75)."
std::string DescricaoErroArquivo(int codigo, bool gravando);

// The first 448 bytes of the file; anything after them is never read. A
// shorter file is an error, never a half-filled record. Only a plain file is
// opened: anything else (a folder, a FIFO that would wait for a writer, a
// device) is refused without waiting.
std::variant<TJogoSalvo, TErroArquivo> LeArquivoJogo(const std::string& caminho);

// The record and the bytes after it, as many as the file has up to
// maximoApendice; a file with more has its appendix dropped whole (an empty
// Apendice), since it cannot be one this game wrote. The record's errors are
// those above.
struct TArquivoLido {
    TJogoSalvo Registro{};
    std::vector<std::uint8_t> Apendice;
};
std::variant<TArquivoLido, TErroArquivo> LeArquivoJogo(const std::string& caminho,
                                                       std::size_t maximoApendice);

// Replaces the file with the record and the appendix after it (none by
// default), or leaves it as it was: the bytes go to
// a temporary file beside it, are flushed to the disk and only then renamed
// over the target, so a full disk or a crash never costs the previous save.
// The temporary file has a short hidden name made from the target's name
// (".<16 hex digits>.zel~"), so any name the file system takes can be saved,
// and the leftover of a save that was killed part-way is removed by the next
// save of the same target. The target keeps its permission bits (a new file
// gets 0666 less the umask); a symbolic link is followed and kept, and the
// file it leads to is the one replaced. Anything but a plain file at the end
// of the path is left alone and refused.
std::optional<TErroArquivo> GravaArquivoJogo(const std::string& caminho, const TJogoSalvo& registro,
                                             std::span<const std::uint8_t> apendice = {});

// The whole load, up to the game state: read, check the signature, decode,
// check the limits. Given a history, it also receives the one the file keeps
// after its record (empty when there is none or it is damaged: the game opens
// all the same), its rule options those of the record when it keeps them
// (LeRegras), whatever became of the appendix. The window shows a TErroArquivo in an error box and
// a TRecusa as MsgArquivoInvalido, and puts only a TEstadoJogo on the table.
using TAbertura = std::variant<TEstadoJogo, TRecusa, TErroArquivo>;
TAbertura AbreJogoSalvo(const std::string& caminho, THistorico* historico = nullptr);

// A game as the file keeps it: the record, with the rule options the
// history noted in its reserved bytes (GravaRegras), then the history's
// appendix.
struct TJogoCodificado {
    TJogoSalvo Registro{};
    std::vector<std::uint8_t> Apendice;
    bool operator==(const TJogoCodificado&) const = default;
};
TJogoCodificado CodificaArquivo(const TEstadoJogo& estado, const THistorico& historico);
// The game as it must be kept to go on as it would (TJogo::Retomada): in
// the middle of a roll, the table before it and the roll.
TJogoCodificado CodificaRetomada(const TJogo& jogo);

// The whole save: encode and write atomically; with a history, the
// appendix follows the record.
std::optional<TErroArquivo> SalvaJogo(const std::string& caminho, const TEstadoJogo& estado);
std::optional<TErroArquivo> SalvaJogo(const std::string& caminho, const TEstadoJogo& estado,
                                      const THistorico& historico);
