#include "platform/audio/SoundOnShow.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

SoundOnShow& SoundOnShow::AddTo(GameObject& object, std::string showSound, std::string hideSound) {
    auto& s = object.AddComponent<SoundOnShow>();
    s.showSound = std::move(showSound);
    s.hideSound = std::move(hideSound);
    // The scene starts in the frame after it is built.
    s.silentUntilFrame = object.engine().time().frameCount() + 2;
    return s;
}

void SoundOnShow::Play(const std::string& name) {
    if (engine().time().frameCount() <= silentUntilFrame) return;
    if (auto* audio = engine().Find<AudioSystem>()) audio->PlayInterface(name);
}

void SoundOnShow::OnEnable() { Play(showSound); }

void SoundOnShow::OnDisable() {
    // Only when this panel itself was hidden: a scene that ends takes its
    // panels down without a sound.
    if (!isDestroyed() && !gameObject().activeSelf()) Play(hideSound);
}

}  // namespace platform
