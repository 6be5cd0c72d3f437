#pragma once
// The keyboard focus ring: a bright double outline drawn around the control
// the FocusNavigator has focused, while its ring is shown. Put it on an
// overlay canvas so nothing covers it.
#include "platform/core/Cloneable.h"
#include "platform/core/ObjectHandle.h"
#include "platform/ui/RectGraphic.h"

namespace platform {

class FocusNavigator;

class FocusRing : public Cloneable<FocusRing, RectGraphic> {
public:
    ComponentHandle<FocusNavigator> navigator;
    Color ringColor{1.0f, 0.86f, 0.2f, 1.0f};
    Color edgeColor{0.08f, 0.02f, 0.06f, 0.9f};
    float width = 4.0f;
    float margin = 5.0f;

    FocusRing() { raycastTarget = false; }
    void Draw(RenderContext& context) const override;
    Quad HitQuad(const ViewTransform&, SpriteRegistry*) const override { return {}; }
};

}  // namespace platform
