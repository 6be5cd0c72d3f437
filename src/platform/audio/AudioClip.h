#pragma once
// A sound: 16-bit stereo frames at a fixed rate, with a name the scenes use
// to refer to it. A clip may also carry a length without samples (a stand-in
// for a sound that is known only by its duration), which plays as silence.
//
// Contract:
//  - length() is the playing time in seconds: frames / frequency, or the
//    length given up front for a lazy, silent or file clip.
//  - Clips are immutable once shared; sources hold them by shared pointer so a
//    clip outlives every source that still plays it.
//  - pcm() holds the samples once, as the sound card takes them (interleaved
//    stereo, 16-bit), so the device plays them without a copy. A lazy clip
//    makes them on the first call; a file clip decodes its Ogg Vorbis file
//    then. Either is safe from any thread and happens once (a second caller
//    waits for the first), so a loader thread can decode ahead of the game.
//  - A streamed clip (music) is never decoded into memory: pcm() stays empty
//    and the device reads the file as it plays.
//  - ducksMusic(): while it plays, music is turned down under it (the big
//    moments: fanfares, cut-ins, jackpots).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;
    static constexpr int kChannels = 2;

    // Mono float samples in [-1, 1] (synthesized sounds), kept as 16-bit stereo.
    AudioClip(std::string name, const std::vector<float>& mono, int frequency = kDefaultFrequency);
    // A clip of `lengthSeconds` that has no sound data.
    static AudioClipPtr Silent(std::string name, double lengthSeconds);
    // A clip of `lengthSeconds` whose mono samples `make` produces when first
    // needed (cut or padded to that length).
    static AudioClipPtr Lazy(std::string name, double lengthSeconds, std::function<std::vector<float>()> make);
    // A clip read from an Ogg Vorbis file of `lengthSeconds` (see
    // OggVorbisLength): its samples decoded on first use, or streamed from
    // the file as it plays.
    static AudioClipPtr FromFile(std::string name, const std::filesystem::path& file, double lengthSeconds,
                                 bool streamed, bool ducksMusic);

    const std::string& name() const { return name_; }
    double length() const;
    int frequency() const { return frequency_; }
    bool streamed() const { return streamed_; }
    bool ducksMusic() const { return ducksMusic_; }
    const std::filesystem::path& file() const { return file_; }
    // Stereo frames held (0 before a lazy clip is made, and for streamed ones).
    std::size_t frameCount() const { return pcm().size() / kChannels; }
    const std::vector<std::int16_t>& pcm() const;
    // Whether there is anything to hear: samples, or a file to stream.
    bool audible() const { return streamed_ || !pcm().empty(); }
    // Why a file clip has no samples after decoding ("" when it has them).
    const std::string& decodeError() const { return decodeError_; }

    AudioClip(std::string name, int frequency);  // for the factories

private:
    void Make() const;

    std::string name_;
    mutable std::vector<std::int16_t> pcm_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag made_;
    mutable std::string decodeError_;
    int frequency_;
    double fixedLength_ = -1.0;  // < 0: from the samples
    std::filesystem::path file_;
    bool streamed_ = false;
    bool ducksMusic_ = false;
};

// Reads an Ogg Vorbis file into 16-bit stereo at its own rate; false with
// `error` when it is not one. `frequency` receives the rate.
bool DecodeOggVorbis(const std::filesystem::path& file, std::vector<std::int16_t>& stereo, int& frequency,
                     std::string& error);
// The playing time of an Ogg Vorbis file from its headers; < 0 with `error`.
double OggVorbisLength(const std::filesystem::path& file, std::string& error);

}  // namespace platform
