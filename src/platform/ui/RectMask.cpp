/*
 * Computes the clip rectangle from position, scale and view, ignoring rotation. A width of 200
 * with pivot 0.5 starts 100 left of the position.
 */
#include "platform/ui/RectMask.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

Rect RectMask::ClipRect(const ViewTransform& view) const {
    const Vec3 scale = transform().lossyScale();
    const float k = view.Scale();
    const Vec2 at = view.ToReference(transform().position().xy());
    const float w = std::abs(size.x * scale.x) * k, h = std::abs(size.y * scale.y) * k;
    return {at.x - pivot.x * w, at.y - pivot.y * h, w, h};
}

}  // namespace platform
