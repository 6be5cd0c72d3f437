#include "reels/mask_sk.h"

#include "platform/GameObject.h"
#include "platform/Graphic.h"

void mask_sk::Awake() {
    auto graphics = gameObject().GetComponents<platform::Graphic>();
    for (std::size_t i = 0; i < graphics.size() && i < m_queues.size(); ++i) graphics[i]->sortingOrder = m_queues[i];
}
