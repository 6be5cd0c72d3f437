#pragma once
// What a tween writes to: up to four floats read and written through a
// handle to something that may be destroyed while the tween runs.
//
// Contract for implementations:
//  - Alive() is false once the target is gone; the tween service then ends
//    the tween without calling Read or Write again (and without running its
//    callbacks, which usually belong to the destroyed object).
//  - Read/Write handle Arity() floats.
//  - Owner() identifies the scene object the tween belongs to, so that
//    KillTweensOf(object) finds it; nullptr when it belongs to none.
//    It is an identity only and is never dereferenced.
#include <string>

namespace platform {

class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    virtual bool Alive() const = 0;
    virtual int Arity() const = 0;
    virtual void Read(float* out) const = 0;
    virtual void Write(const float* values) = 0;
    virtual const void* Owner() const { return nullptr; }
    // "localPosition of Reel1/Cell3" for the live dump.
    virtual std::string Describe() const = 0;
};

}  // namespace platform
