#pragma once
// Timed sequences: coroutines resumed by the frame loop.
//
//   Sequence fly() { while (...) { step(); co_await nextFrame(); } }
//   engine.start(owner, fly());
//
// A sequence runs at once up to its first wait, resumes in start order, and ends
// (never to resume) when its owner node is destroyed.
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/Coro.h"

namespace trevolo {

class Scheduler;
struct SequenceEntry;

class Sequence {
  public:
    struct promise_type {
        Sequence get_return_object() {
            return Sequence{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

  private:
    void reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Resumes on the first frame whose time is at or after now + seconds (never the same frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(double seconds) {
    return WaitSeconds{seconds};
}
inline NextFrame nextFrame() {
    return NextFrame{};
}

}  // namespace trevolo
