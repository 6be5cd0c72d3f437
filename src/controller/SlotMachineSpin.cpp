// SlotMachine: from a spin request to five turning reels, and the step of a
// normally turning reel with the tease triggers it watches.
#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "platform/core/Engine.h"
#include "reels/CoinDrop.h"
#include "reels/HighlightLine.h"
#include "reels/PayLine.h"
#include "reels/TotalScoreDigit.h"

void SlotMachine::DoSpin() {
    if (isAuto || lottery->nowDartsMode || SaveManager::LoadDartsScoreResult() > 0) return;
    if (spinPhase_ == SpinPhase::Idle || isPushSkipButton || reelwaitTime) {
        Spin();
        return;
    }
    RequestSkip();
}

void SlotMachine::RequestSkip() {
    rotation.RequestSkip();
    SetButtonSprite(panel.btnStop, panel.pushSpinSprite[1], false);
    isPushSkipButton = true;
}

void SlotMachine::HoldSpins(bool hold) {
    spinsHeld_ = hold;
    if (hold || !spinWaiting_) return;
    spinWaiting_ = false;
    Spin();
}

void SlotMachine::Spin() {
    if (spinsHeld_) {
        spinWaiting_ = true;
        return;
    }
    // A spin that entered the darts mode is followed by the darts scene, not
    // by another spin (Enter included).
    if (SaveManager::LoadGetFreeSpinGame() || spinPhase_ != SpinPhase::Idle || saveNotices.SaveErrorShown() || lottery->nowDartsMode) return;
    if (!isFreeSpinDuring) {
        const int betBefore = lottery->GetBetIndex();
        while (lottery->money < static_cast<double>(lottery->totalBet)) {
            if (lottery->GetBetIndex() == 0) {
                popups.ShowNotEnoughMedal(true);
                if (autoPlay.autoSpinsLabel) autoPlay.autoSpinsLabel->SetActive(false);
                SetButtonSprite(autoPlay.AutoSpinButton, autoPlay.autoSpinSprite[0], true);
                autoPlay.autoSpinGameNum = 0;
                return;
            }
            MinusBet();
        }
        // Autoplay does not go on at a bet the player did not choose: the
        // lowered bet is shown and this auto spin is not started.
        if (autoPlay.autoSpinGameNum > 0 && lottery->GetBetIndex() != betBefore) {
            autoPlay.StopAutoPlay(AutoStopCause::BetLowered, AmountText(static_cast<double>(lottery->totalBet)));
            return;
        }
    }
    // The whole outcome is decided and saved first; a spin the store
    // refuses is not played (the rules object and the store rolled it back).
    if (!TrySave([this] { lottery->RollStartLot(); }, [this] { Spin(); })) {
        // The label may have begun to show the stake: it shows the balance
        // that is still saved.
        moneyTween_.Kill();
        tweenMoney(static_cast<float>(lottery->money));
        return;
    }
    // The play session figures take in the saved spin (one record to read).
    if (SaveSession* session = engine().Find<SaveSession>()) session->Play().Refresh();
    MachineSounds::Play(sounds.startAudioSource);
    ClearAnime();
    DoRoll();
    if (autoPlay.autoSpinGameNum >= 1) {
        --autoPlay.autoSpinGameNum;
        autoPlay.SetAutoSpins(autoPlay.autoSpinGameNum);
    }
}

void SlotMachine::SaveSpinMarks() {
    if (!isFreeSpinDuring) lottery->ClearSeriesSums();
    SaveManager::SaveIgnoreInput(1);
}

void SlotMachine::ClearAnime() {
    result.ClearHighlight();
    if (payLine) payLine->HidePayLine();
    if (totalScoreDigit) totalScoreDigit->HideValue();
    for (Tile* t : items) t->UnSetAnime();
}

void SlotMachine::DoRoll() {
    // Close the auto spin count selector if it is open.
    autoPlay.CloseSelector();
    // The free spin background during a series; else the win of the last
    // spin is cleared (its series sums went with the spin's save, SaveSpinMarks).
    if (isFreeSpinDuring) {
        freeSpin.DisplayFreeSpinBg(true);
    } else {
        SetWin(0);
        freeSpin.DisplayFreeSpinBg(false);
        OnClickHideHelpButton();
    }
    // The spin button shows as pressed until the reels have started.
    isPushSkipButton = false;
    reelwaitTime = true;
    SetButtonSprite(panel.spinButton, panel.pushSpinSprite[3], false);
    // The win counter learns of the new spin; the shaker intro and the
    // ads are put away. (The pay table closes itself when the reels turn.)
    if (totalScoreDigit) {
        totalScoreDigit->SetShowFreeSpinGetDuring();
        totalScoreDigit->SetHideLineEnd();
    }
    if (freeSpin.freeSpinShakerIn) freeSpin.freeSpinShakerIn->SetActive(false);
    getMedals.OnclickAdPopupBgHide();
    rotation.ClearSkip();
    // Free spins in hand end auto spin.
    if (lottery->totalFreeSpins > 0) autoPlay.autoSpinGameNum = 0;
    // Each column lands on the drawn stop.
    for (int r = 0; r < kReels; ++r) lineList[static_cast<std::size_t>(r)]->SetResultPos(lottery->reelStopPos[static_cast<std::size_t>(r)]);
    rotation.ChoosePattern();
    // A presentation still pending (the start-up one, when the first
    // spin comes before the first fixed step) is superseded by this
    // spin, so it cannot hand input back before this spin's own delay.
    ProductFncCallOnce = true;
    if (coinDrop) coinDrop->StopCoinEffect();
    result.OnSpinStart();
    // Input closes (saved as the ignore-input flag with the spin,
    // SaveSpinMarks) and the reels start.
    SetPhase(SpinPhase::Starting);
    // Every cell forgets the last spin's stop and win animation.
    for (Tile* t : items) {
        t->ForgetStop();
        t->resetPlayNyuushoAnimation();
    }
    // The notices of this spin start from nothing.
    sounds.OnSpinStart();
    notices.OnSpinStart();
    // One routine per reel.
    rotation.StartReels();
}

