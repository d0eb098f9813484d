/*
 * Claims a numbered save slot through a lock on its companion file, then writes or removes that
 * slot's game on one background thread. Grava and Apaga leave a single pending task under the
 * mutex and signal; Trabalha takes it, does the disk work unlocked and signals back, which is what
 * Espera waits for. The slot and the last queued bytes stay on the caller's side, so the thread
 * receives its destination as a copied path.
 */
#include "Autosalvo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string NoDisco(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

// Whether anything at all stands at the path: a file, a folder, a link
// (even one that leads nowhere).
bool AlgoEm(const QString& caminho) {
    struct stat st {};
    return ::lstat(NoDisco(caminho).c_str(), &st) == 0;
}

} // namespace

// ---- TVaga ----

TVaga::~TVaga() {
    Solta();
}

TVaga::TVaga(TVaga&& outra) noexcept : Trava(outra.Trava), N(outra.N) {
    // The source must forget the descriptor, or its destructor would close it and let go the lock
    // just moved here.
    outra.Trava = -1;
    outra.N = 0;
}

TVaga& TVaga::operator=(TVaga&& outra) noexcept {
    if (this != &outra) {
        Solta();
        Trava = outra.Trava;
        N = outra.N;
        outra.Trava = -1;
        outra.N = 0;
    }
    return *this;
}

void TVaga::Solta() {
    // The lock file stays: removing it could let two programs hold "the
    // same" lock on two different files.
    if (Trava >= 0) ::close(Trava);
    Trava = -1;
    N = 0;
}

QString TVaga::Caminho() const {
    return TAutosalvo::CaminhoDaVaga(N);
}

TVaga TVaga::Tenta(int n, int* erro) {
    if (erro) *erro = 0;
    std::error_code ec;
    std::filesystem::create_directories(NoDisco(TAutosalvo::Pasta()), ec);
    const std::string trava = NoDisco(TAutosalvo::CaminhoDaVaga(n) + QStringLiteral(".lock"));
    // O_CLOEXEC keeps a child program from inheriting the descriptor, which would hold the flock
    // after this one ends. O_NOFOLLOW makes the open fail when the lock's name is a symbolic link.
    const int fd = ::open(trava.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // When the folder could not be created, that error explains more than the failed open that
        // follows from it.
        if (erro) *erro = ec ? ec.value() : errno;
        return {};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (erro && errno != EWOULDBLOCK) *erro = errno;
        ::close(fd);
        return {};
    }
    TVaga v;
    v.Trava = fd;
    v.N = n;
    return v;
}

// ---- TAutosalvo ----

TAutosalvo::~TAutosalvo() {
    {
        // Fim changes under the mutex so the writer cannot miss the signal between testing its
        // condition and going to sleep.
        std::lock_guard trava(Trava);
        Fim = true;
    }
    Sinal.notify_all();
    if (Escritor.joinable()) Escritor.join();
}

QString TAutosalvo::Pasta() {
    QString base = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    // The XDG rule: a relative path is invalid and ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
               QStringLiteral("/.local/state");
    return base + QStringLiteral("/zelmora");
}

QString TAutosalvo::CaminhoDaVaga(int n) {
    return Pasta() +
           (n <= 1 ? QStringLiteral("/autosalvo.zel") : QStringLiteral("/autosalvo-%1.zel").arg(n));
}

QString TAutosalvo::Caminho() const {
    return Vaga.Valida() ? Vaga.Caminho() : QString();
}

std::vector<TVaga> TAutosalvo::Interrompidas() {
    struct TAchada {
        TVaga Vaga;
        std::filesystem::file_time_type Quando;
    };
    std::vector<TAchada> achadas;
    for (int n = 1; n <= MaxVagas; ++n) {
        const QString caminho = CaminhoDaVaga(n);
        // Tested before the lock is tried, so looking through the slots creates no lock files for
        // empty ones.
        if (!AlgoEm(caminho)) continue;
        TVaga v = TVaga::Tenta(n);
        if (!v.Valida()) continue; // its program is running
        std::error_code ec;
        const auto quando = std::filesystem::last_write_time(NoDisco(caminho), ec);
        // A file whose date cannot be read gets the oldest possible one and sorts last.
        achadas.push_back({std::move(v), ec ? std::filesystem::file_time_type::min() : quando});
    }
    std::stable_sort(achadas.begin(), achadas.end(),
                     [](const TAchada& a, const TAchada& b) { return a.Quando > b.Quando; });
    std::vector<TVaga> vagas;
    for (TAchada& a : achadas)
        vagas.push_back(std::move(a.Vaga));
    return vagas;
}

