#pragma once
// Runs the started routines of all components. Owned by the Engine; game code
// uses Component::StartRoutine / StopRoutine instead.
//
// Each started routine is a RoutineTask: the Routine (which owns the frame),
// its owning component, its debug name, what it waits for and its virtual
// "now". A routine resumed for a deadline continues with that deadline as its
// now, so deadline chains are exact; resumed for anything else, its now is the
// frame's game time.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class Component;
class Engine;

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

    class RoutineScheduler* scheduler_ = nullptr;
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

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, std::string_view debugName);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t liveCount() const;

    // The now of the routine running at this moment, else the game time.
    double Now() const;

    // Engine frame points.
    void ResumeFramePass();
    void ResumeEndOfFramePass();
    void StopEverything();

    void DumpLive(std::vector<std::string>& lines) const;

private:
    friend class RoutineTask;
    bool Due(const RoutineTask& t, bool endOfFramePass) const;
    void Resume(RoutineTask& t);
    void Finish(RoutineTask& t);
    void Collect();

    Engine& engine_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    RoutineTask* running_ = nullptr;
    std::uint64_t nextId_ = 1;
    std::uint64_t pass_ = 0;
    std::uint64_t endPass_ = 0;
    int iterating_ = 0;
    bool needsCollect_ = false;
    bool collecting_ = false;
};

}  // namespace platform
