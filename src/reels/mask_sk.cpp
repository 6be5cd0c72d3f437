/*
 * Pairs graphics and order values by index, stopping at the shorter list; surplus values are
 * ignored.
 */
#include "reels/mask_sk.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

void mask_sk::Awake() {
    auto graphics = gameObject().GetComponents<platform::Graphic>();
    for (std::size_t i = 0; i < graphics.size() && i < m_queues.size(); ++i) graphics[i]->sortingOrder = m_queues[i];
}
