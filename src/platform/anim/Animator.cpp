/*
 * Plays a controller's states on an object and writes their tracks into that object and its
 * children. Each tick advances playback_ to the frame's game time, delivering events on the way,
 * and then ApplyPose writes the layers in order, so a later layer overwrites an earlier one on the
 * same property. Setters called between ticks first bring playback up to the caller's now, so a
 * change counts from the moment it is made. registered_ mirrors membership in the AnimatorSystem,
 * and advancing_ prevents a nested advance while event handlers run.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace platform {
namespace {

// The newline keeps keys apart: without it, path "A1" with property 1 and path "A" with property
// 11 would both read "A11".
std::string PropertyKey(const AnimationTrack& track) {
    return track.Path() + '\n' + std::to_string(static_cast<int>(track.Property()));
}

const AnimationTrack* FindTrack(const AnimatorState& state, const AnimationTrack& like) {
    for (const auto& t : state.tracks) {
        if (t.Property() == like.Property() && t.Path() == like.Path()) return &t;
    }
    return nullptr;
}

bool NeedsGraphic(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
        case AnimatedProperty::SpriteName: return true;
        default: return false;
    }
}

}  // namespace

Animator::Animator(RuntimeAnimatorController controller) : playback_(std::move(controller)) {}

// A clone takes the controller and speed only and starts playback afresh. Bindings point at the
// original's children and registration belongs to the original, so neither may be carried over;
// onEvent is not copied either.
Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other), playback_(other.playback_.Controller()), speed_(other.speed_) {}

// ---- lifecycle --------------------------------------------------------------

AnimatorSystem* Animator::System() const { return engine().Find<AnimatorSystem>(); }

// Inside a routine this is the routine's own now, which can lie before the frame's game time.
double Animator::Now() const { return engine().routines().Now(); }

void Animator::Awake() {
    if (!System()) {
        throw std::logic_error("Animator on '" + gameObject().Path() +
                               "': the engine has no AnimatorSystem; create platform::AnimationServices(engine) "
                               "before building scenes");
    }
}

void Animator::OnEnable() {
    if (AnimatorSystem* system = System()) {
        system->Add(*this);
        registered_ = true;
    }
    // Time spent disabled is not played. Enabled by a routine whose now is 1.95 in a frame at 2.0,
    // the animator has 0.05 seconds to play at that frame's time.
    lastTime_ = Now();
}

void Animator::OnDisable() {
    if (registered_) {
        // The system is looked up again because AnimationServices may have withdrawn it since
        // OnEnable.
        if (AnimatorSystem* system = System()) system->Remove(*this);
        registered_ = false;
    }
    // Shown again, it plays from its default state, as a freshly shown
    // effect should.
    playback_.Reset();
    // Serials kept from before the reset could match those of a new fade, which would then start
    // without taking its start values.
    fadeSerials_.clear();
    fadeFrom_.clear();
}

void Animator::OnDestroy() {
    // Does nothing when OnDisable has already removed the animator.
    if (registered_) {
        if (AnimatorSystem* system = System()) system->Remove(*this);
        registered_ = false;
    }
}

void Animator::Tick() {
    if (!registered_) return;
    // Uses the frame's game time rather than Now(), so a routine's earlier now cannot hold the
    // tick back.
    AdvanceTo(engine().time().time());
    ApplyPose();
}

// Only when time has passed: several parameters set at the same moment are
// seen together by the next evaluation, never one at a time.
void Animator::CatchUp() {
    // During an advance, a handler's change is applied to playback_ directly, without starting a
    // second advance inside the first.
    if (registered_ && !advancing_ && Now() > lastTime_) AdvanceTo(Now());
}

void Animator::AdvanceTo(double now) {
    if (advancing_) return;
    const double dt = now - lastTime_;
    // The clock never runs backwards. With lastTime_ at 2.0 and now at 1.9, zero seconds are
    // played and lastTime_ stays at 2.0, so that tenth is not played twice.
    if (now > lastTime_) lastTime_ = now;
    advancing_ = true;
    playback_.Advance(dt > 0.0 ? dt : 0.0, speed_, [this](const AnimationEvent& e) { Deliver(e); });
    advancing_ = false;
    if (hasPendingController_) {
        // Cleared before the call, which now finds advancing_ false and really installs the
        // controller instead of queuing it again.
        hasPendingController_ = false;
        SetRuntimeAnimatorController(std::move(pendingController_));
        pendingController_.reset();
    }
}

void Animator::Deliver(const AnimationEvent& event) {
    // The callback runs before the components, and all of them run inside playback_.Advance, with
    // advancing_ set.
    if (onEvent) onEvent(event);
    for (AnimationEventReceiver* receiver : gameObject().GetComponents<AnimationEventReceiver>()) {
        receiver->OnAnimationEvent(event);
    }
}

// ---- controller, parameters, states -----------------------------------------

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController controller) {
    // Replacing playback_ here would destroy the object whose Advance is still on the call stack.
    // If handlers ask several times, the last controller wins.
    if (advancing_) {  // from an event handler: after the running advance
        hasPendingController_ = true;
        pendingController_ = std::move(controller);
        return;
    }
    // Setting the controller already in use does not restart its states.
    if (controller == playback_.Controller()) return;
    playback_ = AnimatorPlayback(std::move(controller));
    fadeSerials_.clear();
    fadeFrom_.clear();
    if (registered_) lastTime_ = Now();
}

void Animator::SetSpeed(float speed) {
    // Elapsed time must play at the old speed. If playback stands at 2.0 and the speed changes at
    // 2.5, that half second still runs at the previous speed.
    CatchUp();
    speed_ = speed;
}

void Animator::WarnOnce(std::string_view name, const std::string& message) const {
    // The set is keyed by name alone, so a parameter and a state with the same name share one
    // warning.
    if (warned_.insert(std::string(name)).second) Log::Warning(message);
}

void Animator::Report(AnimatorPlayback::ParameterResult result, std::string_view name, std::string_view wanted) const {
    using R = AnimatorPlayback::ParameterResult;
    if (result == R::Ok) return;
    const std::string where = "animator on '" + gameObject().Path() + "'";
    // Tested first because the other branches read the controller's name through the pointer.
    if (!playback_.Controller()) {
        WarnOnce(name, where + " has no controller; give it one with SetRuntimeAnimatorController");
    } else if (result == R::Missing) {
        WarnOnce(name, where + ": controller '" + playback_.Controller()->Name() + "' has no parameter '" +
                           std::string(name) + "'; declare it in the controller or fix the name");
    } else {
        WarnOnce(name, where + ": parameter '" + std::string(name) + "' of controller '" +
                           playback_.Controller()->Name() + "' is not a " + std::string(wanted));
    }
}

void Animator::SetTrigger(std::string_view name) {
    // The time before this call plays without the trigger, which is then seen by the next advance.
    // The other parameter setters follow the same order.
    CatchUp();
    Report(playback_.SetTrigger(StringToHash(name)), name, "trigger");
}
void Animator::ResetTrigger(std::string_view name) {
    CatchUp();
    Report(playback_.ResetTrigger(StringToHash(name)), name, "trigger");
}
void Animator::SetBool(std::string_view name, bool value) {
    CatchUp();
    Report(playback_.SetBool(StringToHash(name), value), name, "bool");
}
void Animator::SetInteger(std::string_view name, int value) {
    CatchUp();
    Report(playback_.SetInteger(StringToHash(name), value), name, "int");
}
void Animator::SetFloat(std::string_view name, float value) {
    CatchUp();
    Report(playback_.SetFloat(StringToHash(name), value), name, "float");
}
bool Animator::GetBool(std::string_view name) const {
    // The preset value is the answer when playback_ writes nothing, as with GetInteger and
    // GetFloat below.
    bool v = false;
    Report(playback_.GetBool(StringToHash(name), v), name, "bool");
    return v;
}
int Animator::GetInteger(std::string_view name) const {
    int v = 0;
    Report(playback_.GetInteger(StringToHash(name), v), name, "int");
    return v;
}
float Animator::GetFloat(std::string_view name) const {
    float v = 0.0f;
    Report(playback_.GetFloat(StringToHash(name), v), name, "float");
    return v;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    CatchUp();
    if (!playback_.Play(StringToHash(stateName), layer, normalizedTime)) {
        const std::string controller = playback_.Controller() ? playback_.Controller()->Name() : "(none)";
        WarnOnce(stateName, "animator on '" + gameObject().Path() + "': controller '" + controller +
                                "' has no state '" + std::string(stateName) + "' in layer " + std::to_string(layer) +
                                "; nothing played");
    }
}

void Animator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    CatchUp();
    if (!playback_.Play(stateHash, layer, normalizedTime)) {
        // The hash in decimal serves as the key for WarnOnce, since no name is known here.
        const std::string hash = std::to_string(stateHash);
        WarnOnce(hash, "animator on '" + gameObject().Path() + "': no state with hash " + hash + " in layer " +
                           std::to_string(layer) + "; nothing played");
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return playback_.CurrentStateInfo(layer, speed_);
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return playback_.NextStateInfo(layer, speed_);
}
bool Animator::IsInTransition(int layer) const { return playback_.IsInTransition(layer); }

std::string Animator::Describe() const { return "animator " + gameObject().Path() + ": " + playback_.Describe(); }

// ---- applying the pose --------------------------------------------------------

Animator::Binding* Animator::Bind(const std::string& path, bool needsGraphic) {
    // Each path is looked up once and the result kept, a miss included, so later frames skip the
    // search. The warned flag is kept per path too, which limits a path to one warning however
    // many tracks use it.
    Binding& b = bindings_[path];
    if (!b.resolved) {
        b.resolved = true;
        b.object = gameObject().Find(path);
        if (b.object) b.graphic = b.object->GetComponent<Graphic>();
    }
    if (!b.object) {
        if (!b.warned) {
            b.warned = true;
            Log::Warning("animator on '" + gameObject().Path() + "': no object at '" + path +
                         "' below it; its tracks are skipped");
        }
        return nullptr;
    }
    // Checked per call, not per path: an object without a Graphic still takes position, scale,
    // rotation and active tracks.
    if (needsGraphic && !b.graphic) {
        if (!b.warned) {
            b.warned = true;
            Log::Warning("animator on '" + gameObject().Path() + "': '" + path +
                         "' has no Graphic for its colour or sprite tracks; they are skipped");
        }
        return nullptr;
    }
    return &b;
}

float Animator::ReadProperty(Binding& b, AnimatedProperty property) const {
    const Transform& t = b.object->transform();
    switch (property) {
        case AnimatedProperty::LocalPositionX: return t.localPosition.x;
        case AnimatedProperty::LocalPositionY: return t.localPosition.y;
        case AnimatedProperty::LocalPositionZ: return t.localPosition.z;
        case AnimatedProperty::LocalScaleX: return t.localScale.x;
        case AnimatedProperty::LocalScaleY: return t.localScale.y;
        case AnimatedProperty::RotationZ: return t.localRotation.z;
        case AnimatedProperty::ColorR: return b.graphic ? b.graphic->color.r : 0.0f;
        case AnimatedProperty::ColorG: return b.graphic ? b.graphic->color.g : 0.0f;
        case AnimatedProperty::ColorB: return b.graphic ? b.graphic->color.b : 0.0f;
        case AnimatedProperty::ColorA: return b.graphic ? b.graphic->color.a : 0.0f;
        // A name has no number to blend from, and step tracks without a source never use the start
        // value.
        case AnimatedProperty::SpriteName: return 0.0f;
        case AnimatedProperty::Active: return b.object->activeSelf() ? 1.0f : 0.0f;
    }
    return 0.0f;
}

// Numeric properties take value, while step properties ignore it and read the track at stepTime
// when writeStep is set. Colour and sprite cases use b.graphic unchecked, so the binding must come
// from Bind with needsGraphic true.
void Animator::WriteProperty(Binding& b, const AnimationTrack& track, float value, float stepTime, bool writeStep) {
    Transform& t = b.object->transform();
    switch (track.Property()) {
        case AnimatedProperty::LocalPositionX: t.localPosition.x = value; break;
        case AnimatedProperty::LocalPositionY: t.localPosition.y = value; break;
        case AnimatedProperty::LocalPositionZ: t.localPosition.z = value; break;
        case AnimatedProperty::LocalScaleX: t.localScale.x = value; break;
        case AnimatedProperty::LocalScaleY: t.localScale.y = value; break;
        case AnimatedProperty::RotationZ: t.localRotation.z = value; break;
        case AnimatedProperty::ColorR: b.graphic->color.r = value; break;
        case AnimatedProperty::ColorG: b.graphic->color.g = value; break;
        case AnimatedProperty::ColorB: b.graphic->color.b = value; break;
        case AnimatedProperty::ColorA: b.graphic->color.a = value; break;
        case AnimatedProperty::SpriteName:
            if (writeStep) {
                const std::string& name = track.SpriteAt(stepTime);
                // Compared first, so a held sprite key does not set the same name again every
                // frame.
                if (b.graphic->SpriteName() != name) b.graphic->SetSpriteName(name);
            }
            break;
        case AnimatedProperty::Active:
            if (writeStep) {
                const bool active = track.Evaluate(stepTime) != 0.0f;
                // Hiding the animator's own object can run OnDisable inside this call, which is
                // why ApplyPose tests registered_ afterwards.
                if (b.object->activeSelf() != active) b.object->SetActive(active);
            }
            break;
    }
}

void Animator::TakeFadeStartValues(int layer, const AnimatorPlayback::LayerPose& pose) {
    // Layers may begin fading in any order: a first fade on layer 2 grows the list to three
    // entries.
    if (static_cast<int>(fadeFrom_.size()) <= layer) fadeFrom_.resize(layer + 1);
    auto& from = fadeFrom_[layer];
    from.clear();
    for (const auto& track : pose.next->tracks) {
        // Tracks that the current state also has are left out, because they blend from that
        // state's value instead.
        if (track.Empty() || FindTrack(*pose.current, track)) continue;
        if (Binding* b = Bind(track.Path(), NeedsGraphic(track.Property()))) {
            from[PropertyKey(track)] = ReadProperty(*b, track.Property());
        }
    }
}

void Animator::ApplyPose() {
    const int layers = playback_.LayerCount();
    if (static_cast<int>(fadeSerials_.size()) < layers) fadeSerials_.resize(layers, 0);
    for (int l = 0; l < layers; ++l) {
        const AnimatorPlayback::LayerPose pose = playback_.Pose(l);
        if (!pose.current) continue;
        // A new serial marks a new fade. Start values are read once, before this layer writes
        // anything in this frame; read again later, they would already contain the blend.
        if (pose.next && fadeSerials_[l] != pose.serial) {
            TakeFadeStartValues(l, pose);
            fadeSerials_[l] = pose.serial;
        }
        for (const auto& track : pose.current->tracks) {
            // A track both states have is left to the fade loop below. Written here as well, a
            // sprite past the halfway point would flip to the old name and back every frame.
            if (track.Empty() || (pose.next && FindTrack(*pose.next, track))) continue;
            if (Binding* b = Bind(track.Path(), NeedsGraphic(track.Property()))) {
                WriteProperty(*b, track, track.Evaluate(pose.currentTime), pose.currentTime, true);
            }
        }
        if (!registered_) return;  // a track deactivated the object, which reset the animator
        if (!pose.next) continue;
        // Cross-fade: from the source's value (or the value found when the
        // fade began) towards the destination's; step values switch halfway.
        const auto* from = l < static_cast<int>(fadeFrom_.size()) ? &fadeFrom_[l] : nullptr;
        for (const auto& track : pose.next->tracks) {
            if (track.Empty()) continue;
            Binding* b = Bind(track.Path(), NeedsGraphic(track.Property()));
            if (!b) continue;
            const AnimationTrack* source = FindTrack(*pose.current, track);
            const float to = track.Evaluate(pose.nextTime);
            // With neither a source track nor a recorded start value, start equals to, and the
            // destination's value applies at once whatever the weight.
            float start = to;
            if (source) {
                start = source->Evaluate(pose.currentTime);
            } else if (from) {
                if (auto it = from->find(PropertyKey(track)); it != from->end()) start = it->second;
            }
            // From 100 to 200 at weight 0.25 this gives 125.
            const float value = start + (to - start) * pose.weight;
            // Below weight 0.5 the source's step value is kept; if the source has no such track,
            // nothing is written and the object keeps what it shows. From exactly 0.5 on, the
            // destination's key applies.
            if (IsStepProperty(track.Property())) {
                if (pose.weight >= 0.5f) WriteProperty(*b, track, to, pose.nextTime, true);
                else if (source) WriteProperty(*b, *source, start, pose.currentTime, true);
            } else {
                WriteProperty(*b, track, value, 0.0f, false);
            }
        }
    }
}

}  // namespace platform
