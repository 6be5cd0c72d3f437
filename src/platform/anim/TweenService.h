#pragma once
// The tween service: creates, runs and ends every tween of the game.
//
// Index: clock and frame order; creating tweens; sequences; control and
// queries; internals.
//
// Contract:
//  - Update() runs once per frame at the engine's Tweens stage (after timed
//    routines, before animators). Tweens run in creation order.
//  - Time: every tween keeps the clock reading of its last update, so a tween
//    made at any point of a frame counts from the moment it was made (the
//    clock's "now", which during a timed routine is that routine's own
//    deadline): a 0.5 s tween made by a routine resumed late still ends 0.5 s
//    after the routine asked for it, at every frame rate. Scaled tweens
//    follow the global time scale; SetUnscaledTime tweens follow real time.
//  - A tween whose target (or link) is destroyed ends at its next update
//    without touching the target and without callbacks.
//  - Tweens created from inside callbacks during Update first advance on the
//    next Update (from their creation time).
//  - Main thread only.
#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenTarget.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class GameObject;
class Graphic;

class TweenService : public EngineSystem {
public:
    // now(false) is game time, now(true) unscaled time, both in seconds.
    using Clock = std::function<double(bool unscaled)>;
    explicit TweenService(Clock clock);
    // Reads the engine's clocks: game time as the running routine sees it
    // (its deadline), and real time. Register it with AnimationServices.
    explicit TweenService(Engine& engine);
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // Advances every running tween to the clock's present reading.
    void Update();
    void Tick(Engine& engine, double scaledDt, double unscaledDt) override;
    void DumpLive(std::vector<std::string>& lines) const override;

    // ---- creating ---------------------------------------------------------
    // A tween of `target` from its value when it starts to `to` (Arity()
    // floats) over `duration` seconds.
    Tween To(std::unique_ptr<TweenTarget> target, const float* to, float duration);
    // A float through a getter and a setter (e.g. a shown balance). Link it
    // to its owner (SetLink) when the setter reaches into a component.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    Tween Sequence();

    // Tweens of scene objects. They hold handles: a destroyed object ends
    // its tweens. Rotation is Euler degrees (2D content turns about z).
    Tween LocalMove(GameObject& object, Vec3 to, float duration);
    Tween LocalMoveX(GameObject& object, float to, float duration);
    Tween LocalMoveY(GameObject& object, float to, float duration);
    Tween LocalScale(GameObject& object, Vec3 to, float duration);
    Tween LocalScale(GameObject& object, float uniform, float duration);
    Tween LocalRotate(GameObject& object, Vec3 eulerTo, float duration);
    // Colour (all four channels) or alpha alone of a drawn thing.
    Tween ColorTo(Graphic& graphic, Color to, float duration);
    Tween Fade(Graphic& graphic, float alpha, float duration);

    // ---- control ----------------------------------------------------------
    // Ends every top-level tween whose target belongs to `owner` or that is
    // linked to it; returns how many. complete = true jumps them to the end
    // first and runs OnComplete.
    int KillTweensOf(const GameObject& object, bool complete = false);
    // The same for a TweenTarget's Owner() identity.
    int KillTweensOf(const void* owner, bool complete = false);
    int KillAll(bool complete = false);

    // Brings one running top-level tween to the clock's present reading now,
    // callbacks included, as the next Update would. For a motion that takes
    // over from this one at a timed routine's deadline: read now, the
    // target stands where this tween has it at that deadline, not where the
    // last frame's update left it (which depends on the frame rate).
    void CatchUp(const Tween& tween);

    int ActiveCount() const;
    // One line per running top-level tween, for the engine's live dump:
    // "tween 'cell shake' localScale of Reel1/Cell3 0.05/0.10s loop 1/2".
    std::vector<std::string> DescribeLive() const;

private:
    friend class Tween;
    void Link(Tween& tween, GameObject& owner);

    struct SequenceItem {
        double start = 0.0;
        int tween = -1;                  // record index; -1 for a callback or interval
        std::function<void()> callback;  // a callback when set, else an interval
        double length = 0.0;             // of an interval
    };

    struct Record {
        std::uint32_t generation = 1;
        bool used = false;
        bool killed = false;
        bool paused = false;
        bool started = false;
        bool fromTaken = false;  // start values read (at creation, or when a delay or sequence reaches it)
        bool completing = false;
        bool isSequence = false;
        bool unscaled = false;
        int parent = -1;  // owning sequence
        std::string name;
        double duration = 0.0;  // seconds of one loop
        double delay = 0.0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;  // the default of the usual tween engines
        double elapsed = 0.0;     // top level: seconds since creation, delay included
        double lastClock = 0.0;   // top level: clock reading of the last update
        double position = -1.0;   // last applied position after the delay, -1 before start
        // Tweener.
        std::unique_ptr<TweenTarget> target;
        float from[4] = {0, 0, 0, 0};
        float to[4] = {0, 0, 0, 0};
        // Link: ends the tween when it reads false.
        std::function<bool()> linkAlive;
        const void* linkOwner = nullptr;
        // Sequence.
        std::vector<SequenceItem> items;
        double lastItemStart = 0.0;
        std::function<void()> onComplete, onUpdate, onStepComplete, onKill;
    };

    Record* Resolve(const Tween& handle);
    const Record* Resolve(const Tween& handle) const;
    Tween Handle(int index);
    int Allocate();
    void Free(int index);

    double Now(const Record& r) const { return clock_(r.unscaled); }
    double OneLoop(const Record& r) const;
    // Delay plus all loops; infinity for endless loops.
    double Span(const Record& r) const;
    double Total(const Record& r) const;
    bool TargetsAlive(const Record& r) const;

    // Moves a tween to `pos` seconds after its delay (clamped to its total)
    // and runs the callbacks passed on the way. Returns true when at the end.
    bool Goto(int index, double pos, bool callbacks);
    void ApplyTweener(Record& r, double pos);
    void PlaySequenceRange(int index, double from, double to, bool callbacks);
    void PlayLoopRange(int index, double from, double to, bool callbacks);
    void MoveItems(int index, double localPos, bool callbacks, bool forward);
    double ItemSpan(const SequenceItem& item) const;
    bool Owns(const Record& r, const void* owner) const;
    std::string Label(const Record& r) const;
    void RewindItems(int index);
    void KillRecord(int index, bool complete, bool runCallbacks);
    void AddItem(Tween& sequence, double at, Tween tween, bool advanceEnd);
    bool RequireTopLevel(const Record& r, const char* what) const;
    // Handles to the live top-level tweens, for loops whose callbacks may
    // end or start tweens.
    std::vector<Tween> Snapshot();

    Clock clock_;
    std::deque<Record> records_;
    std::vector<int> free_;
    std::vector<int> active_;  // top-level tweens in creation order; -1 = moved into a sequence
    bool updating_ = false;
};

}  // namespace platform
