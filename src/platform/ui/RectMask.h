#pragma once
// Clips everything drawn below its object to a rectangle (the reel window):
// `size` around the object's world position with `pivot`, axis-aligned.
// Presses outside the rectangle do not reach the clipped graphics either.
// Nested masks clip to their overlap.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/render/ViewTransform.h"

namespace platform {

class RectMask : public Cloneable<RectMask> {
public:
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};

    // The clip rectangle in reference units under `view`.
    Rect ClipRect(const ViewTransform& view) const;
};

}  // namespace platform
