#pragma once
// The state machine of an animator, without any scene object: parameter
// values, the current state and transition of every layer, and the advance
// of playback time with its transitions and named events. The Animator
// component owns one and applies its pose to the scene; tests drive it alone.
//
// Contract:
//  - Advance(dt) is exact for any split of time: advancing by 0.1 then 0.2
//    gives the same states, times and events as advancing by 0.3. A
//    transition taken at an exit time starts the destination at that exact
//    moment and the rest of the step is played in it, so 30, 60 and 144
//    frames per second agree at the same game time.
//  - Order within a step: transitions whose conditions hold are taken first
//    (any-state transitions before those of the current state, each list in
//    the order it was built); then time runs, stopping at each exit time or
//    transition end that falls inside the step.
//  - A transition that uses a trigger consumes it; triggers stay set until
//    used or reset. While a layer is in a transition it takes no other.
//  - Exit times are only met while the state plays forwards. Below 1 on a
//    looping state, the exit point comes once per loop (the transition is
//    taken there if its conditions hold then); otherwise it is reached once
//    and the transition is taken as soon as its conditions hold after it.
//  - A state entered by a transition starts at the transition's offset (0
//    by default); Play() starts it at the given normalized time.
//  - Each named event fires once each time playback passes its time: going
//    forwards over [from, to), backwards over (to, from]. Looping states fire
//    again on every loop; other states only within their length.
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class AnimatorPlayback {
public:
    enum class ParameterResult { Ok, Missing, WrongType };
    using EventSink = std::function<void(const AnimationEvent&)>;

    // A null controller plays nothing and reports empty state info.
    explicit AnimatorPlayback(RuntimeAnimatorController controller = nullptr);

    const RuntimeAnimatorController& Controller() const { return controller_; }
    // Parameters back to their defaults and every layer to its default state
    // at time 0.
    void Reset();

    ParameterResult SetFloat(std::int32_t nameHash, float value);
    ParameterResult SetInteger(std::int32_t nameHash, int value);
    ParameterResult SetBool(std::int32_t nameHash, bool value);
    ParameterResult SetTrigger(std::int32_t nameHash);
    ParameterResult ResetTrigger(std::int32_t nameHash);
    ParameterResult GetFloat(std::int32_t nameHash, float& out) const;
    ParameterResult GetInteger(std::int32_t nameHash, int& out) const;
    ParameterResult GetBool(std::int32_t nameHash, bool& out) const;

    // `animatorSpeed` multiplies every state's speed; negative plays
    // backwards, 0 holds the pose. `dt` is seconds of game time, >= 0.
    void Advance(double dt, float animatorSpeed, const EventSink& events);

    // Jumps to a state (by short or full path hash) at a normalized time,
    // ending any transition. Layer -1 takes the first layer that has it.
    // False when no such state exists.
    bool Play(std::int32_t stateHash, int layer, float normalizedTime);

    int LayerCount() const;
    AnimatorStateInfo CurrentStateInfo(int layer, float animatorSpeed) const;
    // The destination of the running transition (empty info when none).
    AnimatorStateInfo NextStateInfo(int layer, float animatorSpeed) const;
    bool IsInTransition(int layer) const;

    // What to show on a layer: the current state at its local time and,
    // during a cross-fade, the destination with its weight (0 to 1).
    struct LayerPose {
        const AnimatorState* current = nullptr;
        float currentTime = 0.0f;  // seconds into the state's curves
        const AnimatorState* next = nullptr;
        float nextTime = 0.0f;
        float weight = 0.0f;  // of `next`
        // Changes whenever the layer starts a transition or jumps (Play,
        // Reset), so the caller can take start values for a cross-fade.
        std::uint64_t serial = 0;
    };
    LayerPose Pose(int layer) const;

    // "Base Layer: Idle t=1.25 -> Walk 40%" for the engine's live dump.
    std::string Describe() const;

private:
    struct LayerRun {
        int state = 0;
        double time = 0.0;  // normalized
        int transition = -1;
        int next = -1;
        double nextTime = 0.0;
        double elapsed = 0.0;  // seconds into the transition
        std::uint64_t serial = 0;
    };

    int ParameterIndex(std::int32_t hash) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    int FindImmediateTransition(int layer) const;
    double RatePerSecond(const AnimatorState& state, float animatorSpeed) const;
    float Multiplier(const AnimatorState& state) const;
    void AdvanceLayer(int layer, double dt, float animatorSpeed, const EventSink& events);
    void StartTransition(int layer, int transition);
    void FinishTransition(int layer);
    void FireEvents(const AnimatorState& state, double fromNormalized, double toNormalized,
                    const EventSink& events) const;
    AnimatorStateInfo Info(int layer, int state, double time, float animatorSpeed) const;
    static float CurveTime(const AnimatorState& state, double normalized);

    RuntimeAnimatorController controller_;
    std::vector<double> values_;  // one per parameter; bools/triggers 0 or 1
    std::vector<LayerRun> layers_;
    std::uint64_t jumps_ = 0;  // counts Play/Reset, to notice one from an event handler
};

}  // namespace platform
