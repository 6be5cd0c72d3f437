#pragma once
// A panel's own sounds: showSound when its object is shown, hideSound when
// it is hidden again (interface sounds, from the sound library). Showing
// and hiding while its scene is built and starts is silent, so a popup that
// starts hidden does not sound at the scene's start.
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

namespace platform {

class SoundOnShow : public Cloneable<SoundOnShow> {
public:
    std::string showSound = "PopupOpen";
    std::string hideSound = "PopupClose";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const std::string& name);
    long long quietUntilFrame_ = 0;
};

}  // namespace platform
