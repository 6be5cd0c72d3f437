/*
 * Builds a controller piece by piece, checking each piece as it is added, and finds its parts by
 * name or hash. New states and transitions go to the layer added last, so one layer has to be
 * complete before the next AddLayer. AddState and the transition methods return builders that hold
 * a layer and an item index, and these look their item up again on each call. Conditions and speed
 * parameters are resolved to parameter indexes while building, so playback needs no name lookup
 * for them. Misuse ends in Fail, which throws.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/AnimatorHash.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

// ---- transitions ----------------------------------------------------------

AnimatorTransition& AnimatorTransitionBuilder::T() { return controller_.layers_[layer_].transitions[index_]; }

// Each call appends one more condition, and ConditionsHold needs all of them, so
// When("A").When("B") means A and B. An either-or takes two transitions.
AnimatorTransitionBuilder& AnimatorTransitionBuilder::When(std::string_view parameter) {
    const int p = controller_.RequireParameter(parameter, true, false, "When()");
    T().conditions.push_back({p, AnimatorConditionMode::If, 0.0f});
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenNot(std::string_view boolParameter) {
    const int p = controller_.RequireParameter(boolParameter, true, false, "WhenNot()");
    // RequireParameter treats triggers and bools alike, so a trigger gets this far and has to be
    // turned away here.
    if (controller_.parameters_[p].type == AnimatorParameterType::Trigger) {
        controller_.Fail("WhenNot('" + std::string(boolParameter) +
                         "') needs a bool; a trigger can only be tested with When()");
    }
    T().conditions.push_back({p, AnimatorConditionMode::IfNot, 0.0f});
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenInt(std::string_view parameter,
                                                              AnimatorConditionMode mode, int value) {
    const int p = controller_.RequireParameter(parameter, false, true, "WhenInt()");
    // If and IfNot ignore the threshold, so the given value would have no effect.
    if (mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot) {
        controller_.Fail("WhenInt('" + std::string(parameter) +
                         "') takes Equals, NotEqual, Greater or Less");
    }
    // The threshold is a float, which holds whole numbers exactly up to 16777216 in size.
    T().conditions.push_back({p, mode, static_cast<float>(value)});
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::WhenFloat(std::string_view parameter,
                                                                AnimatorConditionMode mode, float value) {
    // This asks only for a number, so an int parameter is accepted here too, just as WhenInt
    // accepts a float one.
    const int p = controller_.RequireParameter(parameter, false, true, "WhenFloat()");
    if (mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot) {
        controller_.Fail("WhenFloat('" + std::string(parameter) +
                         "') takes Equals, NotEqual, Greater or Less");
    }
    T().conditions.push_back({p, mode, value});
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::ExitTime(float normalizedTime) {
    // AdvanceLayer matches exit times by the index of the state being played, and kAnyState equals
    // no such index, so the transition would never be taken.
    if (T().from == kAnyState) {
        controller_.Fail("a transition from any state cannot have an exit time; give it a condition");
    }
    // Written as a negated comparison so that NaN is refused too. Values above 1 are allowed: 2.5
    // in a looping state means halfway through its third pass.
    if (!(normalizedTime >= 0.0f)) controller_.Fail("exit times must be >= 0");
    T().hasExitTime = true;
    T().exitTime = normalizedTime;
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Duration(float seconds) {
    // NaN fails this test as well. Zero passes and makes StartTransition switch states at once.
    if (!(seconds >= 0.0f)) controller_.Fail("transition durations must be >= 0 seconds");
    T().duration = seconds;
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::Offset(float normalizedTime) {
    // The offset becomes the destination's normalized time as it is, so it may be negative or
    // above 1. CurveTime later wraps it for a looping state and clamps it for others.
    if (!std::isfinite(normalizedTime)) controller_.Fail("transition offsets must be finite");
    T().offset = normalizedTime;
    return *this;
}

AnimatorTransitionBuilder& AnimatorTransitionBuilder::CanTransitionToSelf(bool allowed) {
    T().canTransitionToSelf = allowed;
    return *this;
}

// ---- states ---------------------------------------------------------------

AnimatorState& AnimatorStateBuilder::S() { return controller_.layers_[layer_].states[index_]; }
const AnimatorState& AnimatorStateBuilder::State() const { return controller_.layers_[layer_].states[index_]; }

AnimatorStateBuilder& AnimatorStateBuilder::Tag(std::string tag) {
    // Hash first: the next line moves the text out of tag.
    S().tagHash = AnimatorStringToHash(tag);
    S().tag = std::move(tag);
    return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Loop(bool loop) {
    S().loop = loop;
    return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::Speed(float speed) {
    // Zero and negative speeds are allowed. They hold the state or play it backwards, and its exit
    // times are then not reached, because AdvanceLayer looks for those only at a positive rate.
    if (!std::isfinite(speed)) controller_.Fail("state '" + S().name + "': speed must be finite");
    S().speed = speed;
    return *this;
}

AnimatorStateBuilder& AnimatorStateBuilder::SpeedParameter(std::string_view floatParameter) {
    const int p = controller_.RequireParameter(floatParameter, false, true, "SpeedParameter()");
    // RequireParameter lets any number through, so an int parameter is refused here.
    if (controller_.parameters_[p].type != AnimatorParameterType::Float) {
        controller_.Fail("SpeedParameter('" + std::string(floatParameter) + "') needs a float parameter");
    }
    S().speedParameter = p;
    return *this;
}

AnimationTrack& AnimatorStateBuilder::Track(std::string path, AnimatedProperty property) {
    // The reference is valid until the next track of this state is added.
    for (auto& track : S().tracks) {
        // Asking again for the same path and property returns the existing track, so one state
        // does not get two tracks that write the same property.
        if (track.Path() == path && track.Property() == property) return track;
    }
    return S().tracks.emplace_back(std::move(path), property);
}

AnimatorStateBuilder& AnimatorStateBuilder::Event(float time, std::string name, std::string stringParameter,
                                                  int intParameter, float floatParameter) {
    // Both ends are allowed, and NaN is refused by the negated test. The length was fixed by
    // AddState, so it can be relied on here.
    if (!(time >= 0.0f && time <= S().length)) {
        controller_.Fail("state '" + S().name + "': event '" + name +
                         "' must lie within the state's length (0 to " + std::to_string(S().length) +
                         " s)");
    }
    AnimationEvent event{time, std::move(name), std::move(stringParameter), intParameter, floatParameter};
    // upper_bound puts an event behind those with the same time, so events sharing a time fire in
    // the order they were added when playing forward. FireEvents walks the list in reverse when
    // playing backwards.
    auto it = std::upper_bound(S().events.begin(), S().events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    S().events.insert(it, std::move(event));
    return *this;
}

// ---- controller -----------------------------------------------------------

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

std::string AnimatorController::Describe() const { return "animator controller '" + name_ + "': "; }

// Does not return, and callers rely on that: RequireParameter, for one, uses its index right after
// the check that calls this.
void AnimatorController::Fail(const std::string& message) const {
    throw std::invalid_argument(Describe() + message);
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    if (name.empty()) Fail("parameter names must not be empty");
    // Names are unique across all types, since a lookup by name or hash does not say which type it
    // wants.
    if (FindParameter(name) >= 0) Fail("parameter '" + name + "' is declared twice");
    AnimatorParameter p;
    p.nameHash = AnimatorStringToHash(name);
    p.name = std::move(name);
    p.type = type;
    p.defaultValue = defaultValue;
    // Parameters are only appended, so the indexes kept in conditions and in speedParameter stay
    // right while building goes on.
    parameters_.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, 0.0f);
}
// Stored as 1 or 0, because all parameter types share one numeric default field.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}
AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue));
}
AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

// From here on AddState, SetDefaultState and the transition methods work on this layer. Earlier
// layers can no longer be reached through them.
int AnimatorController::AddLayer(std::string name) {
    if (name.empty()) Fail("layer names must not be empty");
    if (FindLayer(name) >= 0) Fail("layer '" + name + "' is declared twice");
    layers_.push_back(AnimatorLayer{std::move(name), {}, {}, 0});
    return static_cast<int>(layers_.size()) - 1;
}

AnimatorLayer& AnimatorController::CurrentLayer() {
    // The base layer is made only when something needs a layer and there is none, so a builder
    // that calls AddLayer first gets just the layers it names.
    if (layers_.empty()) AddLayer("Base Layer");
    return layers_.back();
}

AnimatorStateBuilder AnimatorController::AddState(std::string name, float lengthSeconds) {
    AnimatorLayer& layer = CurrentLayer();
    if (name.empty()) Fail("state names must not be empty");
    // Playback divides by the length to get normalized time, so zero, negative, NaN and infinite
    // lengths are refused.
    if (!(lengthSeconds > 0.0f) || !std::isfinite(lengthSeconds)) {
        Fail("state '" + name + "' needs a positive length in seconds (use 1 for a state without motion)");
    }
    for (const auto& s : layer.states) {
        // Only this layer is searched. The same state name may appear in another layer, where its
        // full path hash is built from a different path.
        if (s.name == name) Fail("state '" + name + "' is declared twice in layer '" + layer.name + "'");
    }
    AnimatorState state;
    // The hashes are taken before name is moved into the state. "Idle" in "Base Layer" gets the
    // hash of "Base Layer.Idle" as well as that of "Idle".
    state.fullPathHash = AnimatorStringToHash(layer.name + "." + name);
    state.shortNameHash = AnimatorStringToHash(name);
    state.tagHash = AnimatorStringToHash("");
    state.name = std::move(name);
    state.length = lengthSeconds;
    layer.states.push_back(std::move(state));
    return AnimatorStateBuilder(*this, static_cast<int>(layers_.size()) - 1,
                                static_cast<int>(layer.states.size()) - 1);
}

void AnimatorController::SetDefaultState(std::string_view stateName) {
    CurrentLayer().defaultState = RequireState(stateName);
}

// Resolves a state of the layer added last, or throws. The name goes through FindState, so the
// full path works here too.
int AnimatorController::RequireState(std::string_view name) {
    AnimatorLayer& layer = CurrentLayer();
    const int index = FindState(static_cast<int>(layers_.size()) - 1, name);
    if (index < 0) {
        Fail("layer '" + layer.name + "' has no state '" + std::string(name) +
             "'; add the state before the transitions that use it");
    }
    return index;
}

AnimatorTransitionBuilder AnimatorController::AddTransition(std::string_view fromState, std::string_view toState) {
    // Both names are resolved before anything is appended, so a call that throws leaves no
    // half-made transition behind.
    const int from = RequireState(fromState);
    const int to = RequireState(toState);
    AnimatorLayer& layer = CurrentLayer();
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    layer.transitions.push_back(std::move(t));
    return AnimatorTransitionBuilder(*this, static_cast<int>(layers_.size()) - 1,
                                     static_cast<int>(layer.transitions.size()) - 1);
}

AnimatorTransitionBuilder AnimatorController::AddAnyStateTransition(std::string_view toState) {
    const int to = RequireState(toState);
    AnimatorLayer& layer = CurrentLayer();
    AnimatorTransition t;
    // kAnyState makes playback test this transition whichever state the layer is in, and ahead of
    // that state's own transitions.
    t.from = kAnyState;
    t.to = to;
    layer.transitions.push_back(std::move(t));
    return AnimatorTransitionBuilder(*this, static_cast<int>(layers_.size()) - 1,
                                     static_cast<int>(layer.transitions.size()) - 1);
}

// Returns the index of a declared parameter that fits the use, or throws. The two flags are
// separate demands: When and WhenNot set the first, the numeric conditions and SpeedParameter the
// second.
int AnimatorController::RequireParameter(std::string_view name, bool wantsBoolOrTrigger, bool wantsNumber,
                                         std::string_view use) const {
    const int p = FindParameter(name);
    if (p < 0) {
        Fail(std::string(use) + " names the parameter '" + std::string(name) +
             "', which is not declared; declare it first with AddTrigger/AddBool/AddInt/AddFloat");
    }
    const auto type = parameters_[p].type;
    const bool boolish = type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
    if (wantsBoolOrTrigger && !boolish) {
        Fail(std::string(use) + " needs a trigger or bool, but '" + std::string(name) +
             "' is a number; use WhenInt/WhenFloat");
    }
    if (wantsNumber && boolish) {
        Fail(std::string(use) + " needs an int or float, but '" + std::string(name) +
             "' is a trigger or bool; use When/WhenNot");
    }
    return p;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Playback looks parameters up this way. The first match wins, in the order of declaration.
int AnimatorController::FindParameterByHash(std::int32_t hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view nameOrPath) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    // Goes by hash rather than by text, so one call serves both forms: "Idle" and "Base
    // Layer.Idle" find the same state in that layer.
    return FindStateByHash(layer, AnimatorStringToHash(nameOrPath));
}

int AnimatorController::FindStateByHash(int layer, std::int32_t hash) const {
    // Repeated here because Play passes its layer argument straight to this method.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
