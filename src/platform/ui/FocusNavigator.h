#pragma once
// Keyboard and gamepad navigation over the controls on screen, with a focus
// ring around the control that has the focus.
//
// Contract:
//  - The controls that can take the focus are the interactable buttons,
//    toggles and sliders that a press at their middle would reach now, so a
//    popup (with the shield behind it) keeps the focus to itself.
//  - Tab shows the ring, and moves it to the next control in reading order
//    (rows top to bottom, left to right); Shift+Tab to the previous one.
//    The arrows and the D-pad move it to the nearest control that way (on a
//    slider Left/Right change the value). Enter, Space and the pad's A press
//    the control in the ring.
//  - A scene with its own key shortcuts (shortcutOwner set and enabled) keeps
//    the arrows, Enter and Space for them while no ring is shown; Tab or the
//    D-pad shows the ring, and Escape hides it. Elsewhere any of these keys
//    shows the ring first.
//  - Escape, B and the back key: the top BackAction popup shown closes;
//    else a shown ring in a shortcut scene hides; else onAskQuit runs.
//  - A pointer press hides the ring (the player chose the mouse).
#include <functional>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectHandle.h"
#include "platform/render/RenderTypes.h"

namespace platform {

class EventSystem;
class Selectable;

class FocusNavigator : public Cloneable<FocusNavigator> {
public:
    // The scene component whose shortcuts own the keys while no ring shows.
    ComponentHandle<Component> shortcutOwner;
    // Escape with nothing to close.
    std::function<void()> onAskQuit;

    void Update() override;

    bool ringShown() const { return ringShown_ && focused_; }
    Selectable* focused() const;
    // The focused control's rectangle (reference units) while the ring shows.
    const Rect& ringBounds() const { return bounds_; }

    void ShowRing();
    void HideRing() { ringShown_ = false; }
    // Moves the focus to `control` (and shows the ring) if it can take it.
    bool Focus(const Selectable& control);
    // What Escape does now (for the window's own keys and tests).
    void Back();
    // Whether a shortcut scene is open (its owner is active and enabled).
    bool ShortcutsActive() const;

private:
    struct Candidate {
        Selectable* control;
        Rect bounds;
    };
    std::vector<Candidate> candidates_;
    ComponentHandle<Component> focused_;
    Rect bounds_{};
    bool ringShown_ = false;

    void Collect();
    int IndexOfFocus() const;
    void SetFocus(int index);
    void Step(int direction);        // reading order
    void Move(Vec2 direction);       // nearest that way
    void Activate();
};

}  // namespace platform
