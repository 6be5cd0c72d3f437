/*
 * Opens SDL_mixer and plays clips on its channels, handing out voice ids that callers use to stop,
 * query or change a sound. Play converts a clip on first use through ChunkFor and records the new
 * id under the channel it got; the other calls look that channel up with ChannelOf. An id whose
 * channel has since gone to a newer voice is no longer found, so late calls with it leave the
 * newer sound alone.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/sdl/QuietStderr.h"

namespace platform::sdl {

std::unique_ptr<AudioDevice> SdlAudioDevice::OpenOrSilent(SdlLibraries& libraries) {
    QuietStderr quiet;
    if (!libraries.Start(SDL_INIT_AUDIO)) {
        quiet.Restore();
        Log::Warning(std::string("Audio: no sound system (") + SDL_GetError() + "); the game goes on silent");
        return std::make_unique<NullAudioDevice>();
    }
    // No format changes allowed: SDL converts to the card, our buffers stay
    // 16-bit stereo at 44.1 kHz.
    const bool opened = Mix_OpenAudioDevice(AudioClip::kDefaultFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
    quiet.Restore();
    if (!opened) {
        Log::Warning(std::string("Audio: no sound device opened (") + Mix_GetError() + "); the game goes on silent");
        return std::make_unique<NullAudioDevice>();
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels are halted before their chunks are freed, and the mixer closes last; the pcm
    // buffers go afterwards with converted_.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : converted_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClipPtr& clip) {
    auto it = converted_.find(clip.get());
    if (it != converted_.end()) return it->second.chunk;
    Converted c;
    c.clip = clip;
    const auto& in = clip->samples();
    // Resample by nearest neighbour when a clip was made at another rate: the
    // synthesized sounds all use the device rate, so this path is rare.
    const double step = static_cast<double>(clip->frequency()) / rate_;
    // A 22050 Hz clip on a 44100 Hz device has step 0.5, so 1000 samples become 2000 frames, and
    // frame 3 reads sample 1.
    const std::size_t frames = static_cast<std::size_t>(std::floor(static_cast<double>(in.size()) / step));
    c.pcm.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float v = std::clamp(in[std::min(in.size() - 1, static_cast<std::size_t>(i * step))], -1.0f, 1.0f);
        const auto s = static_cast<Sint16>(std::lround(v * 32767.0f));
        c.pcm[2 * i] = s;
        c.pcm[2 * i + 1] = s;
    }
    // The chunk points into c.pcm without copying it. Moving c into the map hands over the same
    // heap buffer, so the pointer stays valid, and the held clip keeps its address, the map key,
    // from being reused.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * sizeof(Sint16)));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    converted_.emplace(clip.get(), std::move(c));
    return chunk;
}

VoiceId SdlAudioDevice::Play(const AudioClipPtr& clip, float gain, bool loop) {
    if (!clip || clip->samples().empty()) return kNoVoice;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return kNoVoice;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return kNoVoice;
    // A channel keeps its volume from one sound to the next, so it is set on each play.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channelVoice_[channel] = nextVoice_++;
    return channelVoice_[channel];
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == kNoVoice) return -1;
    for (int c = 0; c < kChannels; ++c) {
        if (channelVoice_[c] == voice) return c;
    }
    return -1;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    channelVoice_[c] = kNoVoice;
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    const int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

void SdlAudioDevice::SetGain(VoiceId voice, float gain) {
    const int c = ChannelOf(voice);
    if (c >= 0) Mix_Volume(c, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace platform::sdl
