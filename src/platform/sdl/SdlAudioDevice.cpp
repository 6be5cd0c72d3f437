/*
 * Plays effects from decoded samples and music from Ogg Vorbis files by summing both in a callback
 * that the mixer library runs on its sound thread. Play, PlayAfter, Stop and SetGain change the
 * voices on the game's thread, and Mix reads the same lists under the same mutex. The sound thread
 * does not close an ended stream: it marks it done or parks it in finished_, and the next Play,
 * Stop or SetGain calls Reap, which closes files and lets clips go once the lock is released.
 */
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
    // Set by Stop, or by the sound thread when the data runs out; from then on the mixing loop
    // passes the stream over and Reap takes it out of the list.
    bool done = false;
    std::unique_ptr<Stream> next;  // starts where this one ends

    ~Stream() {
        // vf holds a file just when ov_fopen succeeded; a stream that failed to open has nothing
        // to clear.
        if (open) ov_clear(&vf);
    }
    // Reads up to `frames` stereo frames into `out`; fewer only at the end.
    int Read(Sint16* out, int frames) {
        int got = 0;
        int section = 0;
        Sint16 mono[4096];
        while (got < frames) {
            // ov_read may hand back less than was asked for, hence the loop. A stereo frame takes
            // 4 bytes and a mono one 2; mono passes through a side buffer of 4096 samples, and
            // each sample is written to both the left and the right place.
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
            // OV_HOLE reports a gap that decoding can get past, so the read is tried again. It is
            // negative too, so this test has to stand before the next one.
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
    // Every voice is mixed here, in the music hook; the mixer's own
    // channels stay unused.
    Mix_AllocateChannels(0);
    // The constructor is private, out of reach of std::make_unique. The hook keeps the bare
    // pointer; returning the unique_ptr moves the ownership and not the object, so the pointer
    // holds until the destructor unhooks it.
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
    Mix_HookMusic(&SdlAudioDevice::MixMusic, device.get());
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Unhooked first, so the sound thread no longer calls Mix with this pointer when the mutex and
    // the voice lists are destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
}

void SdlAudioDevice::MixMusic(void* self, Uint8* stream, int bytes) {
    // A frame is two 16-bit samples, 4 bytes: a buffer of 4096 bytes holds 1024 frames.
    static_cast<SdlAudioDevice*>(self)->Mix(reinterpret_cast<Sint16*>(stream), bytes / 4);
}

void SdlAudioDevice::Mix(Sint16* out, int frames) {
    // Silence is written first, so the early return below leaves a filled buffer. While paused no
    // voice is read, so each goes on later from where it stood.
    std::fill(out, out + 2 * frames, Sint16{0});
    std::lock_guard lock(mutex_);
    if (paused_ || (streams_.empty() && effects_.empty())) return;
    mix_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    block_.resize(static_cast<std::size_t>(frames) * 2);
    MixStreams(frames);
    MixEffects(frames);
    // The limiter: a frame louder than the ceiling is brought down to it at
    // once (no sample passes), and the gain comes back over about 80 ms.
    // Below the ceiling the samples pass unchanged.
    constexpr float kCeilingSamples = kCeiling * 32767.0f;
    // The share of the missing gain won back per frame: at 44100 Hz it is 1 - exp(-1 / 3528),
    // about 0.00028.
    const float release = 1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(rate_)));
    float g = limiterGain_;
    for (int i = 0; i < frames; ++i) {
        const float l = mix_[2 * static_cast<std::size_t>(i)];
        const float r = mix_[2 * static_cast<std::size_t>(i) + 1];
        const float peak = std::max(std::abs(l), std::abs(r));
        g = std::min(1.0f, g + (1.0f - g) * release);
        // Two voices at 32767 sum to 65534; against a ceiling of about 27570 the gain drops to
        // about 0.42 on that very frame. A silent frame has a peak of 0, fails the test and so is
        // not divided by.
        if (peak * g > kCeilingSamples) g = kCeilingSamples / peak;
        out[2 * i] = static_cast<Sint16>(std::lround(std::clamp(l * g, -32768.0f, 32767.0f)));
        out[2 * i + 1] = static_cast<Sint16>(std::lround(std::clamp(r * g, -32768.0f, 32767.0f)));
    }
    limiterGain_ = g;
}

