/*
 * Builds sounds from synthesized samples, from a bare length or from Ogg Vorbis files, and holds
 * them as interleaved 16-bit stereo. The factories only record settings; the first pcm() call on a
 * clip that is not streamed runs Make(), which decodes the file or calls the stored generator,
 * then fits the result to the clip's rate or length. The samples, the generator and the decode
 * error are mutable state written under one once_flag, so decodeError() stays empty until pcm()
 * has run.
 */
#include "platform/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>


namespace platform {
namespace {

// Non-finite samples become silence and the rest are clamped before scaling, so the cast cannot
// overflow: 0.5 gives 16383.5, rounded to 16384, and -1 gives -32767.
std::int16_t ToPcm(float v) {
    const float c = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    return static_cast<std::int16_t>(std::lround(c * 32767.0f));
}

void MonoToStereo(const std::vector<float>& mono, std::vector<std::int16_t>& out) {
    out.resize(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) out[2 * i] = out[2 * i + 1] = ToPcm(mono[i]);
}

// An open vorbis file that closes itself.
struct VorbisFile {
    OggVorbis_File vf{};
    bool open = false;
    bool Open(const std::filesystem::path& file, std::string& error) {
        const int rc = ov_fopen(file.string().c_str(), &vf);
        open = rc == 0;
        if (!open) error = rc == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "cannot be read (" + std::to_string(rc) + ")";
        return open;
    }
    ~VorbisFile() {
        // Only a successful ov_fopen leaves something to release; after a failed one ov_clear must
        // not be called.
        if (open) ov_clear(&vf);
    }
};

}  // namespace

AudioClip::AudioClip(std::string name, int frequency) : name_(std::move(name)), frequency_(frequency) {
    // The rate divides in length() and Make(), so zero must never get in. The message reads name_
    // because the parameter has already been moved from.
    if (frequency_ <= 0) {
        throw std::invalid_argument("AudioClip '" + name_ + "': frequency must be positive (use AudioClip::kDefaultFrequency)");
    }
}

AudioClip::AudioClip(std::string name, const std::vector<float>& mono, int frequency)
    : AudioClip(std::move(name), frequency) {
    MonoToStereo(mono, pcm_);
}

AudioClipPtr AudioClip::Silent(std::string name, double lengthSeconds) {
    auto clip = std::make_shared<AudioClip>(std::move(name), kDefaultFrequency);
    // A negative or NaN length becomes 0, since a value below 0 would make length() count samples
    // instead.
    clip->fixedLength_ = lengthSeconds > 0.0 ? lengthSeconds : 0.0;
    return clip;
}

AudioClipPtr AudioClip::Lazy(std::string name, double lengthSeconds, std::function<std::vector<float>()> make) {
    auto clip = std::make_shared<AudioClip>(std::move(name), kDefaultFrequency);
    clip->fixedLength_ = lengthSeconds > 0.0 ? lengthSeconds : 0.0;
    clip->make_ = std::move(make);
    return clip;
}

AudioClipPtr AudioClip::FromFile(std::string name, const std::filesystem::path& file, double length, bool streamed,
                                 bool ducksMusic) {
    auto clip = std::make_shared<AudioClip>(std::move(name), kDefaultFrequency);
    clip->fixedLength_ = std::max(0.0, length);
    clip->file_ = file;
    clip->streamed_ = streamed;
    clip->ducksMusic_ = ducksMusic;
    // Make() returns at once when make_ is null, so a file clip needs some function here; with
    // file_ set it is not called.
    if (!streamed) clip->make_ = [] { return std::vector<float>{}; };  // Make() decodes the file
    return clip;
}

void AudioClip::Make() const {
    if (!make_) return;
    if (!file_.empty()) {
        std::string error;
        int rate = kDefaultFrequency;
        if (!DecodeOggVorbis(file_, pcm_, rate, error)) {
            // Any thread may decode: the error is kept for the device to report.
            decodeError_ = file_.string() + " " + error;
            // A decode that fails midway leaves the frames read so far; dropping them makes
            // audible() false instead of playing a fragment.
            pcm_.clear();
        } else if (rate != frequency_) {
            // The game's files are made at the device rate; a file that is
            // not is resampled (nearest frame) rather than played at the wrong pitch.
            const double step = static_cast<double>(rate) / frequency_;
            // A 22050 Hz file on a 44100 Hz clip has step 0.5, so 100 frames become 200 and
            // outputs 0 and 1 both read source frame 0. An empty file gives 0 frames, so the size
            // minus one below is never evaluated.
            const std::size_t frames = static_cast<std::size_t>(static_cast<double>(pcm_.size() / 2) / step);
            std::vector<std::int16_t> out(frames * 2);
            for (std::size_t i = 0; i < frames; ++i) {
                const std::size_t src = std::min(pcm_.size() / 2 - 1, static_cast<std::size_t>(static_cast<double>(i) * step));
                out[2 * i] = pcm_[2 * src];
                out[2 * i + 1] = pcm_[2 * src + 1];
            }
            pcm_ = std::move(out);
        }
    } else {
        std::vector<float> mono = make_();
        // Makes the samples agree with length(): 0.5 s at 44100 Hz is exactly 22050 samples, cut
        // or filled with zeros.
        mono.resize(static_cast<std::size_t>(std::llround(fixedLength_ * frequency_)), 0.0f);
        MonoToStereo(mono, pcm_);
    }
    // Frees whatever the generator captured. If it throws, this line is not reached and call_once
    // stays open, so the next pcm() call tries again.
    make_ = nullptr;
}

const std::vector<std::int16_t>& AudioClip::pcm() const {
    if (streamed_) return pcm_;
    std::call_once(made_, [this] { Make(); });
    return pcm_;
}

double AudioClip::length() const {
    // Reads the stored length or pcm_ directly, never pcm(), so asking for a length does not
    // trigger a decode.
    if (fixedLength_ >= 0.0) return fixedLength_;
    return static_cast<double>(pcm_.size() / kChannels) / frequency_;
}

bool DecodeOggVorbis(const std::filesystem::path& file, std::vector<std::int16_t>& stereo, int& frequency,
                     std::string& error) {
    VorbisFile f;
    if (!f.Open(file, error)) return false;
    const vorbis_info* info = ov_info(&f.vf, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        error = "has an unsupported channel layout";
        return false;
    }
    frequency = static_cast<int>(info->rate);
    const int channels = info->channels;
    const ogg_int64_t total = ov_pcm_total(&f.vf, -1);
    stereo.clear();
    // ov_pcm_total is negative when the total is unknown; the vector then simply grows as it is
    // filled.
    if (total > 0) stereo.reserve(static_cast<std::size_t>(total) * 2);
    char buffer[8192];
    int section = 0;
    while (true) {
        // Asks for little-endian, two-byte, signed samples. The result counts bytes, so 4096 bytes
        // of stereo are 2048 values or 1024 frames.
        const long got = ov_read(&f.vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            if (got == OV_HOLE) continue;  // a gap in the data: go on after it
            error = "is damaged (" + std::to_string(got) + ")";
            return false;
        }
        const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
        const std::size_t n = static_cast<std::size_t>(got) / sizeof(std::int16_t);
        if (channels == 2) {
            stereo.insert(stereo.end(), s, s + n);
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                stereo.push_back(s[i]);
                stereo.push_back(s[i]);
            }
        }
    }
    return true;
}

double OggVorbisLength(const std::filesystem::path& file, std::string& error) {
    VorbisFile f;
    if (!f.Open(file, error)) return -1.0;
    const double t = ov_time_total(&f.vf, -1);
    if (t < 0) {
        error = "has no length";
        return -1.0;
    }
    return t;
}

}  // namespace platform
