#pragma once
// The reality check: after every so many minutes of play (by the clock the
// player lives by: real time, whatever the game's speed), a panel over the
// game says how long this session has lasted, how many spins it has played
// and its net result, with CONTINUE, STOP AUTO SPIN and QUIT. While it is
// shown no spin starts: auto spin and a free spin series wait for it.
//
// Contract:
//  - The interval is the player's setting (15, 30 or 60 minutes, or off;
//    60 until changed); a run without a window (or without the program's
//    launch settings) never shows the panel unless the program's option
//    --reality-check MINUTES asks for it.
//  - The figures are the session's own (PlaySession): what the store holds.
//  - CONTINUE closes it until the next interval; STOP AUTO SPIN ends auto
//    spin and closes it; QUIT ends the game as the window's close button
//    does (everything is saved as it happens).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectHandle.h"
#include "platform/ui/Text.h"

class SlotMachine;

class RealityCheck : public platform::Cloneable<RealityCheck> {
public:
    platform::ObjectHandle<platform::GameObject> panel;
    platform::ComponentHandle<platform::Text> title;
    platform::ComponentHandle<platform::Text> body;
    platform::ComponentHandle<platform::Text> continueText;
    platform::ComponentHandle<platform::Text> stopAutoText;
    platform::ComponentHandle<platform::Text> quitText;
    SlotMachine* slotMachine = nullptr;
    // Seconds of play between two checks; 0: never. Start fills it in from
    // the option or the save.
    double intervalSeconds = 0;

    void Start() override;
    void Update() override;

    bool IsShown() const;
    void Show();
    void OnClickContinue();
    void OnClickStopAutoSpin();
    void OnClickQuit();

private:
    double nextAt_ = 0;  // unscaled seconds since the program started
};
