#pragma once
// Easing curves for tweens: Robert Penner's formulas in normalized form.
//
// Contract:
//  - EaseValue(ease, t) takes t in [0, 1] (values outside are clamped) and
//    returns the eased progress; it is exactly 0 at t = 0 and exactly 1 at
//    t = 1 for every curve, so a tween always lands on its end value.
//  - OutBack overshoots past 1 (by about 10 %) and InElastic / OutElastic
//    swing around their end points before settling; every other curve stays
//    within [0, 1].
//  - Back uses Penner's overshoot 1.70158; the elastic curves use his default
//    amplitude 1 and period 0.3 of the tween's length.
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutBack,
    OutBounce,
    InElastic,
    OutElastic,
};

float EaseValue(Ease ease, float t);
std::string_view EaseName(Ease ease);

}  // namespace platform