void SdlAudioDevice::MixStreams(int frames) {
    for (auto& slot : streams_) {
        int filled = 0;
        int emptyReads = 0;
        std::fill(block_.begin(), block_.end(), Sint16{0});
        // A short read means the file has ended, and the rest of the block comes from the loop's
        // start or the queued stream. With 1024 frames wanted and 300 left in a looping file, 300
        // are read, the file is rewound and the next pass reads 724.
        while (filled < frames && !slot->done) {
            const int got = slot->Read(block_.data() + 2 * filled, frames - filled);
            filled += got;
            if (filled >= frames) break;
            // Two empty reads in a row, the second straight after a rewind, end a loop that has no
            // samples; without the count it would spin here with the lock held.
            emptyReads = got > 0 ? 0 : emptyReads + 1;
            // A loop runs from its last sample into its first; a file that
            // gives nothing even from its start is over.
            if (slot->loop && emptyReads < 2 && ov_pcm_seek(&slot->vf, 0) == 0) continue;
            if (slot->next) {
                // The queued clip takes over on the next sample; the first
                // is closed on the game's thread.
                const float g = slot->gain;
                for (int i = 0; i < 2 * filled; ++i) mix_[static_cast<std::size_t>(i)] += block_[static_cast<std::size_t>(i)] * g;
                // The ended stream's part has just been added at its own gain. The addition after
                // the loop starts again from sample 0 at the new stream's gain, so that part must
                // be zero by then or it would sound twice.
                std::fill(block_.begin(), block_.begin() + 2 * filled, Sint16{0});
                // The old stream is moved out before its follower moves in: assigning slot->next
                // straight to slot would destroy the old one here, on the sound thread.
                std::unique_ptr<Stream> ended = std::move(slot);
                slot = std::move(ended->next);
                ended->done = true;
                finished_.push_back(std::move(ended));
                continue;
            }
            slot->done = true;
        }
        const float g = slot->gain;
        for (int i = 0; i < 2 * filled; ++i) mix_[static_cast<std::size_t>(i)] += block_[static_cast<std::size_t>(i)] * g;
    }
}

void SdlAudioDevice::MixEffects(int frames) {
    for (Effect& e : effects_) {
        if (e.done) continue;
        const auto& pcm = e.clip->pcm();
        const std::size_t total = pcm.size() / 2;
        int i = 0;
        // The test on total keeps a looping clip without samples from circling here for ever.
        while (i < frames && total > 0) {
            if (e.frame >= total) {
                if (!e.loop) break;
                e.frame = 0;
            }
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(frames - i), total - e.frame);
            const std::int16_t* src = pcm.data() + 2 * e.frame;
            float* dst = mix_.data() + 2 * static_cast<std::size_t>(i);
            for (std::size_t k = 0; k < 2 * n; ++k) dst[k] += static_cast<float>(src[k]) * e.gain;
            e.frame += n;
            i += static_cast<int>(n);
        }
        if (!e.loop && e.frame >= total) e.done = true;
    }
}

// Callers run this before they take the lock, so a slow disk does not hold up the sound thread.
// Once the file is open, an early return closes it through Stream's destructor. The voice number
// is taken last, so a failed open uses none up.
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

