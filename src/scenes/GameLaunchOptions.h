#pragma once
// Program options for the game scene (demos, soak runs, screenshots). The
// program declares them through SceneCatalog::Options, checks them with the
// functions below and provides one GameLaunchOptions to the engine; a game
// scene without it plays normally.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
struct LaunchSettings;
}

struct GameLaunchOptions {
    static constexpr std::string_view kAutoSpin = "--autospin";
    static constexpr std::string_view kForceStops = "--force-stops";
    static constexpr std::string_view kDartsWeight = "--darts-weight";

    // Start auto spin with this many spins once the scene is idle.
    std::optional<int> autoSpin;
    // Every spin stops here, through the debug panel's forced-stop path
    // (development builds; a release build never reads the option).
    std::optional<std::array<int, 5>> forceStops;
    // Development: row 0 of the darts entry table weighs the darts mode with
    // this many in 10000 (0 to 10000), so spins can enter it; it also shows
    // the bonus scene's development controls.
    std::optional<int> dartsWeight;

    // The values given on the command line; options that are absent (or
    // that their checks below would refuse) stay empty.
    static GameLaunchOptions From(const platform::LaunchSettings& launch);

    // A number of spins, 1 or more.
    static std::optional<int> ParseAutoSpin(std::string_view text);
    // Five strip positions 0 to 59 separated by commas, e.g. "39,48,29,12,57".
    static std::optional<std::array<int, 5>> ParseForceStops(std::string_view text);
    // What is wrong with a value, or "" when it is fine (for the option parser).
    static std::string CheckAutoSpin(std::string_view text);
    static std::string CheckForceStops(std::string_view text);
    // A weight from 0 to 10000.
    static std::optional<int> ParseDartsWeight(std::string_view text);
    static std::string CheckDartsWeight(std::string_view text);
};
