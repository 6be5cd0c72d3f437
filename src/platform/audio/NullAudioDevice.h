#pragma once
// The silent device: headless runs, tests, and machines where no sound card
// opens. Plays nothing, so every source times itself in game time.
#include "platform/audio/AudioDevice.h"

namespace platform {

class NullAudioDevice final : public AudioDevice {
public:
    bool IsSilent() const override { return true; }
    VoiceId Play(const AudioClipPtr&, float, bool) override { return kNoVoice; }
    void Stop(VoiceId) override {}
    bool IsPlaying(VoiceId) const override { return false; }
    void SetGain(VoiceId, float) override {}
};

}  // namespace platform
