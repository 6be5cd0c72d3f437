#pragma once
// One reel column: its seven cells in slot order, the part of the 60-position
// strip it shows, and one reel step on request.
//
// Invariant between steps: the cell in slot s shows strip position
// (viewReelPos + 4 - s) mod 60, so slots 2, 3 and 4 (the window, bottom to
// top on screen: rows 0, 1, 2) show viewReelPos + 2, + 1 and + 0. The stop
// preparation step, the fifth-last of a stop, jumps the reading to the
// result so that the last four steps bring exactly the result into view.
#include <array>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "reels/MoveType.h"

class Lottery;
class Tile;

class Line : public platform::Cloneable<Line> {
public:
    static constexpr int kCells = 7;
    static constexpr int kStrip = 60;

    // The rules object, read for the spin state at every step.
    Lottery* lottery = nullptr;
    int idx = 0;
    int viewReelPos = 0;
    int resultStopPos = 0;
    std::array<Tile*, kCells> items{};

    // One reel step: every cell moves down a slot, the cell leaving slot 0
    // wraps to slot 6 with the next strip symbol; `isStopPreparat` marks the
    // fifth-last step of a stop.
    void RollCells(MoveType isLinear, float RotateVelocity, bool isStopPreparat);
    void SetResultPos(int setReelPos) { resultStopPos = setReelPos; }

    // The symbol of strip position `pos` on this reel for the current spin
    // state (free spin strip during free spins).
    int StripSymbol(int pos) const;
    // The strip position slot `slot` shows by the invariant above.
    int SlotStripPosition(int slot) const { return ((viewReelPos + 4 - slot) % kStrip + kStrip) % kStrip; }
};
