#pragma once
// A copy of what an animator layer is playing, as components read it
// (Animator::GetCurrentAnimatorStateInfo). It is a value: keeping one and
// reading it later gives the state at the time it was taken.
#include "platform/anim/AnimatorHash.h"

#include <cstdint>
#include <string_view>

namespace platform {

struct AnimatorStateInfo {
    std::int32_t fullPathHash = 0;   // hash of "<layer>.<state>", see AnimatorHash.h
    std::int32_t shortNameHash = 0;  // hash of "<state>"
    std::int32_t tagHash = 0;        // hash of the state's tag
    // Playback position in state lengths since the state was entered: it
    // grows past 1 (looping states: the integer part counts the loops; other
    // states hold their last pose while it keeps growing) and falls below 0
    // when played backwards past the start.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds at speed 1
    // Signed playback rate: the state's speed times the animator's speed
    // (negative plays backwards); speedMultiplier is the state's speed
    // parameter (1 without one).
    float speed = 0.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // True for the state's name or its full path "<layer>.<state>".
    bool IsName(std::string_view name) const {
        const auto h = AnimatorStringToHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorStringToHash(tag) == tagHash; }
};

}  // namespace platform
