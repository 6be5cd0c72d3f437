/*
 * Finds its members by searching the scenes on every call; it stores no list, so a toggle joins or
 * leaves just by changing its group handle.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/core/Engine.h"
#include "platform/ui/Toggle.h"

namespace platform {

void ToggleGroup::NotifyOn(Toggle& on) {
    for (Toggle* t : engine().scenes().FindObjectsOfType<Toggle>(true)) {
        // Uses SetIsOn, so listeners of the toggle going off are notified.
        if (t != &on && t->group.Get() == this && t->isOn()) t->SetIsOn(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : engine().scenes().FindObjectsOfType<Toggle>(true)) {
        if (t->group.Get() == this && t->isOn()) out.push_back(t);
    }
    return out;
}

}  // namespace platform
