#pragma once
// Timed routines: C++20 coroutines run by the engine on behalf of a component.
//
//   platform::Routine Blink(Graphic& g) {
//       for (int i = 0; i < 3; ++i) {
//           g.color.a = 0; co_await platform::WaitForSeconds(0.1);
//           g.color.a = 1; co_await platform::WaitForSeconds(0.1);
//       }
//   }
//   component.StartRoutine(Blink(graphic), "blink");
//
// Contract:
//  - A Routine is move-only and owns its coroutine frame; destroying it
//    destroys the frame (and every routine it is awaiting). A Routine does
//    nothing until handed to Component::StartRoutine, which runs it at once up
//    to its first wait and from then on resumes it in the engine's routine
//    passes (see Engine.h for the frame order). A pass resumes routines
//    one at a time in game-time order (a wait's deadline, else the frame's
//    time; ties in start order), so what routines do to each other within a
//    long frame happens in the order of their game times.
//  - Waits (RoutineWaits.h) are only valid inside a started routine.
//  - `co_await OtherRoutine()` runs the other routine as part of this one and
//    continues when it ends; an exception in it propagates to the awaiter.
//  - An exception that leaves a started routine ends that routine and is
//    rethrown from the engine call that resumed it, after the engine state is
//    tidied, naming the routine in a log line.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

class RoutineTask;

// Identifies one started routine; 0 means none. Stale handles are harmless:
// they simply name no running routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // The scheduler record this routine runs under (set when started or
        // awaited), the routine awaiting this one, and an escaped exception.
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) noexcept : h_(h) {}
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const noexcept { return static_cast<bool>(h_); }
    bool Done() const noexcept { return !h_ || h_.done(); }
    Handle handle() const noexcept { return h_; }
    void Reset() noexcept {
        if (h_) std::exchange(h_, {}).destroy();
    }

    // Awaiting a routine runs it inside the awaiting one.
    class Awaiter;
    Awaiter operator co_await() && noexcept;

private:
    Handle h_;
};

class Routine::Awaiter {
public:
    explicit Awaiter(Routine r) noexcept : child_(std::move(r)) {}
    bool await_ready() const noexcept { return child_.Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& promise = child_.handle().promise();
        promise.task = parent.promise().task;
        promise.continuation = parent;
        return child_.handle();
    }
    void await_resume() const {
        if (child_.Valid() && child_.handle().promise().error) std::rethrow_exception(child_.handle().promise().error);
    }

private:
    Routine child_;
};

inline Routine::Awaiter Routine::operator co_await() && noexcept { return Awaiter(std::move(*this)); }

}  // namespace platform

#include "platform/time/RoutineWaits.h"
