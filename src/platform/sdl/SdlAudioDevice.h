#pragma once
// Plays clips through SDL_mixer: one mixer channel per playing effect, and
// music streamed from its Ogg Vorbis file through the mixer's music hook.
//
// Contract (beyond AudioDevice):
//  - OpenOrSilent starts the audio subsystem and opens the sound card; when
//    either fails it writes one log line saying the game goes on silent and
//    returns the null device, so the caller never has to care.
//  - Effects play from the clip's own 16-bit samples (no copy); the device
//    keeps each clip alive while a channel may still read it.
//  - Streamed clips (music) are read from their file a block at a time on
//    the sound thread; a looping one runs from its end into its start with
//    no gap, and a queued one starts on the sample after the one before it.
//    Opening the file happens on the caller's thread, so a file that cannot
//    be opened gives kNoVoice and one warning.
#include <map>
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

    struct Stream;  // a music file being read (SdlAudioDevice.cpp)

private:
    SdlAudioDevice() = default;
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    int ChannelOf(VoiceId voice) const;
    std::unique_ptr<Stream> OpenStream(const AudioClipPtr& clip, float gain, bool loop);
    static void MixMusic(void* self, Uint8* stream, int bytes);
    void Mix(Sint16* out, int frames);
    void Reap();

    struct Converted {
        AudioClipPtr clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, Converted> converted_;
    VoiceId channelVoice_[kChannels] = {};
    VoiceId nextVoice_ = 1;
    int rate_ = AudioClip::kDefaultFrequency;

    mutable std::mutex streamsMutex_;  // the sound thread reads the streams
    std::vector<std::unique_ptr<Stream>> streams_;
    std::vector<std::unique_ptr<Stream>> finished_;  // closed on the caller's thread
    bool paused_ = false;
    std::vector<std::int32_t> mixBuffer_;
};

}  // namespace platform::sdl
