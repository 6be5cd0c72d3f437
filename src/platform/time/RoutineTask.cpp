/*
 * Turns each awaited wait into state on the task: the wait's own data first, then Suspend, which
 * stamps the kind and the current frame and pass numbers that Due later compares.
 */
#include "platform/time/RoutineTask.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/time/RoutineScheduler.h"

namespace platform {

RoutineTask& RoutineTask::Of(Routine::Handle h) {
    RoutineTask* t = h.promise().task;
    if (!t) {
        throw std::logic_error(
            "a routine wait was awaited outside the engine; start the outermost routine with "
            "Component::StartRoutine");
    }
    return *t;
}

void RoutineTask::Suspend(Wait kind, std::coroutine_handle<> h) {
    // With nested routines this is the innermost one, so resuming goes straight to it and not to
    // the root.
    current_ = h;
    wait_ = kind;
    suspendFrame_ = scheduler_->engine_.time().frameCount();
    suspendPass_ = scheduler_->pass_;
    suspendEndPass_ = scheduler_->endPass_;
    nowAtSuspend_ = now_;
}

void RoutineTask::WaitDeadline(double seconds, std::coroutine_handle<> h) {
    // Counts from the routine's own now, not the frame's time: 0.04 after a now of 1.24 gives
    // 1.28. Negative, infinite and NaN waits count as 0.
    deadline_ = now_ + (std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0);
    Suspend(Wait::Deadline, h);
}

void RoutineTask::WaitNextFrame(std::coroutine_handle<> h) { Suspend(Wait::NextFrame, h); }

void RoutineTask::WaitEndOfFrame(std::coroutine_handle<> h) { Suspend(Wait::EndOfFrame, h); }

void RoutineTask::WaitPredicate(Wait kind, std::function<bool()> predicate, std::coroutine_handle<> h) {
    if (!predicate) throw std::logic_error("WaitUntil / WaitWhile need a callable condition");
    predicate_ = std::move(predicate);
    Suspend(kind, h);
}

void RoutineTask::WaitFor(WaitObject& object, std::coroutine_handle<> h) {
    waitObject_ = &object;
    Suspend(Wait::Object, h);
}

}  // namespace platform
