/*
 * Simulates an ad network with countdowns and random draws. A load request fixes its outcome at
 * once but reports it only when Advance has run its countdown down; Show then moves a ready ad
 * into showing_, where it ages until Close clears it. Results go to the handlers through the
 * events_ queue, which Tick empties after advancing time. Interstitial and rewarded ads share the
 * Load and Show code with one slot each, while the banner has its own slot and retry timer.
 */
#include "platform/services/LocalAdSdk.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

LocalAdSdk::LocalAdSdk(LocalAdSettings settings)
    : settings_(settings),
      random_(settings.seed ? RandomGenerator(settings.seed) : RandomGenerator::FromEntropy()) {}

void LocalAdSdk::Attach(Engine& engine) {
    engine.AddSystem(FrameStage::Input, *this);
    engine.Provide<AdSdk>(*this);
}

void LocalAdSdk::Detach(Engine& engine) {
    // Withdraws the service only while it is still this object, so a provider registered in its
    // place stays.
    if (engine.Find<AdSdk>() == this) engine.Withdraw<AdSdk>();
    engine.RemoveSystem(*this);
}

// SetSdkKey must have accepted a key first. A refusal leaves initialized_ false, so a later call
// with a good key can still succeed; after success, further calls do nothing and the handler is
// not notified again.
void LocalAdSdk::Initialize() {
    if (initialized_) return;
    if (!keyValid_) {
        Log::Error("Ads: the SDK key of this build is not of the expected form (86 letters, digits, '-' or '_'); "
                   "no ads are loaded");
        return;
    }
    initialized_ = true;
    events_.PostInitialized();
}

void LocalAdSdk::ShowMediationDebugger() {
    char line[256];
    std::snprintf(line, sizeof line,
                  "Ads: local promotions; load %.1f s, fill %.0f%%, first %d loads fail, display failures %.0f%%, "
                  "video %.0f s",
                  settings_.loadSeconds, settings_.fillRate * 100.0, settings_.failFirstLoads,
                  settings_.displayFailRate * 100.0, settings_.rewardedSeconds);
    Log::Info(line);
}

// `loadNumber` counts from 1: with failFirstLoads at 2, loads 1 and 2 fail and load 3 is the first
// that can fill. A fill rate of 1 or more uses up no random number.
bool LocalAdSdk::DrawFill(int loadNumber) {
    if (loadNumber <= settings_.failFirstLoads) return false;
    if (settings_.fillRate >= 1.0) return true;
    return random_.NextDouble() < settings_.fillRate;
}

void LocalAdSdk::Load(FullScreenSlot& slot, AdKind kind, std::string_view unit) {
    if (!initialized_) return;
    // A malformed id fails without touching the slot, so a pending or ready ad survives and the
    // load is not counted.
    if (!IsAdUnitIdForm(unit)) {
        Log::Warning(std::string("Ads: a ") + std::string(AdKindName(kind)) +
                     " ad unit id is not 16 lower-case hexadecimal digits; the load fails");
        events_.Post(kind, AdEvent::LoadFailed, std::string(unit));
        return;
    }
    // A pending load blocks requests for any unit of this kind, but a ready ad blocks only its own
    // unit: a load for another unit discards it.
    if (slot.loading || (slot.ready && slot.unit == unit)) return;
    slot.unit = std::string(unit);
    slot.loading = true;
    slot.ready = false;
    slot.remaining = settings_.loadSeconds;
    slot.willFill = DrawFill(++slot.loads);
}

void LocalAdSdk::Show(FullScreenSlot& slot, AdKind kind, std::string_view unit) {
    if (!slot.ReadyFor(unit) || showing_) return;
    // Cleared before the failure draw, so the ad is used up whether or not it gets displayed.
    slot.ready = false;
    if (settings_.displayFailRate > 0.0 && random_.NextDouble() < settings_.displayFailRate) {
        events_.Post(kind, AdEvent::DisplayFailed, slot.unit);
        return;
    }
    Showing s;
    s.kind = kind;
    s.length = kind == AdKind::Rewarded ? settings_.rewardedSeconds : 0.0;
    // A rewarded ad can be closed from the start; an interstitial only if it has no delay,
    // otherwise Advance unlocks it.
    s.closable = kind == AdKind::Rewarded || settings_.interstitialCloseAfter <= 0.0;
    showing_ = s;
    showingUnit_ = slot.unit;
    events_.Post(kind, AdEvent::Displayed, slot.unit);
    if (kind == AdKind::Rewarded) events_.Post(kind, AdEvent::RevenuePaid, slot.unit);
}

void LocalAdSdk::Close() {
    if (!showing_ || !showing_->closable) return;
    events_.Post(showing_->kind, AdEvent::Hidden, showingUnit_);
    // Posted after Hidden, so the handlers see them in that order. Without rewardAfterHidden,
    // Advance has already posted the reward; a video closed before its end earns none.
    if (showing_->kind == AdKind::Rewarded && showing_->finished && settings_.rewardAfterHidden) {
        events_.Post(AdKind::Rewarded, AdEvent::RewardReceived, showingUnit_);
    }
    showing_.reset();
    showingUnit_.clear();
}

