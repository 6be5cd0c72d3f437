#pragma once
// Puts every drawn thing on its object and below into one sorting layer and
// order: writing LayerName or OrderInLayer stores the value and applies it
// to all of them; both stored values are applied when the component wakes.
// The engine sorts by order alone, so the layer's name is kept for the
// scenes that name one and changes nothing else.
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

class SortingLayer : public platform::Cloneable<SortingLayer> {
public:
    const std::string& LayerName() const { return layerName; }
    void SetLayerName(std::string name) {
        layerName = std::move(name);
        ApplyOrder();
    }
    int OrderInLayer() const { return orderInLayer; }
    void SetOrderInLayer(int order) {
        orderInLayer = order;
        ApplyOrder();
    }

    void Awake() override { ApplyOrder(); }

    std::string layerName = "Default";
    int orderInLayer = 0;

private:
    void ApplyOrder() {
        for (platform::Graphic* g : gameObject().GetComponentsInChildren<platform::Graphic>(true)) {
            g->sortingOrder = orderInLayer;
        }
    }
};
