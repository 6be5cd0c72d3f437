#pragma once
// Marks a popup (or a page) that Escape, the gamepad's B or the phone's back
// key closes: the action is what its own close or cancel control does. Of
// the popups shown, the one shown last is the top one and goes first.
#include <cstdint>
#include <functional>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

namespace platform {

class BackAction : public Cloneable<BackAction> {
public:
    std::function<void()> onBack;
    // For a popup that stays active while closed (one that slides away):
    // whether it is open now. Unset: open while active.
    std::function<bool()> isOpen;

    bool Open() const { return isActiveAndEnabled() && onBack && (!isOpen || isOpen()); }

    void OnEnable() override;
    // When this popup was last shown (larger is later).
    std::uint64_t shownAt() const { return shownAt_; }

private:
    std::uint64_t shownAt_ = 0;
};

}  // namespace platform
