/*
 * Positions active children by a running index, so an inactive child takes no cell and leaves no
 * gap.
 */
#include "platform/GridLayoutGroup.h"

#include "platform/GameObject.h"

namespace platform {

void GridLayoutGroup::Apply() {
    int i = 0;
    for (GameObject* child : gameObject().Children()) {
        if (!child->activeSelf()) continue;
        const int column = columns > 0 ? i % columns : i;
        const int row = columns > 0 ? i / columns : 0;
        Vec3& p = child->transform().localPosition;
        p.x = column * (cellSize.x + spacing.x);
        // Rows grow towards negative y: with 3 columns, index 4 lands in column 1, row 1.
        p.y = -row * (cellSize.y + spacing.y);
        ++i;
    }
}

}  // namespace platform
