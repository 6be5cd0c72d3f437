#pragma once
// The graphics of the loaded scenes in the order they are painted, with the
// view and clip each is drawn through. The renderer paints the list first to
// last; pointer routing walks it from the last (the topmost) down, so what is
// seen on top is what is pressed.
//
// Order: world-layer graphics and camera canvases by (render queue, then
// sortingOrder, then hierarchy order: scene roots in order, depth first,
// components in order), then overlay canvases by their sortingOrder. Only active, enabled graphics
// are listed. A graphic below a RectMask carries the mask's rectangle (the
// overlap, under nested masks) as its clip.
#include <optional>
#include <vector>

#include "platform/ui/RectGraphic.h"

namespace platform {

class Engine;

struct DrawItem {
    RectGraphic* graphic = nullptr;
    ViewTransform view;
    std::optional<Rect> clip;
    int layer = 0;  // 0 world and camera canvases, 1 overlay
    int queue = 3000;
    int order = 0;
    std::size_t sequence = 0;
};

class DrawList {
public:
    // Rebuilds the list from the engine's loaded scenes.
    void Collect(Engine& engine);
    const std::vector<DrawItem>& items() const { return items_; }

    // The topmost item whose graphic takes presses at `point` (reference
    // units), inside its clip; null when none.
    const DrawItem* Raycast(Vec2 point, SpriteRegistry* sprites) const;

private:
    std::vector<DrawItem> items_;
};

}  // namespace platform
