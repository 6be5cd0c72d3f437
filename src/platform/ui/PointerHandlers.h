#pragma once
// What the event system tells interface components about the pointer. A
// component takes the events it derives the interface of; the event system
// gives each event to the first component that takes it on the pressed
// graphic's object or its nearest ancestor.
#include "platform/core/Math.h"
#include "platform/render/ViewTransform.h"

namespace platform {

struct PointerEventData {
    Vec2 position;       // reference units
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement over the current frame
    int pointerId = 0;
    bool dragging = false;
    ViewTransform view;  // how the pressed graphic is placed on the stage
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and a release over the same component, with no drag between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace platform
