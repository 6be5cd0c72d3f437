#pragma once
// One decided spin as the spin history keeps it: enough to reconstruct the
// play on a recall screen and to check the medal meter across it.
#include <array>
#include <cstdint>

#include "platform/services/DateTime.h"

struct SpinRecord {
    std::int64_t sequence = 0;  // given by the store when appended; 0 before
    platform::DateTime time;    // local time of the spin; stamped on append when left at MinValue
    int spinState = 0;          // 0 normal, 1 free spin
    int betStep = 0;            // index into the bet steps
    float lineBet = 0.0f;       // bet per line
    std::array<int, 5> stops{};
    int totalScore = 0;         // pays of the spin in multiples of the line bet
    double stake = 0.0;         // medals taken (0 in free spins)
    double credited = 0.0;      // medals credited to the balance by this spin now
    int freeSpinsLeft = 0;
    double balanceBefore = 0.0;
    double balanceAfter = 0.0;
};
