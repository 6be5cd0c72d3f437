/*
 * Queues key and pointer events as they arrive and turns them into one frame's state when
 * BeginFrame runs. The queries read only that state, so an injected event stays invisible until
 * then. held_ and pointerHeld_ carry over between frames, while the edge flags and events_ are
 * rebuilt.
 */
#include "platform/core/Input.h"

#include <algorithm>

namespace platform {

void Input::InjectKey(Key key, bool down) {
    // Count is also the array size, so indexing with it would run past the end.
    if (key == Key::Count) return;
    pendingKeys_.push_back({key, down});
}

void Input::InjectPointer(PointerEvent event) { pendingPointer_.push_back(event); }

bool Input::KeyDown(Key key) const { return key != Key::Count && down_[static_cast<int>(key)]; }
bool Input::KeyUp(Key key) const { return key != Key::Count && up_[static_cast<int>(key)]; }
bool Input::KeyHeld(Key key) const { return key != Key::Count && held_[static_cast<int>(key)]; }
bool Input::AnyKeyDown() const { return std::any_of(std::begin(down_), std::end(down_), [](bool b) { return b; }); }

bool Input::PointerPressed() const {
    return std::any_of(events_.begin(), events_.end(),
                       [](const PointerEvent& e) { return e.kind == PointerEvent::Kind::Press; });
}

bool Input::PointerReleased() const {
    return std::any_of(events_.begin(), events_.end(),
                       [](const PointerEvent& e) { return e.kind == PointerEvent::Kind::Release; });
}

void Input::BeginFrame() {
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    for (const KeyEvent& e : pendingKeys_) {
        const int k = static_cast<int>(e.key);
        // Edges come from comparing with held_, so a press and release in one batch sets both
        // down_ and up_ and leaves held_ false.
        if (e.down) {
            if (!held_[k]) down_[k] = true;  // auto-repeat is not a new press
            held_[k] = true;
        } else if (held_[k]) {
            up_[k] = true;
            held_[k] = false;
        }
    }
    pendingKeys_.clear();
    // Swapping hands over the new events and keeps both buffers' capacity; last frame's events are
    // then cleared.
    events_.swap(pendingPointer_);
    pendingPointer_.clear();
    for (const PointerEvent& e : events_) {
        pointerPosition_ = e.position;
        if (e.kind == PointerEvent::Kind::Press) pointerHeld_ = true;
        if (e.kind == PointerEvent::Kind::Release) pointerHeld_ = false;
    }
}

void Input::Clear() {
    pendingKeys_.clear();
    pendingPointer_.clear();
    events_.clear();
    std::fill(std::begin(held_), std::end(held_), false);
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    // pointerPosition_ keeps its last value.
    pointerHeld_ = false;
}

}  // namespace platform
