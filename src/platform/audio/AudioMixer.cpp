/*
 * Keeps a decibel level per group and turns it into the linear gain that sources multiply into
 * their volume. SetFloat stores a level, StepDuck moves a separate music gain, and GroupGain
 * combines both with the mute flag at the moment it is asked, so a change is heard once gains are
 * next read.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

AudioMixer::AudioMixer() {
    AddGroup("BGM", "BgmVolume");
    AddGroup("SE", "SeVolume");
}

void AudioMixer::AddGroup(std::string group, std::string exposedParameter) {
    groups_.push_back({std::move(group), std::move(exposedParameter), 0.0f});
}

const AudioMixer::Group* AudioMixer::FindByParameter(std::string_view name) const {
    for (const Group& g : groups_) {
        if (g.parameter == name) return &g;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    auto* group = const_cast<Group*>(FindByParameter(name));
    if (!group) {
        Log::Warning("AudioMixer: no exposed parameter '" + std::string(name) + "' (known: BgmVolume, SeVolume)");
        return false;
    }
    if (std::isnan(decibels)) {
        Log::Warning("AudioMixer: '" + std::string(name) + "' set to NaN; value kept");
        return false;
    }
    group->decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Group* group = FindByParameter(name);
    if (!group) return false;
    decibels = group->decibels;
    return true;
}

float AudioMixer::GroupGain(std::string_view group) const {
    // Mute comes before the lookup, so it also silences sources whose group is unknown.
    if (muted_) return 0.0f;
    for (const Group& g : groups_) {
        if (g.name == group) return DecibelsToGain(g.decibels) * (g.name == kDuckedGroup ? duck_ : 1.0f);
    }
    return 1.0f;
}

void AudioMixer::StepDuck(bool down, double seconds) {
    // Down quickly (a fifth of a second to the floor) so the moment lands
    // clear; up slowly (a second and a half) so the music comes back, not
    // jumps back. Linear in decibels, which the ear hears as even.
    const float floorDb = kDuckDecibels;
    // The level is recovered from the stored gain; the test keeps log10 away from zero.
    float db = duck_ > 0.0f ? 20.0f * std::log10(duck_) : floorDb;
    // The full 9 dB takes 0.2 s down (45 dB/s) or 1.5 s up (6 dB/s), so 0.1 s downwards from 0 dB
    // reaches -4.5 dB, a gain of about 0.6.
    const float rate = down ? -floorDb / 0.2f : -floorDb / 1.5f;
    db += (down ? -1.0f : 1.0f) * rate * static_cast<float>(std::max(0.0, seconds));
    db = std::clamp(db, floorDb, 0.0f);
    duck_ = db >= 0.0f ? 1.0f : std::pow(10.0f, db / 20.0f);
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Written as a negation so that NaN also gives silence.
    if (!(decibels > kMinDecibels)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

}  // namespace platform
