/*
 * Places the rectangle for drawing and for presses through the same PlacedQuad, so both follow the
 * same transform.
 */
#include "platform/ui/RectGraphic.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

Color RectGraphic::DrawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
}

Quad RectGraphic::PlacedQuad(const ViewTransform& view, Vec2 rectSize) const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const float k = view.Scale();
    Quad q;
    q.position = view.ToReference(t.position().xy());
    q.size = {std::abs(rectSize.x * scale.x) * k, std::abs(rectSize.y * scale.y) * k};
    // Size is kept positive, so mirroring has to move the pivot too: 0.25 becomes 0.75 under a
    // negative scale.
    q.pivot = {scale.x < 0 ? 1.0f - pivot.x : pivot.x, scale.y < 0 ? 1.0f - pivot.y : pivot.y};
    q.rotation = t.rotation().z;
    q.flipX = scale.x < 0;
    q.flipY = scale.y < 0;
    return q;
}

// EffectiveSize is virtual, so a derived size carries over to presses.
Quad RectGraphic::HitQuad(const ViewTransform& view, SpriteRegistry* sprites) const {
    return PlacedQuad(view, EffectiveSize(sprites));
}

}  // namespace platform
