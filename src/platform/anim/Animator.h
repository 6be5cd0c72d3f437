#pragma once
// The Animator component: plays an AnimatorController on its object and the
// object's children, ticked by the AnimatorSystem at the engine's Animators
// stage in game time.
//
// Contract:
//  - Every tick advances the state machine to the present game time and
//    applies the property tracks of the current state (and, during a
//    cross-fade, blends towards the next), so a frame-rate change gives the
//    same values at the same game time.
//  - Changing a parameter, the speed or the state first brings the animator
//    up to the caller's "now" (a routine's deadline, the fixed step's time),
//    so the change takes effect at that moment, not at the last frame.
//  - A property that the state now playing does not animate keeps the last
//    value written to it.
//  - Reading (GetCurrentAnimatorStateInfo, Get*) reports the state as of
//    the last tick or change; it never advances time.
//  - While the object is inactive the animator does not play. Deactivating
//    it resets it: parameters to their defaults, every layer to its default
//    state at time 0, so a cut-in shown again plays from its start.
//  - Unknown parameter names and wrong types log one warning per name and
//    are otherwise ignored (the getters then return false / 0).
//  - Named events go to onEvent and to every AnimationEventReceiver on the
//    same object, once per pass of their time.
//  - The AnimatorSystem must be on the engine (AnimationServices installs
//    it); waking an Animator without it throws, naming the fix.
#include "platform/anim/AnimatorPlayback.h"
#include "platform/core/Cloneable.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class AnimatorSystem;
class GameObject;
class Graphic;

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    explicit Animator(RuntimeAnimatorController controller);
    Animator(const Animator& other);  // copies controller and speed only

    static std::int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // Replaces the controller (the same one again changes nothing): the
    // animator starts over in the new controller's default states.
    void SetRuntimeAnimatorController(RuntimeAnimatorController controller);
    const RuntimeAnimatorController& runtimeAnimatorController() const { return playback_.Controller(); }

    float speed() const { return speed_; }
    // Multiplies every state's speed; negative plays backwards, 0 holds.
    void SetSpeed(float speed);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Jumps to a state (its name or "<layer>.<name>") at a normalized time;
    // layer -1 takes the first layer that has it. Unknown names log a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // The same by a state's full path or short name hash, as read from
    // AnimatorStateInfo (to restart the state a layer is in).
    void Play(std::int32_t stateHash, int layer, float normalizedTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return playback_.LayerCount(); }

    // Receives every named event (besides the object's receivers).
    std::function<void(const AnimationEvent&)> onEvent;

    // "Zoraya_mot_03: Base Layer: Idle t=0.250" for the live dump.
    std::string Describe() const;

    // Called by the AnimatorSystem once per frame.
    void Tick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Binding {
        ObjectHandle<GameObject> object;
        ComponentHandle<Graphic> graphic;
        bool resolved = false;
        bool warned = false;
        std::string lastSprite;
    };

    void CatchUp();
    void AdvanceTo(double now);
    void ApplyPose();
    void TakeFadeStartValues(int layer, const AnimatorPlayback::LayerPose& pose);
    Binding* Bind(const std::string& path, bool needsGraphic);
    float ReadProperty(Binding& b, AnimatedProperty property) const;
    void WriteProperty(Binding& b, const AnimationTrack& track, float value, float stepTime, bool writeStep);
    void Deliver(const AnimationEvent& event);
    void WarnOnce(std::string_view name, const std::string& message) const;
    void Report(AnimatorPlayback::ParameterResult result, std::string_view name, std::string_view wanted) const;
    double Now() const;
    AnimatorSystem* System() const;

    AnimatorPlayback playback_;
    float speed_ = 1.0f;
    bool registered_ = false;
    double lastTime_ = 0.0;
    bool advancing_ = false;
    bool hasPendingController_ = false;
    RuntimeAnimatorController pendingController_;
    std::unordered_map<std::string, Binding> bindings_;
    std::vector<std::uint64_t> fadeSerials_;
    // Start values of properties only the destination animates, per layer:
    // key "<path>\n<property>".
    std::vector<std::unordered_map<std::string, float>> fadeFrom_;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace platform