VoiceId SdlAudioDevice::Play(const AudioClipPtr& clip, float gain, bool loop) {
    if (!clip) return kNoVoice;
    // Ended effects are cleared out first so that they do not count against kChannels. Past that
    // limit a new effect is refused; it does not push out an older one.
    Reap();
    if (clip->streamed()) {
        auto s = OpenStream(clip, gain, loop);
        if (!s) return kNoVoice;
        const VoiceId id = s->id;
        std::lock_guard lock(mutex_);
        streams_.push_back(std::move(s));
        return id;
    }
    if (clip->pcm().empty()) {  // decoded here if the loader has not got to it yet
        if (!clip->decodeError().empty()) {
            // The names already warned about: a broken sound asked for again and again gives one
            // line in the log.
            static std::vector<std::string> told;
            if (std::find(told.begin(), told.end(), clip->name()) == told.end()) {
                told.push_back(clip->name());
                Log::Warning("Audio: sound '" + clip->name() + "': " + clip->decodeError());
            }
        }
        return kNoVoice;
    }
    std::lock_guard lock(mutex_);
    if (effects_.size() >= static_cast<std::size_t>(kChannels)) return kNoVoice;
    Effect e;
    e.id = nextVoice_++;
    e.clip = clip;
    e.gain = std::clamp(gain, 0.0f, 1.0f);
    e.loop = loop;
    effects_.push_back(std::move(e));
    return effects_.back().id;
}

VoiceId SdlAudioDevice::PlayAfter(VoiceId previous, const AudioClipPtr& clip, float gain, bool loop) {
    if (!clip || !clip->streamed()) return kNoVoice;
    auto s = OpenStream(clip, gain, loop);
    if (!s) return kNoVoice;
    std::lock_guard lock(mutex_);
    for (auto& slot : streams_) {
        // A slot takes one follower. A second call for the same voice, or one naming a voice that
        // is itself still queued, finds no match, and the stream just opened is closed as the
        // function ends.
        if (slot->id != previous || slot->done || slot->loop || slot->next) continue;
        const VoiceId id = s->id;
        slot->next = std::move(s);
        return id;
    }
    return kNoVoice;  // the first has ended (or loops for ever): the caller starts this one
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (voice == kNoVoice) return;
    // Declared outside the lock's block, so the file is closed after the mutex is released.
    std::vector<std::unique_ptr<Stream>> closing;
    {
        std::lock_guard lock(mutex_);
        for (Effect& e : effects_) {
            if (e.id == voice) e.done = true;
        }
        for (auto& slot : streams_) {
            // Stopping a voice drops its queued follower with it, since the slot owns both.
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
    // Files are closed and clips let go here, on the game's thread, never
    // on the sound thread.
    std::vector<std::unique_ptr<Stream>> closing;
    std::vector<AudioClipPtr> clips;
    {
        std::lock_guard lock(mutex_);
        for (auto& slot : streams_) {
            if (slot->done) closing.push_back(std::move(slot));
        }
        // The slots moved from above are null now; they go in one pass, after the loop that walks
        // the list.
        std::erase(streams_, nullptr);
        for (auto& f : finished_) closing.push_back(std::move(f));
        finished_.clear();
        for (Effect& e : effects_) {
            if (e.done) clips.push_back(std::move(e.clip));
        }
        std::erase_if(effects_, [](const Effect& e) { return e.done; });
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (voice == kNoVoice) return false;
    std::lock_guard lock(mutex_);
    for (const Effect& e : effects_) {
        if (e.id == voice) return !e.done;
    }
    for (const auto& slot : streams_) {
        if (slot->id == voice) return !slot->done;
        // A queued stream counts as playing before its first sample is heard.
        if (slot->next && slot->next->id == voice) return true;
    }
    return false;
}

void SdlAudioDevice::SetGain(VoiceId voice, float gain) {
    const float g = std::clamp(gain, 0.0f, 1.0f);
    {
        std::lock_guard lock(mutex_);
        for (Effect& e : effects_) {
            if (e.id == voice) e.gain = g;
        }
        for (auto& slot : streams_) {
            if (slot->id == voice) slot->gain = g;
            if (slot->next && slot->next->id == voice) slot->next->gain = g;
        }
    }
    Reap();
}

void SdlAudioDevice::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

int SdlAudioDevice::streamCount() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& slot : streams_) n += (slot->done ? 0 : 1) + (slot->next ? 1 : 0);
    return n;
}

}  // namespace platform::sdl
