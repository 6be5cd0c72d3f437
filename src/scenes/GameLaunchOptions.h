#pragma once
// Program options for the game scene (demos, soak runs, screenshots). The
// program provides one to the engine; a game scene without it plays
// normally.
#include <array>
#include <optional>

struct GameLaunchOptions {
    // Start auto spin with this many spins once the scene is idle.
    std::optional<int> autoSpin;
    // Every spin stops here, through the debug panel's forced-stop path.
    std::optional<std::array<int, 5>> forceStops;
};
