/*
 * Each step rotates the cell array by one, moves the strip reading, gives the wrapped cell its new
 * symbol and then tweens all cells to their slots. The reading must move before the symbol is
 * looked up.
 */
#include "reels/Line.h"

#include "reels/Tile.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"

int Line::StripSymbol(int pos) const {
    const bool free = lottery && lottery->NowSpinState == static_cast<int>(SPIN_STATE::FREE);
    // The second modulo handles negatives: -1 becomes 59.
    const int p = ((pos % kStrip) + kStrip) % kStrip;
    return free ? PayData::freeSpinReelTable[p][idx] : PayData::reelTable[p][idx];
}

void Line::RollCells(MoveType isLinear, float RotateVelocity, bool isStopPreparat) {
    std::array<Tile*, kCells> next{};
    for (int s = 1; s < kCells; ++s) next[static_cast<std::size_t>(s - 1)] = items[static_cast<std::size_t>(s)];
    next[kCells - 1] = items[0];
    for (int s = 0; s < kCells; ++s) {
        if (next[static_cast<std::size_t>(s)]) next[static_cast<std::size_t>(s)]->idx = s;
    }
    const int state = lottery ? lottery->NowSpinState : static_cast<int>(SPIN_STATE::NORMAL);
    const bool stripState = state == static_cast<int>(SPIN_STATE::NORMAL) || state == static_cast<int>(SPIN_STATE::FREE);
    if (stripState) {
        // Normal steps count down. With resultStopPos 10 the jump gives 14, and four more steps
        // reach 10.
        viewReelPos = isStopPreparat ? (resultStopPos + 4) % kStrip : (viewReelPos + kStrip - 1) % kStrip;
    }
    if (Tile* wrapped = next[kCells - 1]) {
        // Starts one place above slot 6, so the tween below brings it down into view order.
        wrapped->MoveTo(7);
        // Adding 58 is -2 modulo 60, the offset of slot 6 (4 - 6).
        if (stripState) wrapped->SetTileType(StripSymbol(viewReelPos + 58));
    }
    items = next;
    for (int s = 0; s < kCells; ++s) {
        if (Tile* t = items[static_cast<std::size_t>(s)]) t->TweenMoveTo(RotateVelocity, s, isLinear);
    }
}
