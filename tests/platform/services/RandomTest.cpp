/*
 * Fixed seeds make these checks of the random generator repeatable: equal seeds must give equal
 * streams, Jump must lead to a different one, and Range must stay in bounds and be flat.
 */
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace platform {
namespace {

TEST(RandomTest, SameSeedSameSequenceAndJumpGivesAnotherStream) {
    RandomGenerator a(42), b(42), c(42);
    c.Jump();
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.NextU64();
        EXPECT_EQ(x, b.NextU64());
        differences += x != c.NextU64();
    }
    EXPECT_GT(differences, 95);
}

TEST(RandomTest, RangeStaysInsideHalfOpenBoundsAndIsFlat) {
    RandomGenerator rng(7);
    std::array<int, 10> counts{};
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) {
        const int v = rng.Range(1, 11);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 11);
        ++counts[v - 1];
    }
    // Chi-square with 9 degrees of freedom; 27.9 is the 0.1 % critical value.
    double chi = 0;
    for (int c : counts) chi += std::pow(c - kDraws / 10.0, 2) / (kDraws / 10.0);
    EXPECT_LT(chi, 27.9);
    // An empty or reversed range gives its lower bound, so Range(5, 2) is 5; one of width one has
    // a single possible result.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
    EXPECT_EQ(rng.Range(-3, -2), -3);
}

}  // namespace
}  // namespace platform
