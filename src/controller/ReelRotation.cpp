// ReelRotation: the reel rotation driver (see ReelRotation.h): its tables,
// the start of a spin's reels, the routine of each reel, the normal and
// tease steps, and the tease triggers the normal steps watch.
#include "controller/ReelRotation.h"

#include <string>

#include "controller/SlotMachine.h"
#include "platform/core/Engine.h"
#include "platform/time/RoutineScheduler.h"
#include "reels/Line.h"
#include "reels/Tile.h"
#include "rules/Lottery.h"
#include "rules/ReelAoriPattern.h"

namespace {
// A short alias that keeps the columns of the table below readable.
constexpr int I = ReelRotation::IGNORE_REEL;
}  // namespace

// Normal steps before the stop per tease pattern and reel; IGNORE_REEL turns
// until a tease takes the reel over.
const int ReelRotation::rollInterval[kPatterns][kReels] = {
    {25, 32, 39, 46, 53},     {25, 32, I, I, I},        {25, 32, 39, I, I},       {25, 32, 39, 46, I},
    {25, 39, I, 46, 32},      {25, 39, I, I, 32},       {25, I, I, I, I},         {92, 85, 99, 106, 113},
    {92, 99, 85, 106, 113},   {92, 99, 106, 85, 113},   {92, 99, 106, 113, 85},   {105, 87, 89, 112, 119},
    {105, 87, 112, 89, 119},  {105, 87, 112, 119, 89},  {105, 112, 87, 89, 119},  {105, 112, 87, 119, 89},
    {105, 112, 119, 87, 89},  {118, 87, 89, 91, 125},   {118, 87, 89, 125, 91},   {118, 125, 87, 89, 91},
    {118, 87, 125, 89, 91},   {133, 87, 89, 91, 93},    {159, 138, 117, 96, 75},  {25, I, I, I, I},
    {25, 32, 39, I, I},       {25, 32, 39, I, I},       {25, 32, 39, I, I},       {25, 32, 39, I, I},
    {I, 35, I, 35, I},
};

// Total steps of a fast tease once it starts.
const int ReelRotation::aoriRollInterval[kPatterns][kReels] = {
    {0, 0, 0, 0, 0},   {0, 0, 85, 185, 285}, {0, 0, 0, 85, 185}, {0, 0, 0, 0, 85}, {0, 0, 85, 0, 0},
    {0, 0, 85, 185, 0}, {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},  {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},   {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},  {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},   {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},  {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},   {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},  {0, 0, 0, 7, 0},
    {0, 0, 0, 7, 14},  {0, 0, 0, 85, 0},     {0, 0, 0, 85, 100}, {85, 0, 89, 0, 93},
};

// The same row serves all 29 patterns. It is added to both the normal and the fast tease counts
// and gives earlier reels more steps: pattern 0 has 25 + 8 = 33, then 38, 43, 48 and 53 + 0 = 53,
// so the reels end five steps apart instead of seven. The macro is undefined again right after the
// table.
#define SLOT_ADJUST_ROW {8, 6, 4, 2, 0}
const int ReelRotation::RotStartAdjustCount[kPatterns][kReels] = {
    SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW,
    SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW,
    SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW,
    SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW,
    SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW, SLOT_ADJUST_ROW,
};
#undef SLOT_ADJUST_ROW

