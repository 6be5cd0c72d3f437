// SlotMachine: the rotation driver. Each reel runs one routine that moves
// its column one cell per step and waits the step time between steps; a
// tease trigger switches it to a fast, middle or slow tease that ends with
// its own stop motion. All waits are game time, so x2 speed halves them.
#include "controller/SlotMachine.h"
#include "platform/core/Engine.h"

void SlotMachine::TeaseStep(int reel, StepKind kind) {
    const auto ru = static_cast<std::size_t>(reel);
    auto& rest = restCroutineInterval[ru];
    switch (kind) {
        case StepKind::Middle: Roll(reel, MoveType::MIDDLESPEED, MiddleAoriRotTime, rest == 5, true); break;
        case StepKind::Slow: Roll(reel, MoveType::LOWSPEED, SlowAoriRotTime, rest == 5, true); break;
        case StepKind::Fast:
            if (isRoutineRestInterval[ru] && rest > SkipComaNum[ru]) {
                rest = SkipComaNum[ru];
                lottery->CutInExpantion = false;
            }
            isRoutineRestInterval[ru] = false;
            // A long fast tease first runs on at the normal motion; its last
            // 85 steps use the fast one.
            if (rest > 85) {
                Roll(reel, MoveType::NORMAL, NormalRotTime, false, true);
            } else {
                Roll(reel, MoveType::HIGHSPEED, AoriRotTime, rest == 5, true);
            }
            break;
        case StepKind::Normal: break;
    }
}

void SlotMachine::TeaseFinalStep(int reel, StepKind kind) {
    switch (kind) {
        case StepKind::Middle: Roll(reel, MoveType::LOWSPEED_AORIREELSTOP, MiddleAoriRotTime, false, true); break;
        case StepKind::Slow: Roll(reel, MoveType::LOWSPEED_AORIREELSTOP, SlowAoriRotTime, false, true); break;
        case StepKind::Fast: Roll(reel, MoveType::AORIREELSTOP, AoriRotTime, false, true); break;
        case StepKind::Normal: break;
    }
}

platform::Routine SlotMachine::ReelRotate(float dTime, int count, StepKind kind, float waitTime, int ReelNumber) {
    const auto ru = static_cast<std::size_t>(ReelNumber);
    // The reel's one step counter: normal steps, a skip, a tease and the
    // final step all count down this value.
    int& left = restCroutineInterval[ru];
    left = count;
    if (waitTime != 0) co_await platform::WaitForSeconds(waitTime);
    DoRotatingReel[ru] = true;
    if (ReelNumber == 4) {
        if (btnStop) btnStop->SetActive(true);
        reelwaitTime = false;
    }
    for (;;) {
        // The step, with the notice hooks at fixed remaining counts.
        if (left >= 2) {
            if (kind == StepKind::Normal) {
                NormalStep(ReelNumber);
            } else {
                TeaseStep(ReelNumber, kind);
            }
            if (left == 5) QuitWakuEffect = true;
            if (left == 6 && ReelNumber != 0 && lottery->DartsYokokuResult != 0) {
                const int row = lottery->DartsYokokuResult;
                if (row > 0 && row < 16) {
                    const bool on = playDartsObjActivatePattern[row][ReelNumber - 1];
                    if (auto* o = DartsYokokuObj[ru - 1]) o->SetActive(on);
                    if (auto* o = DartsYokokuEffect[ru - 1]) o->SetActive(on);
                }
                DartsYokokuWildForceExpantion = true;
            }
        } else if (kind == StepKind::Normal) {
            NormalFinalStep(ReelNumber);
        } else {
            TeaseFinalStep(ReelNumber, kind);
        }
        // The last step ends the routine; otherwise wait one step time.
        if (--left < 1) co_return;
        co_await platform::WaitForSeconds(dTime);
        // No skip while a slow tease runs.
        if (GetStartAoriReel()) SetButtonSprite(btnStop, pushSpinSprite[1], false);
        // Skip.
        if (isSpinSkipReel[ru] && left > 5 && !GetStartAoriReel()) {
            left = 5;
            lottery->CutInExpantion = false;
            if (kind == StepKind::Normal) PlayDartsYokokuCutIn = false;
        }
        isSpinSkipReel[ru] = false;
        // A fourth-reel tease does not outlast the fourth reel by more than seven steps.
        if ((IsPattern(aoriPattern, ReelAoriPattern::PAT_SLOW_4_AORI) || IsPattern(aoriPattern, ReelAoriPattern::PAT_HIGH_4_AORI)) && ReelStopped(3) && left >= 8) left = 7;
        // A tease takes the reel over once its trigger has fired.
        if (aoriTriggerReelStoped[ru] && !IsPattern(aoriPattern, ReelAoriPattern::NORMALROTATE)) {
            const bool slowTease = IsSlowTease(aoriPattern);
            const int slowIndex = SlowAoriPattern[ru] >= 0 && SlowAoriPattern[ru] < 10 ? SlowAoriPattern[ru] : 0;
            if (slowTease) {
                if (AoriInitial[ru]) {
                    left = WildZgrAori[slowIndex];
                    AoriInitial[ru] = false;
                }
                if (WildZgrAori[slowIndex] - left < 5) {
                    kind = StepKind::Middle;
                    dTime = MiddleAoriRotTime;
                } else {
                    kind = StepKind::Slow;
                    dTime = SlowAoriRotTime;
                }
            } else {
                if (AoriInitial[ru]) {
                    left = aoriRollInterval[aoriPattern][ReelNumber] + RotStartAdjustCount[aoriPattern][ReelNumber];
                    AoriInitial[ru] = false;
                }
                kind = StepKind::Fast;
                dTime = AoriRotTime;
            }
        }
    }
}
