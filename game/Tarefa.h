// TTarefa: a rule that may stop at a question and go on when it is answered.
//
// Every rule that asks a player something is a coroutine returning TTarefa,
// and every rule that calls one awaits it (co_await). A task starts at once
// and runs as a plain call would; only when a question finds no answer yet
// does it stop, with all its callers, and the engine keeps the outermost
// task until the answer resumes it (TJogo::Responde). The seats that answer
// on the spot (the headless players, the tests) never stop a task at all.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <utility>

class [[nodiscard]] TTarefa {
public:
    struct promise_type {
        std::coroutine_handle<> Continuacao; // the task that awaits this one

        TTarefa get_return_object() {
            return TTarefa(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct TFim {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().Continuacao) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        TFim final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        // The frames are small and come and go in a strict nest: a free list
        // of the common sizes spares the allocator on every money change.
        static void* operator new(std::size_t n);
        static void operator delete(void* p, std::size_t n) noexcept;
    };

    TTarefa() = default;
    TTarefa(TTarefa&& o) noexcept : H(std::exchange(o.H, {})) {}
    TTarefa& operator=(TTarefa&& o) noexcept {
        if (this != &o) {
            Solta();
            H = std::exchange(o.H, {});
        }
        return *this;
    }
    TTarefa(const TTarefa&) = delete;
    TTarefa& operator=(const TTarefa&) = delete;
    ~TTarefa() { Solta(); }

    // Finished (or never started).
    bool Pronta() const { return !H || H.done(); }

    // Awaiting a task: no stop at all when it has finished already.
    bool await_ready() const noexcept { return Pronta(); }
    void await_suspend(std::coroutine_handle<> quem) noexcept { H.promise().Continuacao = quem; }
    void await_resume() const noexcept {}

private:
    explicit TTarefa(std::coroutine_handle<promise_type> h) : H(h) {}
    void Solta() {
        if (H) H.destroy();
        H = {};
    }
    std::coroutine_handle<promise_type> H;
};
