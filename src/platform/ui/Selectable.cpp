/*
 * Two flags, interactable and pressed, decide one tint on the target graphic. The handlers change
 * a flag and then call ApplyTint, which works the tint out afresh from both, so no earlier look
 * has to be undone. LateUpdate does the same every frame and thereby picks up colours edited in
 * between.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"  // before CloneMap.h, which needs it complete
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

namespace platform {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = ComponentHandle<RectGraphic>(GetComponent<RectGraphic>());
    ApplyTint();
}

void Selectable::LateUpdate() {
    if (!targetGraphic) targetGraphic = ComponentHandle<RectGraphic>(GetComponent<RectGraphic>());
    ApplyTint();
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Drops the press too, so a control enabled again does not come back looking pressed.
    if (!value) pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (RectGraphic* g = targetGraphic.Get()) {
        g->stateTint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
    }
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

}  // namespace platform
