// The sound module: the two embedded sounds, decoded here, mixed and played
// through PulseAudio on a thread of the module, so that the window never
// waits for the sound server.
//
// Dice rattle and pawn steps repeat every 50 to 300 ms. A sound asked again
// while it plays starts over (a queue would fall behind the pawn); the other
// sound plays on under it, as two sounds do in a room. The server holds about
// 40 ms of what is mixed, which is how late a sound may start.
//
// PulseAudio's client library is loaded by that thread at the first sound,
// not with the module: it and the codecs it links cost more than a megabyte,
// a game that plays no sound never pays it, and the window's thread never
// waits for it. The connection is opened then too, and closed after a few
// quiet seconds: a stream left open keeps the server's output busy, and the
// game at rest wakes no one. Without a server the connection fails at once
// (it never starts one of its own) and the player stays silent, trying again
// at most every half minute; without the library it stays silent for good.
#include <dlfcn.h>
#include <pulse/pulseaudio.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "TocadorSom.h"
#include "Wav.h"

namespace {

using TRelogio = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto Atraso = 40ms;       // what the server holds ahead
constexpr auto Ocioso = 5s;         // quiet time before the connection closes
constexpr auto PrazoConexao = 2s;   // the longest a connection may take
constexpr auto NovaTentativa = 30s; // after a failed connection
constexpr std::size_t Parado = std::numeric_limits<std::size_t>::max();

// The library's functions the player calls, looked up when it is loaded.
#define ZELMORA_FUNCOES_PULSE(X)                                                                   \
    X(pa_mainloop_new)                                                                             \
    X(pa_mainloop_free)                                                                            \
    X(pa_mainloop_get_api)                                                                         \
    X(pa_mainloop_prepare)                                                                         \
    X(pa_mainloop_poll)                                                                            \
    X(pa_mainloop_dispatch)                                                                        \
    X(pa_mainloop_iterate)                                                                         \
    X(pa_mainloop_wakeup)                                                                          \
    X(pa_proplist_new)                                                                             \
    X(pa_proplist_sets)                                                                            \
    X(pa_proplist_free)                                                                            \
    X(pa_context_new_with_proplist)                                                                \
    X(pa_context_connect)                                                                          \
    X(pa_context_get_state)                                                                        \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_unref)                                                                            \
    X(pa_stream_new)                                                                               \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_writable_size)                                                                     \
    X(pa_stream_write)                                                                             \
    X(pa_stream_trigger)                                                                           \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_unref)                                                                             \
    X(pa_operation_unref)

struct TPulse {
#define ZELMORA_CAMPO(f) decltype(&::f) f = nullptr;
    ZELMORA_FUNCOES_PULSE(ZELMORA_CAMPO)
#undef ZELMORA_CAMPO

    // Loads the library, never to unload it; false when it or one of its
    // functions is missing.
    bool Carrega() {
        void* biblioteca = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!biblioteca) return false;
#define ZELMORA_PROCURA(f)                                                                         \
    f = reinterpret_cast<decltype(f)>(dlsym(biblioteca, #f));                                      \
    if (!f) return false;
        ZELMORA_FUNCOES_PULSE(ZELMORA_PROCURA)
#undef ZELMORA_PROCURA
        return true;
    }
};

class TTocadorSom final : public ITocadorSom {
public:
    TTocadorSom(TOnda dados, TOnda pino) : Ondas{std::move(dados), std::move(pino)} {
        Fio = std::thread([this] { Corre(); });
    }

    ~TTocadorSom() override {
        {
            std::lock_guard trava(Trava);
            Fim = true;
            if (Laco) Pa.pa_mainloop_wakeup(Laco);
        }
        Sinal.notify_one();
        Fio.join();
    }

    // Never waits for the server: it leaves the request to the thread.
    void Toca(TSom som) override {
        {
            std::lock_guard trava(Trava);
            Pedidos[Indice(som)] = true;
            if (Laco) Pa.pa_mainloop_wakeup(Laco);
        }
        Sinal.notify_one();
    }

private:
    std::size_t BytesQuadro() const { return sizeof(std::int16_t) * Formato.channels; }
    static std::size_t Indice(TSom som) { return som == TSom::Dados ? 0 : 1; }

