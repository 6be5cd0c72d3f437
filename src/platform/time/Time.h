#pragma once
// Game and real time as the engine advances them. Only the engine moves the
// clock (Engine::Advance with the real seconds of a frame); nothing here
// reads the wall clock.
//
// Contract:
//  - time() is game seconds: the sum of real frame time × timeScale. During a
//    fixed step it reports the fixed step's own time (a multiple of
//    fixedDeltaTime) and deltaTime() reports fixedDeltaTime, so fixed-step
//    logic sees an exact, frame-rate independent clock.
//  - Fixed steps run while their time does not exceed the frame's game time,
//    at most maxFixedStepsPerFrame() per frame; steps beyond that are dropped
//    (counted in droppedFixedSteps()) so a long stall cannot snowball.
//  - timeScale is global (the game uses 1 and 2); 0 pauses game time.
//  - targetFrameRate and keepScreenAwake are requests read by the backends.
#include <cstdint>

namespace platform {

class Time {
public:
    static constexpr double kDefaultFixedDeltaTime = 0.02;

    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game time of the last fixed step that ran.
    double fixedTime() const { return fixedTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    // Throws std::invalid_argument unless seconds > 0.
    void SetFixedDeltaTime(double seconds);

    float timeScale() const { return timeScale_; }
    // Throws std::invalid_argument for negative or non-finite scales.
    void SetTimeScale(float scale);

    // Number of the current frame: 0 before the first Advance, 1 during it.
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool keepScreenAwake() const { return keepScreenAwake_; }
    void SetKeepScreenAwake(bool awake) { keepScreenAwake_ = awake; }

    int maxFixedStepsPerFrame() const { return maxFixedSteps_; }
    // Throws std::invalid_argument unless steps >= 1.
    void SetMaxFixedStepsPerFrame(int steps);
    std::uint64_t droppedFixedSteps() const { return droppedFixedSteps_; }
    std::uint64_t fixedStepCount() const { return fixedStepCount_; }

private:
    friend class Engine;

    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedStepCount_ = 0;  // fixed steps run (or dropped) in all
    // Fixed time is kept as base + steps × step length so it stays exact.
    double fixedBase_ = 0.0;
    std::uint64_t stepsSinceBase_ = 0;
    std::uint64_t droppedFixedSteps_ = 0;
    int targetFrameRate_ = 60;
    int maxFixedSteps_ = 8;
    bool keepScreenAwake_ = false;
    bool inFixedStep_ = false;
};

}  // namespace platform
