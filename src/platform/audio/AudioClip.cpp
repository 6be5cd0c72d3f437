/*
 * Holds samples that are given outright, absent, or made on demand. Silent and Lazy both start
 * with an empty sample vector and a stored length; samples() later fills a lazy clip in place, and
 * length() reads whichever of the two applies.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency) {
    if (frequency_ <= 0) {
        throw std::invalid_argument("AudioClip '" + name_ + "': frequency must be positive (use AudioClip::kDefaultFrequency)");
    }
}

AudioClipPtr AudioClip::Silent(std::string name, double lengthSeconds) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{});
    clip->silentLength_ = lengthSeconds > 0.0 ? lengthSeconds : 0.0;
    return clip;
}

AudioClipPtr AudioClip::Lazy(std::string name, double lengthSeconds, std::function<std::vector<float>()> make) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{});
    clip->silentLength_ = lengthSeconds > 0.0 ? lengthSeconds : 0.0;
    clip->make_ = std::move(make);
    return clip;
}

const std::vector<float>& AudioClip::samples() const {
    if (make_) {
        samples_ = make_();
        // Forces the result to the announced length: 19.2 s at 44100 Hz gives 846720 samples, so
        // length() stays the same, up to rounding, once make_ is cleared.
        samples_.resize(static_cast<std::size_t>(std::llround(silentLength_ * frequency_)), 0.0f);
        make_ = nullptr;
    }
    return samples_;
}

double AudioClip::length() const {
    if (make_ || samples_.empty()) return silentLength_;
    return static_cast<double>(samples_.size()) / frequency_;
}

}  // namespace platform
