/*
 * Turns a pointer click or a direct Press call into onClick, playing pressSound first when it is
 * set and an AudioSystem exists.
 */
#include "platform/ui/Button.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

bool Button::Press() {
    if (!IsInteractable()) return false;
    if (!pressSound.empty()) {
        if (auto* audio = engine().Find<AudioSystem>()) audio->PlayInterface(pressSound);
    }
    onClick.Invoke();
    return true;
}

}  // namespace platform
