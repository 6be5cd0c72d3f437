/*
 * Looks up the intro and loop sources once at start, then checks on each frame which of them is
 * playing to decide when the loop has to begin.
 */
#include "frontend/TitleSounds.h"

#include "platform/core/Engine.h"

namespace {
platform::AudioSource* Source(platform::Engine& e, const char* path) {
    platform::GameObject* o = e.scenes().FindNamed(path);
    return o ? o->GetComponent<platform::AudioSource>() : nullptr;
}
}  // namespace

void TitleSounds::Start() {
    TitleAudioSourceIn = Source(engine(), "InTitleSounds/TitleBGM");
    TitleAudioSourceLoop = Source(engine(), "InTitleSounds/TitleBGMLoop");
}

void TitleSounds::Update() {
    if (!TitleAudioSourceIn || !TitleAudioSourceLoop) return;
    if (TitleAudioSourceLoop->isPlaying()) return;
    if (!TitleAudioSourceIn->isPlaying()) {
        TitleAudioSourceLoop->Play();
    } else if (!queueTried_) {
        // Set before the call, so queueing is tried once; if it does not take, the branch above
        // still starts the loop.
        queueTried_ = true;
        TitleAudioSourceLoop->PlayAfter(*TitleAudioSourceIn);
    }
}
