#pragma once
// Sets the drawing order of the graphics on its object, one value per
// graphic in component order (what other engines call the render queue of
// each material of a renderer). Graphics beyond the list keep their order.
// Applied once, when the object wakes.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class mask_sk : public platform::Cloneable<mask_sk> {
public:
    std::vector<int> m_queues{3000};

    void Awake() override;
};
