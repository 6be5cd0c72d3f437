#pragma once
// SpinNotices: what the slot machine controller tells the notice effect
// players about the spin that turns: the tease frames of the reels, the
// darts notice (its dart and hit on reels 2 to 5, the cut-in, the wild it
// forces open), the end of the frame effect, and the start of the wild
// display. Every flag starts afresh with each spin (OnSpinStart).
#include <array>

#include "platform/core/GameObject.h"

namespace platform {
class Engine;
}

struct SpinNotices {
    static constexpr int kReels = 5;

    // The reel's tease frame shows (it is in a tease now).
    std::array<bool, kReels> PlayAoriWakuEffect{};
    // The frame effect ends: the last reels are stopping.
    bool QuitWakuEffect = false;
    // The darts cut-in may still play (until the reels reach their normal steps).
    bool PlayDartsYokokuCutIn = false;
    // The darts notice hit a wild open.
    bool DartsYokokuWildForceExpantion = false;
    // The wild display starts its animation afresh for this spin.
    bool isWildExpantionAnimeInit = false;
    // The darts notice's dart and hit burst on reels 2 to 5 (handed over by
    // the builder, else found by name).
    std::array<platform::GameObject*, 4> DartsYokokuObj{};
    std::array<platform::GameObject*, 4> DartsYokokuEffect{};

    void FindObjects(platform::Engine& engine);
    // A spin starts: its notices start from nothing.
    void OnSpinStart();
    // The darts notice's objects leave (the first reel has stopped).
    void HideDarts();
};
