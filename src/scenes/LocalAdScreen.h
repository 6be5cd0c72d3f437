#pragma once
// LocalAdScreen: draws what the local ad provider has on screen, over every
// scene (it lives on the ads manager's object): the banner strip at the
// bottom, the full-screen interstitial with its close button a few seconds
// in, and the rewarded "video", an animated promotion of the game's features
// with its music, a countdown, a progress bar and a close button. Taps on an
// ad go to the provider as clicks; the close button closes it. Under any
// other provider (or none) it shows nothing.
//
// While a full-screen ad is up the game's music is turned down and comes back
// as it was when the ad closes.
#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class LocalAdSdk;
}

class LocalAdScreen : public platform::Cloneable<LocalAdScreen> {
public:
    // The promotion's parts, in the order it plays them.
    static constexpr int kVideoParts = 4;

    platform::GameObject* banner = nullptr;
    platform::Text* bannerText = nullptr;
    platform::GameObject* interstitial = nullptr;
    platform::Text* interstitialTitle = nullptr;
    platform::Text* interstitialTagline = nullptr;
    platform::GameObject* interstitialClose = nullptr;
    platform::Text* interstitialCountdown = nullptr;
    platform::GameObject* video = nullptr;
    platform::Text* videoCaption = nullptr;
    platform::Text* videoCountdown = nullptr;
    platform::Image* videoProgress = nullptr;
    platform::GameObject* videoClose = nullptr;
    std::array<platform::GameObject*, 3> videoArt{};
    platform::GameObject* videoDart = nullptr;
    platform::AudioSource* videoMusic = nullptr;

    void Update() override;

    // The provider behind the engine's ad service, when it is the local one.
    platform::LocalAdSdk* Provider() const;
    // The close button and a tap on the ad.
    void OnClickClose();
    void OnClickAd();

    // The parts of the promotion video and which one plays at `elapsed` of
    // `length` seconds.
    static int VideoPart(double elapsed, double length);

private:
    bool fullScreenUp_ = false;
    float musicBefore_ = 0.0f;
    bool musicDucked_ = false;
    int language_ = 1;
    void DuckMusic(bool duck);
    void PoseVideo(double elapsed, double length, bool finished);
    void PoseInterstitial(double elapsed, bool closable);
};

// Builds the screen under `parent` (an overlay canvas child of the ads
// manager's object) and returns its component.
LocalAdScreen& BuildLocalAdScreen(platform::Engine& engine, platform::GameObject& parent);
