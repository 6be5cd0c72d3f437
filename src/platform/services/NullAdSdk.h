#pragma once
// The ad provider of a build without ads: it initialises, and every load
// fails for want of an ad, so nothing is ever ready or shown. Attach it to
// the engine (it delivers its events from an input-stage tick).
#include "platform/services/AdSdk.h"
#include "platform/services/AdSdkEvents.h"
#include "platform/core/EngineSystem.h"

namespace platform {

class NullAdSdk final : public AdSdk, public EngineSystem {
public:
    void Attach(Engine& engine);
    void Detach(Engine& engine);

    void SetInitializedHandler(InitializedHandler handler) override { events_.SetInitializedHandler(std::move(handler)); }
    void SetSdkKey(std::string_view) override {}
    void SetUserId(std::string_view) override {}
    void Initialize() override { events_.PostInitialized(); }
    void ShowMediationDebugger() override;
    void SetEventHandler(AdKind kind, AdEvent event, EventHandler handler) override {
        events_.SetHandler(kind, event, std::move(handler));
    }

    void CreateBanner(std::string_view adUnitId, BannerPosition) override { NoFill(AdKind::Banner, adUnitId); }
    void SetBannerBackgroundColor(std::string_view, Color) override {}
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}

    void LoadInterstitial(std::string_view adUnitId) override { NoFill(AdKind::Interstitial, adUnitId); }
    bool IsInterstitialReady(std::string_view) const override { return false; }
    void ShowInterstitial(std::string_view) override {}

    void LoadRewardedAd(std::string_view adUnitId) override { NoFill(AdKind::Rewarded, adUnitId); }
    bool IsRewardedAdReady(std::string_view) const override { return false; }
    void ShowRewardedAd(std::string_view) override {}

    void Tick(Engine& engine, double scaledDt, double unscaledDt) override;

private:
    void NoFill(AdKind kind, std::string_view unit) { events_.Post(kind, AdEvent::LoadFailed, std::string(unit)); }

    AdSdkEvents events_;
};

}  // namespace platform