    // The thread: sleeps until a sound is asked for, then plays until the
    // quiet time runs out.
    void Corre() {
        TRelogio::time_point falha{};
        bool falhou = false;
        bool carregada = false;
        std::unique_lock trava(Trava);
        for (;;) {
            Sinal.wait(trava, [this] { return Fim || Pedidos[0] || Pedidos[1]; });
            if (Fim) break;
            if (falhou && TRelogio::now() - falha < NovaTentativa) {
                Pedidos = {};
                continue;
            }
            trava.unlock();
            if (!carregada && !(carregada = Pa.Carrega())) {
                // No library, no sound: the thread waits only for the end.
                trava.lock();
                Sinal.wait(trava, [this] { return Fim; });
                break;
            }
            falhou = !Abre();
            if (falhou)
                falha = TRelogio::now();
            else
                Reproduz();
            Fecha();
            trava.lock();
        }
    }

    // One turn of PulseAudio's loop, at most `limite` long; false once the
    // loop can go on no more.
    bool Itera(std::chrono::microseconds limite) {
        const auto us = std::clamp<std::chrono::microseconds::rep>(limite.count(), 0,
                                                                   std::numeric_limits<int>::max());
        return Pa.pa_mainloop_prepare(Conexao.Laco, int(us)) >= 0 &&
               Pa.pa_mainloop_poll(Conexao.Laco) >= 0 && Pa.pa_mainloop_dispatch(Conexao.Laco) >= 0;
    }

    // Turns the loop until `pronto` says yes, or no, or time runs out, or the
    // program ends.
    template <class F> bool Espera(F pronto) {
        const auto prazo = TRelogio::now() + PrazoConexao;
        for (;;) {
            if (const auto r = pronto()) return *r;
            {
                std::lock_guard trava(Trava);
                if (Fim) return false;
            }
            const auto resta = prazo - TRelogio::now();
            if (resta <= 0s || !Itera(std::chrono::duration_cast<std::chrono::microseconds>(resta)))
                return false;
        }
    }

