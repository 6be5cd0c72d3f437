#pragma once
// Keeps the GET MEDALS popup current while it is open: the watch button
// shows as soon as a video is ready (and not while one plays), and the
// "no video" note takes its place otherwise. After a video it says how it
// ended instead: nothing while the 500 medals' burst shows, then thanks; or,
// for a video closed before its end, that only a video watched to the end
// pays. Outside the popup it lights the glow of the GET MEDALS button while
// a video is ready.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AdsManager;

class AdPopupView : public platform::Cloneable<AdPopupView> {
public:
    platform::GameObject* popup = nullptr;
    platform::GameObject* watchButton = nullptr;
    platform::GameObject* noVideo = nullptr;
    // The notes after a video: paid (shown once the burst has gone), and
    // closed before the end (nothing paid).
    platform::GameObject* videoPaid = nullptr;
    platform::GameObject* videoEndedEarly = nullptr;
    // The burst of the video's 500 medals; while it shows no note does.
    platform::GameObject* rewardEffect = nullptr;
    platform::GameObject* readyGlow = nullptr;
    // The GET MEDALS button; the glow shows only while it does.
    platform::GameObject* getMedalsButton = nullptr;
    // While this is shown (the help overlay, "HelpMode" when not set) the
    // glow stays off.
    platform::GameObject* helpOverlay = nullptr;

    void Start() override;
    void Update() override;

private:
    AdsManager* Manager() const;

    enum class Outcome { None, Paid, EndedEarly };
    Outcome outcome_ = Outcome::None;
    bool wasRunning_ = false;
};
