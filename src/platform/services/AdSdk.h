#pragma once
// The ad mediation SDK the game talks to: initialise with a key and a user
// id, then banner, interstitial and rewarded ads by ad unit id, each with its
// events.
//
// Contract:
//  - Every handler is called on the main thread, once per event, from the
//    provider's own tick (never from inside the call that caused it), with
//    the ad unit id the event is about.
//  - Load, show and hide of a unit that was never created or loaded is not
//    an error: the provider answers with the matching failure event or does
//    nothing.
//  - The SDK key and the unit ids are secrets of the build: a provider never
//    writes them to the log.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

enum class AdKind { Banner, Interstitial, Rewarded, MAX };

// What a provider reports about an ad. Not every kind has every event:
// banners know Loaded, LoadFailed, Clicked, RevenuePaid, Expanded and
// Collapsed; interstitials Loaded, LoadFailed, Displayed, DisplayFailed,
// Clicked, Hidden; rewarded ads all of the interstitial's plus
// RewardReceived and RevenuePaid.
enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RewardReceived,
    RevenuePaid,
    Expanded,
    Collapsed,
    MAX
};

enum class BannerPosition { BottomCenter, TopCenter };

// A short name for logs and messages ("banner", "loaded").
std::string_view AdKindName(AdKind kind);
std::string_view AdEventName(AdEvent event);

class AdSdk {
public:
    using InitializedHandler = std::function<void()>;
    using EventHandler = std::function<void(const std::string& adUnitId)>;

    virtual ~AdSdk() = default;

    // The forms of the build's settings: an SDK key of 86 letters, digits,
    // '-' and '_', and ad unit ids of 16 lower-case hexadecimal digits.
    static bool IsSdkKeyForm(std::string_view key);
    static bool IsAdUnitIdForm(std::string_view unitId);

    // Start-up: register for the initialised event, give the key and the
    // user id, then initialise; the handler runs once the SDK is ready.
    virtual void SetInitializedHandler(InitializedHandler handler) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void Initialize() = 0;
    // A developer's overview of the providers and their state.
    virtual void ShowMediationDebugger() = 0;

    // One handler per kind and event; a later one replaces the earlier.
    virtual void SetEventHandler(AdKind kind, AdEvent event, EventHandler handler) = 0;

    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(std::string_view adUnitId, Color color) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
    virtual void ShowInterstitial(std::string_view adUnitId) = 0;

    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId) = 0;
};

}  // namespace platform
