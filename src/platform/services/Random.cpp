/*
 * Expands one 64-bit seed into the four state words and builds integer, floating-point and
 * jump-ahead draws on the header's NextU64. All of them advance the same state, so the number and
 * order of calls decide every later result.
 */
#include "platform/services/Random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

// Advances x in place, so four calls in a row give four different words and the state cannot be
// all zero, which xoshiro could never leave.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : s_) word = SplitMix64(x);
}

std::uint64_t RandomGenerator::EntropySeed() {
    std::random_device device;
    std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    seed ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) << 1;
    return seed;
}

RandomGenerator RandomGenerator::FromEntropy() { return RandomGenerator(EntropySeed()); }

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracts in 64 bits because the width can exceed int: INT_MIN to INT_MAX gives 4294967295,
    // which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

// Keeps the top 53 bits, a double's precision, so the largest result is 1 - 2^-53.
double RandomGenerator::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float RandomGenerator::RangeFloat(float minInclusive, float maxInclusive) {
    return minInclusive + static_cast<float>(NextDouble()) * (maxInclusive - minInclusive);
}

void RandomGenerator::Jump() {
    static constexpr std::uint64_t kJump[] = {0x180EC6D33CFD0ABAull, 0xD5A61266F0C9392Cull,
                                              0xA9582618E03FC9AAull, 0x39ABDC4529B1661Cull};
    std::uint64_t t[4] = {0, 0, 0, 0};
    for (std::uint64_t word : kJump) {
        for (int b = 0; b < 64; ++b) {
            if (word & (1ull << b)) {
                for (int i = 0; i < 4; ++i) t[i] ^= s_[i];
            }
            // Steps on clear bits too; t gathers the states met at set bits.
            NextU64();
        }
    }
    for (int i = 0; i < 4; ++i) s_[i] = t[i];
}

}  // namespace platform
