#include "Arquivo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

TErroArquivo ErroDoSistema(int codigo) {
    return {codigo, std::strerror(codigo)};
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

// Opens a new file named after the target, in its folder, so the final
// rename never crosses file systems. The name is never one that exists.
int CriaTemporario(const std::string& caminho, std::string& nome) {
    std::random_device fonte;
    for (int tentativa = 0; tentativa < 16; ++tentativa) {
        nome = caminho + ".tmp" + std::to_string(fonte() % 1000000000u);
        const int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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

} // namespace

std::variant<TJogoSalvo, TErroArquivo> LeArquivoJogo(const std::string& caminho) {
    TDescritor fd(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return ErroDoSistema(errno);

    TJogoSalvo r{};
    std::size_t lidos = 0;
    while (lidos < r.size()) {
        const ssize_t n = ::read(fd.Get(), r.data() + lidos, r.size() - lidos);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ErroDoSistema(errno);
        }
        if (n == 0) return TErroArquivo{0, "Read beyond end of file"};
        lidos += static_cast<std::size_t>(n);
    }
    return r;
}

std::optional<TErroArquivo> GravaArquivoJogo(const std::string& caminho,
                                             const TJogoSalvo& registro) {
    std::string temporario;
    TDescritor fd(CriaTemporario(caminho, temporario));
    if (fd.Get() < 0) return ErroDoSistema(errno);

    auto desiste = [&](int codigo) {
        if (fd.Get() >= 0) fd.Fecha();
        ::unlink(temporario.c_str());
        return ErroDoSistema(codigo);
    };
    if (!EscreveTudo(fd.Get(), registro)) return desiste(errno);
    if (::fsync(fd.Get()) != 0) return desiste(errno);
    if (fd.Fecha() != 0) return desiste(errno);
    if (::rename(temporario.c_str(), caminho.c_str()) != 0) return desiste(errno);

    // Make the new name itself durable; the file is already complete, so a
    // failure here is not worth reporting.
    TDescritor pasta(::open(Pasta(caminho).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (pasta.Get() >= 0) ::fsync(pasta.Get());
    return std::nullopt;
}

TAbertura AbreJogoSalvo(const std::string& caminho) {
    auto lido = LeArquivoJogo(caminho);
    if (auto* erro = std::get_if<TErroArquivo>(&lido)) return std::move(*erro);
    TJogoLido jogo = DecodificaJogo(std::get<TJogoSalvo>(lido));
    if (auto* recusa = std::get_if<TRecusa>(&jogo)) return *recusa;
    return std::move(std::get<TEstadoJogo>(jogo));
}

std::optional<TErroArquivo> SalvaJogo(const std::string& caminho, const TEstadoJogo& estado) {
    return GravaArquivoJogo(caminho, CodificaJogo(estado));
}
