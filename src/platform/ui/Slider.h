#pragma once
// A horizontal slider from minValue (left) to maxValue (right), set by
// pressing or dragging along its length (`size.x` around its position).
//
// Contract:
//  - value is always within [minValue, maxValue] (whole numbers when
//    wholeNumbers is set); SetValue fires onValueChanged(value) only when the
//    stored value changes; SetValueWithoutNotify never fires.
//  - The fill image (if any) shows the normalized value as its fill amount;
//    the handle object (if any) sits at the value along the slider.
#include "platform/core/ActionList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Slider : public Cloneable<Slider, Selectable>, public DragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Vec2 size{300.0f, 30.0f};
    ComponentHandle<Image> fillImage;
    ObjectHandle<GameObject> handle;
    ActionList<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    void Awake() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override {}
    void RemapReferences(const CloneMap& map) override;

private:
    float Clean(float v) const;
    void SetFromPointer(const PointerEventData& data);
    void ShowValue();
    float value_ = 0.0f;
};

}  // namespace platform
