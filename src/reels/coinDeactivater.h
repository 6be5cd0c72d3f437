#pragma once
// Hides its own object as soon as the controller's result presentation is
// not running, so effects shown during a presentation never outlast it.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "reels/WinPresentationLink.h"

class coinDeactivater : public platform::Cloneable<coinDeactivater> {
public:
    WinPresentationLink* slotMachine = nullptr;
    platform::ObjectHandle<platform::GameObject> SlotMachineObj;

    void Start() override;
    void Update() override;
};
