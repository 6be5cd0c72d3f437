// Index: parameters; transitions; time (Advance, one layer, events);
// queries (Play, state info, pose, description).
#include "platform/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>
#include <charconv>

namespace platform {
namespace {

// Transitions and exit times taken within one Advance; beyond this a
// controller that ping-pongs between states on zero-length steps just plays
// the rest of the step where it is.
constexpr int kMaxStepsPerAdvance = 16;
// Loops of one state whose events are fired within one Advance.
constexpr long kMaxEventLoops = 64;

// Fixed-point text in the C locale whatever the process locale is.
std::string Fixed(double value, int decimals) {
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // to_chars writes no terminator, so the string ends where r.ptr points.
    return std::string(buf, r.ptr);
}

// Lets GetBool read a trigger that has not been consumed yet, although SetBool takes only bools.
bool IsBoolish(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

}  // namespace

AnimatorPlayback::AnimatorPlayback(RuntimeAnimatorController controller) : controller_(std::move(controller)) {
    Reset();
}

// Puts all parameters back to their defaults and every layer to its default state, dropping
// running fades. Without a controller both lists stay empty, so LayerCount() is 0 and the queries
// have no layer to read.
void AnimatorPlayback::Reset() {
    values_.clear();
    layers_.clear();
    // Counted before the early return, so that dropping the controller also shows up as a jump to
    // an AdvanceLayer whose event handler caused it.
    ++jumps_;
    if (!controller_) return;
    // values_ runs parallel to the controller's parameter list. Each index from ParameterIndex, a
    // condition or speedParameter is used on both.
    for (const auto& p : controller_->Parameters()) values_.push_back(p.defaultValue);
    for (const auto& layer : controller_->Layers()) {
        LayerRun run;
        run.state = layer.defaultState;
        run.serial = jumps_;
        layers_.push_back(run);
    }
}

// ---- parameters -----------------------------------------------------------

int AnimatorPlayback::ParameterIndex(std::int32_t hash) const {
    // Without a controller this is -1, so the setters and getters answer Missing before they touch
    // controller_.
    return controller_ ? controller_->FindParameterByHash(hash) : -1;
}

// The type must match exactly: an int parameter gives WrongType here instead of being converted.
// On any result but Ok nothing is changed.
AnimatorPlayback::ParameterResult AnimatorPlayback::SetFloat(std::int32_t hash, float value) {
    const int p = ParameterIndex(hash);
    if (p < 0) return ParameterResult::Missing;
    if (controller_->Parameters()[p].type != AnimatorParameterType::Float) return ParameterResult::WrongType;
    values_[p] = value;
    return ParameterResult::Ok;
}

AnimatorPlayback::ParameterResult AnimatorPlayback::SetInteger(std::int32_t hash, int value) {
    const int p = ParameterIndex(hash);
    if (p < 0) return ParameterResult::Missing;
    if (controller_->Parameters()[p].type != AnimatorParameterType::Int) return ParameterResult::WrongType;
    values_[p] = value;
    return ParameterResult::Ok;
}

AnimatorPlayback::ParameterResult AnimatorPlayback::SetBool(std::int32_t hash, bool value) {
    const int p = ParameterIndex(hash);
    if (p < 0) return ParameterResult::Missing;
    if (controller_->Parameters()[p].type != AnimatorParameterType::Bool) return ParameterResult::WrongType;
    values_[p] = value ? 1.0 : 0.0;
    return ParameterResult::Ok;
}

AnimatorPlayback::ParameterResult AnimatorPlayback::SetTrigger(std::int32_t hash) {
    const int p = ParameterIndex(hash);
    if (p < 0) return ParameterResult::Missing;
    if (controller_->Parameters()[p].type != AnimatorParameterType::Trigger) return ParameterResult::WrongType;
    // The trigger stays set until a transition that tests it starts, or until ResetTrigger or
    // Reset clears it. One set during a cross-fade therefore waits for the fade to end.
    values_[p] = 1.0;
    return ParameterResult::Ok;
}

AnimatorPlayback::ParameterResult AnimatorPlayback::ResetTrigger(std::int32_t hash) {
    const int p = ParameterIndex(hash);
    if (p < 0) return ParameterResult::Missing;
    if (controller_->Parameters()[p].type != AnimatorParameterType::Trigger) return ParameterResult::WrongType;
    values_[p] = 0.0;
    return ParameterResult::Ok;
}

// Writes out only when the result is Ok, so the caller's own starting value is what remains for a
// missing or mistyped parameter.
AnimatorPlayback::ParameterResult AnimatorPlayback::GetFloat(std::int32_t hash, float& out) const {
    const int p = ParameterIndex(hash);
    if (p < 0) return ParameterResult::Missing;
    if (controller_->Parameters()[p].type != AnimatorParameterType::Float) return ParameterResult::WrongType;
    out = static_cast<float>(values_[p]);
    return ParameterResult::Ok;
}

AnimatorPlayback::ParameterResult AnimatorPlayback::GetInteger(std::int32_t hash, int& out) const {
    const int p = ParameterIndex(hash);
    if (p < 0) return ParameterResult::Missing;
    if (controller_->Parameters()[p].type != AnimatorParameterType::Int) return ParameterResult::WrongType;
    out = static_cast<int>(values_[p]);
    return ParameterResult::Ok;
}

AnimatorPlayback::ParameterResult AnimatorPlayback::GetBool(std::int32_t hash, bool& out) const {
    const int p = ParameterIndex(hash);
    if (p < 0) return ParameterResult::Missing;
    if (!IsBoolish(controller_->Parameters()[p].type)) return ParameterResult::WrongType;
    out = values_[p] != 0.0;
    return ParameterResult::Ok;
}

// ---- transitions ----------------------------------------------------------

bool AnimatorPlayback::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold. An empty list counts as true, which lets a transition with just an
    // exit time pass; FindImmediateTransition rules out empty lists by itself.
    for (const auto& c : t.conditions) {
        const double v = values_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0.0; break;
            case AnimatorConditionMode::IfNot: ok = v == 0.0; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

int AnimatorPlayback::FindImmediateTransition(int layer) const {
    const auto& data = controller_->Layers()[layer];
    const LayerRun& run = layers_[layer];
    // A transition without conditions and without exit time would fire on
    // every tick; it is never taken.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < data.transitions.size(); ++i) {
            const auto& t = data.transitions[i];
            const bool any = t.from == kAnyState;
            // The first pass looks only at any-state transitions, the second only at those leaving
            // the current state. An any-state transition thus wins even when it was added later;
            // within a pass the order of adding decides.
            if (pass == 0 ? !any : (any || t.from != run.state)) continue;
            // Transitions with an exit time are left to AdvanceLayer, which has to work out when
            // that time is reached.
            if (t.hasExitTime || t.conditions.empty()) continue;
            // Only any-state transitions are held back here. One declared from a state to itself
            // may restart it.
            if (any && t.to == run.state && !t.canTransitionToSelf) continue;
            if (ConditionsHold(t)) return static_cast<int>(i);
        }
    }
    return -1;
}

void AnimatorPlayback::StartTransition(int layer, int index) {
    const auto& t = controller_->Layers()[layer].transitions[index];
    // Only the triggers this transition tests are used up; others stay set. Values are shared by
    // all layers and Advance runs the layers in index order, so a trigger consumed by layer 0 is
    // already cleared when layer 1 looks.
    for (const auto& c : t.conditions) {
        if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0.0;
    }
    LayerRun& run = layers_[layer];
    run.transition = index;
    run.next = t.to;
    run.nextTime = t.offset;
    run.elapsed = 0.0;
    // A new serial marks each start, even one that leads back to the same state. Pose passes it
    // on, so a caller can tell a fresh start from the same state playing on.
    run.serial = ++jumps_;
    // With no fade the switch happens here, so a transition that stays active has a duration above
    // zero.
    if (t.duration <= 0.0f) FinishTransition(layer);
}

// The destination keeps the time it has reached during the fade, so its motion runs on without a
// step.
void AnimatorPlayback::FinishTransition(int layer) {
    LayerRun& run = layers_[layer];
    run.state = run.next;
    run.time = run.nextTime;
    run.transition = -1;
    run.next = -1;
    run.elapsed = 0.0;
}

// ---- time -----------------------------------------------------------------

float AnimatorPlayback::Multiplier(const AnimatorState& state) const {
    // Read anew on each use, so a changed speed parameter takes effect from the next slice played.
    return state.speedParameter >= 0 ? static_cast<float>(values_[state.speedParameter]) : 1.0f;
}

// Gives normalized time per second; a negative result plays backwards. A state of 2 s at speed 1
// with an animator speed of 0.5 yields 0.5 / 2 = 0.25, a quarter of the state per second.
double AnimatorPlayback::RatePerSecond(const AnimatorState& state, float animatorSpeed) const {
    return static_cast<double>(animatorSpeed) * state.speed * Multiplier(state) / state.length;
}

void AnimatorPlayback::Advance(double dt, float animatorSpeed, const EventSink& events) {
    if (!controller_) return;
    // Negative and NaN steps become 0. The layers still run then, so a transition whose conditions
    // hold can start without any time passing.
    if (!(dt > 0.0)) dt = 0.0;
    for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(layer, dt, animatorSpeed, events);
}

void AnimatorPlayback::AdvanceLayer(int layer, double dt, float speed, const EventSink& events) {
    const auto& data = controller_->Layers()[layer];
    // A layer without states still has state index 0, which must not be used.
    if (data.states.empty()) return;
    double remaining = dt;
    const std::uint64_t jumpsAtStart = jumps_;
    auto jumped = [&] { return jumps_ != jumpsAtStart; };

    for (int step = 0; step <= kMaxStepsPerAdvance; ++step) {
        LayerRun& run = layers_[layer];  // not used after a handler jumped (see jumped())
        const bool limited = step == kMaxStepsPerAdvance;
        if (!limited && run.transition < 0) {
            const int t = FindImmediateTransition(layer);
            // One such transition per slice: a condition that stays true
            // (a self-restarting any-state transition) restarts its state
            // once per tick, not over and over at the same instant.
            if (t >= 0) StartTransition(layer, t);
        }

        // Read after the transition check, because a transition without a fade has already changed
        // run.state.
        const AnimatorState& cur = data.states[run.state];
        const double rate = RatePerSecond(cur, speed);
        // The slice starts as the whole remaining time and is cut short by the nearest exit time
        // or by the end of a running fade.
        double slice = remaining;
        int exitTransition = -1;
        double exitTarget = 0.0;
        bool endsTransition = false;

        // Exit times count only while the state moves forward and no fade is running. The rate
        // test also keeps the division below away from zero.
        if (!limited && run.transition < 0 && rate > 0.0) {
            for (std::size_t i = 0; i < data.transitions.size(); ++i) {
                const auto& t = data.transitions[i];
                if (!t.hasExitTime || t.from != run.state || !ConditionsHold(t)) continue;
                double target;
                if (cur.loop && t.exitTime < 1.0f) {
                    // Each loop offers its exit point once: a condition that
                    // comes true later in the loop waits for the next one,
                    // so motions start at the loop's seam.
                    const double base = std::floor(run.time);
                    // With exitTime 0.5 and run.time 2.75 the base is 2 and 2.5 has already
                    // passed, so the target becomes 3.5. At a rate of 0.5 that is (3.5 - 2.75) /
                    // 0.5 = 1.5 s away.
                    target = base + t.exitTime;
                    if (target < run.time) target += 1.0;
                } else {
                    // An exit point already passed is due at once. With exitTime 1 and run.time
                    // 3.2 the target is 3.2 and the need is 0.
                    target = std::max<double>(t.exitTime, run.time);
                }
                const double need = (target - run.time) / rate;
                // An exit that falls exactly on the end of the slice is still taken. The strict
                // comparison afterwards lets the transition added first win a tie.
                if (need <= slice && (exitTransition < 0 || need < slice)) {
                    slice = need;
                    exitTransition = static_cast<int>(i);
                    exitTarget = target;
                }
            }
        } else if (!limited && run.transition >= 0 && speed != 0.0f) {
            const double duration = data.transitions[run.transition].duration;
            // Fades follow the animator's speed but not the speed of either state, and they
            // advance when playing backwards too. A 0.5 s fade at speed 2 or -2 takes 0.25 s.
            const double need = (duration - run.elapsed) / std::fabs(speed);
            if (need <= slice) {
                // Rounding can carry elapsed a little past the duration; the slice must not become
                // negative.
                slice = std::max(0.0, need);
                endsTransition = true;
            }
        }

        // Play the slice.
        const double from = run.time;
        // Lands exactly on the exit target, where slice * rate could miss it by a rounding error.
        run.time = exitTransition >= 0 ? exitTarget : run.time + slice * rate;
        const double to = run.time;
        const int nextState = run.next;
        double nextFrom = 0.0, nextTo = 0.0;
        if (run.transition >= 0) {
            const AnimatorState& next = data.states[nextState];
            nextFrom = run.nextTime;
            // Both states move during a fade, each at its own rate.
            run.nextTime += slice * RatePerSecond(next, speed);
            nextTo = run.nextTime;
            run.elapsed += slice * std::fabs(speed);
        }
        remaining -= slice;
        if (remaining < 0.0) remaining = 0.0;
        const std::uint64_t serialBefore = run.serial;
        // The events of the state being left come before those of the destination.
        FireEvents(cur, from, to, events);
        if (jumped()) return;  // an event handler chose a new state
        if (nextState >= 0 && layers_[layer].serial == serialBefore) {
            FireEvents(data.states[nextState], nextFrom, nextTo, events);
            if (jumped()) return;
        }

        if (exitTransition >= 0) {
            StartTransition(layer, exitTransition);
        } else if (endsTransition) {
            FinishTransition(layer);
        } else {
            return;  // the slice was the whole remaining time
        }
        if (limited) return;
    }
}

// Fires the events passed between two normalized times, in the order they are met. Times are
// turned into seconds on an unwrapped axis, where loop k of the state starts at k * L.
void AnimatorPlayback::FireEvents(const AnimatorState& state, double fromN, double toN,
                                  const EventSink& events) const {
    if (state.events.empty() || !events || fromN == toN) return;
    const double L = state.length;
    const double a = fromN * L;
    const double b = toN * L;
    const bool forward = b > a;
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // The end of the window is left out and its start included, in the direction of travel, so two
    // adjoining slices do not both fire an event on their border. Forward from 0.2 s to 0.5 s
    // skips an event at 0.5 s, which belongs to the slice that starts there.
    auto inWindow = [&](double t) { return forward ? (t >= a && t < b) : (t > b && t <= a); };

    // A state that does not loop uses only k = 0. Its time keeps growing past the end, so its
    // events are not met again.
    long kFirst = 0, kLast = 0;
    if (state.loop) {
        // One loop earlier is needed because an event may sit at the full length. With L = 2 and
        // the window starting at 2.0, the event at 2 s of loop 0 lies exactly on that start.
        kFirst = static_cast<long>(std::floor(lo / L)) - 1;
        kLast = static_cast<long>(std::floor(hi / L)) + 1;
        if (kLast - kFirst > kMaxEventLoops) {
            // When the step spans too many loops, the ones nearest to where playback ends up are
            // kept.
            if (forward) kFirst = kLast - kMaxEventLoops;
            else kLast = kFirst + kMaxEventLoops;
        }
    }
    if (forward) {
        for (long k = kFirst; k <= kLast; ++k) {
            for (const auto& e : state.events) {
                // With L = 2 and a step from 0.9 to 1.1 the window is 1.8 to 2.2 s. An event at
                // 1.9 s fires for k = 0, then one at 0.1 s for k = 1, at 2.1 s.
                if (inWindow(k * L + e.time)) events(e);
            }
        }
    } else {
        for (long k = kLast; k >= kFirst; --k) {
            for (auto it = state.events.rbegin(); it != state.events.rend(); ++it) {
                if (inWindow(k * L + it->time)) events(*it);
            }
        }
    }
}

// ---- queries --------------------------------------------------------------

bool AnimatorPlayback::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    if (!controller_) return false;
    int foundLayer = -1, foundState = -1;
    if (layer >= 0) {
        foundState = controller_->FindStateByHash(layer, stateHash);
        foundLayer = foundState >= 0 ? layer : -1;
    } else {
        // A negative layer searches from layer 0 upwards and stops at the first that has the
        // state.
        for (int l = 0; l < LayerCount() && foundState < 0; ++l) {
            foundState = controller_->FindStateByHash(l, stateHash);
            if (foundState >= 0) foundLayer = l;
        }
    }
    if (foundState < 0) return false;
    LayerRun& run = layers_[foundLayer];
    run.state = foundState;
    // The time is not wrapped or clamped, so 1.5 starts a looping state halfway through its second
    // pass. NaN or infinity would stay in run.time for good and is replaced by 0.
    run.time = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
    run.transition = -1;
    run.next = -1;
    run.elapsed = 0.0;
    // Replaying the state already active gets a new serial too, so it counts as a restart.
    run.serial = ++jumps_;
    return true;
}

