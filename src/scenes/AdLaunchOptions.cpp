/*
 * Checks the ad options of the command line and turns them into settings. Each Check function
 * returns an empty text for a good value and a message otherwise. The numeric checks and From read
 * through the same parsers, so both agree on what is valid, and From replaces an unreadable number
 * with a fallback instead of failing.
 */
#include "scenes/AdLaunchOptions.h"

#include <charconv>
#include <cmath>

#include "platform/core/LaunchSettings.h"

namespace {

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1.5s" is refused. from_chars also reads "inf" and "nan",
    // which isfinite turns away.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> Seconds(std::string_view text) {
    auto v = Number(text);
    if (!v || *v < 0 || *v > 3600) return std::nullopt;
    return v;
}

std::optional<double> Share(std::string_view text) {
    auto v = Number(text);
    if (!v || *v < 0 || *v > 1) return std::nullopt;
    return v;
}

std::optional<int> Count(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing as int stops "1.5" at the full stop, which leaves text over and refuses it; a number
    // too large for int fails through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::string AdLaunchOptions::CheckProvider(std::string_view text) {
    if (text == "none" || text == "local") return {};
    return "'" + std::string(text) + "' is not an ad provider; use --ads local (the game's own promotions) or --ads none";
}

std::string AdLaunchOptions::CheckSeconds(std::string_view text) {
    if (Seconds(text)) return {};
    return "'" + std::string(text) + "' is not a number of seconds from 0 to 3600, e.g. 1.5";
}

std::string AdLaunchOptions::CheckShare(std::string_view text) {
    if (Share(text)) return {};
    return "'" + std::string(text) + "' is not a share from 0 to 1, e.g. 0.5";
}

std::string AdLaunchOptions::CheckCount(std::string_view text) {
    if (Count(text)) return {};
    return "'" + std::string(text) + "' is not a count (0 or more), e.g. 7";
}

AdLaunchOptions AdLaunchOptions::From(const platform::LaunchSettings& launch) {
    AdLaunchOptions o;
    // Any text other than "none" selects Local here; CheckProvider is what rejects unknown names.
    if (const std::string* v = launch.Option(kAds)) o.provider = *v == "none" ? Provider::None : Provider::Local;
    if (const std::string* v = launch.Option(kLoadSeconds)) o.local.loadSeconds = Seconds(*v).value_or(o.local.loadSeconds);
    if (const std::string* v = launch.Option(kFill)) o.local.fillRate = Share(*v).value_or(o.local.fillRate);
    // An unreadable count or display failure share falls back to zero, while the other numbers
    // keep the value already in the options.
    if (const std::string* v = launch.Option(kFailLoads)) o.local.failFirstLoads = Count(*v).value_or(0);
    if (const std::string* v = launch.Option(kDisplayFail)) o.local.displayFailRate = Share(*v).value_or(0.0);
    if (const std::string* v = launch.Option(kVideoSeconds)) {
        o.local.rewardedSeconds = Seconds(*v).value_or(o.local.rewardedSeconds);
    }
    // A launch seed of 0 is replaced by 1; without a launch seed the existing one stays.
    if (launch.seed) o.local.seed = *launch.seed ? *launch.seed : 1;
    return o;
}
