#pragma once
// An animator controller as plain data: parameters, layers, states with
// their property tracks and named events, and the transitions between them.
// Scene builders create one per kind of animated object and share it
// (std::shared_ptr<const AnimatorController>) between every Animator that
// plays it; an Animator never changes its controller.
//
// Building is checked as it goes and misuse throws std::invalid_argument
// naming the controller and the fix: a transition must name states that
// already exist, a condition a parameter of a fitting type, a state a
// positive length. So a controller that builds is one the animator can play.
//
// Times: state lengths, key and event times and transition durations are in
// seconds of game time at speed 1. Exit times and transition offsets are
// normalized (1 = the end of the source / destination state).
#include "platform/anim/AnimationTrack.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    std::int32_t nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // The value an animator starts with (and returns to when its controller
    // is replaced or its object is reactivated). Bools and triggers use 0/1.
    float defaultValue = 0.0f;
};

// If / IfNot test a trigger or bool; the others compare an int or float with
// the threshold (a float compared for equality must be set to exactly that
// value, as -1 or 1 are).
enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    int parameter = 0;  // index into AnimatorController::Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimationEvent {
    float time = 0.0f;  // seconds from the state's start
    std::string name;   // what receivers dispatch on, e.g. "ShakerTouchOn"
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::int32_t fullPathHash = 0;   // hash of "<layer>.<name>"
    std::int32_t shortNameHash = 0;  // hash of "<name>"
    std::int32_t tagHash = 0;        // hash of the tag
    float length = 1.0f;             // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    // Index of a float parameter that multiplies the speed (-1: none).
    int speedParameter = -1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
};

constexpr int kAnyState = -1;

struct AnimatorTransition {
    int from = kAnyState;  // state index in its layer, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    // A transition needs a condition or an exit time; one with neither is
    // never taken. With an exit time the transition waits until the source
    // state's normalized time reaches it (at that point of every loop of a
    // looping state when it is below 1); without one it is taken as soon as
    // its conditions hold.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;  // cross-fade seconds; 0 switches at once
    float offset = 0.0f;    // normalized time the destination starts at
    // Only for transitions from any state: may it restart the state it is
    // already in? Off by default so a condition that stays true does not
    // restart its state on every tick.
    bool canTransitionToSelf = false;
};

class AnimatorController;

// Fluent editing of one transition while a controller is being built.
class AnimatorTransitionBuilder {
public:
    AnimatorTransitionBuilder(AnimatorController& controller, int layer, int transition)
        : controller_(controller), layer_(layer), index_(transition) {}
    // Condition on a trigger (consumed when the transition is taken) or a
    // bool being true.
    AnimatorTransitionBuilder& When(std::string_view parameter);
    AnimatorTransitionBuilder& WhenNot(std::string_view boolParameter);
    AnimatorTransitionBuilder& WhenInt(std::string_view parameter, AnimatorConditionMode mode, int value);
    AnimatorTransitionBuilder& WhenFloat(std::string_view parameter, AnimatorConditionMode mode, float value);
    AnimatorTransitionBuilder& ExitTime(float normalizedTime);
    AnimatorTransitionBuilder& Duration(float seconds);
    AnimatorTransitionBuilder& Offset(float normalizedTime);
    AnimatorTransitionBuilder& CanTransitionToSelf(bool allowed = true);

private:
    AnimatorTransition& T();

    AnimatorController& controller_;
    int layer_;
    int index_;
};

// Fluent editing of one state while a controller is being built.
class AnimatorStateBuilder {
public:
    // Builders keep indexes, not references, so they stay valid while more
    // states are added.
    AnimatorStateBuilder(AnimatorController& controller, int layer, int state)
        : controller_(controller), layer_(layer), index_(state) {}
    AnimatorStateBuilder& Tag(std::string tag);
    AnimatorStateBuilder& Loop(bool loop = true);
    AnimatorStateBuilder& Speed(float speed);
    // Multiplies the state's speed by a float parameter's value (the game's
    // windows close by setting such a parameter to -1).
    AnimatorStateBuilder& SpeedParameter(std::string_view floatParameter);
    // The track of `path` and `property` (created when new). The reference
    // stays valid until another track is added to this state.
    AnimationTrack& Track(std::string path, AnimatedProperty property);
    AnimatorStateBuilder& Event(float time, std::string name, std::string stringParameter = {},
                                int intParameter = 0, float floatParameter = 0.0f);
    const AnimatorState& State() const;

private:
    AnimatorState& S();

    AnimatorController& controller_;
    int layer_;
    int index_;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;  // the first state added unless set
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name);

    const std::string& Name() const { return name_; }

    // Parameters. Names are unique across types.
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);

    // Layers; the first is conventionally "Base Layer". Returns its index.
    int AddLayer(std::string name);
    // A state of the last added layer (a "Base Layer" is added if there is
    // none yet). Names are unique within a layer.
    AnimatorStateBuilder AddState(std::string name, float lengthSeconds);
    void SetDefaultState(std::string_view stateName);
    // Transitions of the last added layer, between states already added.
    AnimatorTransitionBuilder AddTransition(std::string_view fromState, std::string_view toState);
    AnimatorTransitionBuilder AddAnyStateTransition(std::string_view toState);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    // -1 when absent.
    int FindParameter(std::string_view name) const;
    int FindParameterByHash(std::int32_t hash) const;
    int FindLayer(std::string_view name) const;
    // -1 when absent; `nameOrPath` may be the state's name or its full path
    // "<layer>.<name>".
    int FindState(int layer, std::string_view nameOrPath) const;
    int FindStateByHash(int layer, std::int32_t shortOrFullPathHash) const;

    // Where misuse is reported: "animator controller '<name>': ".
    std::string Describe() const;

private:
    friend class AnimatorTransitionBuilder;
    friend class AnimatorStateBuilder;

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue);
    AnimatorLayer& CurrentLayer();
    int RequireState(std::string_view name);
    int RequireParameter(std::string_view name, bool wantsBoolOrTrigger, bool wantsNumber,
                         std::string_view use) const;
    [[noreturn]] void Fail(const std::string& message) const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

// How components hold the controller they play; the same object may be
// handed to many animators.
using RuntimeAnimatorController = std::shared_ptr<const AnimatorController>;

}  // namespace platform
