#pragma once
// Program options for the ad provider: which one runs (the local promotions
// by default, or none) and the local provider's load time, fill rate,
// failures and video length, so that tests and demos can show every path of
// the ad code. The program declares them through SceneCatalog::Options and
// builds the provider from AdLaunchOptions::From.
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/LocalAdSdk.h"

namespace platform {
struct LaunchSettings;
}

struct AdLaunchOptions {
    static constexpr std::string_view kAds = "--ads";
    static constexpr std::string_view kLoadSeconds = "--ad-load-seconds";
    static constexpr std::string_view kFill = "--ad-fill";
    static constexpr std::string_view kFailLoads = "--ad-fail-loads";
    static constexpr std::string_view kDisplayFail = "--ad-display-fail";
    static constexpr std::string_view kVideoSeconds = "--ad-video-seconds";

    enum class Provider { None, Local };
    Provider provider = Provider::Local;
    platform::LocalAdSettings local;

    static AdLaunchOptions From(const platform::LaunchSettings& launch);

    // What is wrong with a value, or "" when it is fine (for the option parser).
    static std::string CheckProvider(std::string_view text);
    static std::string CheckSeconds(std::string_view text);
    static std::string CheckShare(std::string_view text);
    static std::string CheckCount(std::string_view text);
};
