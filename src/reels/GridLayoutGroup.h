#pragma once
// Places the active children of its object on a grid of equal cells, the
// way interface layouts arrange list rows and pages: cell k sits in column
// k mod columns and row k / columns, columns growing to the right (or to the
// left with rightToLeft) and rows downwards from `origin`, the centre of the
// first cell. Arranged at every late update, and on demand.
#include "platform/Cloneable.h"
#include "platform/Component.h"
#include "platform/Math.h"

class GridLayoutGroup : public platform::Cloneable<GridLayoutGroup> {
public:
    platform::Vec2 cellSize{100.0f, 100.0f};
    platform::Vec2 spacing{};
    platform::Vec2 origin{};
    int columns = 1;  // 0: everything on one row
    bool rightToLeft = false;

    void Arrange();
    void LateUpdate() override { Arrange(); }
};