void TAutosalvo::Adota(TVaga vaga) {
    // What was queued for the slot held so far is done first.
    Espera();
    Vaga = std::move(vaga);
    // With nothing remembered, the next Grava is queued even if its bytes equal the last ones sent
    // to the former slot.
    Ultimo.reset();
}

std::optional<std::string> TAutosalvo::Reserva() {
    if (Vaga.Valida()) return std::nullopt;
    int erro = 0;
    for (int n = 1; n <= MaxVagas; ++n) {
        int e = 0;
        TVaga v = TVaga::Tenta(n, &e);
        if (!v.Valida()) {
            // Zero means another holder has the slot, so the search goes on to the next number.
            if (e == 0) continue;
            // The folder refuses us: every slot would say the same.
            erro = e;
            break;
        }
        // A game waiting to be continued, or something that is not ours.
        if (AlgoEm(v.Caminho())) continue;
        Vaga = std::move(v);
        return std::nullopt;
    }
    // With no error recorded, all MaxVagas slots were taken or occupied, which is reported as
    // ENOSPC.
    return DescricaoErroArquivo(erro ? erro : ENOSPC, true);
}

void TAutosalvo::Inicia() {
    if (!Escritor.joinable()) Escritor = std::thread([this] { Trabalha(); });
}

bool TAutosalvo::Grava(TBytes bytes) {
    if (Ultimo == bytes) return false;
    std::optional<std::string> erro = Reserva();
    // Without a slot the same bytes are tried again at the next check.
    if (!erro) Ultimo = bytes;
    {
        std::lock_guard trava(Trava);
        Dados = std::move(bytes);
        Destino = Caminho();
        // A failed reservation is queued as well, so its reason reaches Aviso on the writer's
        // thread like that of a failed write.
        Erro = std::move(erro);
        Pendente = TTarefa::Gravar;
        Inicia();
    }
    Sinal.notify_all();
    return true;
}

void TAutosalvo::Apaga() {
    Ultimo.reset();
    if (!Vaga.Valida()) return;
    {
        std::lock_guard trava(Trava);
        Destino = Caminho();
        Pendente = TTarefa::Apagar;
        Inicia();
    }
    Sinal.notify_all();
}

void TAutosalvo::Espera() {
    std::unique_lock trava(Trava);
    Sinal.wait(trava, [this] { return Pendente == TTarefa::Nada && !Ocupado; });
}

void TAutosalvo::Trabalha() {
    std::unique_lock trava(Trava);
    for (;;) {
        Sinal.wait(trava, [this] { return Fim || Pendente != TTarefa::Nada; });
        // Fim alone does not end the loop: a task still pending at destruction is carried out
        // first.
        if (Pendente == TTarefa::Nada) return; // Fim, and nothing left to do
        const TTarefa tarefa = Pendente;
        Pendente = TTarefa::Nada;
        TBytes dados = std::move(Dados);
        const QString destino = Destino;
        std::optional<std::string> erro = std::move(Erro);
        Erro.reset();
        const auto aviso = Aviso;
        // Set before the mutex is released, so Espera never sees an empty queue while the task
        // taken from it is unfinished.
        Ocupado = true;
        // Disk work runs unlocked, so Grava can queue a newer game meanwhile without waiting for
        // it.
        trava.unlock();

        const std::string nome = NoDisco(destino);
        if (tarefa == TTarefa::Gravar) {
            if (!erro) {
                std::error_code ec;
                std::filesystem::create_directories(NoDisco(Pasta()), ec);
                if (const auto falha = GravaArquivoJogo(nome, dados.Registro, dados.Apendice)) {
                    erro = falha->Descricao;
                    // What is there is an older step: not the game any more.
                    struct stat st {};
                    if (::lstat(nome.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                        ::unlink(nome.c_str());
                }
            }
            // Ocupado is still true here, so Espera also waits for this callback; calling Espera
            // from inside it would never return.
            if (aviso) aviso(erro);
        } else {
            QFile::remove(destino);
        }

        trava.lock();
        Ocupado = false;
        Sinal.notify_all();
    }
}
