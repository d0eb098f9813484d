#include "Arquivo.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

TErroArquivo ErroDoSistema(int codigo, bool gravando) {
    return {TFalhaArquivo::Sistema, codigo, DescricaoErroArquivo(codigo, gravando)};
}

// An entry that is not a plain file; a folder has a sentence of its own.
TErroArquivo ErroDeTipo(mode_t modo, bool gravando) {
    if (S_ISDIR(modo)) return ErroDoSistema(EISDIR, gravando);
    return {TFalhaArquivo::NaoComum, 0, "O item escolhido não é um arquivo comum."};
}

// Closes a descriptor on every path out.
class TDescritor {
public:
    explicit TDescritor(int fd) : Fd(fd) {}
    ~TDescritor() {
        if (Fd >= 0) ::close(Fd);
    }
    TDescritor(const TDescritor&) = delete;
    TDescritor& operator=(const TDescritor&) = delete;
    int Get() const { return Fd; }
    // Closes now, for the caller who must know whether the close failed.
    int Fecha() {
        const int r = ::close(Fd);
        Fd = -1;
        return r;
    }

private:
    int Fd;
};

std::string Pasta(const std::string& caminho) {
    const auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

std::string Nome(const std::string& caminho) {
    const auto barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// The temporary file of a save of this target, beside it: hidden, and as
// short as any name whatever the target's length. The same target always
// gets the same name, so a save finds the leftover of one that was killed.
std::string Temporario(const std::string& alvo) {
    std::uint64_t h = 14695981039346656037u; // FNV-1a
    for (unsigned char c : Nome(alvo)) {
        h ^= c;
        h *= 1099511628211u;
    }
    static constexpr char Hexa[] = "0123456789abcdef";
    std::string nome = "/.";
    for (int i = 60; i >= 0; i -= 4)
        nome += Hexa[(h >> i) & 0xF];
    return Pasta(alvo) + nome + ".zel~";
}

// Follows the symbolic links at the end of the path to the entry the last
// one leads to, which may not exist yet. False with errno set on failure.
bool SegueLinks(std::string& caminho) {
    for (int saltos = 0; saltos <= 40; ++saltos) {
        struct stat st {};
        if (::lstat(caminho.c_str(), &st) != 0) return errno == ENOENT;
        if (!S_ISLNK(st.st_mode)) return true;
        std::vector<char> destino(PATH_MAX);
        const ssize_t n = ::readlink(caminho.c_str(), destino.data(), destino.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) == destino.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::string proximo(destino.data(), static_cast<std::size_t>(n));
        caminho = proximo.starts_with('/') ? proximo : Pasta(caminho) + '/' + proximo;
    }
    errno = ELOOP;
    return false;
}

// The whole buffer, through short writes and interruptions.
bool EscreveTudo(int fd, std::span<const std::uint8_t> dados) {
    while (!dados.empty()) {
        const ssize_t n = ::write(fd, dados.data(), dados.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        dados = dados.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether the bytes begin as a record does: its signature whole, the length
// byte and "ZM 1.02".
bool ComecaComoJogo(std::span<const std::uint8_t> bytes) {
    const std::string_view assinatura = JogoSalvo::Assinatura;
    if (bytes.size() < 1 + assinatura.size() || bytes[0] != assinatura.size()) return false;
    return std::equal(assinatura.begin(), assinatura.end(), bytes.begin() + 1);
}

} // namespace

std::string DescricaoErroArquivo(int codigo, bool gravando) {
    switch (codigo) {
    case ENOENT:
        return "Arquivo ou pasta não encontrado.";
    case EACCES:
    case EPERM:
        return "Permissão negada.";
    case ENOSPC:
        return "Não há espaço no disco.";
    case EDQUOT:
        return "A cota de espaço no disco acabou.";
    case EFBIG:
        return "O arquivo ficou grande demais.";
    case EROFS:
        return "O disco só permite leitura.";
    case EISDIR:
        return "É uma pasta, não um arquivo.";
    case ENOTDIR:
        return "Parte do caminho não é uma pasta.";
    case ENAMETOOLONG:
        return "O nome do arquivo é longo demais.";
    case ELOOP:
        return "O caminho tem links simbólicos demais ou em ciclo.";
    case EIO:
        return "Erro de leitura ou gravação no disco.";
    case EMFILE:
    case ENFILE:
        return "Há arquivos abertos demais.";
    case EEXIST:
        return "O arquivo já existe.";
    case EXDEV:
        return "O arquivo não pode ser movido para outro disco.";
    default:
        return std::string(gravando ? "Erro ao gravar" : "Erro ao ler") + " o arquivo (código " +
               std::to_string(codigo) + ").";
    }
}

std::variant<TJogoSalvo, TErroArquivo> LeArquivoJogo(const std::string& caminho) {
    auto lido = LeArquivoJogo(caminho, 0);
    if (auto* erro = std::get_if<TErroArquivo>(&lido)) return std::move(*erro);
    return std::get<TArquivoLido>(lido).Registro;
}

std::variant<TArquivoLido, TErroArquivo> LeArquivoJogo(const std::string& caminho,
                                                       std::size_t maximoApendice) {
    // Looked at before it is opened: opening a FIFO waits for a writer, and
    // opening a device may do anything.
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) return ErroDoSistema(errno, false);
    if (!S_ISREG(st.st_mode)) return ErroDeTipo(st.st_mode, false);
    // Without waiting, and looked at again, in case it was swapped meanwhile.
    TDescritor fd(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) return ErroDoSistema(errno, false);
    if (::fstat(fd.Get(), &st) != 0) return ErroDoSistema(errno, false);
    if (!S_ISREG(st.st_mode)) return ErroDeTipo(st.st_mode, false);
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return ErroDoSistema(errno, false);

    // Reads until the buffer is full or the file ends; the count read, or -1.
    auto le = [&](std::uint8_t* destino, std::size_t tamanho) -> ssize_t {
        std::size_t lidos = 0;
        while (lidos < tamanho) {
            const ssize_t n = ::read(fd.Get(), destino + lidos, tamanho - lidos);
            if (n < 0) {
                if (errno == EINTR) continue;
                return -1;
            }
            if (n == 0) break;
            lidos += static_cast<std::size_t>(n);
        }
        return static_cast<ssize_t>(lidos);
    };

    TArquivoLido r{};
    const ssize_t n = le(r.Registro.data(), r.Registro.size());
    if (n < 0) return ErroDoSistema(errno, false);
    if (static_cast<std::size_t>(n) < r.Registro.size()) {
        // A saved game cut short still opens with its signature; anything
        // else (a text file, an empty one) was never a game of ours.
        if (!ComecaComoJogo({r.Registro.data(), static_cast<std::size_t>(n)}))
            return TErroArquivo{TFalhaArquivo::NaoJogo, 0,
                                "O arquivo não é um jogo salvo do Zelmora."};
        return TErroArquivo{TFalhaArquivo::Curto, 0,
                            "O arquivo terminou antes do fim do jogo salvo."};
    }
    if (maximoApendice == 0) return r;

    // The rest, bounded: one byte past the limit tells a file that is too
    // long from one that is exactly as long as allowed. Sized by what the
    // file says it holds, so a short appendix costs no large buffer.
    const auto resto = st.st_size > static_cast<off_t>(TamanhoJogoSalvo)
                           ? static_cast<std::size_t>(st.st_size) - TamanhoJogoSalvo
                           : 0;
    r.Apendice.resize(std::min(resto, maximoApendice) + 1);
    const ssize_t m = le(r.Apendice.data(), r.Apendice.size());
    if (m < 0) return ErroDoSistema(errno, false);
    r.Apendice.resize(static_cast<std::size_t>(m));
    // Too long: nothing of it is trusted.
    if (r.Apendice.size() > maximoApendice) r.Apendice.clear();
    return r;
}

std::optional<TErroArquivo> GravaArquivoJogo(const std::string& caminho, const TJogoSalvo& registro,
                                             std::span<const std::uint8_t> apendice) {
    std::string alvo = caminho;
    if (!SegueLinks(alvo)) return ErroDoSistema(errno, true);
    struct stat atual {};
    const bool existe = ::lstat(alvo.c_str(), &atual) == 0;
    if (!existe && errno != ENOENT) return ErroDoSistema(errno, true);
    if (existe && !S_ISREG(atual.st_mode)) return ErroDeTipo(atual.st_mode, true);

    // A leftover of a save of this target that was killed goes first. Made
    // with no more permission than the target has, and given exactly its
    // bits before it takes its place.
    const std::string temporario = Temporario(alvo);
    const mode_t modo = existe ? (atual.st_mode & 0777) : 0666;
    int novo = -1;
    for (int tentativa = 0; tentativa < 3 && novo < 0; ++tentativa) {
        ::unlink(temporario.c_str());
        novo =
            ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, modo);
        if (novo < 0 && errno != EEXIST) break;
    }
    TDescritor fd(novo);
    if (fd.Get() < 0) return ErroDoSistema(errno, true);

    auto desiste = [&](int codigo) {
        if (fd.Get() >= 0) fd.Fecha();
        ::unlink(temporario.c_str());
        return ErroDoSistema(codigo, true);
    };
    if (!EscreveTudo(fd.Get(), registro) || !EscreveTudo(fd.Get(), apendice)) return desiste(errno);
    if (existe) {
        // The owner too, where the system allows it (root saving over a
        // player's file); only the permission bits are a must.
        if ((atual.st_uid != ::geteuid() || atual.st_gid != ::getegid()) &&
            ::fchown(fd.Get(), atual.st_uid, atual.st_gid) != 0) {
            // Not allowed: the file becomes the player's own, as a new one would.
        }
        if (::fchmod(fd.Get(), atual.st_mode & 07777) != 0) return desiste(errno);
    }
    if (::fsync(fd.Get()) != 0) return desiste(errno);
    if (fd.Fecha() != 0) return desiste(errno);
    if (::rename(temporario.c_str(), alvo.c_str()) != 0) return desiste(errno);

    // Make the new name itself durable; the file is already complete, so a
    // failure here is not worth reporting.
    TDescritor pasta(::open(Pasta(alvo).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (pasta.Get() >= 0) ::fsync(pasta.Get());
    return std::nullopt;
}

TAbertura AbreJogoSalvo(const std::string& caminho, THistorico* historico) {
    auto lido = LeArquivoJogo(caminho, historico ? Apendice::Limite : 0);
    if (auto* erro = std::get_if<TErroArquivo>(&lido)) return std::move(*erro);
    const TArquivoLido& arquivo = std::get<TArquivoLido>(lido);
    TJogoLido jogo = DecodificaJogo(arquivo.Registro);
    if (auto* recusa = std::get_if<TRecusa>(&jogo)) return *recusa;
    if (historico) {
        *historico = DecodificaApendice(arquivo.Apendice);
        if (const std::uint8_t regras = LeRegras(arquivo.Registro)) historico->Regras = regras;
    }
    return std::move(std::get<TEstadoJogo>(jogo));
}

std::optional<TErroArquivo> SalvaJogo(const std::string& caminho, const TEstadoJogo& estado) {
    return GravaArquivoJogo(caminho, CodificaJogo(estado));
}

TJogoCodificado CodificaArquivo(const TEstadoJogo& estado, const THistorico& historico) {
    TJogoCodificado c{CodificaJogo(estado), CodificaApendice(historico)};
    GravaRegras(c.Registro, historico.Regras);
    return c;
}

TJogoCodificado CodificaRetomada(const TJogo& jogo) {
    if (!jogo.LanceEmCurso()) return CodificaArquivo(jogo.Estado(), jogo.Historico());
    TEstadoJogo estado;
    THistorico historico;
    jogo.Retomada(estado, historico);
    return CodificaArquivo(estado, historico);
}

std::optional<TErroArquivo> SalvaJogo(const std::string& caminho, const TEstadoJogo& estado,
                                      const THistorico& historico) {
    const TJogoCodificado c = CodificaArquivo(estado, historico);
    return GravaArquivoJogo(caminho, c.Registro, c.Apendice);
}
