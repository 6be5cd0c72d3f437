/*
 * Keeps started routines as a list of tasks and runs them one at a time. Start appends a task and
 * runs it to its first wait; after that the two passes pick tasks through Due and hand them to
 * Resume, which runs the coroutine until it waits again or ends. Stopping and ending only mark a
 * task through Finish; Collect removes marked tasks and destroys their frames, but holds off while
 * a pass is iterating or another Collect is at work. tasks_ stays in start order, which the frame
 * pass relies on to break ties.
 */
#include "platform/time/RoutineScheduler.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Deadlines within this much of the frame's time count as reached, so sums of
// decimal steps (0.04 × 32) are not lost to rounding.
constexpr double kTimeEpsilon = 1e-9;

const char* WaitName(RoutineTask::Wait w) {
    switch (w) {
        case RoutineTask::Wait::None: return "running";
        case RoutineTask::Wait::Deadline: return "seconds";
        case RoutineTask::Wait::NextFrame: return "next frame";
        case RoutineTask::Wait::EndOfFrame: return "end of frame";
        case RoutineTask::Wait::Until: return "until";
        case RoutineTask::Wait::While: return "while";
        case RoutineTask::Wait::Object: return "wait object";
    }
    return "?";
}

// Locale-independent, for dumps.
std::string FormatSeconds(double seconds) {
    char buf[64];
    // Always four decimals, so 1.28 gives "1.2800".
    auto r = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed, 4);
    return std::string(buf, r.ptr);
}

// Leaves the scheduler's iteration count right however a pass is left.
struct IterationGuard {
    // While the count is above zero Collect returns at once, so tasks_ can grow during a pass but
    // no task is removed or changes its index. The destructor restores the count even when Resume
    // throws.
    int& count;
    explicit IterationGuard(int& c) : count(c) { ++count; }
    ~IterationGuard() { --count; }
};

}  // namespace

// --- RoutineScheduler -------------------------------------------------------

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {}

RoutineScheduler::~RoutineScheduler() = default;

// Inside a routine this is its own clock: one resumed for a deadline of 0.04 in a frame that ends
// at 0.1 reads 0.04.
double RoutineScheduler::Now() const { return running_ ? running_->now_ : engine_.time().time(); }

// All checks come before any change, so a refused call adds no task and leaves the owner's count
// alone. A routine started by another one begins at the starter's now, not at the frame's time.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string_view debugName) {
    const std::string name = debugName.empty() ? std::string("routine") : std::string(debugName);
    if (!routine.Valid() || routine.Done()) {
        throw std::logic_error("StartRoutine(\"" + name + "\"): the Routine is empty or finished (moved from?); "
                               "pass the result of calling a routine function");
    }
    if (owner.isDestroyed() || !owner.gameObject_) {
        throw std::logic_error("StartRoutine(\"" + name + "\") on a destroyed or unattached component");
    }
    if (!owner.gameObject_->activeInHierarchy()) {
        throw std::logic_error("StartRoutine(\"" + name + "\") on " + owner.DebugTypeName() + " of inactive object '" +
                               owner.gameObject_->Path() +
                               "': routines run only on active objects; activate it (SetActive(true)) first");
    }
    auto task = std::make_unique<RoutineTask>();
    task->scheduler_ = this;
    task->id_ = nextId_++;
    task->name_ = name;
    task->owner_ = &owner;
    task->now_ = Now();
    task->root_ = std::move(routine);
    // Must be set before the first resume: Awaiter copies this pointer from the awaiting routine
    // to the awaited one.
    task->root_.handle().promise().task = task.get();
    task->current_ = task->root_.handle();
    ++owner.routineCount_;
    RoutineTask& ref = *task;
    // Copied out now because Collect may destroy the task if the routine ends during its first
    // run.
    const RoutineHandle handle{ref.id_};
    tasks_.push_back(std::move(task));
    Resume(ref);
    Collect();
    return handle;
}

// Marks the task without touching tasks_, so callers may be looping over it. The early return
// keeps routineCount_ from dropping twice for one task, and clearing owner_ means the component is
// not reached through it again.
void RoutineScheduler::Finish(RoutineTask& t) {
    if (t.stopped_) return;
    t.stopped_ = true;
    if (t.owner_) {
        --t.owner_->routineCount_;
        t.owner_ = nullptr;
    }
    needsCollect_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& t : tasks_) {
        if (t->id_ == handle.id) {
            Finish(*t);
            break;
        }
    }
    Collect();
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& t : tasks_) {
        if (t->owner_ == &owner) Finish(*t);
    }
    Collect();
}

void RoutineScheduler::StopEverything() {
    for (auto& t : tasks_) Finish(*t);
    Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const auto& t : tasks_) {
        // A stopped task can still be in the list, waiting for Collect, and counts as not running.
        if (t->id_ == handle.id) return !t->stopped_;
    }
    return false;
}

std::size_t RoutineScheduler::liveCount() const {
    std::size_t n = 0;
    for (const auto& t : tasks_) n += t->stopped_ ? 0 : 1;
    return n;
}

