#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/Coroutine.h"
#include "platform/RoutineFrames.h"
#include "platform/Time.h"

namespace platform {

using RoutineId = std::uint64_t;

// A timed sequence: a coroutine that waits between its steps on the frame clock.
class Routine {
public:
    enum class Wait { None, Seconds, Frame, Until };

    struct promise_type {
        Wait wait = Wait::None;
        double wakeAt = 0;
        std::int64_t waitFrame = 0;
        bool (*until)(void*) = nullptr;
        void* untilCtx = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames are reused by size: a relaunched sequence allocates nothing.
        static void* operator new(std::size_t bytes) { return detail::takeRoutineFrame(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { detail::giveRoutineFrame(frame, bytes); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// co_await WaitForSeconds(0.5f): resumes on the first later frame at which the
// time has passed (a wait of 0 is one frame).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Seconds;
        h.promise().wakeAt = Time::time() + seconds;
        h.promise().waitFrame = Time::frameCount();
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes at the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Frame;
        h.promise().waitFrame = Time::frameCount();
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil([&]{ return ready; }): tested at once, then once per frame.
// The predicate lives in the coroutine frame, so waiting allocates nothing. A
// predicate that throws stops its sequence (the error is logged).
template <class Pred>
struct WaitUntil {
    Pred pred;
    explicit WaitUntil(Pred p) : pred(std::move(p)) {}
    bool await_ready() { return pred(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = Routine::Wait::Until;
        h.promise().until = [](void* ctx) { return static_cast<WaitUntil*>(ctx)->pred(); };
        h.promise().untilCtx = this;
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
