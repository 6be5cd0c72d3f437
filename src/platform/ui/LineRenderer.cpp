/*
 * Stores the points and draws each neighbouring pair as its own line call, converting them to
 * reference units at draw time. The count must be set before single points are written, because
 * SetPosition does not grow the list.
 */
#include "platform/ui/LineRenderer.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderBackend.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) { points_.resize(count > 0 ? static_cast<std::size_t>(count) : 0u); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: SetPosition(" + std::to_string(index) + ") outside 0.." +
                     std::to_string(positionCount() - 1) + "; call SetPositionCount first");
        return;
    }
    points_[static_cast<std::size_t>(index)] = position;
}

// An index out of range gives a default point, without a log entry.
Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::Draw(RenderContext& context) const {
    // Also keeps the unsigned size() - 1 below from wrapping on an empty list.
    if (points_.size() < 2) return;
    const float k = context.view.Scale();
    const Color tint = DrawColor();
    const std::size_t segments = points_.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        // One call per segment so width and colour can run along the line.
        const float t = segments > 1 ? static_cast<float>(i) / static_cast<float>(segments - 1) : 0.0f;
        // Only the view scales the width; the object's own scale does not.
        const float width = Lerp(startWidth, endWidth, t) * k;
        const Color c = Color::Lerp(startColor, endColor, t);
        Vec2 ends[2];
        for (int e = 0; e < 2; ++e) {
            const Vec3 p = points_[i + static_cast<std::size_t>(e)];
            ends[e] = context.view.ToReference(useWorldSpace ? p.xy() : transform().TransformPoint(p).xy());
        }
        context.backend.DrawLine(ends, width, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    }
}

}  // namespace platform
