#pragma once
// Carries out the program's game scene options: starts auto spin with the
// requested count (any count) at the first idle frame of the scene.
//
// An award stops auto spin for its selection screen, which waits for taps.
// For unattended runs (soak runs, screenshots) the driver then taps as a
// player would: the start tap, the centre shaker, the continue tap, each a
// moment after it becomes possible. Once the series is closed the machine
// itself brings auto spin back with the paid spins still owed, so
// `--autospin N` plays N paid spins to the end by itself (unless the
// player's autoplay limits end it earlier).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class SlotMachine;

class GameLaunchDriver : public platform::Cloneable<GameLaunchDriver> {
public:
    SlotMachine* slotMachine = nullptr;
    int autoSpin = 0;
    // How long each tap of the selection screen waits once it is possible.
    double tapDelay = 1.2;

    void Update() override;

    // Paid (normal) spins started since auto spin began.
    int paidSpins() const { return paidSpins_; }

private:
    bool started_ = false;
    bool wasRotating_ = false;
    bool awaitingSeries_ = false;  // auto spin was stopped by an award
    int paidSpins_ = 0;
    int step_ = -1;  // the selection tap waited for, and since when
    double since_ = 0;

    void PlaySelection();
    // True once `step` has been possible for tapDelay seconds.
    bool Ready(int step);
};
