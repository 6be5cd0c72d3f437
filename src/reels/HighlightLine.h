#pragma once
// The thin cyan polyline through the five cells of one winning line. The
// controller writes `path` (five world positions, reels 0 to 4) and calls
// DrawLines; the scene gives the object four line renderers among its
// children, one per segment between neighbouring reels.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"

class HighlightLine : public platform::Cloneable<HighlightLine> {
public:
    static constexpr float kWidth = 0.05f;

    // Line width in world units; a scene whose world is not in arena units
    // scales it with the arena.
    float width = kWidth;
    std::vector<platform::Vec3> path;
    std::vector<platform::ComponentHandle<platform::LineRenderer>> lineRenderers;
    // The line's number on each of its winning cells, so lines are told
    // apart without their colour: the line drawn (1 to 25; 0 none), how many
    // cells from the left it pays, and one label per reel (children named
    // "Number1" to "Number5", found at start unless set).
    int lineNumber = 0;
    int winningCells = 0;
    std::vector<platform::ComponentHandle<platform::Text>> numberLabels;
    // Where a number sits from its cell's centre (the line's units), in the
    // cell's upper left corner.
    platform::Vec3 numberOffset{-40.0f, 36.0f, 0.0f};

    // Collects the child renderers and gives them `width`, two points
    // and the cyan colour.
    void Start() override;

    // Renderer k goes from path[k] to path[k + 1]; renderers without a full
    // segment in `path` are left as they are. The first winningCells cells
    // of the path show lineNumber.
    void DrawLines();
    void SetVisible(bool on);
};
