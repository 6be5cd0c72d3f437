#pragma once
// Plays clips through SDL_mixer: one mixer channel per playing voice.
//
// Contract (beyond AudioDevice):
//  - OpenOrSilent starts the audio subsystem and opens the sound card; when
//    either fails it writes one log line saying the game goes on silent and
//    returns the null device, so the caller never has to care.
//  - Clips are converted to the device format once and kept while the device
//    lives; the device keeps each clip alive while it has its samples.
#include <map>
#include <memory>
#include <vector>

#include <SDL2/SDL_mixer.h>

#include "platform/audio/AudioDevice.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform::sdl {

class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    static std::unique_ptr<AudioDevice> OpenOrSilent(SdlLibraries& libraries);

    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsSilent() const override { return false; }
    VoiceId Play(const AudioClipPtr& clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetGain(VoiceId voice, float gain) override;

private:
    SdlAudioDevice() = default;
    struct Converted {
        AudioClipPtr clip;
        std::vector<Sint16> pcm;  // interleaved stereo at the device rate
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int ChannelOf(VoiceId voice) const;

    std::map<const AudioClip*, Converted> converted_;
    VoiceId channelVoice_[kChannels] = {};
    VoiceId nextVoice_ = 1;
    int rate_ = AudioClip::kDefaultFrequency;
};

}  // namespace platform::sdl
