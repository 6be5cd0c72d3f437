#include "platform/sdl/SdlAudioDevice.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/sdl/QuietStderr.h"

namespace platform::sdl {

// A music file being read: opened on the game's thread, read on the sound
// thread under the device's stream lock.
struct SdlAudioDevice::Stream {
    VoiceId id = kNoVoice;
    AudioClipPtr clip;
    OggVorbis_File vf{};
    bool open = false;
    int channels = 2;
    float gain = 1.0f;
    bool loop = false;
    bool done = false;
    std::unique_ptr<Stream> next;  // starts where this one ends

    ~Stream() {
        if (open) ov_clear(&vf);
    }
    // Reads up to `frames` stereo frames into `out`; fewer only at the end.
    int Read(Sint16* out, int frames) {
        int got = 0;
        int section = 0;
        Sint16 mono[4096];
        while (got < frames) {
            long bytes;
            if (channels == 2) {
                bytes = ov_read(&vf, reinterpret_cast<char*>(out + 2 * got), (frames - got) * 4, 0, 2, 1, &section);
                if (bytes > 0) got += static_cast<int>(bytes / 4);
            } else {
                const int want = std::min(frames - got, static_cast<int>(sizeof mono / sizeof mono[0]));
                bytes = ov_read(&vf, reinterpret_cast<char*>(mono), want * 2, 0, 2, 1, &section);
                for (long i = 0; i < bytes / 2; ++i) out[2 * (got + i)] = out[2 * (got + i) + 1] = mono[i];
                if (bytes > 0) got += static_cast<int>(bytes / 2);
            }
            if (bytes == OV_HOLE) continue;
            if (bytes <= 0) break;  // the end (0) or damage (< 0): either way, no more
        }
        return got;
    }
};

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
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
    Mix_HookMusic(&SdlAudioDevice::MixMusic, device.get());
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, c] : converted_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
}

void SdlAudioDevice::MixMusic(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<Sint16*>(stream), bytes / 4);
}

void SdlAudioDevice::Mix(Sint16* out, int frames) {
    std::fill(out, out + 2 * frames, Sint16{0});
    std::lock_guard lock(streamsMutex_);
    if (paused_ || streams_.empty()) return;
    mixBuffer_.assign(static_cast<std::size_t>(frames) * 2, 0);
    std::vector<Sint16> block(static_cast<std::size_t>(frames) * 2);
    for (auto& slot : streams_) {
        int filled = 0;
        int emptyReads = 0;
        while (filled < frames && !slot->done) {
            const int got = slot->Read(block.data() + 2 * filled, frames - filled);
            filled += got;
            if (filled >= frames) break;
            emptyReads = got > 0 ? 0 : emptyReads + 1;
            // A loop runs from its last sample into its first; a file that
            // gives nothing even from its start is over.
            if (slot->loop && emptyReads < 2 && ov_pcm_seek(&slot->vf, 0) == 0) continue;
            if (slot->next) {
                // The queued clip takes over on the next sample; the first
                // is closed on the game's thread.
                std::unique_ptr<Stream> ended = std::move(slot);
                slot = std::move(ended->next);
                // mix what the first one gave with its gain, the rest with the next's
                const float g = ended->gain;
                for (int i = 0; i < 2 * filled; ++i) mixBuffer_[static_cast<std::size_t>(i)] +=
                    static_cast<std::int32_t>(std::lround(block[static_cast<std::size_t>(i)] * g));
                std::fill(block.begin(), block.begin() + 2 * filled, Sint16{0});
                ended->done = true;
                finished_.push_back(std::move(ended));
                continue;
            }
            slot->done = true;
        }
        const float g = slot->gain;
        for (int i = 0; i < 2 * filled; ++i) {
            mixBuffer_[static_cast<std::size_t>(i)] += static_cast<std::int32_t>(std::lround(block[static_cast<std::size_t>(i)] * g));
        }
        std::fill(block.begin(), block.end(), Sint16{0});
    }
    for (int i = 0; i < 2 * frames; ++i) {
        out[i] = static_cast<Sint16>(std::clamp<std::int32_t>(mixBuffer_[static_cast<std::size_t>(i)], -32768, 32767));
    }
}

