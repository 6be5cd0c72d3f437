#pragma once
// A scroll view: dragging inside it moves its content object; released, the
// content glides on (inertia) and slows down.
//
// Contract:
//  - Only the allowed axes move (horizontal and/or vertical). The content
//    follows the pointer exactly while dragged: its local position is the
//    position at the drag's start plus the pointer's movement since the
//    press (divided by the view's scale).
//  - onBeginDrag / onDrag / onEndDrag fire with the pointer data (delta is
//    the movement over the current frame); OnBeginDrag/OnDrag/OnEndDrag are
//    virtual so a paging view can replace the drag end and call the base.
//  - StopMovement() ends the glide at once. velocity is in local units per
//    real second; the glide decays by decelerationRate per second.
//  - normalizedPosition is 0 with the content's left (bottom) edge at the
//    view's left (bottom) edge and 1 with its right (top) edge at the view's
//    right (top) edge; contentSize and size give the extents.
#include "platform/core/ActionList.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class CloneMap;
class GameObject;

class ScrollRect : public Cloneable<ScrollRect>, public DragHandler {
public:
    ObjectHandle<GameObject> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 size{600.0f, 400.0f};
    Vec2 contentSize{600.0f, 400.0f};
    Vec2 velocity{};

    ActionList<const PointerEventData&> onBeginDrag;
    ActionList<const PointerEventData&> onDrag;
    ActionList<const PointerEventData&> onEndDrag;
    ActionList<Vec2> onValueChanged;

    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity = {}; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    Vec2 Masked(Vec2 v) const { return {horizontal ? v.x : 0.0f, vertical ? v.y : 0.0f}; }
    void SetContent(Vec2 local);

    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 lastContent_{};
    float scale_ = 1.0f;
};

}  // namespace platform
