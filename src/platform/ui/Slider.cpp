/*
 * Turns a pointer position or a value set from code into a stored value, then shows it on the fill
 * and the handle. Pointer input goes through SetFromPointer to SetValue and so notifies listeners
 * like a call from code. Clean runs before every store after construction, and ShowValue reads
 * only the stored value, so it has to follow the store.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"  // before CloneMap.h, which needs it complete
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

namespace platform {

float Slider::Clean(float v) const {
    // NaN would pass through the clamp, so the current value is kept instead.
    if (std::isnan(v)) return value_;
    // std::clamp needs ordered bounds; sorting them allows minValue above maxValue.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
    const float clean = Clean(v);
    // Compared after cleaning: at 1 in a 0 to 1 range, SetValue(5) notifies nobody.
    if (clean == value_) return;
    value_ = clean;
    ShowValue();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
    ShowValue();
}

void Slider::Awake() {
    Selectable::Awake();
    value_ = Clean(value_);
    ShowValue();
}

void Slider::ShowValue() {
    const float n = normalizedValue();
    if (Image* fill = fillImage.Get()) {
        if (fill->fillMethod == Image::FillMethod::None) fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillAmount = n;
    }
    // The handle is placed from the centre: n = 0.25 with size.x 300 gives -75.
    if (GameObject* h = handle.Get()) h->transform().localPosition.x = (n - 0.5f) * size.x;
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    const float scale = std::abs(transform().lossyScale().x) * data.view.Scale();
    if (scale <= 0 || size.x <= 0) return;
    const float centre = data.view.ToReference(transform().position().xy()).x;
    // At scale 1 and size.x 300, a pointer 75 right of centre gives 75 / 300 + 0.5 = 0.75.
    const float t = Clamp01(((data.position.x - centre) / scale) / size.x + 0.5f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnBeginDrag(const PointerEventData& data) { SetFromPointer(data); }
void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fillImage);
    map.Remap(handle);
}

}  // namespace platform
