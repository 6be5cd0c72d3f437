#pragma once
// The ad mediation settings of the build: the SDK key and the ad unit ids
// of the banner, the interstitial and the rewarded video. They are settings,
// never literals in the code: the program fills them from its build settings
// and provides one to the engine (Provide<AdSdkSettings>); tests give their
// own. They are secrets of the build and are never written to a log.
#include <string>

struct AdSdkSettings {
    std::string sdkKey;
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;
};
