#pragma once
// DartsModeController: the slot scene's side of the darts mode. Once the
// spin that enters the mode has stopped its reels, the bar and the hostess
// turn into the darts setting: her animator takes the darts controller, the
// left bar background and she glide to their darts places. The controller
// changes to the darts scene after the spin's presentation.
//
// A darts mode that a restart interrupted (the save's darts mode stage is
// set) is taken up again: the scene opens in the darts setting, with spins
// held back, and moves on to the darts scene after resumeDelay seconds.
#include "platform/anim/Animator.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Math.h"

class Lottery;
class WildBrunchLink;

class DartsModeController : public platform::Cloneable<DartsModeController> {
public:
    static constexpr const char* kDartsScene = "Darts_mode_game";

    Lottery* lottery = nullptr;
    WildBrunchLink* slotMachine = nullptr;
    platform::Animator* zorayaController = nullptr;
    platform::GameObject* bar_bg_left = nullptr;
    platform::GameObject* zorayaModel = nullptr;
    // World positions of the darts setting (set up in the scene).
    platform::Vec3 bar_bg_Pos{-6.7f, -20.83f, 5.6f};
    platform::Vec3 zorayaModel_Pos{-0.92f, 4.6f, 3.3f};
    platform::RuntimeAnimatorController dartsModeAnimController;
    // The layer the darts setting shows on (over the slot's controls); the
    // hostess steps into it, in front of the left bar background. Without
    // one she stays where she is drawn.
    platform::GameObject* dartsSettingLayer = nullptr;
    float resumeDelay = 2.0f;
    // How fast the setting's objects close on their places (share per second).
    static constexpr float kGlidePerSecond = 10.0f;

    void Start() override;
    void Update() override;

    // The darts setting is showing.
    bool InDartsSetting() const { return inSetting_; }

private:
    bool resumePending_ = false;
    bool inSetting_ = false;
};
