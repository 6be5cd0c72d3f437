#include "reels/coinDeactivater.h"

#include "platform/core/Engine.h"

void coinDeactivater::Start() {
    SlotMachineObj = engine().FindNamed("SlotMachine");
    if (!slotMachine) slotMachine = FindWinPresentationLink(engine());
}

void coinDeactivater::Update() {
    // Without a controller there is no presentation to wait for.
    if (!slotMachine || !slotMachine->GetProductFlag()) gameObject().SetActive(false);
}
