#pragma once
// An ad provider without a network: it "fills" banners, interstitials and
// rewarded ads with the game's own promotions, which the game's scene content
// draws from what this provider says is on screen (Showing, BannerVisible)
// and closes through Close(). Loads take a settable time, and the fill rate
// and the failures are settings, so every path of the ad code can be seen.
//
// Contract:
//  - Time is real time (the engine's unscaled frame time): the game's x2
//    speed neither shortens a load nor a video.
//  - A load succeeds when it is not among the first `failFirstLoads` loads of
//    its kind and a draw falls under `fillRate`; it reports Loaded or
//    LoadFailed `loadSeconds` after the request. A second load of a kind
//    while one is outstanding or an ad is ready changes nothing.
//  - Show of a ready ad reports DisplayFailed with chance `displayFailRate`
//    (the ad is spent), else Displayed; the ad then is on screen until
//    Close(). An interstitial can be closed `interstitialCloseAfter` seconds
//    after it appeared; a rewarded ad at any time, but reports
//    RewardReceived only once it has played `rewardedSeconds` to the end
//    (at the moment the end is reached, or just after its Hidden with
//    `rewardAfterHidden`). Show of an ad
//    that is not ready, or while another is on screen, does nothing.
//  - The banner is created once; it loads like the others and retries by
//    itself `bannerRetrySeconds` after a failure (as network banners
//    refresh), and is drawn while loaded and shown.
//  - Initialize with a key not of the build's form logs one error (never the
//    key) and stays uninitialised: no ad ever loads.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/AdSdk.h"
#include "platform/services/AdSdkEvents.h"
#include "platform/core/EngineSystem.h"
#include "platform/services/Random.h"

namespace platform {

struct LocalAdSettings {
    double loadSeconds = 1.5;
    double fillRate = 1.0;
    int failFirstLoads = 0;
    double displayFailRate = 0.0;
    double interstitialCloseAfter = 3.0;
    double rewardedSeconds = 15.0;
    double bannerRetrySeconds = 10.0;
    // Report a finished video's reward after its Hidden event instead of at
    // its end, as some networks do.
    bool rewardAfterHidden = false;
    // The draws of fill and display failures; 0 seeds from entropy.
    std::uint64_t seed = 0;
};

class LocalAdSdk final : public AdSdk, public EngineSystem {
public:
    explicit LocalAdSdk(LocalAdSettings settings = {});

    void Attach(Engine& engine);
    void Detach(Engine& engine);
    const LocalAdSettings& settings() const { return settings_; }

    // ---- AdSdk ---------------------------------------------------------------
    void SetInitializedHandler(InitializedHandler handler) override { events_.SetInitializedHandler(std::move(handler)); }
    void SetSdkKey(std::string_view key) override { keyValid_ = IsSdkKeyForm(key); }
    void SetUserId(std::string_view userId) override { userId_ = std::string(userId); }
    void Initialize() override;
    void ShowMediationDebugger() override;
    void SetEventHandler(AdKind kind, AdEvent event, EventHandler handler) override {
        events_.SetHandler(kind, event, std::move(handler));
    }

    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;

    void LoadInterstitial(std::string_view adUnitId) override { Load(interstitial_, AdKind::Interstitial, adUnitId); }
    bool IsInterstitialReady(std::string_view adUnitId) const override { return interstitial_.ReadyFor(adUnitId); }
    void ShowInterstitial(std::string_view adUnitId) override { Show(interstitial_, AdKind::Interstitial, adUnitId); }

    void LoadRewardedAd(std::string_view adUnitId) override { Load(rewarded_, AdKind::Rewarded, adUnitId); }
    bool IsRewardedAdReady(std::string_view adUnitId) const override { return rewarded_.ReadyFor(adUnitId); }
    void ShowRewardedAd(std::string_view adUnitId) override { Show(rewarded_, AdKind::Rewarded, adUnitId); }

    void Tick(Engine& engine, double scaledDt, double unscaledDt) override;
    void DumpLive(std::vector<std::string>& lines) const override;

    // ---- what the screen shows -------------------------------------------------
    struct Showing {
        AdKind kind = AdKind::Interstitial;
        double elapsed = 0.0;  // real seconds on screen
        double length = 0.0;   // the rewarded video's length; 0 for an interstitial
        bool finished = false;  // the rewarded video played to its end
        bool closable = false;
    };
    const std::optional<Showing>& showing() const { return showing_; }
    bool BannerVisible() const { return banner_.created && banner_.loaded && banner_.shown; }
    Color bannerBackground() const { return banner_.background; }
    BannerPosition bannerPosition() const { return banner_.position; }
    bool initialized() const { return initialized_; }
    // The close button of the ad on screen; nothing while it cannot close yet.
    void Close();
    // A tap on the ad itself.
    void Click();
    // Loads asked for so far, per kind (for diagnosis and tests).
    int loadsRequested(AdKind kind) const;

private:
    struct FullScreenSlot {
        std::string unit;
        bool loading = false;
        bool ready = false;
        bool willFill = false;
        double remaining = 0.0;
        int loads = 0;
        bool ReadyFor(std::string_view u) const { return ready && unit == u; }
    };
    struct BannerSlot {
        std::string unit;
        bool created = false;
        bool loading = false;
        bool loaded = false;
        bool willFill = false;
        bool shown = false;
        double remaining = 0.0;
        double retryIn = -1.0;
        int loads = 0;
        Color background{0, 0, 0, 0};
        BannerPosition position = BannerPosition::BottomCenter;
    };

    bool DrawFill(int loadNumber);
    void Load(FullScreenSlot& slot, AdKind kind, std::string_view unit);
    void Show(FullScreenSlot& slot, AdKind kind, std::string_view unit);
    void StartBannerLoad();
    void Advance(double dt);

    LocalAdSettings settings_;
    RandomGenerator random_;
    AdSdkEvents events_;
    std::string userId_;
    bool keyValid_ = false;
    bool initialized_ = false;
    FullScreenSlot interstitial_;
    FullScreenSlot rewarded_;
    BannerSlot banner_;
    std::optional<Showing> showing_;
    std::string showingUnit_;
};

}  // namespace platform
