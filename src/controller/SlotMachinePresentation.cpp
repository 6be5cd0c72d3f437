// SlotMachine: the fixed-step pass (music and stop sounds through
// MachineSounds, the watch over the turning reels, the result delay and the
// hand-back to ResultPresentation, the win count-up) and the WIN meter.
//
// Index: FixedUpdate and its helpers - SetWin - CurcNormalSpeed.
#include <algorithm>
#include <cmath>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reels/TotalScoreDigit.h"
#include "reels/WildBrunch.h"
#include "rules/SYMBOL_TYPE.h"

void SlotMachine::FixedUpdate() {
    if (!lottery || items.size() != 35) return;
    getMedals.ClaimUnpaidRewards();
    // The controls that are live while input is open.
    PayTableController();
    // Music.
    sounds.MusicStep(lottery->NowSpinState);
    // Stop sounds of the reels that stopped this step.
    for (int r = 0; r < kReels; ++r) sounds.ReelStopSoundPlayer(r);

    if (ReelsTurning(spinPhase_)) {
        // The auto button shows while auto spins remain.
        if (autoPlay.autoSpinGameNum > 0) autoPlay.ActivateAutoButton(); else autoPlay.DeactiveAutoButton();
        // Reels in a tease get their tease frame.
        const double now = engine().time().time();
        for (int r = 0; r < kReels; ++r) notices.PlayAoriWakuEffect[static_cast<std::size_t>(r)] = CellAt(r, 0)->TeasingAt(now);
        // The darts notice objects leave once the first reel stops.
        if (rotation.ReelStopped(0)) {
            notices.HideDarts();
        }
        // The spin's phase from the reels.
        if (rotation.AllStopped()) {
            SetPhase(SpinPhase::Presenting);
            rotation.DoRotatingReel.fill(false);
        } else if (rotation.AllStarted()) {
            SetPhase(SpinPhase::Turning);
        }
        // Scatter anticipation.
        const bool scatterTease = IsScatterTease(rotation.aoriPattern);
        if (lottery->totalScatter >= 2 && scatterTease && rotation.AnyTrigger()) {
            for (int row = 0; row < 3; ++row) {
                for (int r = 0; r < kReels; ++r) {
                    if (!rotation.ReelStopped(r)) continue;
                    Tile* cell = lineList[static_cast<std::size_t>(r)]->items[static_cast<std::size_t>(row + 2)];
                    if (cell->_type != ToInt(SYMBOL_TYPE::FREE_SPIN)) continue;
                    cell->ShowAoriAnime(1.5f);
                    if (!ReelsTurning(spinPhase_)) {
                        cell->UnSetAnime();
                        if (lottery->totalScatter >= 3) cell->ShowAoriAnime(1.5f);
                    }
                }
            }
        }
        // The last spin's win effects stop when a new spin turns.
        result.StopEffects();
        // Arm the result delay for when the last reel stops.
        NyuushoEffectPlayPermit = true;
        EnshutuStartDelayCount = 0;
        resultDelaySteps_ = 0;
        // Loop sounds of a long tease.
        sounds.LongTeaseSounds();
    } else {
        // Free spins in hand keep the auto button hidden.
        if (lottery->totalScatter >= 3 || lottery->totalFreeSpins > 0) {
            autoPlay.DeactiveAutoButton();
        } else if (autoPlay.autoSpinGameNum != 0) {
            autoPlay.ActivateAutoButton();
        }
        // A long tease's loop sounds stop with the reels.
        if (sounds.StartLongAori) sounds.StopLongTeaseSounds();
        // Result delay, counted in fixed steps: due at the first step by
        // which seven normal step times (0.28 s) have passed since the
        // step that saw the last reel stop. Whole steps are counted so
        // float sums cannot add or lose a step.
        if (NyuushoEffectPlayPermit) {
            ++resultDelaySteps_;
            const double fixedStep = engine().time().fixedDeltaTime();
            EnshutuStartDelayCount = static_cast<float>(resultDelaySteps_ * fixedStep);
            const double due = static_cast<double>(rotation.NormalRotTime) * EnshutuStartDelayKomaCount;
            if (resultDelaySteps_ * fixedStep >= due - 1e-6) {
                NyuushoEffectPlayPermit = false;
                ProductFncCallOnce = false;
            }
        }
        // Hand-back once the wild display has settled (no display: settled).
        if (!ProductFncCallOnce && WildDisplaySettled()) {
            SetPhase(SpinPhase::Idle);
            SetButtonSprite(panel.spinButton, panel.pushSpinSprite[2], true);
            if (panel.btnStop) panel.btnStop->SetActive(false);
            SetButtonSprite(panel.btnStop, panel.pushSpinSprite[0], true);
            result.Product(0, 2);
            if (lottery->totalFreeSpins == 0 && lottery->totalScatter <= 2) {
                // A progress mark: start-up's own hand-back clears it again.
                // A refused write is told; the saved spin's presentation goes on.
                auto handBack = [] {
                    auto mark = SaveManager::ProgressTransaction();
                    SaveManager::SaveIgnoreInput(0);
                    mark.Commit();
                };
                TrySave(handBack, handBack);
            }
            ProductFncCallOnce = true;
        }
    }
    // Keys are the scene's shortcuts (GameKeyShortcuts): Enter presses
    // SPIN like a click, Escape closes or asks (FocusNavigator).
    // The win count-up, one step per fixed step.
    if (totalScoreDigit) {
        totalScoreDigit->StepCount(counter, engine().time().fixedDeltaTime());
    } else {
        counter = 0;
    }
    // The series' total screen once its last spin is shown.
    freeSpin.FreeSpinSeriesEndStep();
    // Auto spins owed after a series come back once it is closed.
    autoPlay.AutoSpinResumeStep();
    // The debug panel's tuning values kept in range and shown.
    CurcNormalSpeed();
}

bool SlotMachine::WildDisplaySettled() const { return !wildBrunch || wildBrunch->WildExpantionState; }



void SlotMachine::SetWin(double val) {
    lastSetValue = val;
    if (!panel.winLabel) return;
    if (val >= static_cast<double>(WinLabelMax)) {
        if (DisplayMode() == LotteryDisplayModeLink::KEM) panel.winLabel->text = "999999999.99";
        if (DisplayMode() == LotteryDisplayModeLink::CREDIT) panel.winLabel->text = "99999999999";
        return;
    }
    panel.winLabel->text = AmountText(val);
}

void SlotMachine::CurcNormalSpeed() {
    rotation.ClampTuning();
    if (EnshutuStartDelayKomaCount < 0) EnshutuStartDelayKomaCount = 0;
    char buf[32];
    if (NormalSpeedLabel) { std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(rotation.NormalRotTime)); NormalSpeedLabel->text = buf; }
    if (AoriSpeedLabel) { std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(rotation.AoriRotTime)); AoriSpeedLabel->text = buf; }
    if (ReelStopKomaCountLabel) ReelStopKomaCountLabel->text = std::to_string(rotation.debugReelStopKomaCount + 10);
    if (ReelEffectStartCountLabel) ReelEffectStartCountLabel->text = std::to_string(EnshutuStartDelayKomaCount);
}
