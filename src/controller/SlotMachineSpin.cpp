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
    isSpinSkipReel.fill(true);
    isRestInterval.fill(true);
    isRoutineRestInterval.fill(true);
    SetButtonSprite(btnStop, pushSpinSprite[1], false);
    isPushSkipButton = true;
}

void SlotMachine::Spin() {
    // A spin that entered the darts mode is followed by the darts scene, not
    // by another spin (Enter included).
    if (SaveManager::LoadGetFreeSpinGame() || spinPhase_ != SpinPhase::Idle || saveErrorShown_ || lottery->nowDartsMode) return;
    if (!isFreeSpinDuring) {
        const int betBefore = lottery->GetBetIndex();
        while (lottery->money < static_cast<double>(lottery->totalBet)) {
            if (lottery->GetBetIndex() == 0) {
                ShowNotEnoughMedal(true);
                if (autoSpinsLabel) autoSpinsLabel->SetActive(false);
                SetButtonSprite(AutoSpinButton, autoSpinSprite[0], true);
                autoSpinGameNum = 0;
                return;
            }
            MinusBet();
        }
        // Autoplay does not go on at a bet the player did not choose: the
        // lowered bet is shown and this auto spin is not started.
        if (autoSpinGameNum > 0 && lottery->GetBetIndex() != betBefore) {
            StopAutoPlay(AutoStopCause::BetLowered, AmountText(static_cast<double>(lottery->totalBet)));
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
    Play(startAudioSource);
    ClearAnime();
    DoRoll();
    if (autoSpinGameNum >= 1) {
        --autoSpinGameNum;
        SetAutoSpins(autoSpinGameNum);
    }
}

void SlotMachine::SaveSpinMarks() {
    if (!isFreeSpinDuring) {
        SaveManager::DeletFreeSpinDuringGetPaySum();
        SaveManager::DeletFreeSpinDuringGetMedalSum();
    }
    SaveManager::SaveIgnoreInput(1);
}

void SlotMachine::ClearAnime() {
    ClearHighlight();
    if (payLine) payLine->HidePayLine();
    if (totalScoreDigit) totalScoreDigit->HideValue();
    for (Tile* t : items) t->UnSetAnime();
}

void SlotMachine::DoRoll() {
    // Close the auto spin count selector if it is open.
    if (AutoSpinAnimator && AutoSpinAnimator->GetCurrentAnimatorStateInfo(0).IsTag("up")) {
        if (autoPlaceSkipButton) autoPlaceSkipButton->SetActive(true);
        AutoSpinAnimator->SetTrigger("Down");
        if (spinSkipButton) spinSkipButton->SetActive(true);
    }
    // The free spin background during a series; else the win of the last
    // spin is cleared (its series sums went with the spin's save, SaveSpinMarks).
    if (isFreeSpinDuring) {
        DisplayFreeSpinBg(true);
    } else {
        SetWin(0);
        DisplayFreeSpinBg(false);
        OnClickHideHelpButton();
    }
    // The spin button shows as pressed until the reels have started.
    isPushSkipButton = false;
    reelwaitTime = true;
    SetButtonSprite(spinButton, pushSpinSprite[3], false);
    // The win counter learns of the new spin; the shaker intro and the
    // ads are put away. (The pay table closes itself when the reels turn.)
    if (totalScoreDigit) {
        totalScoreDigit->SetShowFreeSpinGetDuring();
        totalScoreDigit->SetHideLineEnd();
    }
    if (freeSpinShakerIn) freeSpinShakerIn->SetActive(false);
    OnclickAdPopupBgHide();
    // No reel skip is carried over from the last spin.
    isSpinSkipReel.fill(false);
    isRestInterval.fill(false);
    isRoutineRestInterval.fill(false);
    // Free spins in hand end auto spin.
    if (lottery->totalFreeSpins > 0) autoSpinGameNum = 0;
    // Each column lands on the drawn stop.
    for (int r = 0; r < kReels; ++r) lineList[static_cast<std::size_t>(r)]->SetResultPos(lottery->reelStopPos[static_cast<std::size_t>(r)]);
    // The tease pattern of this spin (unless the debug panel forces one).
    if (!ActivateAoriKyosei) {
        aoriPattern = lottery->reelAoriPattern;
        for (std::size_t r = 0; r < kReels; ++r) SlowAoriPattern[r] = lottery->SlowAoriKomaResult[r];
    }
    if (aoriPattern < 0 || aoriPattern >= kPatterns) aoriPattern = 0;
    // A presentation still pending (the start-up one, when the first
    // spin comes before the first fixed step) is superseded by this
    // spin, so it cannot hand input back before this spin's own delay.
    ProductFncCallOnce = true;
    if (coinDrop) coinDrop->StopCoinEffect();
    InProduct = false;
    // Input closes (saved as the ignore-input flag with the spin,
    // SaveSpinMarks) and the reels start.
    spinPhase_ = SpinPhase::Starting;
    FreeSpinStopCount = 0;
    isWildExpantionAnimeInit = true;
    // Every cell forgets the last spin's stop and win animation.
    for (Tile* t : items) {
        t->stopMotion = false;
        t->resetPlayNyuushoAnimation();
    }
    // The notices of this spin start from nothing.
    PlayedHeartEfSound = false;
    QuitWakuEffect = false;
    DartsYokokuWildForceExpantion = false;
    PlayDartsYokokuCutIn = true;
    for (std::size_t i = 0; i < 4; ++i) {
        if (DartsYokokuObj[i]) DartsYokokuObj[i]->SetActive(false);
        if (DartsYokokuEffect[i]) DartsYokokuEffect[i]->SetActive(false);
    }
    // One routine per reel.
    stepLog.clear();
    const int cutIn = lottery->CutInPattern >= 0 && lottery->CutInPattern < 3 ? lottery->CutInPattern : 0;
    const int startRow = ReelRotateStartPattern == 0 ? 0 : 1;
    for (int r = 0; r < kReels; ++r) {
        const auto ru = static_cast<std::size_t>(r);
        restCroutineInterval[ru] = 0;
        aoriTriggerReelStoped[ru] = false;
        DoRotatingReel[ru] = false;
        AoriInitial[ru] = true;
        const int steps = rollInterval[aoriPattern][r] + CutinInterval[cutIn][r] + debugReelStopKomaCount +
                          RotStartAdjustCount[aoriPattern][r];
        StopRoutine(reelRoutines_[ru]);
        reelRoutines_[ru] = StartRoutine(
            ReelRotate(NormalRotTime, steps, StepKind::Normal, RotStartWaitTime[startRow][r], r),
            "reel " + std::to_string(r + 1));
    }
}

bool SlotMachine::ReelStopped(int reel) const { return CellAt(reel, 0)->stopMotion; }

bool SlotMachine::AnyReelInTease() const {
    for (int r = 0; r < kReels; ++r) {
        if (CellAt(r, 0)->startAori) return true;
    }
    return false;
}

bool SlotMachine::GetStartAoriReel() const {
    const bool slowPattern = IsSlowTease(aoriPattern);
    return slowPattern && AnyReelInTease();
}

void SlotMachine::Roll(int reel, MoveType move, float velocity, bool prepare, bool tease) {
    if (recordSteps) stepLog.push_back({reel, engine().routines().Now(), move, tease});
    lineList[static_cast<std::size_t>(reel)]->RollCells(move, velocity, prepare);
}

void SlotMachine::TeaseTriggers() {
    auto level = [&](AORI_LEVEL l) { ReelAoriLevel = static_cast<int>(l); };
    switch (aoriPattern) {
        case 1:
            if (ReelStopped(1)) { Trigger(2); Trigger(3); Trigger(4); level(AORI_LEVEL::LOW); }
            break;
        case 2:
            if (ReelStopped(2)) { Trigger(3); Trigger(4); level(AORI_LEVEL::LOW); }
            break;
        case 3:
            if (ReelStopped(3)) { Trigger(4); level(AORI_LEVEL::LOW); }
            break;
        case 4:
            if (ReelStopped(3)) { Trigger(2); level(AORI_LEVEL::LOW); }
            break;
        case 5:
            if (ReelStopped(1)) { Trigger(2); Trigger(3); level(AORI_LEVEL::LOW); }
            break;
        case 6:
            if (ReelStopped(0)) { Trigger(1); level(AORI_LEVEL::LOW); }
            if (ReelStopped(1)) { Trigger(2); level(AORI_LEVEL::MIDDLE); }
            if (ReelStopped(2)) { Trigger(3); level(AORI_LEVEL::HIGH); }
            if (ReelStopped(3)) { Trigger(4); level(AORI_LEVEL::EXTREME); }
            break;
        case 23:
            if (ReelStopped(0)) { Trigger(1); Trigger(2); Trigger(3); Trigger(4); level(AORI_LEVEL::HIGH); }
            break;
        case 24:
        case 26:
            if (ReelStopped(2)) { Trigger(3); level(AORI_LEVEL::LOW); }
            break;
        case 25:
        case 27:
            if (ReelStopped(2)) { Trigger(3); level(AORI_LEVEL::LOW); }
            if (ReelStopped(3)) { Trigger(4); level(AORI_LEVEL::HIGH); }
            break;
        case 28:
            if (ReelStopped(1) && ReelStopped(3)) { Trigger(0); Trigger(2); Trigger(4); level(AORI_LEVEL::HIGH); }
            break;
        default: break;
    }
}

void SlotMachine::NormalStep(int reel) {
    const auto ru = static_cast<std::size_t>(reel);
    auto& rest = restCroutineInterval[ru];
    // Skip: cut the remaining steps to the skip count, unless a slow tease
    // is running (it may not be hurried).
    if (isRestInterval[ru] && rest > SkipComaNum[ru]) {
        if (!GetStartAoriReel()) {
            rest = SkipComaNum[ru];
            lottery->CutInExpantion = false;
            PlayDartsYokokuCutIn = false;
        }
    }
    isRestInterval[ru] = false;
    // Tease triggers.
    TeaseTriggers();
    // One step; the fifth-last prepares the stop.
    Roll(reel, MoveType::NORMAL, NormalRotTime, rest == 5);
}

void SlotMachine::NormalFinalStep(int reel) {
    Roll(reel, MoveType::REVERSE, NormalRotTime, false);
}
