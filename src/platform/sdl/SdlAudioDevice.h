#pragma once
// Plays clips on the sound card opened through SDL_mixer, mixing every voice
// itself on the sound thread (through the mixer's music hook): effects from
// their clips' 16-bit samples, music streamed from its Ogg Vorbis file, and
// a peak limiter on the sum, so however many sounds meet, the output never
// clips and never passes -1 dBFS.
//
// Contract (beyond AudioDevice):
//  - OpenOrSilent starts the audio subsystem and opens the sound card; when
//    either fails it writes one log line saying the game goes on silent and
//    returns the null device, so the caller never has to care.
//  - Effects play from the clip's own 16-bit samples (no copy); a voice
//    keeps its clip alive while it plays. Up to kChannels effects at once.
//  - Streamed clips (music) are read from their file a block at a time on
//    the sound thread; a looping one runs from its end into its start with
//    no gap, and a queued one starts on the sample after the one before it.
//    Opening the file happens on the caller's thread, so a file that cannot
//    be opened gives kNoVoice and one warning.
#include <memory>
#include <mutex>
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
    VoiceId PlayAfter(VoiceId previous, const AudioClipPtr& clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPaused(bool paused) override;

    // Streams playing or queued now (tests).
    int streamCount() const;

    // The output ceiling: -1.5 dBFS (10^(-1.5/20)), so even the peaks between
    // samples stay under -1 dBFS.
    static constexpr float kCeiling = 0.8414f;
    // Mixes `frames` stereo frames of everything playing into `out` (the
    // sound thread calls it; tests call it to hear what would be played).
    void Mix(Sint16* out, int frames);

    struct Stream;  // a music file being read (SdlAudioDevice.cpp)

private:
    SdlAudioDevice() = default;
    std::unique_ptr<Stream> OpenStream(const AudioClipPtr& clip, float gain, bool loop);
    static void MixMusic(void* self, Uint8* stream, int bytes);
    void MixStreams(int frames);
    void MixEffects(int frames);
    void Reap();

    struct Effect {
        VoiceId id = kNoVoice;
        AudioClipPtr clip;
        std::size_t frame = 0;  // the next frame to play
        float gain = 1.0f;
        bool loop = false;
        bool done = false;
    };

    VoiceId nextVoice_ = 1;
    int rate_ = AudioClip::kDefaultFrequency;

    mutable std::mutex mutex_;  // the sound thread reads the voices
    std::vector<std::unique_ptr<Stream>> streams_;
    std::vector<std::unique_ptr<Stream>> finished_;  // closed on the caller's thread
    std::vector<Effect> effects_;
    std::vector<AudioClipPtr> releasing_;  // let go on the caller's thread
    bool paused_ = false;
    std::vector<float> mix_;
    std::vector<Sint16> block_;
    float limiterGain_ = 1.0f;
};

}  // namespace platform::sdl
