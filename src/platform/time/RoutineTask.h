#pragma once
// One started routine as the scheduler keeps it: the Routine (which owns the
// frame), its owning component, its debug name, what it waits for and its
// virtual "now". The waits (RoutineWaits.h) record themselves here.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/time/Routine.h"

namespace platform {

class Component;
class RoutineScheduler;

class RoutineTask {
public:
    enum class Wait { None, Deadline, NextFrame, EndOfFrame, Until, While, Object };

    // The task of the routine whose coroutine `h` is; throws std::logic_error
    // when the routine was not started on a component.
    static RoutineTask& Of(Routine::Handle h);

    void WaitDeadline(double seconds, std::coroutine_handle<> h);
    void WaitNextFrame(std::coroutine_handle<> h);
    void WaitEndOfFrame(std::coroutine_handle<> h);
    void WaitPredicate(Wait kind, std::function<bool()> predicate, std::coroutine_handle<> h);
    void WaitFor(WaitObject& object, std::coroutine_handle<> h);

private:
    friend class RoutineScheduler;
    void Suspend(Wait kind, std::coroutine_handle<> h);

    RoutineScheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
    Routine root_;
    Component* owner_ = nullptr;
    std::string name_;
    std::coroutine_handle<> current_;
    Wait wait_ = Wait::None;
    double deadline_ = 0.0;
    double now_ = 0.0;
    double nowAtSuspend_ = 0.0;
    std::function<bool()> predicate_;
    WaitObject* waitObject_ = nullptr;
    std::uint64_t suspendFrame_ = 0;
    std::uint64_t suspendPass_ = 0;
    std::uint64_t suspendEndPass_ = 0;
    bool running_ = false;
    bool stopped_ = false;
};

}  // namespace platform
