#pragma once
// Per-frame input state, fed by the window backend or by tests.
//
// Contract:
//  - Inject* records an event for the next frame that begins: events
//    injected between two Advance calls (tests) or by an input-stage system
//    during the frame's input stage (backends) are what that frame sees.
//  - KeyDown / KeyUp and the pointer events hold for exactly one frame;
//    KeyHeld holds from the press to the release.
//  - Pointer positions are in reference-layout units: 1136 x 640, origin at
//    the centre of the screen, y up. Backends convert window pixels.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class Key : std::uint8_t {
    Escape, Enter, Back, Space, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Tab, Shift, Minus, Plus,
    // A gamepad's buttons as the game reads them (SDL's game controller
    // layout): A presses, B goes back, the D-pad moves the focus.
    PadA, PadB, PadUp, PadDown, PadLeft, PadRight,
    // Erases the last typed digit of a number field.
    Backspace,
    Count
};

// A key by the name SDL gives it ("Return", "Space", "Tab", "Left", "A", "-",
// "Keypad +", ...; any case), or nullopt for a name the game does not read.
// "Enter" and "Esc" are taken too; "Gamepad A" and the like name the pad.
std::optional<Key> KeyFromName(std::string_view name);

struct PointerEvent {
    enum class Kind : std::uint8_t { Press, Release, Move };
    Kind kind = Kind::Move;
    Vec2 position{};
    int pointerId = 0;
};

class Input {
public:
    static constexpr Vec2 kReferenceSize{1136.0f, 640.0f};

    void InjectKey(Key key, bool down);
    void InjectPointer(PointerEvent event);
    void InjectPointer(PointerEvent::Kind kind, Vec2 position, int pointerId = 0) {
        InjectPointer(PointerEvent{kind, position, pointerId});
    }

    // A field that takes typed keys claims the keyboard while it does: the
    // game's key shortcuts and the focus ring (Tab, Enter, Escape) then
    // leave the keys to it. The claim lasts until it is given back.
    void ClaimKeys(bool claimed) { keysClaimed_ = claimed; }
    bool KeysClaimed() const { return keysClaimed_; }

    bool KeyDown(Key key) const;  // pressed this frame
    bool KeyUp(Key key) const;    // released this frame
    bool KeyHeld(Key key) const;  // down now
    bool AnyKeyDown() const;

    const std::vector<PointerEvent>& PointerEvents() const { return events_; }
    bool PointerPressed() const;   // a press this frame
    bool PointerReleased() const;  // a release this frame
    bool PointerHeld() const { return pointerHeld_; }
    Vec2 PointerPosition() const { return pointerPosition_; }

    // Called by the engine after the input stage: the pending events become
    // this frame's state.
    void BeginFrame();
    // Drops everything, held keys included (focus loss, scene tests).
    void Clear();

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    static constexpr int kKeys = static_cast<int>(Key::Count);

    std::vector<KeyEvent> pendingKeys_;
    std::vector<PointerEvent> pendingPointer_;
    std::vector<PointerEvent> events_;
    bool held_[kKeys] = {};
    bool down_[kKeys] = {};
    bool up_[kKeys] = {};
    bool pointerHeld_ = false;
    bool keysClaimed_ = false;
    Vec2 pointerPosition_{};
};

}  // namespace platform