int AnimatorPlayback::LayerCount() const { return static_cast<int>(layers_.size()); }

// Callers check layer and state first; nothing is checked here.
AnimatorStateInfo AnimatorPlayback::Info(int layer, int state, double time, float speed) const {
    AnimatorStateInfo info;
    const AnimatorState& s = controller_->Layers()[layer].states[state];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    // Not wrapped: 2.5 means two full passes and half of the third.
    info.normalizedTime = static_cast<float>(time);
    info.length = s.length;
    // The speed parameter's factor is reported separately in speedMultiplier and is not part of
    // this product.
    info.speed = s.speed * speed;
    info.speedMultiplier = Multiplier(s);
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo AnimatorPlayback::CurrentStateInfo(int layer, float speed) const {
    // The range test has to come first: without a controller there are no layers, so it also keeps
    // controller_ from being dereferenced. The result is then a default info.
    if (layer < 0 || layer >= LayerCount() || controller_->Layers()[layer].states.empty()) return {};
    const LayerRun& run = layers_[layer];
    return Info(layer, run.state, run.time, speed);
}

AnimatorStateInfo AnimatorPlayback::NextStateInfo(int layer, float speed) const {
    if (!IsInTransition(layer)) return {};
    const LayerRun& run = layers_[layer];
    return Info(layer, run.next, run.nextTime, speed);
}

bool AnimatorPlayback::IsInTransition(int layer) const {
    // Includes the range test, so NextStateInfo can pass on any layer number.
    return layer >= 0 && layer < LayerCount() && layers_[layer].transition >= 0;
}

float AnimatorPlayback::CurveTime(const AnimatorState& state, double normalized) {
    double u;
    if (state.loop) {
        // Wraps into 0 up to but not including 1, for negative times too: -0.25 gives 0.75. At
        // exactly 2.0 the result is 0, the start of the next loop.
        u = normalized - std::floor(normalized);
    } else {
        // A state that does not loop holds its last pose after the end, and its first one when
        // played backwards past the start.
        u = std::clamp(normalized, 0.0, 1.0);
    }
    return static_cast<float>(u * state.length);
}

AnimatorPlayback::LayerPose AnimatorPlayback::Pose(int layer) const {
    LayerPose pose;
    if (layer < 0 || layer >= LayerCount() || controller_->Layers()[layer].states.empty()) return pose;
    const auto& data = controller_->Layers()[layer];
    const LayerRun& run = layers_[layer];
    // The pose points into the controller's own data, so it may be used only while that controller
    // is alive.
    pose.current = &data.states[run.state];
    pose.currentTime = CurveTime(*pose.current, run.time);
    pose.serial = run.serial;
    if (run.transition >= 0) {
        pose.next = &data.states[run.next];
        pose.nextTime = CurveTime(*pose.next, run.nextTime);
        const double duration = data.transitions[run.transition].duration;
        // The weight is the destination's share: 0.125 s into a 0.5 s fade gives 0.25. The clamp
        // absorbs rounding in elapsed.
        pose.weight = duration > 0.0 ? static_cast<float>(std::clamp(run.elapsed / duration, 0.0, 1.0)) : 1.0f;
    }
    return pose;
}

std::string AnimatorPlayback::Describe() const {
    if (!controller_) return "(no controller)";
    std::string out;
    for (int l = 0; l < LayerCount(); ++l) {
        const auto& data = controller_->Layers()[l];
        // Skipped because there is no state to name.
        if (data.states.empty()) continue;
        const LayerRun& run = layers_[l];
        if (!out.empty()) out += "; ";
        out += data.name + ": " + data.states[run.state].name + " t=" + Fixed(run.time, 3);
        if (run.transition >= 0) {
            const double d = data.transitions[run.transition].duration;
            // Cut down to a whole percent, so 99 can show until the fade has really ended.
            const int percent = d > 0 ? static_cast<int>(100.0 * run.elapsed / d) : 100;
            out += " -> " + data.states[run.next].name + " " + std::to_string(percent) + "%";
        }
    }
    return out;
}

}  // namespace platform
