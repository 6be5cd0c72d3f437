/*
 * Writes only x and y, so each child keeps its own depth.
 */
#include "reels/GridLayoutGroup.h"

#include "platform/GameObject.h"

void GridLayoutGroup::Arrange() {
    int k = 0;
    for (platform::GameObject* child : gameObject().Children()) {
        // Inactive children take no cell, so later ones close the gap.
        if (!child->activeSelf()) continue;
        // With 3 columns, k = 4 lands in column 1, row 1.
        const int col = columns > 0 ? k % columns : k;
        const int row = columns > 0 ? k / columns : 0;
        auto& p = child->transform().localPosition;
        const float dx = static_cast<float>(col) * (cellSize.x + spacing.x);
        p.x = origin.x + (rightToLeft ? -dx : dx);
        p.y = origin.y - static_cast<float>(row) * (cellSize.y + spacing.y);
        ++k;
    }
}
