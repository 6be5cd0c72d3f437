#pragma once
// Makes its toggles exclusive (a language choice, a speed choice): turning
// one on turns the others off.
//
// Contract: with allowSwitchOff false (the default) a click on the toggle
// that is on leaves it on; setting it off from code is still allowed, so a
// group can be all off when code wants that. Toggles join by pointing their
// `group` at it.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    // Called by a toggle of the group that has just been turned on.
    void NotifyOn(Toggle& on);
    // The group's toggles that are on, in scene order.
    std::vector<Toggle*> ActiveToggles() const;
};

}  // namespace platform
