#pragma once
// Lays the active children of its object out in a grid of equal cells, left
// to right then downwards (pages of a paging scroll view, rows of a list).
//
// Contract: child i of the active children sits at local position
// (column × (cellSize.x + spacing.x), −row × (cellSize.y + spacing.y)), with
// `columns` cells per row (0: one row). Applied when the component starts and
// at the end of every frame, and at once by Apply().
#include "platform/Cloneable.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class GridLayoutGroup : public Cloneable<GridLayoutGroup> {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    int columns = 0;

    void Apply();
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace platform
