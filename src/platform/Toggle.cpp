/*
 * An on/off control that shows its state as the alpha of its mark's stateTint. Clicks go through
 * SetIsOn when interactable, and each state change redraws the mark.
 */
#include "platform/Toggle.h"

#include "platform/GameObject.h"  // before CloneMap.h, which needs it complete
#include "platform/CloneMap.h"
#include "platform/GameObject.h"

namespace platform {

void Toggle::Awake() {
    Selectable::Awake();
    ShowMark();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowMark();
}

void Toggle::SetIsOn(bool value) {
    // Setting the current value again must not reach listeners; they run last, when state and mark
    // already agree.
    if (value == isOn_) return;
    isOn_ = value;
    ShowMark();
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowMark() {
    if (RectGraphic* mark = graphic.Get()) mark->stateTint.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(graphic);
}

}  // namespace platform
