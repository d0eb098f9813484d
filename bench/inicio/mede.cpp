// Runs a program once and prints, in seconds, the time from fork to its
// first shown window (the "pintou <ns>" line it writes when
// ZELMORA_SAIR_APOS_PINTAR or ZELMORA_SAIR_APOS_MS is set) and to its exit,
// then its peak resident memory in KiB: "0.0351 0.0462 23228".
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {
long long Agora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: mede_inicio programa [argumentos...]\n");
        return 2;
    }
    int tubo[2];
    if (pipe(tubo) != 0) return 1;
    const long long inicio = Agora();
    const pid_t filho = fork();
    if (filho < 0) return 1;
    if (filho == 0) {
        dup2(tubo[1], STDOUT_FILENO);
        close(tubo[0]);
        close(tubo[1]);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    close(tubo[1]);
    std::string saida;
    char bloco[512];
    for (ssize_t n; (n = read(tubo[0], bloco, sizeof bloco)) > 0;)
        saida.append(bloco, size_t(n));
    close(tubo[0]);
    int estado = 0;
    rusage uso{};
    if (wait4(filho, &estado, 0, &uso) != filho) return 1;
    const long long fim = Agora();
    const size_t marca = saida.find("pintou ");
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || marca == std::string::npos) {
        std::fprintf(stderr, "%s: terminou com erro ou sem pintar\n", argv[1]);
        return 1;
    }
    const long long pintou = std::atoll(saida.c_str() + marca + 7);
    std::printf("%.4f %.4f %ld\n", double(pintou - inicio) / 1e9, double(fim - inicio) / 1e9,
                uso.ru_maxrss);
    return 0;
}
