#pragma once
// Routes the frame's pointer events to interface components.
//
// Contract:
//  - A press goes to the topmost graphic under the pointer in draw order
//    that is active, enabled and a raycast target (non-target graphics let
//    presses through to what lies below); inside a RectMask only the masked
//    rectangle counts.
//  - The press handler is the first PointerDown- or PointerClickHandler on
//    that graphic's object or its ancestors; it gets OnPointerDown now and
//    OnPointerUp at the release. OnPointerClick follows when the release is
//    over the same handler and no drag began.
//  - Moving a pressed pointer dragThreshold units or more from the press
//    begins a drag on the first DragHandler up the chain (OnBeginDrag, then
//    OnDrag for each move, OnEndDrag at the release).
//  - One event system per engine: put it on an object kept across scene
//    loads. It works in its Update, so handlers run in the frame pass.
#include <map>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/render/DrawList.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class EventSystem : public Cloneable<EventSystem> {
public:
    float dragThreshold = 10.0f;

    void Update() override;

    // Handles the events of the current frame (Update calls it).
    void Process();
    // Whether the pointer is over a press target now (for effects that must
    // not react to presses meant for buttons).
    bool IsPointerOverGraphic(Vec2 position);

    // A control that a press at the middle of its rectangle would reach now
    // (not covered by a popup, a shield or anything else on top), with that
    // rectangle in reference units. In draw order, bottom first; controls
    // whose middle lies off the screen are left out.
    struct Reachable {
        ComponentHandle<Component> control;
        Rect bounds;
    };
    std::vector<Reachable> ReachableControls();
    // The press handler a press at `position` would reach, or null.
    Component* PressTargetAt(Vec2 position);

private:
    struct PointerState {
        ComponentHandle<Component> press;
        ComponentHandle<Component> drag;
        PointerEventData data;
        Vec2 frameStart;
        bool dragging = false;
    };
    void Press(Vec2 position, int id);
    void Move(Vec2 position, int id);
    void Release(Vec2 position, int id);

    DrawList list_;
    std::map<int, PointerState> pointers_;
};

}  // namespace platform
