#pragma once
// A panel's own sounds: showSound when its object is shown, hideSound when
// it is hidden again (interface sounds, from the sound library). Shown or
// hidden while its scene is being built and starts, it is silent, so a
// panel that starts hidden or shown makes no sound at the scene's start.
//
// Contract: AddTo is the way on: it marks the frame the scene is built in,
// whether the object is active then or not (an inactive object's components
// wake only when first shown).
#include <cstdint>
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

namespace platform {

class GameObject;

class SoundOnShow : public Cloneable<SoundOnShow> {
public:
    std::string showSound = "PopupOpen";
    std::string hideSound = "PopupClose";
    // Shows and hides up to this frame are silent (the scene's build and start).
    std::uint64_t silentUntilFrame = 0;

    static SoundOnShow& AddTo(GameObject& object, std::string showSound = "PopupOpen",
                              std::string hideSound = "PopupClose");

    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const std::string& name);
};

}  // namespace platform
