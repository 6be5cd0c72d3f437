#pragma once
// An on/off control: a click flips it. Its check mark graphic is shown while
// it is on (by the mark's tint alpha, so the mark keeps its own colour).
//
// Contract: SetIsOn fires onValueChanged(newValue) only when the value
// changes; SetIsOnWithoutNotify never fires. A non-interactable toggle
// ignores clicks but can still be set from code. In a ToggleGroup, turning
// one on turns the others off (after its own notification), and a click on
// the one that is on does nothing unless the group allows switching off.
#include "platform/core/ActionList.h"
#include "platform/ui/Selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public PointerClickHandler {
public:
    ComponentHandle<RectGraphic> graphic;  // the check mark
    ComponentHandle<ToggleGroup> group;
    ActionList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Awake() override;
    void LateUpdate() override;
    void OnPointerClick(const PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowMark();
    bool isOn_ = false;
};

}  // namespace platform
