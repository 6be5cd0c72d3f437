#pragma once
// ReelRotation: the reel rotation driver of the slot machine controller.
// For each spin it takes the tease pattern the rules drew, starts one
// routine per reel that moves its column one cell a step, cuts the steps
// short for a skip, switches a reel to a fast, middle or slow tease once its
// trigger fires, and ends each reel on its stop motion. The controller asks
// it to start and to skip, and reads from it which reels turn and stop.
// All waits are game time, so x2 speed halves them.
#include <array>
#include <vector>

#include "platform/time/Routine.h"
#include "reels/MoveType.h"

class SlotMachine;

class ReelRotation {
public:
    static constexpr int kReels = 5;
    static constexpr int kPatterns = 29;
    // A step count of the tables: the reel turns until a tease takes it over.
    static constexpr int IGNORE_REEL = 10000;

    // Normal steps before the stop, per tease pattern and reel.
    static const int rollInterval[kPatterns][kReels];
    // Total steps of a fast tease once it starts.
    static const int aoriRollInterval[kPatterns][kReels];
    // Steps added to every reel's count: the later reels stop later.
    static const int RotStartAdjustCount[kPatterns][kReels];
    // Steps added for a cut-in notice (per cut-in pattern).
    static const int CutinInterval[3][kReels];
    // The start delay of each reel (one after the other, or all at once).
    static const float RotStartWaitTime[2][kReels];
    // Steps of a slow tease, per slow tease result.
    static const int WildZgrAori[10];
    // Which of reels 2 to 5 show a darts notice, per darts notice result.
    static const bool playDartsObjActivatePattern[16][4];

    explicit ReelRotation(SlotMachine& machine) : machine_(&machine) {}
    // A copied controller binds its copy to itself (SlotMachine::Clone).
    void Bind(SlotMachine& machine) { machine_ = &machine; }

    // ---- the spin's tease ---------------------------------------------------
    int aoriPattern = 0;
    std::array<int, kReels> SlowAoriPattern{};
    // The debug panel forces aoriPattern (and the slow tease) itself.
    bool ActivateAoriKyosei = false;
    // The tease level shown by the tease effect player (an AORI_LEVEL).
    int ReelAoriLevel = 0;

    // ---- timing ---------------------------------------------------------------
    float NormalRotTime = 0.04f;
    float AoriRotTime = 0.02f;
    float MiddleAoriRotTime = 0.4f;
    float SlowAoriRotTime = 0.75f;
    int ReelRotateStartPattern = 1;
    int debugReelStopKomaCount = 0;

    // ---- per reel ---------------------------------------------------------------
    // The reel has started its rotation in this spin.
    std::array<bool, kReels> DoRotatingReel{};
    // A skip asked of the reel's routine and of its normal and fast steps.
    std::array<bool, kReels> isSpinSkipReel{};
    std::array<bool, kReels> isRestInterval{};
    std::array<bool, kReels> isRoutineRestInterval{};
    std::array<int, kReels> SkipComaNum{5, 5, 5, 5, 5};
    std::array<bool, kReels> AoriInitial{};
    // The tease trigger of the reel has fired.
    std::array<bool, kReels> aoriTriggerReelStoped{};
    // The steps left in this spin's rotation, the one counter of the reel's
    // routine through its normal, tease and final steps (a skip or a tease
    // sets it; every step takes one).
    std::array<int, kReels> restCroutineInterval{};

    // Every rotation step of every reel (reel, Now(), move), for diagnosis
    // and for the timing tests; cleared at each spin start.
    struct StepRecord {
        int reel;
        double time;
        MoveType move;
        bool tease;  // a step of a tease (fast, middle or slow)
    };
    std::vector<StepRecord> stepLog;
    bool recordSteps = false;

    // ---- operations -------------------------------------------------------------
    // The tease pattern of the spin the rules have just decided (unless the
    // debug panel forces one), kept in range.
    void ChoosePattern();
    // No skip is carried over from the last spin.
    void ClearSkip();
    // Marks all five reels for the skip.
    void RequestSkip();
    // One routine per reel, each on its drawn stop, with the spin's step counts.
    void StartReels();
    // Cell 0 of `reel` has finished a stopping move.
    bool ReelStopped(int reel) const;
    bool AllStopped() const;
    // Every reel has started its rotation.
    bool AllStarted() const;
    // Some reel's tease trigger has fired.
    bool AnyTrigger() const;
    // A slow tease is running on some reel (no skip then).
    bool GetStartAoriReel() const;
    // The debug panel's tuning values kept in range.
    void ClampTuning();

private:
    // How a step is carried out: the normal rotation, a middle or slow tease,
    // or a fast tease (each with its final step).
    enum class StepKind { Normal, Middle, Slow, Fast };
    platform::Routine ReelRotate(float dTime, int count, StepKind kind, float waitTime, int ReelNumber);
    void NormalStep(int reel);
    void NormalFinalStep(int reel);
    void TeaseStep(int reel, StepKind kind);
    void TeaseFinalStep(int reel, StepKind kind);
    void Roll(int reel, MoveType move, float velocity, bool prepare, bool tease = false);
    void TeaseTriggers();
    void Trigger(int reel) { aoriTriggerReelStoped[static_cast<std::size_t>(reel)] = true; }
    bool AnyReelInTease() const;

    SlotMachine* machine_;
    std::array<platform::RoutineHandle, kReels> reelRoutines_{};
};
