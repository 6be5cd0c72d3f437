/*
 * Turns the game's command line text into typed, range-checked values. Each Parse function returns
 * empty for bad input, and its Check twin calls it to produce the error message, so both accept
 * exactly the same values. From collects the parsed values and reads the development options only
 * where the debug panel is available.
 */
#include "scenes/GameLaunchOptions.h"

#include <charconv>

#include "platform/core/LaunchSettings.h"
#include "scenes/DebugPanelBuilder.h"

namespace {

// The number must fill the whole text: "12x", "+5", " 5", empty text and values too large for int
// are refused. A minus sign is accepted, so callers check the range.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> GameLaunchOptions::ParseAutoSpin(std::string_view text) {
    const auto count = WholeNumber(text);
    if (!count || *count < 1) return std::nullopt;
    return count;
}

std::optional<std::array<int, 5>> GameLaunchOptions::ParseForceStops(std::string_view text) {
    std::array<int, 5> stops{};
    std::string_view rest = text;
    for (std::size_t reel = 0; reel < stops.size(); ++reel) {
        const bool last = reel + 1 == stops.size();
        const std::size_t comma = rest.find(',');
        // The first four parts need a comma after them and the fifth must have none, so "1,2,3,4"
        // fails at the fourth part and "1,2,3,4,5,6" at the fifth.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        // On the last part comma is npos, so substr takes all that remains; an empty part, as in
        // "1,,3,4,5", fails in WholeNumber.
        const auto p = WholeNumber(rest.substr(0, comma));
        if (!p || *p < 0 || *p > 59) return std::nullopt;
        stops[reel] = *p;
        if (!last) rest = rest.substr(comma + 1);
    }
    return stops;
}

std::string GameLaunchOptions::CheckAutoSpin(std::string_view text) {
    if (ParseAutoSpin(text)) return {};
    return "'" + std::string(text) + "' is not a number of spins (1 or more), e.g. --autospin 100";
}

std::string GameLaunchOptions::CheckForceStops(std::string_view text) {
    if (ParseForceStops(text)) return {};
    return "'" + std::string(text) +
           "' is not five reel positions from 0 to 59 separated by commas, e.g. --force-stops 39,48,29,12,57";
}

std::optional<int> GameLaunchOptions::ParseDartsWeight(std::string_view text) {
    const auto weight = WholeNumber(text);
    // Zero is a valid weight, distinct from the empty result that leaves the rules' own weight in
    // place.
    if (!weight || *weight < 0 || *weight > 10000) return std::nullopt;
    return weight;
}

std::string GameLaunchOptions::CheckDartsWeight(std::string_view text) {
    if (ParseDartsWeight(text)) return {};
    return "'" + std::string(text) + "' is not a weight from 0 to 10000, e.g. --darts-weight 10000";
}

GameLaunchOptions GameLaunchOptions::From(const platform::LaunchSettings& launch) {
    GameLaunchOptions options;
    if (const std::string* v = launch.Option(kAutoSpin)) options.autoSpin = ParseAutoSpin(*v);
    if (const std::string* v = launch.Option(kForceStops); v && DebugPanelBuilder::Available()) {
        options.forceStops = ParseForceStops(*v);
    }
    if (const std::string* v = launch.Option(kDartsWeight); v && DebugPanelBuilder::Available()) {
        options.dartsWeight = ParseDartsWeight(*v);
    }
    return options;
}
