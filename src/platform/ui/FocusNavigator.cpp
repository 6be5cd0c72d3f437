/*
 * Turns keys into focus changes over a list of candidates rebuilt from what the event system
 * reports as reachable. Update is the driver: it handles the back keys first, refreshes the list
 * while the ring is up, then acts on at most one of Tab, an arrow or a press key. Step, Move and
 * IndexOfFocus only read that list, so Collect must have run before them. The focus itself is kept
 * as a handle, apart from the list, and so outlasts each rebuild and the hiding of the ring.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {
namespace {

Vec2 Middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Reading order: rows from the top, a row being controls whose middles lie
// within this many units of each other's height.
constexpr float kRowTolerance = 24.0f;

// Y grows upwards, so the larger middle comes first. Middles at y 300 and 280 differ by 20 and
// share a row, so x decides; 300 and 270 are separate rows.
bool ReadsBefore(const Rect& a, const Rect& b) {
    const Vec2 ma = Middle(a), mb = Middle(b);
    if (std::fabs(ma.y - mb.y) > kRowTolerance) return ma.y > mb.y;
    return ma.x < mb.x;
}

}  // namespace

Selectable* FocusNavigator::focused() const { return dynamic_cast<Selectable*>(focused_.Get()); }

bool FocusNavigator::ShortcutsActive() const {
    const Component* owner = shortcutOwner.Get();
    return owner && owner->isActiveAndEnabled();
}

// An event system on this object is preferred to one found elsewhere in the engine. Without either
// the list stays empty, and nothing can take the focus.
void FocusNavigator::Collect() {
    candidates_.clear();
    auto* events = GetComponent<EventSystem>();
    if (!events) events = engine().FindObjectOfType<EventSystem>();
    if (!events) return;
    for (const EventSystem::Reachable& r : events->ReachableControls()) {
        auto* s = dynamic_cast<Selectable*>(r.control.Get());
        if (s && s->IsInteractable()) candidates_.push_back({s, r.bounds});
    }
    // Stable, so controls with the same middle keep the draw order they arrived in.
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [](const Candidate& a, const Candidate& b) { return ReadsBefore(a.bounds, b.bounds); });
}

int FocusNavigator::IndexOfFocus() const {
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (candidates_[i].control == focused_.Get()) return static_cast<int>(i);
    }
    return -1;
}

// An index outside the list changes nothing: the old focus and bounds stay. ShowRing relies on
// this when it passes -1 for an empty list.
void FocusNavigator::SetFocus(int index) {
    if (index < 0 || index >= static_cast<int>(candidates_.size())) return;
    focused_ = ComponentHandle<Component>(candidates_[static_cast<std::size_t>(index)].control);
    bounds_ = candidates_[static_cast<std::size_t>(index)].bounds;
}

// A focus that is still reachable is kept. Otherwise the first focusFirst control in reading order
// gets it, or failing that the first control of all.
void FocusNavigator::ShowRing() {
    Collect();
    ringShown_ = true;
    if (IndexOfFocus() >= 0) return;
    int first = candidates_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (candidates_[i].control->focusFirst) {
            first = static_cast<int>(i);
            break;
        }
    }
    SetFocus(first);
}

// When the control cannot be reached, the focus and the ring stay as they were; only the candidate
// list has been refreshed.
bool FocusNavigator::Focus(const Selectable& control) {
    Collect();
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (candidates_[i].control == &control) {
            SetFocus(static_cast<int>(i));
            ringShown_ = true;
            return true;
        }
    }
    return false;
}

void FocusNavigator::Step(int direction) {
    const int n = static_cast<int>(candidates_.size());
    if (n == 0) return;
    const int at = IndexOfFocus();
    // The second modulo keeps the index positive, as C++ remainders take the sign of the dividend:
    // with 4 controls, stepping -1 from 0 gives (-1 + 4) % 4 = 3.
    SetFocus(at < 0 ? 0 : ((at + direction) % n + n) % n);
}

void FocusNavigator::Move(Vec2 direction) {
    const int at = IndexOfFocus();
    if (at < 0) {
        Step(1);
        return;
    }
    const Vec2 from = Middle(candidates_[static_cast<std::size_t>(at)].bounds);
    int best = -1;
    float bestScore = 0;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (static_cast<int>(i) == at) continue;
        const Vec2 to = Middle(candidates_[i].bounds);
        const float dx = to.x - from.x, dy = to.y - from.y;
        const float along = dx * direction.x + dy * direction.y;
        if (along <= 1.0f) continue;  // not that way
        // Distance off the line of travel, for a unit direction. A control 100 ahead and level
        // scores 100 and beats one 40 ahead and 30 aside, which scores 40 + 75 = 115.
        const float across = std::fabs(dx * direction.y - dy * direction.x);
        // Straight ahead wins over nearer but far to the side.
        const float score = along + 2.5f * across;
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    if (best >= 0) SetFocus(best);
}

void FocusNavigator::Activate() {
    Selectable* s = focused();
    if (!s || !s->IsInteractable()) return;
    if (auto* b = dynamic_cast<Button*>(s)) {
        b->Press();
    } else if (auto* t = dynamic_cast<Toggle*>(s)) {
        // In a group that forbids switching off, a toggle that is on stays on.
        if (!(t->isOn() && t->group && !t->group->allowSwitchOff)) t->SetIsOn(!t->isOn());
    }
}

void FocusNavigator::Back() {
    BackAction* top = nullptr;
    for (BackAction* b : engine().FindObjectsOfType<BackAction>()) {
        // Of the open popups the one with the greatest shownAt wins; on a tie the first found
        // stays.
        if (b->Open() && (!top || b->shownAt() > top->shownAt())) top = b;
    }
    if (top) {
        Log::Debug("Back: closes " + top->gameObject().name());
        top->onBack();
        return;
    }
    if (ringShown() && ShortcutsActive()) {
        HideRing();
        return;
    }
    if (onAskQuit) onAskQuit();
}

void FocusNavigator::Update() {
    const Input& in = engine().input();
    if (in.PointerPressed()) ringShown_ = false;
    // Returning here also leaves Escape and Tab to the field.
    if (in.KeysClaimed()) return;  // a field is taking typed keys
    const bool shift = in.KeyHeld(Key::Shift);
    const bool shortcuts = ShortcutsActive();
    // Keys a shortcut scene keeps while no ring shows.
    const bool owned = shortcuts && !ringShown_;

    if (in.KeyDown(Key::Escape) || in.KeyDown(Key::Back) || in.KeyDown(Key::PadB)) {
        Back();
        return;
    }
    // The screen may have changed since the last frame (a popup opened).
    if (ringShown_) {
        Collect();
        if (const int at = IndexOfFocus(); at >= 0) {
            bounds_ = candidates_[static_cast<std::size_t>(at)].bounds;
        } else {
            // Clearing the handle matters when no candidate is left: ringShown() then turns false,
            // instead of leaving a ring around the old bounds. ringShown_ stays set, so the next
            // frame looks again.
            focused_ = {};
            ShowRing();
        }
    }
    if (in.KeyDown(Key::Tab)) {
        if (!ringShown_ || !focused_) {
            ShowRing();
        } else {
            Step(shift ? -1 : 1);
        }
        return;
    }
    struct Arrow {
        Key key, pad;
        Vec2 direction;
    };
    static constexpr Arrow kArrows[] = {{Key::Up, Key::PadUp, {0, 1}},
                                        {Key::Down, Key::PadDown, {0, -1}},
                                        {Key::Left, Key::PadLeft, {-1, 0}},
                                        {Key::Right, Key::PadRight, {1, 0}}};
    for (const Arrow& a : kArrows) {
        // Only the keyboard arrow is held back by the shortcut scene; the pad's direction still
        // gets through.
        const bool key = in.KeyDown(a.key) && !owned;
        if (!key && !in.KeyDown(a.pad)) continue;
        if (!ringShown_ || !focused_) {
            ShowRing();
            return;
        }
        auto* slider = dynamic_cast<Slider*>(focused());
        if (slider && a.direction.y == 0) {
            // A slider from 0 to 50 moves by 5 for each key press, or by 1 with wholeNumbers.
            const float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / 10.0f;
            slider->SetValue(slider->value() + a.direction.x * step);
        } else {
            Move(a.direction);
        }
        return;
    }
    const bool press = in.KeyDown(Key::Enter) || in.KeyDown(Key::Space) || in.KeyDown(Key::PadA);
    if (press && !owned) {
        if (!ringShown_ || !focused_) {
            ShowRing();
        } else {
            Activate();
        }
    }
}

}  // namespace platform
