#pragma once
// Runs the started routines of all components. Owned by the Engine; game code
// uses Component::StartRoutine / StopRoutine instead.
//
// Each started routine is a RoutineTask (RoutineTask.h). A routine resumed
// for a deadline continues with that deadline as its now, so deadline chains
// are exact; resumed for anything else, its now is the frame's game time.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/Routine.h"
#include "platform/time/RoutineTask.h"

namespace platform {

class Component;
class Engine;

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
