#pragma once
// Hides its own object as soon as the controller's result presentation is
// not running, so effects shown during a presentation never outlast it.
#include "platform/Cloneable.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "reels/WinPresentationHost.h"

class coinDeactivater : public platform::Cloneable<coinDeactivater> {
public:
    WinPresentationHost* slotMachine = nullptr;
    platform::ObjectHandle<platform::GameObject> SlotMachineObj;

    void Start() override;
    void Update() override;
};
