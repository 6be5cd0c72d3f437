/*
 * Keeps the keyframes of one property sorted and reads values between them. AddKey and
 * AddSpriteKey check the kind of track, then go through InsertKey, the one place where keys are
 * added, so sorted and distinct times hold for the readers. Evaluate and SpriteAt find their place
 * with StepIndex, whose binary search relies on that order.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

bool IsStepProperty(AnimatedProperty property) {
    return property == AnimatedProperty::SpriteName || property == AnimatedProperty::Active;
}

std::string_view AnimatedPropertyName(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalPositionX: return "localPosition.x";
        case AnimatedProperty::LocalPositionY: return "localPosition.y";
        case AnimatedProperty::LocalPositionZ: return "localPosition.z";
        case AnimatedProperty::LocalScaleX: return "localScale.x";
        case AnimatedProperty::LocalScaleY: return "localScale.y";
        case AnimatedProperty::RotationZ: return "localRotation.z";
        case AnimatedProperty::ColorR: return "color.r";
        case AnimatedProperty::ColorG: return "color.g";
        case AnimatedProperty::ColorB: return "color.b";
        case AnimatedProperty::ColorA: return "color.a";
        case AnimatedProperty::SpriteName: return "sprite";
        case AnimatedProperty::Active: return "active";
    }
    return "?";
}

AnimationTrack::AnimationTrack(std::string path, AnimatedProperty property)
    : path_(std::move(path)), property_(property) {}

Keyframe& AnimationTrack::InsertKey(float time) {
    // Written as a negation so that NaN, which fails every such comparison, is rejected along with
    // negative times.
    if (!(time >= 0.0f)) {
        throw std::invalid_argument("AnimationTrack '" + path_ + "' " +
                                    std::string(AnimatedPropertyName(property_)) +
                                    ": key times must be >= 0 seconds from the state's start");
    }
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // The existing key is reused: AddKey(1, 5) followed by AddKey(1, 7) leaves one key with value
    // 7, and no two keys are zero seconds apart.
    if (it != keys_.end() && it->time == time) return *it;
    it = keys_.insert(it, Keyframe{});
    it->time = time;
    return *it;
}

AnimationTrack& AnimationTrack::AddKey(float time, float value) {
    if (property_ == AnimatedProperty::SpriteName) {
        throw std::invalid_argument("AnimationTrack '" + path_ +
                                    "': a sprite track takes AddSpriteKey(time, name), not AddKey");
    }
    InsertKey(time).value = value;
    return *this;
}

AnimationTrack& AnimationTrack::AddSpriteKey(float time, std::string sprite) {
    if (property_ != AnimatedProperty::SpriteName) {
        throw std::invalid_argument("AnimationTrack '" + path_ + "' " +
                                    std::string(AnimatedPropertyName(property_)) +
                                    ": AddSpriteKey is only for SpriteName tracks; use AddKey");
    }
    InsertKey(time).sprite = std::move(sprite);
    return *this;
}

std::size_t AnimationTrack::StepIndex(float time) const {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // With keys at 0, 1 and 2, time 1 stops upper_bound at index 2 and gives 1. An empty track
    // gives 0 as well, so callers check for keys first.
    return it == keys_.begin() ? 0 : static_cast<std::size_t>(it - keys_.begin()) - 1;
}

float AnimationTrack::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (IsStepProperty(property_)) return keys_[StepIndex(time)].value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above leave a time between the first and last key, so i + 1 exists. Keys at
    // 1 and 3 with values 10 and 20 give, at 1.5, u = 0.25 and the value 12.5.
    const std::size_t i = StepIndex(time);
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    const float u = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * u;
}

const std::string& AnimationTrack::SpriteAt(float time) const {
    // Static, so the returned reference stays valid when there is no key to refer to.
    static const std::string kNone;
    if (keys_.empty()) return kNone;
    return keys_[StepIndex(time)].sprite;
}

}  // namespace platform
