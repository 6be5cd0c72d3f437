#pragma once
// The title scene's start menu: how play begins. When the title starts it
// fixes the play mode to OFFLINE, shows the one-time caution to a player who
// comes from an old build with a saved balance, and records this build's
// number. Its operations are bound to the title's windows and START.
//
// Window close routine (windowDeleteAction): a window opens by its
// animator's open state, whose playback is scaled by the float parameter
// "Speed". Closing sets "Speed" to -1, so the open animation plays back from
// wherever it is (from its end if it has finished), waits until it is back
// at its start, then sets "Speed" to 1 and hides the window. A close pressed
// while one runs (Speed already -1) does nothing, so a double press closes
// once. No acceptance of anything is recorded: the notice only informs.
#include "platform/anim/Animator.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"

class SceneLoader;
class SceneLoad_game;

class NetworkMenu : public platform::Cloneable<NetworkMenu> {
public:
    // The build number of this program and the first build whose players
    // need no caution.
    static constexpr int kCautionBelowVersion = 1100;
    static constexpr const char* kSpeedParameter = "Speed";

    SceneLoader* loadControll = nullptr;  // found at start on "GameLoadComponent"
    SceneLoad_game* sceneGame = nullptr;   // set in the scene
    platform::GameObject* TermsWindow = nullptr;
    platform::Animator* TermsWindowAnim = nullptr;
    platform::GameObject* Ver1030UserCautionWindow = nullptr;
    platform::Animator* Ver1030UserCautionWindowAnim = nullptr;

    void Start() override;

    // NETWORK: shows the notice window.
    void StartMenuActive();
    // The notice window's return button.
    void TermsReturnPush();
    // The caution window's OK and return buttons.
    void Ver1030UserCautionOKPush();
    void Ver1030UserCautionReturnPush() { Ver1030UserCautionOKPush(); }
    // START: stores the play mode OFFLINE, then the move to the game scene.
    void gameModeOfflinePush();

    // The close routine of `window`, whose open animation `anim` plays.
    platform::Routine windowDeleteAction(platform::Animator& anim, platform::GameObject& window);

private:
    void Close(platform::Animator* anim, platform::GameObject* window, const char* what);
};
