#pragma once
// The pay table screen's place in the game scene until the controller takes
// its operations over: on the panel "Canvas_System_UI/InfoPanel", it builds
// the rows from the controller's cell template and picks the language's
// pictures when the scene starts, opens the panel from the pay table button
// and closes it from its close button and at every spin start (the first
// step in which the reels turn).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "reels/PayTableScreen.h"

class SlotMachine;

class PayTableLink : public platform::Cloneable<PayTableLink> {
public:
    PayTableScreen screen;
    SlotMachine* slotMachine = nullptr;

    void Start() override;
    void FixedUpdate() override;

    void Open() { screen.ReadyPayTable(); }
    void Close() { screen.ClosePayTable(); }

private:
    bool wasRotating_ = false;
};
