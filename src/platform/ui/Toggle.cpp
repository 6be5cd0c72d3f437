/*
 * Keeps the on state and mirrors it in the mark's alpha. Clicks pass the interactable and group
 * checks before reaching SetIsOn, which code can call directly.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"  // before CloneMap.h, which needs it complete
#include "platform/core/CloneMap.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::Awake() {
    Selectable::Awake();
    ShowMark();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated each frame so a mark assigned later also gets the right alpha.
    ShowMark();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    ShowMark();
    onValueChanged.Invoke(value);
    // Only turning on reaches the group, so the switch-offs it makes in return cannot loop back.
    if (value && group) group->NotifyOn(*this);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowMark() {
    if (RectGraphic* mark = graphic.Get()) mark->stateTint.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(graphic);
    map.Remap(group);
}

}  // namespace platform
