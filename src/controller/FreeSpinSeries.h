#pragma once
// FreeSpinSeries: the free spin series of the slot machine controller. It
// owns the selection screen (the logo, the three shakers, the drawn count
// and its continue tap), the series' backgrounds, title and +10 display, and
// carries the series from a pending award through its spins to the total
// screen; the controller starts each spin and tells it of each result.
// Every step that matters across a restart is in the save store.
#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

class SlotMachine;

class FreeSpinSeries {
public:
    explicit FreeSpinSeries(SlotMachine& machine) : machine_(&machine) {}
    // A copied controller binds its copy to itself (SlotMachine::Clone).
    void Bind(SlotMachine& machine) { machine_ = &machine; }

    // ---- scene objects: the selection screen and the series display -------
    // Found by name when the scene starts (FindFreeSpinObjects); a scene
    // without some of them plays the series without those pictures.
    platform::GameObject* fxTitleObject = nullptr;
    platform::GameObject* FreeSpinShaker = nullptr;  // the selection screen
    platform::GameObject* FreeSpinShakerChoice = nullptr;
    platform::GameObject* FreeSpinShakerLogo = nullptr;
    platform::GameObject* freeSpinShakerIn = nullptr;  // the three shakers
    platform::GameObject* FreeSpinBg = nullptr;
    platform::GameObject* FreeSpinBgEf = nullptr;
    platform::GameObject* nomalReelBg = nullptr;
    platform::GameObject* nomalBg = nullptr;
    platform::GameObject* chair01 = nullptr;
    platform::GameObject* chair02 = nullptr;
    platform::GameObject* addGameNumText = nullptr;
    platform::GameObject* MedalPlusButtonMintes = nullptr;
    platform::Graphic* freeSpinNumSpriteRenderer = nullptr;
    std::array<std::string, 3> freeSpinNumSprite{"fs_num_5", "fs_num_7", "fs_num_10"};
    // Tap areas: they take taps while their image is a touch target.
    platform::Image* BeforeShakerSelectContinueButton = nullptr;
    platform::Image* AfterShakerSelectContinueButton = nullptr;
    platform::Animator* FreeSpinShakerLogoAnimator = nullptr;
    platform::Animator* FreeSpinShakerBg = nullptr;
    platform::Animator* freeSpinMoji03 = nullptr;
    platform::Animator* freeSpinMoji04 = nullptr;
    platform::Animator* freeSpinZora = nullptr;
    platform::Animator* freeSpinMojiNum = nullptr;
    platform::Animator* addGameNumAnimator = nullptr;

    // ---- operations ---------------------------------------------------------------
    void FindFreeSpinObjects();
    // Resume at scene start: a pending award, an interrupted retrigger, a
    // running series, or a series whose last spin was already evaluated.
    void FreeSpinInit();
    // The selection screen of a pending award (nothing while spins are left).
    void ShowFreeSpinShaker();
    // The selection screen's first tap: the logo leaves, the shakers come in.
    void OnclickTapToStart();
    // A shaker was chosen: draw the count (5, 7 or 10) and reveal it.
    void FreeSpinGameNumLotteryTiming();
    void FreeSpinEnd();
    // The choice screen's continue tap: the series starts 4 seconds later.
    void OnclickFreeSpinTapToContinue();
    void DisplayFreeSpinBg(bool isON);
    void DisplayFreeSpins(bool isON);
    void DisplayFxTitle(bool isON);
    void SetShowGetMedaruButtons(bool isON);
    void ShowChair();
    void AddGameNumAnimatin();
    void AddGameNumAnimatinInit();
    // Three scatters during the series: 10 more spins (from FreespinHighlight).
    void FreeSpinRetrigger();
    // After a result is shown (from ShowGetMedals): the selection screen for
    // an award without a win, the next free spin after a spin without a win,
    // and, in a scene without a win counter, what the counter would do.
    void FreeSpinFollowUp(bool won);
    // Fixed step, idle: the series' total screen once its last spin is shown.
    void FreeSpinSeriesEndStep();
    // The result-end process's controller side: back to the normal game.
    void LeaveFreeSpinSeries();

private:
    SlotMachine* machine_;
};
