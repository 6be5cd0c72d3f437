#pragma once
// Plays a game scene frame by frame until its machine reaches a phase: the
// one loop the scene and controller tests share instead of each writing it
// out. `step` advances the scene by one frame; the limit is in frames, so a
// hung spin ends the loop and the caller's assertion names it.
//
//   ASSERT_TRUE(PlayUntilInput(*slot, [&] { engine.Advance(1.0 / 60); }, 30 * 60));
//
// GameSceneRun and the other fixtures wrap these with their own frame.
#include <string>
#include <utility>

#include "controller/SlotMachine.h"

// Steps until `done()` holds, at most `frames` frames; true when it held.
template <class Done, class Step>
bool PlayUntil(Done&& done, Step&& step, int frames) {
    for (int i = 0; i < frames && !done(); ++i) step();
    return done();
}

// Until the reels have stopped and input is back (the win may still be
// counted or shown): the machine takes a spin request.
template <class Step>
bool PlayUntilInput(const SlotMachine& slot, Step&& step, int frames) {
    return PlayUntil([&] { return InputOpen(slot.Phase()); }, std::forward<Step>(step), frames);
}

// Until the spin is wholly over: nothing of it shown or pending.
template <class Step>
bool PlayUntilIdle(const SlotMachine& slot, Step&& step, int frames) {
    return PlayUntil([&] { return slot.Phase() == SpinPhase::Idle; }, std::forward<Step>(step), frames);
}

// Until a spin has started (the reels turn).
template <class Step>
bool PlayUntilTurning(const SlotMachine& slot, Step&& step, int frames) {
    return PlayUntil([&] { return ReelsTurning(slot.Phase()); }, std::forward<Step>(step), frames);
}

// Until the reels have stopped (the result may still be pending).
template <class Step>
bool PlayUntilStopped(const SlotMachine& slot, Step&& step, int frames) {
    return PlayUntil([&] { return !ReelsTurning(slot.Phase()); }, std::forward<Step>(step), frames);
}

// Counts what a long run of play goes through, one frame at a time: the paid
// spins (a spin that starts outside a free spin series) and the free spin
// series begun. Call Watch after every frame; it is true on the frame a
// paid spin started.
struct PlayTally {
    int paidSpins = 0;
    int series = 0;

    bool Watch(const SlotMachine& slot) {
        const bool turning = ReelsTurning(slot.Phase());
        const bool paid = turning && !turning_ && slot.lottery && slot.lottery->NowSpinState == 0;
        if (paid) ++paidSpins;
        if (slot.isFreeSpinDuring && !during_) ++series;
        turning_ = turning;
        during_ = slot.isFreeSpinDuring;
        return paid;
    }

private:
    bool turning_ = false;
    bool during_ = false;
};
