#pragma once
// Small shared types of the rules object: the spin state, the wild expansion
// kinds, the per-cell wild state and the 3 x 5 window grid.
#include <array>

// The kind of the current spin; selects strips and stop tables.
enum class SPIN_STATE : int { NORMAL = 0, FREE = 1, MAX = 2 };

// How far a stopped wild spreads over its reel this spin.
// ONE: its own cell and the centre cell; TWO: the whole reel.
enum class WILD_EXPANSION_TYPE : int { NONE = 0, ONE = 1, TWO = 2, MAX = 3 };

// Per window cell: nothing, a wild (or expanded wild) this spin, or a wild
// held for the following free spins.
enum class WILD_STATE : int { NONE = 0, WILD = 1, HOLD = 2, MAX = 3 };

// Names the three free spin award kinds (5, 7, 10 spins); no rule computes
// with it.
enum class FREE_SPIN_GAME_NUM_KIND : int {
    GAME_NUM_NON = 0,
    GAME_NUM_KIND_01 = 1,
    GAME_NUM_KIND_02 = 2,
    GAME_NUM_KIND_03 = 3,
    MAX = 4
};

// The codes GetWildHoldPosition returns for the held rows of one reel.
// TOP is window row 2, UNDER window row 0.
enum class WILD_EXPANSION_LOT_KIND_IN_FREE_SPIN : int {
    NONE = 0,
    CENTER = 1,
    TOP = 2,
    UNDER = 3,
    TOP_AND_CENTER = 4,
    CENTER_AND_UNDER = 5,
    TOP_AND_UNDER = 6,
    MAX = 7
};

// A symbol or state window indexed [row][reel]: row 0 is the bottom row on
// screen, row 2 the top row; reels 0 to 4 from the left.
using LotteryGrid = std::array<std::array<int, 5>, 3>;

// The run a pay line shows from the left: its symbol and how many reels it
// spans (1 to 5; only runs of two or more can count).
struct LineRun {
    int symbol = 0;
    int length = 1;
};
