#pragma once
// Where sound is heard. The engine talks to one device; the SDL mixer
// backend plays through the sound card, the null twin plays nothing.
//
// Contract:
//  - Play returns a voice id (> 0) while the device plays the clip, or
//    kNoVoice when it plays nothing (no device, no free channel, no samples).
//    Sources without a voice measure their playing time in game time instead.
//  - A voice id is never reused for another sound, so IsPlaying of an old id
//    is false even when its channel now plays something else.
//  - Stop and SetGain of an unknown or finished voice do nothing.
//  - PlayAfter queues a clip to start on the sample after `previous` ends
//    (an intro running into its loop with no gap); kNoVoice when the device
//    cannot (the caller then starts it itself when the first has ended).
//    A queued voice counts as playing.
//  - SetPaused(true) holds every voice where it is (the window is away);
//    false goes on from there.
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace platform {

using VoiceId = std::int64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool IsSilent() const = 0;
    // `gain` is linear (0 silent, 1 full).
    virtual VoiceId Play(const AudioClipPtr& clip, float gain, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual VoiceId PlayAfter(VoiceId, const AudioClipPtr&, float, bool) { return kNoVoice; }
    virtual void SetPaused(bool) {}
};

}  // namespace platform
