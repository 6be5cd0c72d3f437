#pragma once
// The arrays of the wild expansion display that the rules object fills at
// every spin. The display component derives from this and reads them.
#include <array>

struct LotteryWildDisplayLink {
    // Per reel, the WILD_EXPANSION_TYPE drawn for this spin.
    std::array<int, 5> WildExpantion{};
    // Per reel, the strip offset (0 top, 1 middle, 2 bottom) of the lowest
    // stopped wild, or 255 when the reel shows none.
    std::array<int, 5> wild_pos{255, 255, 255, 255, 255};
};
