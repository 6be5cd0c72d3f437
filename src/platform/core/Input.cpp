/*
 * Turns key names into key codes and queued input events into per-frame state. Injected events
 * only wait in the pending lists; BeginFrame replays them in arrival order into the held, down and
 * up tables and the pointer state, which the queries then read without changing. Queries made
 * between two BeginFrame calls therefore agree, unless Clear intervenes.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace platform {

std::optional<Key> KeyFromName(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1) {
        const char c = lower[0];
        // Relies on A to Z, and likewise Digit0 to Digit9, being consecutive and in order in Key:
        // "C" becomes 'c', offset 2, Key::C.
        if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
        if (c == '-') return Key::Minus;
        if (c == '+' || c == '=') return Key::Plus;
    }
    // Entries must be lower case, since they are compared with the lowered name.
    static const std::pair<std::string_view, Key> kNames[] = {
        {"return", Key::Enter},       {"enter", Key::Enter},        {"keypad enter", Key::Enter},
        {"escape", Key::Escape},      {"esc", Key::Escape},         {"ac back", Key::Back},
        {"space", Key::Space},        {"tab", Key::Tab},            {"left", Key::Left},
        {"right", Key::Right},        {"up", Key::Up},              {"down", Key::Down},
        {"left shift", Key::Shift},   {"right shift", Key::Shift},  {"shift", Key::Shift},
        {"keypad -", Key::Minus},     {"keypad +", Key::Plus},      {"minus", Key::Minus},
        {"plus", Key::Plus},          {"gamepad a", Key::PadA},     {"gamepad b", Key::PadB},
        {"gamepad up", Key::PadUp},   {"gamepad down", Key::PadDown}, {"gamepad left", Key::PadLeft},
        {"gamepad right", Key::PadRight}, {"backspace", Key::Backspace},
    };
    for (const auto& [n, key] : kNames) {
        if (lower == n) return key;
    }
    return std::nullopt;
}

void Input::InjectKey(Key key, bool down) {
    // Count is the size of the key tables, so as an index it would land one past their end in
    // BeginFrame.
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

// A press and release queued together set both down and up and leave the key not held, so a quick
// tap is still seen.
void Input::BeginFrame() {
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    for (const KeyEvent& e : pendingKeys_) {
        const int k = static_cast<int>(e.key);
        if (e.down) {
            if (!held_[k]) down_[k] = true;  // auto-repeat is not a new press
            held_[k] = true;
        } else if (held_[k]) {
            up_[k] = true;
            held_[k] = false;
        }
    }
    pendingKeys_.clear();
    // After the swap the pending list holds the previous frame's events, which the clear discards.
    events_.swap(pendingPointer_);
    pendingPointer_.clear();
    for (const PointerEvent& e : events_) {
        pointerPosition_ = e.position;
        if (e.kind == PointerEvent::Kind::Press) pointerHeld_ = true;
        if (e.kind == PointerEvent::Kind::Release) pointerHeld_ = false;
    }
}

// Held keys are dropped without a KeyUp. The pointer position and the keyboard claim are kept.
void Input::Clear() {
    pendingKeys_.clear();
    pendingPointer_.clear();
    events_.clear();
    std::fill(std::begin(held_), std::end(held_), false);
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    pointerHeld_ = false;
}

}  // namespace platform
