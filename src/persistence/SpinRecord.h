#pragma once
// One decided spin as the spin history keeps it: enough to reconstruct the
// play on a recall screen and to check the medal meter across it.
#include <array>
#include <cstdint>
#include <optional>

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

    // What the audit and the replay need beyond the meters. Records written
    // before these were kept read without them (nothing in the optionals).
    std::optional<bool> freeSpinsWon;   // three or more scatters: an award or a retrigger
    bool forced = false;                // the stops were forced (debug panel), not drawn
    // The spin won a darts mode: the points its throws were drawn to make
    // (the cause a glass game and a bonus game need).
    std::optional<int> dartsPoints;
    // The darts mode was drawn with a weight given on the command line (a
    // developer's option), which its replay needs.
    std::optional<int> dartsWeight;
    // The window shown, [row * 5 + reel], row 0 the bottom row.
    std::optional<std::array<int, 15>> window;
    // The window the lines were judged on (expanded and held wilds in
    // place), same layout; absent from records written before it was kept.
    std::optional<std::array<int, 15>> judged;
    // The generators before the spin: the rules' draw and the shared one of
    // the small inline lotteries (xoshiro256** states).
    std::optional<std::array<std::uint64_t, 4>> drawState;
    std::optional<std::array<std::uint64_t, 4>> sharedState;
    // The digest of the machine model (strips, pays and lottery tables)
    // the spin was decided under: a spin can only be decided again under
    // the same model. Absent from records written before it was kept.
    std::optional<std::uint64_t> modelDigest;
};
