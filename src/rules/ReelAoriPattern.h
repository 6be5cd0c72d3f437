#pragma once
// The tease pattern of a spin: how the reels stop. Chosen by the notice and
// tease lotteries after the outcome is fixed, carried out by the reel
// rotation driver. DARTS_PAT_* name the reels (2 to 5) that darts are thrown
// at; their value minus 6 is the darts notice number (1 to 15).
//
// PAT_3_4_5, PAT_4_5 and PAT_HASAMI_3_4 exist for the driver but no lottery
// produces them.
enum class ReelAoriPattern : int {
    NORMALROTATE = 0,
    PAT_3_4_5 = 1,
    PAT_4_5 = 2,
    PAT_5 = 3,
    PAT_HASAMI_3 = 4,
    PAT_HASAMI_3_4 = 5,
    WILD_SLOW = 6,
    DARTS_PAT_2 = 7,
    DARTS_PAT_3 = 8,
    DARTS_PAT_4 = 9,
    DARTS_PAT_5 = 10,
    DARTS_PAT_2_3 = 11,
    DARTS_PAT_2_4 = 12,
    DARTS_PAT_2_5 = 13,
    DARTS_PAT_3_4 = 14,
    DARTS_PAT_3_5 = 15,
    DARTS_PAT_4_5 = 16,
    DARTS_PAT_2_3_4 = 17,
    DARTS_PAT_2_3_5 = 18,
    DARTS_PAT_3_4_5 = 19,
    DARTS_PAT_2_4_5 = 20,
    DARTS_PAT_2_3_4_5 = 21,
    RVERSE_STOP = 22,
    FREEDOME_AORI = 23,
    PAT_SLOW_4_AORI = 24,
    PAT_SLOW_4_5_AORI = 25,
    PAT_HIGH_4_AORI = 26,
    PAT_HIGH_4_5_AORI = 27,
    PAT_KAKUTEI_FREESPIN = 28,
    MAX = 29,
};

constexpr int ToInt(ReelAoriPattern p) { return static_cast<int>(p); }

// The families of patterns that the rotation driver and its sounds treat
// alike; `pattern` is the number the rules drew.
constexpr bool IsPattern(int pattern, ReelAoriPattern p) { return pattern == ToInt(p); }
// Teases that build towards a scatter: the fast runs and sandwich stops, and
// the confirmed free spin tease.
constexpr bool IsScatterTease(int pattern) {
    return (pattern >= ToInt(ReelAoriPattern::PAT_3_4_5) && pattern <= ToInt(ReelAoriPattern::PAT_HASAMI_3_4)) ||
           IsPattern(pattern, ReelAoriPattern::PAT_KAKUTEI_FREESPIN);
}
// The darts throws at reels 2 to 5, in every combination.
constexpr bool IsDartsNotice(int pattern) {
    return pattern >= ToInt(ReelAoriPattern::DARTS_PAT_2) && pattern <= ToInt(ReelAoriPattern::DARTS_PAT_2_3_4_5);
}
// Slow teases of a wild reel (the whole-reel wild and the free spin dome).
constexpr bool IsWildSlowTease(int pattern) {
    return IsPattern(pattern, ReelAoriPattern::WILD_SLOW) || IsPattern(pattern, ReelAoriPattern::FREEDOME_AORI);
}
// Teases that run the last reels slowly, step by step.
constexpr bool IsSlowTease(int pattern) {
    return IsWildSlowTease(pattern) || IsPattern(pattern, ReelAoriPattern::PAT_SLOW_4_AORI) ||
           IsPattern(pattern, ReelAoriPattern::PAT_SLOW_4_5_AORI);
}
// Teases of the fourth (and fifth) reel, slow or fast.
constexpr bool IsLateReelTease(int pattern) {
    return pattern >= ToInt(ReelAoriPattern::PAT_SLOW_4_AORI) && pattern <= ToInt(ReelAoriPattern::PAT_HIGH_4_5_AORI);
}
