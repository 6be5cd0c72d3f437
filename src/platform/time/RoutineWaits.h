#pragma once
// What a routine can wait for. Each is awaited with co_await inside a started
// Routine; using one anywhere else throws std::logic_error.
//
//  - WaitForSeconds(s): s seconds of game time (scaled by the time scale).
//    Deadline based: the routine resumes with the deadline as its "now", so
//    consecutive waits add up exactly (32 waits of 0.04 s end at 1.28 s game
//    time, in the first frame whose time reaches it, at any frame rate). A
//    wait of 0 (or less) resumes at the next routine pass, never at once.
//  - NextFrame{}: the routine pass of the next frame.
//  - WaitForEndOfFrame{}: the end-of-frame pass, after late calls (this
//    frame's if it is still to come, else the next frame's).
//  - WaitUntil(pred) / WaitWhile(pred): tested at every routine pass from the
//    next one on; resumes at the first pass where pred() is true / false.
//  - WaitObject: a custom condition; resumes at the first routine pass (from
//    the next one on) where keepWaiting() is false. Derive from it.
#include <functional>

#include "platform/time/Routine.h"

namespace platform {

class WaitForSeconds {
public:
    explicit WaitForSeconds(double seconds) noexcept : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
    double seconds() const noexcept { return seconds_; }

private:
    double seconds_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

// Base of custom wait conditions. The object must outlive the wait: awaiting
// a temporary (`co_await MyWait(...)`) or a member is fine.
class WaitObject {
public:
    virtual ~WaitObject() = default;
    // True while the routine should keep waiting.
    virtual bool keepWaiting() = 0;

    class Awaiter {
    public:
        explicit Awaiter(WaitObject& w) noexcept : wait_(&w) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}

    private:
        WaitObject* wait_;
    };
    Awaiter operator co_await() noexcept { return Awaiter(*this); }
};

}  // namespace platform