// Calls nest when a routine starts another one, hence the saved previous task. An exception in the
// coroutine body is stored by its promise instead of leaving resume(), so the lines after it still
// run.
void RoutineScheduler::Resume(RoutineTask& t) {
    RoutineTask* previous = running_;
    running_ = &t;
    t.running_ = true;
    // The old wait is cleared before resuming, since the next co_await records a new one during
    // resume() and clearing afterwards would wipe it.
    t.wait_ = RoutineTask::Wait::None;
    t.predicate_ = nullptr;
    t.waitObject_ = nullptr;
    t.current_.resume();
    t.running_ = false;
    running_ = previous;
    // Tests the outermost routine: when an awaited one ends, its final awaiter continues the
    // parent within the same resume().
    if (t.root_.Done()) {
        std::exception_ptr error = t.root_.handle().promise().error;
        const std::string name = t.name_;
        // Comes before the rethrow, so whoever catches the error finds the routine no longer
        // running.
        Finish(t);
        if (error) {
            Log::Error("routine '" + name + "' ended with an exception");
            std::rethrow_exception(error);
        }
    }
}

void RoutineScheduler::Collect() {
    if (collecting_ || iterating_ > 0 || !needsCollect_) return;
    collecting_ = true;
    while (needsCollect_) {
        needsCollect_ = false;
        std::vector<std::unique_ptr<RoutineTask>> dead;
        std::size_t keep = 0;
        // Compacts in place and keeps the order: with A, stopped B and C, B goes to dead, C moves
        // to slot 1 and the resize to 2 drops an empty pointer. A task still running stays,
        // because its frame is executing.
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            if (tasks_[i]->stopped_ && !tasks_[i]->running_) {
                dead.push_back(std::move(tasks_[i]));
            } else {
                if (keep != i) tasks_[keep] = std::move(tasks_[i]);
                ++keep;
            }
        }
        tasks_.resize(keep);
        // Destroying frames runs the routines' destructors, which may start or
        // stop routines; tasks_ is consistent by now.
        dead.clear();
    }
    collecting_ = false;
}

bool RoutineScheduler::Due(const RoutineTask& t, bool endOfFramePass) const {
    if (t.stopped_ || t.running_) return false;
    using W = RoutineTask::Wait;
    // The pass number test keeps a routine that waits for the end of frame again during this pass
    // from running twice in it.
    if (endOfFramePass) return t.wait_ == W::EndOfFrame && t.suspendEndPass_ < endPass_;
    switch (t.wait_) {
        case W::Deadline:
            // A wait made in this pass may still be due in it, but only if it
            // moves the routine's clock forward (so waits of 0 cannot spin).
            return t.deadline_ <= engine_.time().time() + kTimeEpsilon &&
                   (t.suspendPass_ < pass_ || t.deadline_ > t.nowAtSuspend_);
        case W::NextFrame: return engine_.time().frameCount() > t.suspendFrame_;
        // The condition is called on every scan, and ResumeFramePass scans again after each
        // resume, so it can run several times in one pass.
        case W::Until: return t.suspendPass_ < pass_ && t.predicate_();
        case W::While: return t.suspendPass_ < pass_ && !t.predicate_();
        case W::Object: return t.suspendPass_ < pass_ && !t.waitObject_->keepWaiting();
        case W::EndOfFrame:
        case W::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeFramePass() {
    ++pass_;
    {
        IterationGuard guard(iterating_);
        // One resume at a time, the earliest first: a routine due at a
        // deadline runs at that deadline, anything else (a frame, a
        // condition, a wait object) at the frame's time, ties in start order.
        // So two routines whose deadlines fall in one frame see each other's
        // steps in the order of their game times, however long the frame.
        // Routines started during the pass are appended and looked at too.
        const double frameTime = engine_.time().time();
        // For example, at frame time 0.1 with A due at 0.04 and B at 0.06, A runs first; if it
        // then waits another 0.04 it is due at 0.08, so B runs next and A again after it.
        for (;;) {
            RoutineTask* next = nullptr;
            double nextAt = 0.0;
            for (std::size_t i = 0; i < tasks_.size(); ++i) {
                RoutineTask* t = tasks_[i].get();
                if (!Due(*t, false) || t->stopped_) continue;  // a condition may stop it
                const double at = t->wait_ == RoutineTask::Wait::Deadline ? t->deadline_ : frameTime;
                // The strict comparison leaves a tie with the task started earlier.
                if (!next || at < nextAt) {
                    next = t;
                    nextAt = at;
                }
            }
            if (!next) break;
            next->now_ = nextAt;
            Resume(*next);
        }
    }
    Collect();
}

void RoutineScheduler::ResumeEndOfFramePass() {
    ++endPass_;
    {
        IterationGuard guard(iterating_);
        // Goes by index because a resumed routine may start others, which can reallocate tasks_.
        for (std::size_t i = 0; i < tasks_.size(); ++i) {
            RoutineTask* t = tasks_[i].get();
            if (Due(*t, true)) {
                t->now_ = engine_.time().time();
                Resume(*t);
            }
        }
    }
    Collect();
}

void RoutineScheduler::DumpLive(std::vector<std::string>& lines) const {
    for (const auto& t : tasks_) {
        if (t->stopped_) continue;
        std::string line = "routine '" + t->name_ + "'";
        if (t->owner_) {
            line += " on " + t->owner_->DebugTypeName() + " of '" +
                    (t->owner_->gameObject_ ? t->owner_->gameObject_->Path() : std::string("?")) + "'";
        }
        line += std::string(" waiting ") + WaitName(t->wait_);
        if (t->wait_ == RoutineTask::Wait::Deadline) {
            // The now shown is the routine's clock at its last resume or start, not the current
            // game time.
            line += " until " + FormatSeconds(t->deadline_) + " (now " + FormatSeconds(t->now_) + ")";
        }
        lines.push_back(std::move(line));
    }
}

}  // namespace platform
