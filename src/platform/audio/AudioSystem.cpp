/*
 * Offers the sound service to the engine and updates it once per tick in the audio stage. Sources
 * add themselves through Track; each tick handles the mute key, drops sources that are gone or
 * finished, moves the music duck and finally refreshes gains, so mute and duck changes reach the
 * voices in the same tick.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace platform {

void AudioSystem::Attach(Engine& engine) {
    engine.AddSystem(FrameStage::Audio, *this);
    engine.Provide<AudioSystem>(*this);
}

void AudioSystem::Detach(Engine& engine) {
    engine.RemoveSystem(*this);
    engine.Withdraw<AudioSystem>();
}

void AudioSystem::Track(AudioSource& source) {
    // A source that plays again while listed must not be added twice.
    for (const auto& h : playing_) {
        if (h.Get() == &source) return;
    }
    playing_.emplace_back(&source);
}

void AudioSystem::PlayInterface(std::string_view name) {
    if (name.empty() || !device_) return;
    const float gain = mixer_.GroupGain("SE");
    if (gain <= 0.0f) return;
    // Interface sounds have no source to refresh them, so this gain is fixed at the start; it is
    // capped because a group can go up to +20 dB, a gain of 10.
    device_->Play(sounds_.Get(name), std::min(1.0f, gain), false);
}

void AudioSystem::SetMuted(bool muted) {
    if (mixer_.muted() == muted) return;
    mixer_.SetMuted(muted);
    Log::Info(muted ? "Sound muted (M unmutes)" : "Sound on");
    if (onMuteChanged) onMuteChanged(muted);
}

void AudioSystem::Tick(Engine& engine, double, double unscaledDt) {
    if (muteKey && engine.input().KeyDown(Key::M)) SetMuted(!mixer_.muted());
    // Removing dead handles first lets the loops below dereference without testing.
    std::erase_if(playing_, [](const ComponentHandle<AudioSource>& h) { return !h || !h->isPlaying(); });
    bool duck = false;
    for (const auto& h : playing_) duck = duck || h->DucksMusicNow();
    mixer_.StepDuck(duck, unscaledDt);
    for (const auto& h : playing_) h->RefreshGain();
}

void AudioSystem::DumpLive(std::vector<std::string>& lines) const {
    for (const auto& h : playing_) {
        if (!h) continue;
        lines.push_back("sound " + (h->clip ? h->clip->name() : std::string("(one-shot)")) + " on " +
                        h->gameObject().Path() + (h->loop ? " (loop)" : ""));
    }
}

}  // namespace platform
