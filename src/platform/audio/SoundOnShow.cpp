#include "platform/audio/SoundOnShow.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

void SoundOnShow::Awake() { quietUntilFrame_ = static_cast<long long>(engine().time().frameCount()) + 2; }

void SoundOnShow::Play(const std::string& name) {
    if (static_cast<long long>(engine().time().frameCount()) <= quietUntilFrame_) return;
    if (auto* audio = engine().Find<AudioSystem>()) audio->PlayInterface(name);
}

void SoundOnShow::OnEnable() { Play(showSound); }
void SoundOnShow::OnDisable() {
    // Only when this panel itself was hidden: a scene that ends takes its
    // panels down without a sound.
    if (!isDestroyed() && !gameObject().activeSelf()) Play(hideSound);
}

}  // namespace platform
