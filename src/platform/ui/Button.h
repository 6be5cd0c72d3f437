#pragma once
// A push button: fires onClick when pressed and released over it while
// interactable (see EventSystem for what counts as over it).
//
// Contract: a button that is not interactable, or whose object is inactive,
// never fires; Press() fires like a click, for keys and tests that stand in
// for the pointer, under the same conditions. A press that fires plays
// pressSound as an interface sound.
#include <string>

#include "platform/core/ActionList.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Cloneable<Button, Selectable>, public PointerClickHandler {
public:
    ActionList<> onClick;
    // The sound of a press (the sound library's name; empty for none).
    std::string pressSound = "ButtonClick";

    void OnPointerClick(const PointerEventData& data) override;
    // Returns whether onClick fired.
    bool Press();
};

}  // namespace platform
