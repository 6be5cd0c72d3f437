#pragma once
// The thin cyan polyline through the five cells of one winning line. The
// controller writes `path` (five world positions, reels 0 to 4) and calls
// DrawLines; the scene gives the object four line renderers among its
// children, one per segment between neighbouring reels.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/LineRenderer.h"

class HighlightLine : public platform::Cloneable<HighlightLine> {
public:
    static constexpr float kWidth = 0.05f;

    // Line width in world units; a scene whose world is not in arena units
    // scales it with the arena.
    float width = kWidth;
    std::vector<platform::Vec3> path;
    std::vector<platform::ComponentHandle<platform::LineRenderer>> lineRenderers;

    // Collects the child renderers and gives them `width`, two points
    // and the cyan colour.
    void Start() override;

    // Renderer k goes from path[k] to path[k + 1]; renderers without a full
    // segment in `path` are left as they are.
    void DrawLines();
    void SetVisible(bool on);
};
