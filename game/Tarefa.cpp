#include "Tarefa.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace {
// Frames up to 1 KiB, in classes of 64 bytes, each class a stack of free
// blocks of its own thread (the computers think on threads of their own).
constexpr std::size_t Passo = 64;
constexpr std::size_t Classes = 16;

struct TLivres {
    std::array<std::vector<void*>, Classes> Pilhas;
    ~TLivres() {
        for (auto& p : Pilhas)
            for (void* b : p)
                ::operator delete(b);
    }
};
thread_local TLivres Livres;

std::size_t Classe(std::size_t n) {
    return (n + Passo - 1) / Passo - 1;
}
} // namespace

void* TTarefa::promise_type::operator new(std::size_t n) {
    const std::size_t c = Classe(n);
    if (c >= Classes) return ::operator new(n);
    auto& pilha = Livres.Pilhas[c];
    if (pilha.empty()) return ::operator new((c + 1) * Passo);
    void* b = pilha.back();
    pilha.pop_back();
    return b;
}

void TTarefa::promise_type::operator delete(void* p, std::size_t n) noexcept {
    const std::size_t c = Classe(n);
    if (c >= Classes) {
        ::operator delete(p);
        return;
    }
    auto& pilha = Livres.Pilhas[c];
    if (pilha.size() >= 256) {
        ::operator delete(p);
        return;
    }
    pilha.push_back(p);
}
