#pragma once
// The debug panel's values that the rules read at every spin. The panel
// component derives from this and rewrites the fields each frame; a build
// without the panel attaches nothing, which plays as if every value held its
// initial state (nothing forced, FollowLottery true).
#include <array>

struct LotteryDebugLink {
    // true: the spin keeps its drawn stops; false: reelStopPos replaces them.
    bool FollowLottery = true;
    // Forced stop per reel; 0 or more, taken modulo 60 where it indexes a strip.
    std::array<int, 5> reelStopPos{};
    // true: the notice lotteries take the forced values below.
    bool YokokuFollowLottery = false;
    // Forced first-half notices by ZENHAN_YOKOKU_SHUBETSU (cut-in, frame, heart).
    std::array<int, 3> ZenhanYokokuPattern{};
    // Forced second-half teases by KOUHAN_YOKOKU_SHUBETSU (reel, stop, wild tease).
    std::array<int, 3> KouhanYokokuPattern{};
    // Forced darts notice, a DARTS_YOKOKU_PAT.
    int ZenKouhanYokokuPattern = 0;
};