// Extra normal steps per cut-in pattern: none for 0, 30 on each reel for 1 and 2.
const int ReelRotation::CutinInterval[3][kReels] = {{0, 0, 0, 0, 0}, {30, 30, 30, 30, 30}, {30, 30, 30, 30, 30}};
// Seconds before each reel starts: row 0 starts them together, row 1 one after another.
const float ReelRotation::RotStartWaitTime[2][kReels] = {{0, 0, 0, 0, 0}, {0, 0.1f, 0.2f, 0.3f, 0.35f}};
// Total steps of a slow tease, by slow index 0 to 9.
const int ReelRotation::WildZgrAori[10] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Which of reels 2 to 5 show a darts notice, per darts notice result.
const bool ReelRotation::playDartsObjActivatePattern[16][4] = {
    {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
    {false, false, true, false},  {false, false, false, true}, {true, true, false, false},
    {true, false, true, false},   {true, false, false, true},  {false, true, true, false},
    {false, true, false, true},   {false, false, true, true},  {true, true, true, false},
    {true, true, false, true},    {false, true, true, true},   {true, false, true, true},
    {true, true, true, true},
};

// Has to run before StartReels, which uses aoriPattern as a table row. With ActivateAoriKyosei
// set, the pattern and slow indexes already in place are kept instead of the lottery's.
void ReelRotation::ChoosePattern() {
    if (!ActivateAoriKyosei) {
        aoriPattern = machine_->lottery->reelAoriPattern;
        for (std::size_t r = 0; r < kReels; ++r) SlowAoriPattern[r] = machine_->lottery->SlowAoriKomaResult[r];
    }
    // Applies to a kept pattern as well as a drawn one, because the tables have exactly kPatterns
    // rows.
    if (aoriPattern < 0 || aoriPattern >= kPatterns) aoriPattern = 0;
}

void ReelRotation::ClearSkip() {
    isSpinSkipReel.fill(false);
    isRestInterval.fill(false);
    isRoutineRestInterval.fill(false);
}

// One request sets three flags per reel, each used up at a different place: isSpinSkipReel after a
// step's wait in ReelRotate, isRestInterval in NormalStep, isRoutineRestInterval in a fast tease
// step. The last one stays set through normal steps, so a skip asked for before a fast tease still
// shortens it.
void ReelRotation::RequestSkip() {
    isSpinSkipReel.fill(true);
    isRestInterval.fill(true);
    isRoutineRestInterval.fill(true);
}

// Needs a pattern already limited by ChoosePattern. Resets each reel's state, then starts one
// routine per reel.
void ReelRotation::StartReels() {
    stepLog.clear();
    const Lottery& rules = *machine_->lottery;
    // An unknown cut-in pattern adds no steps, and the index stays inside the three rows.
    const int cutIn = rules.CutInPattern >= 0 && rules.CutInPattern < 3 ? rules.CutInPattern : 0;
    const int startRow = ReelRotateStartPattern == 0 ? 0 : 1;
    for (int r = 0; r < kReels; ++r) {
        const auto ru = static_cast<std::size_t>(r);
        restCroutineInterval[ru] = 0;
        aoriTriggerReelStoped[ru] = false;
        DoRotatingReel[ru] = false;
        AoriInitial[ru] = true;
        // For example, the first reel in pattern 0 with cut-in pattern 1 and no debug steps gets
        // 25 + 30 + 0 + 8 = 63.
        const int steps = rollInterval[aoriPattern][r] + CutinInterval[cutIn][r] + debugReelStopKomaCount +
                          RotStartAdjustCount[aoriPattern][r];
        // The reel's earlier routine ends before its handle is replaced. Two routines on one reel
        // would both count down the same restCroutineInterval entry.
        machine_->StopRoutine(reelRoutines_[ru]);
        reelRoutines_[ru] = machine_->StartRoutine(
            ReelRotate(NormalRotTime, steps, StepKind::Normal, RotStartWaitTime[startRow][r], r),
            "reel " + std::to_string(r + 1));
    }
}

bool ReelRotation::AllStopped() const {
    for (int r = 0; r < kReels; ++r) {
        if (!ReelStopped(r)) return false;
    }
    return true;
}

// Each flag is set after that reel's start delay, so in a staggered start this turns true when the
// fifth reel begins, after 0.35 s. It does not say whether a reel is still turning; AllStopped
// answers that.
bool ReelRotation::AllStarted() const {
    for (bool started : DoRotatingReel) {
        if (!started) return false;
    }
    return true;
}

bool ReelRotation::AnyTrigger() const {
    for (bool t : aoriTriggerReelStoped) {
        if (t) return true;
    }
    return false;
}

// At the lowest debug value the first reel of pattern 0 still has 25 + 8 - 10 = 23 steps, well
// above the five at which its stop is prepared.
void ReelRotation::ClampTuning() {
    if (NormalRotTime < 0) NormalRotTime = 0;
    if (AoriRotTime < 0) AoriRotTime = 0;
    if (debugReelStopKomaCount < -10) debugReelStopKomaCount = -10;
}

// Runs while at least two steps remain. `rest` is the same counter ReelRotate counts down, so a
// cut made here shortens the running routine. The step with 5 remaining tells the cells to prepare
// the stop.
void ReelRotation::TeaseStep(int reel, StepKind kind) {
    const auto ru = static_cast<std::size_t>(reel);
    auto& rest = restCroutineInterval[ru];
    switch (kind) {
        case StepKind::Middle: Roll(reel, MoveType::MIDDLESPEED, MiddleAoriRotTime, rest == 5, true); break;
        case StepKind::Slow: Roll(reel, MoveType::LOWSPEED, SlowAoriRotTime, rest == 5, true); break;
        case StepKind::Fast:
            if (isRoutineRestInterval[ru] && rest > SkipComaNum[ru]) {
                rest = SkipComaNum[ru];
                machine_->lottery->CutInExpantion = false;
            }
            // Used up even if the tease was already at or below the skip count.
            isRoutineRestInterval[ru] = false;
            // A long fast tease first runs on at the normal motion; its last
            // 85 steps use the fast one.
            if (rest > 85) {
                // In pattern 1 the fifth reel's tease has 285 + 0 steps: the first 200 run here
                // and the last 85 in the branch below.
                Roll(reel, MoveType::NORMAL, NormalRotTime, false, true);
            } else {
                Roll(reel, MoveType::HIGHSPEED, AoriRotTime, rest == 5, true);
            }
            break;
        // Not reached from ReelRotate, which sends normal steps to NormalStep.
        case StepKind::Normal: break;
    }
}

// Middle and slow teases share one stopping motion and differ in its time; a fast tease has its
// own.
void ReelRotation::TeaseFinalStep(int reel, StepKind kind) {
    switch (kind) {
        case StepKind::Middle: Roll(reel, MoveType::LOWSPEED_AORIREELSTOP, MiddleAoriRotTime, false, true); break;
        case StepKind::Slow: Roll(reel, MoveType::LOWSPEED_AORIREELSTOP, SlowAoriRotTime, false, true); break;
        case StepKind::Fast: Roll(reel, MoveType::AORIREELSTOP, AoriRotTime, false, true); break;
        case StepKind::Normal: break;
    }
}

// One coroutine carries a reel from start to stop. Each pass makes a step, lowers the counter,
// waits, and then decides whether a skip or a tease changes the steps to come. `kind` and `dTime`
// are its own copies and change when a tease takes over. A count of 33 gives 32 ordinary steps and
// one final step.
platform::Routine ReelRotation::ReelRotate(float dTime, int count, StepKind kind, float waitTime, int ReelNumber) {
    const auto ru = static_cast<std::size_t>(ReelNumber);
    // The reel's one step counter: normal steps, a skip, a tease and the
    // final step all count down this value.
    int& left = restCroutineInterval[ru];
    left = count;
    // A zero delay does not suspend at all, so the first step follows at once.
    if (waitTime != 0) co_await platform::WaitForSeconds(waitTime);
    DoRotatingReel[ru] = true;
    // The fifth reel has the longest start delay, so the stop button appears when the last reel
    // gets going.
    if (ReelNumber == 4) {
        if (machine_->panel.btnStop) machine_->panel.btnStop->SetActive(true);
        machine_->reelwaitTime = false;
    }
    for (;;) {
        // The step, with the notice hooks at fixed remaining counts.
        if (left >= 2) {
            if (kind == StepKind::Normal) {
                NormalStep(ReelNumber);
            } else {
                TeaseStep(ReelNumber, kind);
            }
            // Tested after the step, because the step itself may have cut the counter for a skip.
            if (left == 5) machine_->notices.QuitWakuEffect = true;
            if (left == 6 && ReelNumber != 0 && machine_->lottery->DartsYokokuResult != 0) {
                const int row = machine_->lottery->DartsYokokuResult;
                // Rows 1 to 15 carry a notice. Row 5, for example, is {true, true, false, false}:
                // reels 2 and 3 switch their objects on, reels 4 and 5 switch theirs off. The
                // first reel has no column, hence the index ReelNumber - 1 and the test against 0
                // above.
                if (row > 0 && row < 16) {
                    const bool on = playDartsObjActivatePattern[row][ReelNumber - 1];
                    if (auto* o = machine_->notices.DartsYokokuObj[ru - 1]) o->SetActive(on);
                    if (auto* o = machine_->notices.DartsYokokuEffect[ru - 1]) o->SetActive(on);
                }
                machine_->notices.DartsYokokuWildForceExpantion = true;
            }
        } else if (kind == StepKind::Normal) {
            NormalFinalStep(ReelNumber);
        } else {
            TeaseFinalStep(ReelNumber, kind);
        }
        // The last step ends the routine; otherwise wait one step time.
        if (--left < 1) co_return;
        // Waits the time of the step just made; a new dTime set below counts from the next wait.
        co_await platform::WaitForSeconds(dTime);
        // No skip while a slow tease runs.
        if (GetStartAoriReel()) machine_->SetButtonSprite(machine_->panel.btnStop, machine_->panel.pushSpinSprite[1], false);
        // Skip.
        if (isSpinSkipReel[ru] && left > 5 && !GetStartAoriReel()) {
            // Cut to 5 and not lower, because the step with 5 remaining is the one that prepares
            // the stop.
            left = 5;
            machine_->lottery->CutInExpantion = false;
            if (kind == StepKind::Normal) machine_->notices.PlayDartsYokokuCutIn = false;
        }
        // Cleared on each pass, so a request made during a slow tease is dropped and does not take
        // effect later.
        isSpinSkipReel[ru] = false;
        // A fourth-reel tease does not outlast the fourth reel by more than seven steps.
        if ((IsPattern(aoriPattern, ReelAoriPattern::PAT_SLOW_4_AORI) || IsPattern(aoriPattern, ReelAoriPattern::PAT_HIGH_4_AORI)) && ReelStopped(3) && left >= 8) left = 7;
        // A tease takes the reel over once its trigger has fired.
        if (aoriTriggerReelStoped[ru] && !IsPattern(aoriPattern, ReelAoriPattern::NORMALROTATE)) {
            const bool slowTease = IsSlowTease(aoriPattern);
            // An index outside 0..9 falls back to the shortest slow tease, six steps.
            const int slowIndex = SlowAoriPattern[ru] >= 0 && SlowAoriPattern[ru] < 10 ? SlowAoriPattern[ru] : 0;
            if (slowTease) {
                // The count is loaded once per spin. Loading it on each pass would keep refilling
                // the counter and the reel would not come to its stop.
                if (AoriInitial[ru]) {
                    left = WildZgrAori[slowIndex];
                    AoriInitial[ru] = false;
                }
                // The first five steps run at middle speed and the rest slowly. With a total of
                // 10, counts 10 to 6 are middle and 5 to 1 are slow, the final step included.
                if (WildZgrAori[slowIndex] - left < 5) {
                    kind = StepKind::Middle;
                    dTime = MiddleAoriRotTime;
                } else {
                    kind = StepKind::Slow;
                    dTime = SlowAoriRotTime;
                }
            } else {
                if (AoriInitial[ru]) {
                    // In pattern 28 this gives reels 1, 3 and 5 the same length: 85 + 8, 89 + 4
                    // and 93 + 0 are all 93, so reels triggered together also end together.
                    left = aoriRollInterval[aoriPattern][ReelNumber] + RotStartAdjustCount[aoriPattern][ReelNumber];
                    AoriInitial[ru] = false;
                }
                kind = StepKind::Fast;
                dTime = AoriRotTime;
            }
        }
    }
}

// Read at the game time of the step or fixed step asking (a routine's
// deadline), not at the last frame's tween update, so a tease starts at the
// same step at every frame rate.
bool ReelRotation::ReelStopped(int reel) const {
    return machine_->CellAt(reel, 0)->StoppedAt(machine_->engine().routines().Now());
}

// The time is read once, so all reels are judged at the same moment.
bool ReelRotation::AnyReelInTease() const {
    const double now = machine_->engine().routines().Now();
    for (int r = 0; r < kReels; ++r) {
        if (machine_->CellAt(r, 0)->TeasingAt(now)) return true;
    }
    return false;
}

// True while a slow pattern's tease is really running. Before it begins, skips still work in the
// same pattern.
bool ReelRotation::GetStartAoriReel() const {
    const bool slowPattern = IsSlowTease(aoriPattern);
    return slowPattern && AnyReelInTease();
}

// The steps in this file all go through here, so the log holds them in the order they were made.
// `velocity` receives a step time such as NormalRotTime, and `tease` is used for the log alone.
void ReelRotation::Roll(int reel, MoveType move, float velocity, bool prepare, bool tease) {
    if (recordSteps) stepLog.push_back({reel, machine_->engine().routines().Now(), move, tease});
    machine_->lineList[static_cast<std::size_t>(reel)]->RollCells(move, velocity, prepare);
}

// Each reel still in normal steps checks this on every step, so a waiting reel can fire its own
// trigger. The reel arguments count from 0. ReelRotate acts on the triggers after the step's wait.
void ReelRotation::TeaseTriggers() {
    auto level = [&](AORI_LEVEL l) { ReelAoriLevel = static_cast<int>(l); };
    switch (aoriPattern) {
        case 1:
            // The three teases start together but have 89, 187 and 285 steps, so the reels stop
            // from left to right.
            if (ReelStopped(1)) { Trigger(2); Trigger(3); Trigger(4); level(AORI_LEVEL::LOW); }
            break;
        case 2:
            if (ReelStopped(2)) { Trigger(3); Trigger(4); level(AORI_LEVEL::LOW); }
            break;
        case 3:
            if (ReelStopped(3)) { Trigger(4); level(AORI_LEVEL::LOW); }
            break;
        case 4:
            // The fourth reel has the longest normal count here (46), so the middle reel teases
            // once the other four are due to have stopped.
            if (ReelStopped(3)) { Trigger(2); level(AORI_LEVEL::LOW); }
            break;
        case 5:
            if (ReelStopped(1)) { Trigger(2); Trigger(3); level(AORI_LEVEL::LOW); }
            break;
        case 6:
            // No else between these: each stopped reel hands the tease to the next, and the last
            // condition that holds sets the level. With the first three reels stopped it ends at
            // HIGH.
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
            // Both even reels have to be down before the three others tease.
            if (ReelStopped(1) && ReelStopped(3)) { Trigger(0); Trigger(2); Trigger(4); level(AORI_LEVEL::HIGH); }
            break;
        default: break;
    }
}

// The order matters: the skip may lower `rest` first, so that the comparison with 5 in the roll
// below sees the new count.
void ReelRotation::NormalStep(int reel) {
    const auto ru = static_cast<std::size_t>(reel);
    auto& rest = restCroutineInterval[ru];
    // Skip: cut the remaining steps to the skip count, unless a slow tease
    // is running (it may not be hurried).
    if (isRestInterval[ru] && rest > SkipComaNum[ru]) {
        if (!GetStartAoriReel()) {
            rest = SkipComaNum[ru];
            machine_->lottery->CutInExpantion = false;
            machine_->notices.PlayDartsYokokuCutIn = false;
        }
    }
    // Cleared even when a slow tease refused the skip, so the request does not wait for the tease
    // to end.
    isRestInterval[ru] = false;
    // Tease triggers.
    TeaseTriggers();
    // One step; the fifth-last prepares the stop.
    Roll(reel, MoveType::NORMAL, NormalRotTime, rest == 5);
}

// Made when fewer than two steps remain. No wait follows it, as the counter then drops below 1 and
// the routine ends.
void ReelRotation::NormalFinalStep(int reel) {
    Roll(reel, MoveType::REVERSE, NormalRotTime, false);
}