    bool Abre() {
        pa_mainloop* laco = Pa.pa_mainloop_new();
        if (!laco) return false;
        Conexao.Laco = laco;
        {
            std::lock_guard trava(Trava);
            Laco = laco;
        }
        pa_proplist* props = Pa.pa_proplist_new();
        Pa.pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Zelmora");
        Pa.pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "zelmora");
        Pa.pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
        Conexao.Contexto =
            Pa.pa_context_new_with_proplist(Pa.pa_mainloop_get_api(laco), "Zelmora", props);
        Pa.pa_proplist_free(props);
        if (!Conexao.Contexto) return false;
        // No server of our own: with none running, the connection fails now.
        if (Pa.pa_context_connect(Conexao.Contexto, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        const bool conectado = Espera([this]() -> std::optional<bool> {
            const pa_context_state_t e = Pa.pa_context_get_state(Conexao.Contexto);
            if (e == PA_CONTEXT_READY) return true;
            if (!PA_CONTEXT_IS_GOOD(e)) return false;
            return std::nullopt;
        });
        if (!conectado) return false;

        const TOnda& onda = Ondas[0];
        Formato = {PA_SAMPLE_S16NE, onda.Taxa, std::uint8_t(onda.Canais)};
        Conexao.Fluxo = Pa.pa_stream_new(Conexao.Contexto, "Efeitos", &Formato, nullptr);
        if (!Conexao.Fluxo) return false;
        const std::uint32_t padrao = std::numeric_limits<std::uint32_t>::max();
        const pa_buffer_attr buffer{padrao,
                                    std::uint32_t(BytesQuadro() * Formato.rate *
                                                  std::chrono::milliseconds(Atraso).count() / 1000),
                                    padrao, padrao, padrao};
        if (Pa.pa_stream_connect_playback(Conexao.Fluxo, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                          nullptr, nullptr) < 0)
            return false;
        return Espera([this]() -> std::optional<bool> {
            const pa_stream_state_t e = Pa.pa_stream_get_state(Conexao.Fluxo);
            if (e == PA_STREAM_READY) return true;
            if (!PA_STREAM_IS_GOOD(e)) return false;
            return std::nullopt;
        });
    }

    void Fecha() {
        if (Conexao.Fluxo) {
            Pa.pa_stream_disconnect(Conexao.Fluxo);
            Pa.pa_stream_unref(Conexao.Fluxo);
        }
        if (Conexao.Contexto) {
            Pa.pa_context_disconnect(Conexao.Contexto);
            Pa.pa_context_unref(Conexao.Contexto);
        }
        if (Conexao.Laco) {
            {
                std::lock_guard trava(Trava);
                Laco = nullptr;
            }
            Pa.pa_mainloop_free(Conexao.Laco);
        }
        Conexao = {};
        Posicoes = {Parado, Parado};
    }

    // Mixes and writes while a sound plays; returns after the quiet time,
    // at the end, or when the server goes away.
    void Reproduz() {
        auto ultimo = TRelogio::now();
        bool tocava = false;
        for (;;) {
            {
                std::lock_guard trava(Trava);
                if (Fim) return;
                for (std::size_t i = 0; i < Ondas.size(); ++i)
                    if (std::exchange(Pedidos[i], false)) Posicoes[i] = 0;
            }
            if (!PA_CONTEXT_IS_GOOD(Pa.pa_context_get_state(Conexao.Contexto)) ||
                !PA_STREAM_IS_GOOD(Pa.pa_stream_get_state(Conexao.Fluxo)))
                return;
            const bool toca = Posicoes[0] != Parado || Posicoes[1] != Parado;
            if (toca) {
                const std::size_t livre = Pa.pa_stream_writable_size(Conexao.Fluxo);
                if (livre == std::size_t(-1)) return;
                const std::size_t quadro = BytesQuadro();
                if (livre >= quadro) {
                    Mistura(livre / quadro);
                    if (Pa.pa_stream_write(Conexao.Fluxo, Saida.data(),
                                           Saida.size() * sizeof(std::int16_t), nullptr, 0,
                                           PA_SEEK_RELATIVE) < 0)
                        return;
                    ultimo = TRelogio::now();
                    tocava = true;
                    continue;
                }
            } else if (tocava) {
                // The end of a sound shorter than the server's buffer would
                // otherwise wait for more before it starts.
                if (pa_operation* op = Pa.pa_stream_trigger(Conexao.Fluxo, nullptr, nullptr))
                    Pa.pa_operation_unref(op);
                tocava = false;
            }
            const auto resta = toca ? std::chrono::microseconds(-1)
                                    : std::chrono::duration_cast<std::chrono::microseconds>(
                                          Ocioso - (TRelogio::now() - ultimo));
            if (!toca && resta <= 0us) return;
            if (toca ? Pa.pa_mainloop_iterate(Conexao.Laco, 1, nullptr) < 0 : !Itera(resta)) return;
        }
    }

    // The next `quadros` frames of every sound playing, summed and clipped.
    void Mistura(std::size_t quadros) {
        const std::size_t n = quadros * Formato.channels;
        Soma.assign(n, 0);
        for (std::size_t i = 0; i < Ondas.size(); ++i) {
            std::size_t& pos = Posicoes[i];
            if (pos == Parado) continue;
            const auto& amostras = Ondas[i].Amostras;
            const std::size_t m = std::min(n, amostras.size() - pos);
            for (std::size_t k = 0; k < m; ++k)
                Soma[k] += amostras[pos + k];
            pos += m;
            if (pos == amostras.size()) pos = Parado;
        }
        Saida.resize(n);
        for (std::size_t k = 0; k < n; ++k)
            Saida[k] = std::int16_t(std::clamp(Soma[k], -32768, 32767));
    }

    const std::array<TOnda, 2> Ondas;

    // Shared with the window's thread.
    std::mutex Trava;
    std::condition_variable Sinal;
    std::array<bool, 2> Pedidos{};
    bool Fim = false;
    pa_mainloop* Laco = nullptr; // to wake the thread while it waits on the server

    // The thread's own (Pa is read by the window's thread only once Laco is
    // set, under Trava).
    TPulse Pa;
    struct TConexao {
        pa_mainloop* Laco = nullptr;
        pa_context* Contexto = nullptr;
        pa_stream* Fluxo = nullptr;
    } Conexao;
    pa_sample_spec Formato{};
    std::array<std::size_t, 2> Posicoes{Parado, Parado};
    std::vector<int> Soma;
    std::vector<std::int16_t> Saida;
    std::thread Fio;
};

std::optional<TOnda> Carrega(const char* nome) {
    QFile arquivo(QString::fromLatin1(nome));
    if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = arquivo.readAll();
    return LeWav(
        {reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size())});
}

} // namespace

extern "C" Q_DECL_EXPORT ITocadorSom* zelmora_cria_tocador_som() {
    auto dados = Carrega(":/snd/DADOS.wav");
    auto pino = Carrega(":/snd/PINO.wav");
    // One stream plays both: they must share their rate and channels.
    if (!dados || !pino || dados->Taxa != pino->Taxa || dados->Canais != pino->Canais) {
        qWarning("Zelmora: sem som (sons ilegíveis)");
        return nullptr;
    }
    return new TTocadorSom(std::move(*dados), std::move(*pino));
}
