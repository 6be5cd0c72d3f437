/*
 * Checks the easing curves as plain functions from progress to eased value. One list of curves
 * feeds the tests of shared rules, such as exact end points, while a table pins single values
 * worked out from the formulas. The elastic pair is also checked against each other.
 */
#include "platform/anim/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

// A curve missing from this list is skipped by both loops over it.
constexpr std::array kAll = {Ease::Linear,   Ease::InSine,   Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
                             Ease::OutQuad,  Ease::InOutQuad, Ease::InCubic,  Ease::OutCubic,  Ease::OutBack,
                             Ease::OutBounce, Ease::InElastic, Ease::OutElastic};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsExactlyAtOneAndClampsOutside) {
    for (const Ease e : kAll) {
        SCOPED_TRACE(std::string(EaseName(e)));
        // Compared exactly: sine in float arithmetic can miss 0 or 1 by a rounding error, and a
        // tween has to land on its end value.
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
    }
}

TEST(EasingTest, KnownValuesOfPennersFormulas) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The two OutBounce rows fall on different arcs: 7.5625 * 0.25^2 = 0.47265625 on the first,
    // and 0.75 plus a small square on the second.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        // 2^-1 * sin((0.1 - 0.075) * 2pi / 0.3) + 1 = 0.5 * sin(pi/6) + 1
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EasingTest, ElasticOvershootsThenSettlesAndInElasticMirrorsIt) {
    float maxOut = 0.0f, minIn = 0.0f;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        maxOut = std::max(maxOut, EaseValue(Ease::OutElastic, t));
        minIn = std::min(minIn, EaseValue(Ease::InElastic, t));
        // In at t is 1 minus Out at 1 - t; the tolerance covers rounding in 1 - t.
        EXPECT_NEAR(EaseValue(Ease::InElastic, t), 1.0f - EaseValue(Ease::OutElastic, 1.0f - t), 1e-5f);
    }
    EXPECT_GT(maxOut, 1.3f);  // swings well past the end value
    EXPECT_LT(minIn, -0.3f);
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.9f), 1.0f, 0.01f);  // and settles
}

TEST(EasingTest, NonOvershootingCurvesStayWithinRangeAndRise) {
    for (const Ease e : kAll) {
        // OutBounce stays within 0 and 1 but falls back between bounces, so it fails the rising
        // check, not the range.
        if (e == Ease::OutBack || e == Ease::InElastic || e == Ease::OutElastic || e == Ease::OutBounce) continue;
        SCOPED_TRACE(std::string(EaseName(e)));
        float previous = 0.0f;
        for (int i = 1; i <= 64; ++i) {
            const float v = EaseValue(e, i / 64.0f);
            EXPECT_GE(v, previous);
            EXPECT_LE(v, 1.0f);
            previous = v;
        }
    }
}

}  // namespace
}  // namespace platform