void LocalAdSdk::Click() {
    // A full-screen ad takes the tap ahead of a visible banner.
    if (showing_) {
        events_.Post(showing_->kind, AdEvent::Clicked, showingUnit_);
    } else if (BannerVisible()) {
        events_.Post(AdKind::Banner, AdEvent::Clicked, banner_.unit);
    }
}

void LocalAdSdk::CreateBanner(std::string_view adUnitId, BannerPosition position) {
    if (!initialized_ || banner_.created) return;
    // Set before the id check, so a malformed id also uses up the single creation. No load starts
    // in that case, and retryIn stays negative, so nothing is retried.
    banner_.created = true;
    banner_.unit = std::string(adUnitId);
    banner_.position = position;
    if (!IsAdUnitIdForm(adUnitId)) {
        Log::Warning("Ads: the banner ad unit id is not 16 lower-case hexadecimal digits; no banner is shown");
        events_.Post(AdKind::Banner, AdEvent::LoadFailed, banner_.unit);
        return;
    }
    StartBannerLoad();
}

void LocalAdSdk::StartBannerLoad() {
    banner_.loading = true;
    banner_.remaining = settings_.loadSeconds;
    // A negative value means no retry is pending; Advance counts down only from zero or above.
    banner_.retryIn = -1.0;
    banner_.willFill = DrawFill(++banner_.loads);
}

void LocalAdSdk::SetBannerBackgroundColor(std::string_view adUnitId, Color color) {
    if (banner_.created && banner_.unit == adUnitId) banner_.background = color;
}

void LocalAdSdk::ShowBanner(std::string_view adUnitId) {
    // May come before the load ends: the flag is kept, and the banner becomes visible once loaded
    // is also set.
    if (banner_.created && banner_.unit == adUnitId) banner_.shown = true;
}

void LocalAdSdk::HideBanner(std::string_view adUnitId) {
    if (banner_.created && banner_.unit == adUnitId) banner_.shown = false;
}

int LocalAdSdk::loadsRequested(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner: return banner_.loads;
        case AdKind::Interstitial: return interstitial_.loads;
        case AdKind::Rewarded: return rewarded_.loads;
        case AdKind::MAX: break;
    }
    return 0;
}

void LocalAdSdk::Advance(double dt) {
    // The pairs hold pointers, so the changes reach the member slots. With 1.5 s to load and steps
    // of 0.5 s, remaining goes 1.0, 0.5, 0.0 and the third step reports the result.
    for (auto [slot, kind] : {std::pair{&interstitial_, AdKind::Interstitial}, std::pair{&rewarded_, AdKind::Rewarded}}) {
        if (!slot->loading) continue;
        slot->remaining -= dt;
        if (slot->remaining > 0.0) continue;
        slot->loading = false;
        slot->ready = slot->willFill;
        events_.Post(kind, slot->willFill ? AdEvent::Loaded : AdEvent::LoadFailed, slot->unit);
    }
    if (banner_.loading) {
        banner_.remaining -= dt;
        if (banner_.remaining <= 0.0) {
            banner_.loading = false;
            banner_.loaded = banner_.willFill;
            events_.Post(AdKind::Banner, banner_.willFill ? AdEvent::Loaded : AdEvent::LoadFailed, banner_.unit);
            // Only a failure arms the retry. The else branch below starts counting on the next
            // step, and a negative bannerRetrySeconds means no retry at all.
            if (!banner_.willFill) banner_.retryIn = settings_.bannerRetrySeconds;
        }
    } else if (banner_.retryIn >= 0.0) {
        banner_.retryIn -= dt;
        if (banner_.retryIn <= 0.0) StartBannerLoad();
    }
    if (showing_) {
        Showing& s = *showing_;
        s.elapsed += dt;
        if (s.kind == AdKind::Interstitial && s.elapsed >= settings_.interstitialCloseAfter) s.closable = true;
        // The finished flag keeps the reward from being posted again on later steps while the
        // video stays on screen.
        if (s.kind == AdKind::Rewarded && !s.finished && s.elapsed >= s.length) {
            s.finished = true;
            if (!settings_.rewardAfterHidden) events_.Post(AdKind::Rewarded, AdEvent::RewardReceived, showingUnit_);
        }
    }
}

void LocalAdSdk::Tick(Engine&, double, double unscaledDt) {
    // Advancing first lets results that fall due in this frame reach their handlers in the same
    // frame. An ad shown by a handler starts to age on the next tick. Negative time steps count as
    // zero.
    Advance(std::max(0.0, unscaledDt));
    events_.Deliver();
}

void LocalAdSdk::DumpLive(std::vector<std::string>& lines) const {
    // A slot reads "none" when no ad is waiting or loading, which includes the time after a
    // failure or after its ad was shown.
    std::string line = "ads: interstitial " + std::string(interstitial_.ready ? "ready" : interstitial_.loading ? "loading" : "none") +
                       ", rewarded " + std::string(rewarded_.ready ? "ready" : rewarded_.loading ? "loading" : "none") +
                       ", banner " + std::string(BannerVisible() ? "shown" : banner_.loaded ? "loaded" : "none");
    if (showing_) {
        line += ", on screen: " + std::string(AdKindName(showing_->kind)) + " " + std::to_string(showing_->elapsed) + " s";
    }
    lines.push_back(std::move(line));
}

}  // namespace platform
