/*
 * Maps a tween's linear progress to eased progress with pure functions that share no state.
 * EaseValue settles both ends itself, then evaluates the chosen curve in double and narrows the
 * result to float. The bounce and elastic helpers are therefore only called with t strictly
 * between 0 and 1.
 */
#include "platform/anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

// Four parabolas of equal steepness, each shifted to its own low point and lifted so that
// neighbours meet at 1. At t = 2 / 2.75 the second gives 0.25 + 0.75 = 1, and the third starts
// from 0.0625 + 0.9375 = 1.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Amplitude 1: the phase shift s is period / 4.
double OutElastic(double t) {
    constexpr double s = kElasticPeriod / 4.0;
    // At t = 1 this gives about 1.0005, not 1; the early return in EaseValue is what makes the end
    // exact.
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * kPi) / kElasticPeriod) + 1.0;
}

// The mirror of OutElastic: equal to 1 - OutElastic(1 - t).
double InElastic(double t) {
    constexpr double s = kElasticPeriod / 4.0;
    const double u = t - 1.0;
    return -(std::pow(2.0, 10.0 * u) * std::sin((u - s) * (2.0 * kPi) / kElasticPeriod));
}

}  // namespace

float EaseValue(Ease ease, float tIn) {
    // Written as a negation because a plain tIn <= 0 is false for NaN and would let it through.
    if (!(tIn > 0.0f)) return 0.0f;  // also maps NaN to the start
    if (tIn >= 1.0f) return 1.0f;
    const double t = tIn;
    double v = t;
    switch (ease) {
        case Ease::Linear: v = t; break;
        case Ease::InSine: v = 1.0 - std::cos(t * kPi / 2.0); break;
        case Ease::OutSine: v = std::sin(t * kPi / 2.0); break;
        case Ease::InOutSine: v = -(std::cos(kPi * t) - 1.0) / 2.0; break;
        case Ease::InQuad: v = t * t; break;
        case Ease::OutQuad: v = t * (2.0 - t); break;
        // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
        case Ease::InOutQuad: v = t < 0.5 ? 2.0 * t * t : -1.0 + (4.0 - 2.0 * t) * t; break;
        case Ease::InCubic: v = t * t * t; break;
        case Ease::OutCubic: {
            const double u = t - 1.0;
            v = u * u * u + 1.0;
            break;
        }
        case Ease::OutBack: {
            const double u = t - 1.0;
            // Starts at 0, since u = -1 gives -2.70158 + 1.70158 + 1; halfway it is already at
            // about 1.088.
            v = u * u * ((kBackOvershoot + 1.0) * u + kBackOvershoot) + 1.0;
            break;
        }
        case Ease::OutBounce: v = OutBounce(t); break;
        case Ease::InElastic: v = InElastic(t); break;
        case Ease::OutElastic: v = OutElastic(t); break;
    }
    return static_cast<float>(v);
}

std::string_view EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::OutBack: return "OutBack";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
    }
    // Reached only by a value outside the enum, which EaseValue treats as linear.
    return "?";
}

}  // namespace platform
