// The awaitables' suspension: each records on the routine's task what it now
// waits for; the scheduler decides when it is due.
#include "platform/time/Routine.h"

#include "platform/time/RoutineScheduler.h"

namespace platform {

void WaitForSeconds::await_suspend(Routine::Handle h) const { RoutineTask::Of(h).WaitDeadline(seconds_, h); }

void NextFrame::await_suspend(Routine::Handle h) const { RoutineTask::Of(h).WaitNextFrame(h); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { RoutineTask::Of(h).WaitEndOfFrame(h); }

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineTask::Of(h).WaitPredicate(RoutineTask::Wait::Until, predicate_, h);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    RoutineTask::Of(h).WaitPredicate(RoutineTask::Wait::While, predicate_, h);
}

void WaitObject::Awaiter::await_suspend(Routine::Handle h) const { RoutineTask::Of(h).WaitFor(*wait_, h); }

}  // namespace platform
