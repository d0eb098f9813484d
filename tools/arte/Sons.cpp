// The two sounds, synthesised: a dice rattle (cup shake, then the throw and
// its bounces) and a short wooden click for each step of a pawn. Fixed seeds
// make every run write the same files.
#include "Sons.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace arte {
namespace {

constexpr int Taxa = 22050;

// A small deterministic generator, the same on every platform.
class Sorteio {
public:
    explicit Sorteio(std::uint32_t semente) : s_(semente) {}
    double Uniforme() { // [0, 1)
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ >> 8) / double(1u << 24);
    }
    double Entre(double a, double b) { return a + (b - a) * Uniforme(); }

private:
    std::uint32_t s_;
};

// One knock: a noise burst and a few ringing partials, all decaying fast.
void Batida(std::vector<double>& s, double t0, double forca, double brilho, Sorteio& r) {
    const int i0 = int(t0 * Taxa);
    const int n = int(0.05 * Taxa);
    double freqs[3], fases[3];
    for (int k = 0; k < 3; ++k) {
        freqs[k] = r.Entre(1800, 4200) * (0.7 + 0.3 * brilho) * (k + 1) * 0.8;
        fases[k] = r.Entre(0, 2 * M_PI);
    }
    double passa = 0;
    for (int i = 0; i < n && i0 + i < int(s.size()); ++i) {
        const double t = double(i) / Taxa;
        const double ruido = r.Entre(-1, 1);
        passa += (ruido - passa) * (0.25 + 0.6 * brilho); // duller knocks inside the cup
        double v = passa * std::exp(-t / 0.0025);
        for (int k = 0; k < 3; ++k)
            v += 0.35 / (k + 1) * std::sin(2 * M_PI * freqs[k] * t + fases[k]) *
                 std::exp(-t / (0.012 / (k + 1)));
        s[i0 + i] += forca * v;
    }
}

std::vector<double> Dados() {
    std::vector<double> s(int(1.9 * Taxa), 0.0);
    Sorteio r(0x5A1D0u);
    // Shaking in the cup: dense, muffled knocks swelling and fading.
    for (double t = 0.01; t < 0.85; t += r.Entre(0.012, 0.045)) {
        const double env = std::sin(M_PI * t / 0.86);
        Batida(s, t, 0.35 + 0.4 * env * r.Uniforme(), 0.15, r);
    }
    // The throw: two dice hit the table and bounce, each bounce quicker and softer.
    for (int d = 0; d < 2; ++d) {
        double t = 0.95 + d * r.Entre(0.02, 0.05), intervalo = r.Entre(0.13, 0.17), forca = 1.0;
        while (t < 1.8 && forca > 0.05) {
            Batida(s, t, forca, 0.9, r);
            t += intervalo;
            intervalo *= r.Entre(0.62, 0.72);
            forca *= r.Entre(0.55, 0.68);
        }
        // The roll at the end: faint ticks.
        for (double u = t; u < 1.85; u += r.Entre(0.01, 0.02))
            Batida(s, u, 0.05 * (1.85 - u) / 0.3, 0.7, r);
    }
    return s;
}

std::vector<double> Pino() {
    std::vector<double> s(int(0.2 * Taxa), 0.0);
    Sorteio r(0x9120u);
    for (int i = 0; i < int(s.size()); ++i) {
        const double t = double(i) / Taxa;
        double v = 0.9 * std::sin(2 * M_PI * 880 * t) * std::exp(-t / 0.022);
        v += 0.45 * std::sin(2 * M_PI * 2150 * t + 0.6) * std::exp(-t / 0.009);
        v += 0.25 * std::sin(2 * M_PI * 4300 * t + 1.3) * std::exp(-t / 0.004);
        v += 0.6 * r.Entre(-1, 1) * std::exp(-t / 0.0012);
        s[i] = v;
    }
    return s;
}

void Escreve16(QByteArray& b, std::uint16_t v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
void Escreve32(QByteArray& b, std::uint32_t v) {
    Escreve16(b, std::uint16_t(v & 0xFFFF));
    Escreve16(b, std::uint16_t(v >> 16));
}

// 16-bit PCM mono, peak at 80 % of full scale, short fades at both ends.
bool SalvaWav(std::vector<double> s, const QString& arquivo) {
    double pico = 1e-9;
    for (double v : s)
        pico = std::max(pico, std::abs(v));
    const int fade = Taxa / 200;
    for (int i = 0; i < fade && i < int(s.size()); ++i)
        s[s.size() - 1 - i] *= double(i) / fade;
    QByteArray dados;
    for (double v : s)
        Escreve16(dados, std::uint16_t(std::int16_t(std::lround(v / pico * 0.8 * 32767))));
    QByteArray b("RIFF");
    Escreve32(b, std::uint32_t(36 + dados.size()));
    b.append("WAVEfmt ");
    Escreve32(b, 16);
    Escreve16(b, 1); // PCM
    Escreve16(b, 1); // mono
    Escreve32(b, Taxa);
    Escreve32(b, Taxa * 2);
    Escreve16(b, 2);
    Escreve16(b, 16);
    b.append("data");
    Escreve32(b, std::uint32_t(dados.size()));
    b.append(dados);
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

} // namespace

bool Sons(const QString& pasta) {
    QDir().mkpath(pasta + QStringLiteral("/snd"));
    return SalvaWav(Dados(), pasta + QStringLiteral("/snd/DADOS.wav")) &&
           SalvaWav(Pino(), pasta + QStringLiteral("/snd/PINO.wav"));
}

} // namespace arte
