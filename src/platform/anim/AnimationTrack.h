#pragma once
// One animated property of an animator state: which object (a child path of
// the animator's object), which property, and its keyframes.
//
// Contract:
//  - Keys are kept sorted by time (AddKey inserts in order; a key at the time
//    of an existing key replaces it).
//  - Numeric properties interpolate linearly between neighbouring keys and
//    hold the first / last key's value before / after them.
//  - SpriteName and Active are step properties: the value is that of the last
//    key at or before the time (the first key's before it).
//  - A track with no keys is never applied.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    RotationZ,  // local rotation about z, degrees
    ColorR,     // colour channels of the target's Graphic, 0..1
    ColorG,
    ColorB,
    ColorA,
    SpriteName,  // step keys, applied through Graphic::SetSpriteName
    Active,      // step keys, value != 0 shows the object
};

bool IsStepProperty(AnimatedProperty property);
std::string_view AnimatedPropertyName(AnimatedProperty property);

struct Keyframe {
    float time = 0.0f;   // seconds from the start of the state
    float value = 0.0f;  // numeric and Active tracks
    std::string sprite;  // SpriteName tracks
};

class AnimationTrack {
public:
    // `path` is relative to the animator's object ("" is the object itself,
    // "Body/Arm" a grandchild), as GameObject::Find reads it.
    AnimationTrack(std::string path, AnimatedProperty property);

    AnimationTrack& AddKey(float time, float value);
    AnimationTrack& AddSpriteKey(float time, std::string sprite);

    const std::string& Path() const { return path_; }
    AnimatedProperty Property() const { return property_; }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    // Numeric value at `time` (linear, or stepped for Active). 0 when empty.
    float Evaluate(float time) const;
    // Sprite name at `time`; empty when the track has no keys.
    const std::string& SpriteAt(float time) const;

private:
    Keyframe& InsertKey(float time);
    // Index of the last key with key.time <= time, or 0 when before the first.
    std::size_t StepIndex(float time) const;

    std::string path_;
    AnimatedProperty property_;
    std::vector<Keyframe> keys_;
};

}  // namespace platform
