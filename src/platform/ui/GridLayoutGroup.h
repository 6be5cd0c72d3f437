#pragma once
// Lays the active children of its object out in a grid of equal cells, the
// way interface layouts arrange list rows and pages: left to right (or right
// to left with rightToLeft), then downwards.
//
// Contract: child i of the active children sits at local position
// origin + (±column × (cellSize.x + spacing.x), −row × (cellSize.y + spacing.y)),
// with `columns` cells per row (0: one row); `origin` is the centre of the
// first cell. Applied when the component starts and at the end of every
// frame, and at once by Apply().
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class GridLayoutGroup : public Cloneable<GridLayoutGroup> {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    Vec2 origin{0.0f, 0.0f};
    int columns = 0;
    bool rightToLeft = false;

    void Apply();
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace platform
