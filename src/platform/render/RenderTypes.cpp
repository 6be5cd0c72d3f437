/*
 * Overlap and hit tests for the rectangles that clipping and pointer routing use.
 */
#include "platform/render/RenderTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Rect Rect::Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // For spans 0 to 10 and 20 to 30, x1 - x0 is -10, which becomes width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Quad::Contains(Vec2 p) const {
    // Undo the rotation about the pivot, then test the unrotated rectangle.
    const float rad = -rotation * std::numbers::pi_v<float> / 180.0f;
    const float dx = p.x - position.x, dy = p.y - position.y;
    // A 100 by 20 quad centred on the origin and turned 90 maps point (0, 40) to (40, 0), which is
    // inside.
    const Vec2 local{position.x + dx * std::cos(rad) - dy * std::sin(rad),
                     position.y + dx * std::sin(rad) + dy * std::cos(rad)};
    return Bounds().Contains(local);
}

}  // namespace platform
