/*
 * Checks and applies changes to the clock's settings; a refused value throws before any member is
 * changed.
 */
#include "platform/time/Time.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

void Time::SetFixedDeltaTime(double seconds) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        throw std::invalid_argument("Time::SetFixedDeltaTime: the step must be a positive number of seconds, got " +
                                    std::to_string(seconds));
    }
    // Starts a new base so steps already run keep their length: after 100 steps of 0.02 the base
    // is 2.0, and a first step of 0.01 then lands on 2.01.
    fixedBase_ = fixedTime_;
    stepsSinceBase_ = 0;
    fixedDeltaTime_ = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        throw std::invalid_argument("Time::SetTimeScale: the scale must be finite and >= 0 (0 pauses), got " +
                                    std::to_string(scale));
    }
    timeScale_ = scale;
}

void Time::SetMaxFixedStepsPerFrame(int steps) {
    if (steps < 1) {
        throw std::invalid_argument("Time::SetMaxFixedStepsPerFrame: at least 1 step per frame, got " +
                                    std::to_string(steps));
    }
    maxFixedSteps_ = steps;
}

}  // namespace platform
