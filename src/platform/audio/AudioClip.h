#pragma once
// A sound: mono float samples at a fixed rate, with a name the scenes use to
// refer to it. A clip may also carry a length without samples (a stand-in for
// a sound that is known only by its duration), which plays as silence.
//
// Contract:
//  - length() is the playing time in seconds: samples / frequency, or the
//    stand-in length when there are no samples.
//  - Clips are immutable once shared; sources hold them by shared pointer so a
//    clip outlives every source that still plays it.
//  - A lazy clip knows its length up front and makes its samples on the first
//    call to samples() (main thread only), so runs that never play sound
//    (headless) never pay for long music.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);
    // A clip of `lengthSeconds` that has no sound data.
    static std::shared_ptr<const AudioClip> Silent(std::string name, double lengthSeconds);
    // A clip of `lengthSeconds` whose samples `make` produces when first
    // needed (cut or padded to that length).
    static std::shared_ptr<const AudioClip> Lazy(std::string name, double lengthSeconds,
                                                 std::function<std::vector<float>()> make);

    const std::string& name() const { return name_; }
    double length() const;
    int frequency() const { return frequency_; }
    std::size_t sampleCount() const { return samples().size(); }
    const std::vector<float>& samples() const;

private:
    std::string name_;
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> make_;
    int frequency_;
    double silentLength_ = 0.0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