std::unique_ptr<SdlAudioDevice::Stream> SdlAudioDevice::OpenStream(const AudioClipPtr& clip, float gain, bool loop) {
    auto s = std::make_unique<Stream>();
    if (ov_fopen(clip->file().string().c_str(), &s->vf) != 0) {
        Log::Warning("Audio: cannot open the music file " + clip->file().string() + " of '" + clip->name() + "'");
        return nullptr;
    }
    s->open = true;
    const vorbis_info* info = ov_info(&s->vf, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        Log::Warning("Audio: " + clip->file().string() + " has an unsupported channel layout");
        return nullptr;
    }
    if (info->rate != rate_) {
        Log::Warning("Audio: " + clip->file().string() + " is at " + std::to_string(info->rate) + " Hz, not " +
                     std::to_string(rate_) + "; it plays at the wrong speed");
    }
    s->channels = info->channels;
    s->clip = clip;
    s->gain = std::clamp(gain, 0.0f, 1.0f);
    s->loop = loop;
    s->id = nextVoice_++;
    return s;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClipPtr& clip) {
    auto it = converted_.find(clip.get());
    if (it != converted_.end()) return it->second.chunk;
    const auto& pcm = clip->pcm();
    // The chunk reads the clip's own samples: held once, never copied.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data())),
                                         static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
    if (!chunk) return nullptr;
    converted_.emplace(clip.get(), Converted{clip, chunk});
    return chunk;
}

VoiceId SdlAudioDevice::Play(const AudioClipPtr& clip, float gain, bool loop) {
    if (!clip) return kNoVoice;
    if (clip->streamed()) {
        auto s = OpenStream(clip, gain, loop);
        if (!s) return kNoVoice;
        const VoiceId id = s->id;
        {
            std::lock_guard lock(streamsMutex_);
            streams_.push_back(std::move(s));
        }
        Reap();
        return id;
    }
    if (clip->pcm().empty()) {
        if (!clip->decodeError().empty()) {
            static std::map<std::string, bool> told;
            if (!told[clip->name()]) Log::Warning("Audio: sound '" + clip->name() + "': " + clip->decodeError());
            told[clip->name()] = true;
        }
        return kNoVoice;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return kNoVoice;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return kNoVoice;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    channelVoice_[channel] = nextVoice_++;
    return channelVoice_[channel];
}

VoiceId SdlAudioDevice::PlayAfter(VoiceId previous, const AudioClipPtr& clip, float gain, bool loop) {
    if (!clip || !clip->streamed()) return kNoVoice;
    auto s = OpenStream(clip, gain, loop);
    if (!s) return kNoVoice;
    std::lock_guard lock(streamsMutex_);
    for (auto& slot : streams_) {
        if (slot->id != previous || slot->done || slot->loop || slot->next) continue;
        const VoiceId id = s->id;
        slot->next = std::move(s);
        return id;
    }
    return kNoVoice;  // the first has ended (or loops for ever): the caller starts this one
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
    if (c >= 0) {
        Mix_HaltChannel(c);
        channelVoice_[c] = kNoVoice;
        return;
    }
    std::vector<std::unique_ptr<Stream>> closing;
    {
        std::lock_guard lock(streamsMutex_);
        for (auto& slot : streams_) {
            if (slot->id == voice) {
                slot->done = true;
            } else if (slot->next && slot->next->id == voice) {
                closing.push_back(std::move(slot->next));
            }
        }
    }
    Reap();
}

void SdlAudioDevice::Reap() {
    // Files are closed here, on the game's thread, never on the sound thread.
    std::vector<std::unique_ptr<Stream>> closing;
    {
        std::lock_guard lock(streamsMutex_);
        for (auto& slot : streams_) {
            if (slot->done) closing.push_back(std::move(slot));
        }
        std::erase(streams_, nullptr);
        for (auto& f : finished_) closing.push_back(std::move(f));
        finished_.clear();
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    const int c = ChannelOf(voice);
    if (c >= 0) return Mix_Playing(c) != 0;
    if (voice == kNoVoice) return false;
    std::lock_guard lock(streamsMutex_);
    for (const auto& slot : streams_) {
        if (slot->id == voice) return !slot->done;
        if (slot->next && slot->next->id == voice) return true;
    }
    return false;
}

void SdlAudioDevice::SetGain(VoiceId voice, float gain) {
    const int c = ChannelOf(voice);
    if (c >= 0) {
        Mix_Volume(c, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        return;
    }
    {
        std::lock_guard lock(streamsMutex_);
        for (auto& slot : streams_) {
            if (slot->id == voice) slot->gain = std::clamp(gain, 0.0f, 1.0f);
            if (slot->next && slot->next->id == voice) slot->next->gain = std::clamp(gain, 0.0f, 1.0f);
        }
    }
    Reap();
}

void SdlAudioDevice::SetPaused(bool paused) {
    {
        std::lock_guard lock(streamsMutex_);
        if (paused_ == paused) return;
        paused_ = paused;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

int SdlAudioDevice::streamCount() const {
    std::lock_guard lock(streamsMutex_);
    int n = 0;
    for (const auto& slot : streams_) n += (slot->done ? 0 : 1) + (slot->next ? 1 : 0);
    return n;
}

}  // namespace platform::sdl
