#pragma once
// A handle to a tween or sequence running in the TweenService.
//
// Contract:
//  - A handle is a small value (copy it freely). It names one tween by slot
//    and generation, so a handle to a tween that has ended reads as inactive
//    and every call on it is a harmless no-op; it never reaches a later
//    tween that reuses the slot.
//  - Settings (ease, loops, delay, time mode, callbacks, name) are meant to
//    be chained right after creation; they take effect from the next update.
//    Unless set: ease OutQuad, one loop, no delay, game time.
//  - A tween starts from its target's value when it is made (a tween with a
//    delay: when the delay ends; a tween in a sequence: when the sequence
//    reaches it, so chained moves continue from wherever the previous one
//    ended). A newer tween of the same property wins over an older one: it
//    runs later in each update.
//  - Loops: count >= 1, or -1 for endless. Restart begins every loop again
//    from the start value; Yoyo plays every second loop backwards (so two
//    loops end where the tween started). Time overshooting a loop's end is
//    carried into the next loop, and overshoot past the tween's end is
//    dropped: the end value is written exactly.
//  - Callbacks: OnUpdate after each applied update, OnStepComplete at the
//    end of each loop, OnComplete once when it reaches its end, OnKill once
//    when it is removed (after OnComplete, or on Kill). A tween whose target
//    or link is destroyed ends silently, running none of them.
//  - A tween placed into a sequence is driven by it: control calls on it
//    (Kill, Complete, Pause) are ignored with a warning; control the
//    sequence.
#include "platform/anim/Easing.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class TweenService;
class GameObject;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    // Settings.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advance on unscaled (real) time, ignoring the global time scale.
    Tween& SetUnscaledTime(bool unscaled = true);
    // Also end the tween (silently) when `owner` is destroyed: for tweens of
    // plain values that a component drives.
    Tween& SetLink(GameObject& owner);
    Tween& SetDebugName(std::string name);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Sequences (only on a handle made by TweenService::Sequence()).
    // Append: after everything already in it. Join: at the start of the
    // last appended or joined item. Insert: at a time from the sequence's
    // start. The tween handed in must be fresh (not already in a sequence).
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& Insert(float atSeconds, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(float atSeconds, std::function<void()> callback);

    // Control.
    // Ends the tween; with complete = true it first jumps to its end and
    // runs OnComplete (not for endless loops).
    void Kill(bool complete = false);
    // Jumps to the end, runs OnComplete and ends. No effect on endless loops.
    void Complete();
    void Pause();
    void Play();

    // Alive: created and not yet ended.
    bool IsActive() const;
    // Alive and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    // Seconds of one loop (a sequence: of all its items), 0 when inactive.
    float Duration() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenService;
    Tween(TweenService* service, std::uint32_t index, std::uint32_t generation)
        : service_(service), index_(index), generation_(generation) {}

    TweenService* service_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
