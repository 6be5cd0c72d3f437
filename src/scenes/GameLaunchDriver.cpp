#include "scenes/GameLaunchDriver.h"

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reels/FreeSpinShaker.h"
#include "reels/TotalScoreDigit.h"

void GameLaunchDriver::Update() {
    if (!slotMachine || autoSpin <= 0) return;
    SlotMachine& slot = *slotMachine;
    if (!started_) {
        if (!InputOpen(slot.Phase())) return;
        started_ = true;
        platform::Log::Info("Auto spin of " + std::to_string(autoSpin) + " spins from the command line");
        slot.autoPlay.StartAutoPlay(autoSpin);
    }
    // Paid spins: every spin that starts outside a series.
    const bool rotating = ReelsTurning(slot.Phase());
    if (rotating && !wasRotating_ && slot.lottery->NowSpinState == static_cast<int>(SPIN_STATE::NORMAL)) {
        ++paidSpins_;
    }
    wasRotating_ = rotating;
    if (SaveManager::LoadGetFreeSpinGame() && !slot.isFreeSpinDuring) awaitingSeries_ = true;
    if (!awaitingSeries_) return;
    PlaySelection();
    // The series is over; the machine's own resume brings auto spin back
    // with what is owed (unless the player's settings end it at an award).
    const bool idle = InputOpen(slot.Phase()) && !slot.isFreeSpinDuring && !SaveManager::LoadGetFreeSpinGame();
    if (idle) {
        awaitingSeries_ = false;
        step_ = -1;
    }
}

void GameLaunchDriver::PlaySelection() {
    SlotMachine& slot = *slotMachine;
    auto active = [](platform::GameObject* o) { return o && o->activeInHierarchy(); };
    auto touchable = [](platform::Image* i) { return i && i->raycastTarget; };
    // The start tap once the logo is up (the winning hearts are shown first).
    platform::GameObject* logo = slot.freeSpin.FreeSpinShakerLogo ? slot.freeSpin.FreeSpinShakerLogo->FindChild("Body") : nullptr;
    if (active(slot.freeSpin.FreeSpinShaker) && !active(slot.freeSpin.freeSpinShakerIn) && (!logo || active(logo)) &&
        touchable(slot.freeSpin.BeforeShakerSelectContinueButton)) {
        if (Ready(1)) slot.freeSpin.OnclickTapToStart();
        return;
    }
    auto* shakers = slot.freeSpin.freeSpinShakerIn ? slot.freeSpin.freeSpinShakerIn->GetComponent<::FreeSpinShaker>() : nullptr;
    if (active(slot.freeSpin.freeSpinShakerIn) && shakers && touchable(shakers->ShakerButtonCImage)) {
        if (Ready(2)) shakers->OnclicShakerButtonC();
        return;
    }
    if (active(slot.freeSpin.FreeSpinShakerChoice) && touchable(slot.freeSpin.AfterShakerSelectContinueButton)) {
        if (Ready(3)) slot.freeSpin.OnclickFreeSpinTapToContinue();
        return;
    }
    // The series' result, once its total is counted: continue, and put the
    // rating prompt it may open away again.
    TotalScoreDigit* score = slot.totalScoreDigit;
    if (score && active(score->freeSpinResultEnd.Get()) && touchable(score->ResultFreespinContinueButton.Get())) {
        if (Ready(5)) {
            score->OnClickResultEndButton();
            if (active(slot.popups.evaluation)) slot.popups.OnClickCloseEvaluation(false);
        }
        return;
    }
}

// Asking for a different step restarts the wait. With the default delay, a step first asked for at
// 10.0 s turns true from 11.2 s.
bool GameLaunchDriver::Ready(int step) {
    const double now = engine().time().time();
    if (step_ != step) {
        step_ = step;
        since_ = now;
    }
    return now - since_ >= tapDelay;
}
