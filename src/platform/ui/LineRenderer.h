#pragma once
// A polyline through points, for highlight lines over the reels.
//
// Contract: with useWorldSpace (the default) points are world positions;
// otherwise they are local to the object (its position, scale and rotation
// apply). Width and colour run from the start values at the first point to
// the end values at the last. Fewer than two points draw nothing. Lines take
// no presses.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/ui/RectGraphic.h"

namespace platform {

class LineRenderer : public Cloneable<LineRenderer, RectGraphic> {
public:
    LineRenderer() { raycastTarget = false; }

    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(points_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indexes are ignored (logged), as a drawing call must not
    // bring the game down.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& positions) { points_ = positions; }

    void Draw(RenderContext& context) const override;
    Quad HitQuad(const ViewTransform&, SpriteRegistry*) const override { return {}; }

private:
    std::vector<Vec3> points_;
};

}  // namespace platform
