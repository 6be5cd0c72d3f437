/*
 * A pointer click and a direct call share Press(), so both obey IsInteractable().
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace platform
