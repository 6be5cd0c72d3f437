// SlotMachine: the fixed-step pass (music and stop sounds through
// MachineSounds, the watch over the turning reels, the result delay and the
// hand-back, the win count-up) and the presentation of the result.
//
// Index: FixedUpdate and its helpers - Product and ShowGetMedals - SetWin - highlights and ZgrEffectAction -
// CurcNormalSpeed.
#include <algorithm>
#include <cmath>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reels/CoinDrop.h"
#include "reels/HighlightLine.h"
#include "reels/PayLine.h"
#include "reels/TotalScoreDigit.h"
#include "reels/WildBrunch.h"
#include "reels/WinPresentationLink.h"
#include "reels/VantrelUtility.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"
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
        for (int r = 0; r < kReels; ++r) PlayAoriWakuEffect[static_cast<std::size_t>(r)] = CellAt(r, 0)->TeasingAt(now);
        // The darts notice objects leave once the first reel stops.
        if (rotation.ReelStopped(0)) {
            for (std::size_t i = 0; i < 4; ++i) {
                if (DartsYokokuObj[i]) DartsYokokuObj[i]->SetActive(false);
                if (DartsYokokuEffect[i]) DartsYokokuEffect[i]->SetActive(false);
            }
        }
        // The spin's phase from the reels.
        if (rotation.AllStopped()) {
            spinPhase_ = SpinPhase::Presenting;
            rotation.DoRotatingReel.fill(false);
        } else if (rotation.AllStarted()) {
            spinPhase_ = SpinPhase::Turning;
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
        if (routine_ZgrEffect) StopRoutine(routine_ZgrEffect);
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
            spinPhase_ = SpinPhase::Idle;
            SetButtonSprite(spinButton, pushSpinSprite[2], true);
            if (btnStop) btnStop->SetActive(false);
            SetButtonSprite(btnStop, pushSpinSprite[0], true);
            Product(0, 2);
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



void SlotMachine::Product(int baseX, int baseY) {
    // A progress mark (the presentation has started); the spin itself was
    // saved durably before the reels moved. A refused write is told, and
    // the presentation goes on.
    auto shown = [] {
        auto mark = SaveManager::ProgressTransaction();
        SaveManager::DeletFreeSpinGameSpinNow();
        mark.Commit();
    };
    TrySave(shown, shown);
    NyuushoEffectCount = static_cast<int>(lottery->bingoList.size());
    delaySceneMoveTime = zgrEffectTime[2] * static_cast<float>(NyuushoEffectCount);
    if (lottery->BonusScore > 0) {
        GetBonus = true;
        ++NyuushoEffectCount;
        delaySceneMoveTime += zgrEffectTime[0];
    } else {
        GetBonus = false;
    }
    if (lottery->totalScatter >= 3) {
        GetFreespin = true;
        ++NyuushoEffectCount;
        delaySceneMoveTime += zgrEffectTime[1];
    } else {
        GetFreespin = false;
    }
    // The auto spins left, read before the presentation may end auto spin
    // for a selection screen; the stop conditions see the settled result.
    const int autoLeft = autoPlay.autoSpinGameNum;
    ShowGetMedals();
    autoPlay.CheckAutoStops(autoLeft);
    if (NyuushoEffectCount > 0) {
        InProduct = true;
        isHighlight = true;
        running_ZgrEffect = true;
        routine_ZgrEffect = StartRoutine(ZgrEffectAction(zgrEffectTime, NyuushoEffectCount + 1, baseX, baseY), "win effects");
    } else if (coinDrop) {
        coinDrop->StopCoinEffect();
    }
    // The darts mode's spin moves on to the darts scene once its win has
    // been shown (and its darts setting seen a moment); a pending bonus game
    // to the bonus scene.
    if (lottery->nowDartsMode) {
        StartRoutine(Vantrel::Utility::DelayAction(std::max(delaySceneMoveTime, kDartsSettingSeconds),
                                                   [this] { MoveToScene("Darts_mode_game"); }),
                     "to the darts mode");
    } else if (SaveManager::LoadDartsScoreResult() >= 3 && !bonusMoveScheduled) {
        bonusMoveScheduled = true;
        StartRoutine(Vantrel::Utility::DelayAction(delaySceneMoveTime, [this] { MoveToScene("bonus"); }),
                     "to the bonus game");
    }
    const bool noDarts = !lottery->nowDartsMode && SaveManager::LoadDartsScoreResult() == 0;
    if (noDarts && (autoPlay.autoSpinGameNum > 0 || lottery->totalScatter >= 3)) {
        const bool award = SaveManager::LoadGetFreeSpinGame();
        if (!award && autoPlay.autoSpinGameNum > 0 && lottery->totalScore == 0) {
            StartRoutine(Vantrel::Utility::DelayAction(0.75f, [this] { Spin(); }), "next auto spin");
        } else if (!award && autoPlay.autoSpinGameNum > 0 && !totalScoreDigit) {
            // A win is normally followed up by the win counter once it has
            // counted; a scene without one continues after the win effects.
            StartRoutine(Vantrel::Utility::DelayAction(std::max(0.75f, delaySceneMoveTime), [this] { Spin(); }),
                         "next auto spin after a win");
        } else if (award && lottery->totalFreeSpins > 0) {
            StartRoutine(Vantrel::Utility::DelayAction(static_cast<float>(NyuushoEffectCount + 1) * 0.3f + 2.2f,
                                                       [this] { Spin(); }),
                         "next free spin");
        }
    }
    if (autoPlay.autoSpinGameNum <= 0) autoPlay.ResetSpeed();
}

void SlotMachine::ShowGetMedals() {
    const double win = static_cast<double>(lottery->bet * static_cast<float>(lottery->totalScore));
    // A win is counted up by the win counter (in line bets). Without a win,
    // freeSpin.FreeSpinFollowUp opens a pending award's choice or plays the series on.
    // Beneath the count (in line bets) the counter shows what was credited,
    // in the player's display mode, so the two read as one win.
    if (win != 0.0 && totalScoreDigit) {
        totalScoreDigit->SetDigit(static_cast<double>(lottery->totalScore));
        totalScoreDigit->SetCreditedAmount(SettleMoney(win));
    }
    if (!isFreeSpinDuring) {
        SetWin(win);
        auto showBalance = [this] { SetMoney(lottery->money); };
        TrySave(showBalance, showBalance);
    } else {
        SetWin(SaveManager::LoadFreeSpinDuringGetMedalSum());
    }
    freeSpin.FreeSpinFollowUp(win != 0);
}

void SlotMachine::SetWin(double val) {
    lastSetValue = val;
    if (!winLabel) return;
    if (val >= static_cast<double>(WinLabelMax)) {
        if (DisplayMode() == LotteryDisplayModeLink::KEM) winLabel->text = "999999999.99";
        if (DisplayMode() == LotteryDisplayModeLink::CREDIT) winLabel->text = "99999999999";
        return;
    }
    winLabel->text = AmountText(val);
}

void SlotMachine::ClearHighlight() {
    isHighlight = false;
    highlightCounter = 0;
    if (highlightLine) highlightLine->SetVisible(false);
}

void SlotMachine::DisplayHighlight(int baseX, int baseY) {
    const auto& bingo = lottery->bingoList;
    if (!isHighlight || bingo.empty()) return;
    const std::size_t i = static_cast<std::size_t>(highlightCounter) % bingo.size();
    const int line = bingo[i];
    const int n = lottery->countList[i];
    std::vector<platform::Vec3> path;
    for (int r = 0; r < 5; ++r) {
        const int slot = baseY + PayData::lineTable[line][r];
        Tile* cell = lineList[static_cast<std::size_t>(baseX + r)]->items[static_cast<std::size_t>(slot)];
        path.push_back(cell->transform().position());
        if (r >= n) continue;
        cell->setPlayNyuushoAnimation();
        cell->ShowAnime(1.7f);
    }
    if (highlightLine) {
        highlightLine->lineNumber = line + 1;
        highlightLine->winningCells = n;
        highlightLine->path = std::move(path);
        highlightLine->DrawLines();
    }
    ++highlightCounter;
}

void SlotMachine::BonusHighlight(int baseX, int baseY) {
    if (!GetBonus) return;
    for (int row = 0; row < 3; ++row) {
        for (int r = 0; r < 5; ++r) {
            if (lottery->winJudgeZgr[static_cast<std::size_t>(row)][static_cast<std::size_t>(r)] != ToInt(SYMBOL_TYPE::BONUS)) continue;
            lineList[static_cast<std::size_t>(baseX + r)]->items[static_cast<std::size_t>(baseY + row)]->ShowAnime(1.5f);
        }
    }
}

void SlotMachine::FreespinHighlight(int baseX, int baseY) {
    if (lottery->totalScatter < 3) return;
    for (int row = 0; row < 3; ++row) {
        for (int r = 0; r < 5; ++r) {
            if (lottery->winJudgeZgr[static_cast<std::size_t>(row)][static_cast<std::size_t>(r)] != ToInt(SYMBOL_TYPE::FREE_SPIN)) continue;
            lineList[static_cast<std::size_t>(baseX + r)]->items[static_cast<std::size_t>(baseY + row)]->ShowAnime(1.5f);
        }
    }
    freeSpin.FreeSpinRetrigger();  // during a series: 10 more spins
}

platform::Routine SlotMachine::ZgrEffectAction(std::array<float, 3> dTime, int count, int baseX, int baseY) {
    (void)dTime;
    // The steps follow each other at once: every winning cell starts its
    // animation together and the last step clears the highlight.
    for (; count >= 1; --count) {
        if (count <= 1) {
            ClearHighlight();
        } else if (GetBonus) {
            BonusHighlight(baseX, baseY);
            GetBonus = false;
        } else if (GetFreespin) {
            FreespinHighlight(baseX, baseY);
            GetFreespin = false;
        } else {
            DisplayHighlight(0, 2);
        }
        if (ReelsTurning(spinPhase_)) break;
    }
    co_await platform::NextFrame{};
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

void SlotMachine::HidePayLines() {
    ClearHighlight();
    if (auto* lines = payLine ? payLine->GetComponent<PayLine>() : nullptr) lines->HidePayLine();
}
