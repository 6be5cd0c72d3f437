#pragma once
// The engine's sound service: the device sounds play through, the mixer
// with its exposed volumes, and the library of named sounds. It runs in the
// engine's Audio stage, where it keeps every playing voice at its source's
// volume × group gain, so a mixer change is heard within a frame.
//
// It also keeps the player's mute (the M key, in every scene: onMuteChanged
// hears it so the choice is saved at once) and the music duck: while a clip
// marked as a big moment plays, the music group goes down, and comes back
// after.
//
// Contract: Attach registers it (Provide<AudioSystem>, Audio stage); the
// device, when given, must outlive it. Without a device it is silent and
// sources keep time by game time.
#include <functional>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectHandle.h"
#include "platform/audio/SoundLibrary.h"

namespace platform {

class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(AudioDevice* device = nullptr) : device_(device) {}

    AudioDevice* device() const { return device_; }
    void SetDevice(AudioDevice* device) { device_ = device; }
    AudioMixer& mixer() { return mixer_; }
    SoundLibrary& sounds() { return sounds_; }

    void Attach(Engine& engine);
    void Detach(Engine& engine);

    // A source started a sound; its voices are kept at its gain.
    void Track(AudioSource& source);
    void Tick(Engine& engine, double scaledDt, double unscaledDt) override;

    // Plays a short interface sound (a button, a panel opening) from the
    // library at the effects' volume, on no source: nothing waits for it.
    void PlayInterface(std::string_view name);

    bool muted() const { return mixer_.muted(); }
    // Mutes or unmutes everything; onMuteChanged hears a change.
    void SetMuted(bool muted);
    std::function<void(bool)> onMuteChanged;
    // Whether the M key mutes (on unless a scene takes the letter for itself).
    bool muteKey = true;
    void DumpLive(std::vector<std::string>& lines) const override;

private:
    AudioDevice* device_;
    AudioMixer mixer_;
    SoundLibrary sounds_;
    std::vector<ComponentHandle<AudioSource>> playing_;
};

}  // namespace platform
