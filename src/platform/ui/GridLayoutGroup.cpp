/*
 * Rewrites local x and y of the active children, leaving z alone.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/core/GameObject.h"

namespace platform {

void GridLayoutGroup::Apply() {
    int i = 0;
    for (GameObject* child : gameObject().Children()) {
        // Skipped children do not advance i, so no gap is left.
        if (!child->activeSelf()) continue;
        // With 3 columns, i = 4 lands in column 1, row 1.
        const int column = columns > 0 ? i % columns : i;
        const int row = columns > 0 ? i / columns : 0;
        Vec3& p = child->transform().localPosition;
        const float dx = static_cast<float>(column) * (cellSize.x + spacing.x);
        p.x = origin.x + (rightToLeft ? -dx : dx);
        p.y = origin.y - static_cast<float>(row) * (cellSize.y + spacing.y);
        ++i;
    }
}

}  // namespace platform
