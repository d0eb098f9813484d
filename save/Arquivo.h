// The saved-game file on disk. Failures come back as values carrying the
// system's short description, which the window shows with a full stop added.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "JogoSalvo.h"

struct TErroArquivo {
    int Codigo = 0;        // errno, or 0 for a file that is too short
    std::string Descricao; // e.g. "No such file or directory"
};

// The first 448 bytes of the file; anything after them is ignored. A shorter
// file is an error ("Read beyond end of file"), never a half-filled record.
std::variant<TJogoSalvo, TErroArquivo> LeArquivoJogo(const std::string& caminho);

// Replaces the file with the record, or leaves it as it was: the bytes go to
// a new file beside it, are flushed to the disk and only then renamed over
// the target, so a full disk or a crash never costs the previous save.
std::optional<TErroArquivo> GravaArquivoJogo(const std::string& caminho,
                                             const TJogoSalvo& registro);

// The whole load, up to the game state: read, check the signature, decode,
// check the limits. The window shows a TErroArquivo in an error box and a
// TRecusa as MsgArquivoInvalido, and puts only a TEstadoJogo on the table.
using TAbertura = std::variant<TEstadoJogo, TRecusa, TErroArquivo>;
TAbertura AbreJogoSalvo(const std::string& caminho);

// The whole save: encode and write atomically.
std::optional<TErroArquivo> SalvaJogo(const std::string& caminho, const TEstadoJogo& estado);
