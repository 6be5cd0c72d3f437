#pragma once
// Seedable pseudo-random generator (xoshiro256**) with unbiased bounded draws.
//
// Contract:
//  - The same seed gives the same sequence on every machine and build.
//  - Range(lo, hi) draws uniformly from the half-open range [lo, hi) without
//    modulo bias (Lemire's multiply-and-reject method); hi <= lo returns lo.
//  - Jump() advances by 2^128 draws, giving non-overlapping streams for
//    parallel workers started from one seed.
//  - Not thread-safe; give each thread its own generator.
#include <array>
#include <cstdint>

namespace platform {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);

    // Seeded from std::random_device mixed with the steady and system clocks.
    static RandomGenerator FromEntropy();
    static std::uint64_t EntropySeed();

    // Inline: the rules draw a dozen times per spin, millions of spins a second.
    std::uint64_t NextU64() {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }
    std::uint32_t NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }
    // Uniform in [0, bound); bound 0 returns 0.
    std::uint32_t Below(std::uint32_t bound) {
        if (bound == 0) return 0;
        std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * bound;
        auto low = static_cast<std::uint32_t>(m);
        if (low < bound) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
            while (low < threshold) {
                m = static_cast<std::uint64_t>(NextU32()) * bound;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }
    // Uniform in [minInclusive, maxExclusive); an empty range returns minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform float in [minInclusive, maxInclusive].
    float RangeFloat(float minInclusive, float maxInclusive);

    void Jump();

    // The whole state, to record a draw and to decide it again later: a
    // generator made FromState(GetState()) draws what this one draws next.
    using State = std::array<std::uint64_t, 4>;
    State GetState() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    static RandomGenerator FromState(const State& state) {
        RandomGenerator g(1);
        for (std::size_t i = 0; i < 4; ++i) g.s_[i] = state[i];
        return g;
    }

private:
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t s_[4];
};

}  // namespace platform
