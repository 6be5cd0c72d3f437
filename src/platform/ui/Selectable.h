#pragma once
// Base of the pressable controls (buttons, toggles, sliders): whether the
// control takes input, and the tint of its target graphic for the normal,
// pressed and disabled looks.
//
// Contract:
//  - A control that is not interactable ignores the pointer and its target
//    graphic shows disabledColor; pressed it shows pressedColor, otherwise
//    normalColor. The tint goes to the graphic's stateTint, so the graphic's
//    own colour stays the game's.
//  - targetGraphic defaults to the first drawn graphic on the same object.
//    The look is applied at once on every change and again each frame, so a
//    graphic assigned or added after the control still gets it.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectGraphic.h"

namespace platform {

class CloneMap;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    ComponentHandle<RectGraphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The control the keyboard's focus ring starts on when it appears on a
    // screen (or a popup) that holds it.
    bool focusFirst = false;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool isPressed() const { return pressed_; }
    // Interactable, and active and enabled in the scene.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace platform
