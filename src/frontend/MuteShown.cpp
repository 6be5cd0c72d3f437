/*
 * Reads the mute state each frame and touches the graphics only when it differs from shown_, whose
 * -1 forces a first write.
 */
#include "frontend/MuteShown.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

void MuteShown::Update() {
    const auto* audio = engine().Find<platform::AudioSystem>();
    const int muted = audio && audio->muted() ? 1 : 0;
    if (muted == shown_) return;
    shown_ = muted;
    for (platform::Graphic* g : dimmed) {
        if (g) g->color.a = muted ? 0.3f : 1.0f;
    }
    if (note) note->SetActive(muted == 1);
}
