// Where the random numbers come from: the clock in play, a script in tests,
// a fixed seed in benchmarks.
#pragma once

#include <random>

class IAleatorio {
public:
    virtual ~IAleatorio() = default;
    virtual void Semeia() = 0;
    // A uniform integer 0..n-1.
    virtual int Sorteia(int n) = 0;
};

// Random numbers for play: a generator seeded from the clock.
class TAleatorioRelogio : public IAleatorio {
public:
    void Semeia() override;
    int Sorteia(int n) override;

private:
    std::mt19937 Gerador{5489u};
};
