#pragma once
// Reading tween times given as floats against a clock kept in doubles.
//
// Widening 0.1f gives 0.100000001490116..., which would end a 0.1 s tween a
// frame late on a clock that reads exactly 0.1. So a float time is read as
// the decimal it was written as (its shortest round-trip text: 0.1f is 0.1),
// and an end within kTweenTimeEpsilon of the clock counts as reached.
#include <charconv>
#include <cmath>

namespace platform {

inline constexpr double kTweenTimeEpsilon = 1e-9;

// Non-finite values read as 0.
inline double SecondsFromFloat(float value) {
    if (!std::isfinite(value)) return 0.0;
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    double out = value;
    std::from_chars(buf, written.ptr, out);
    return out;
}

}  // namespace platform
