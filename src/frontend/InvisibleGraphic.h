#pragma once
// An interface graphic that draws nothing but takes presses over its
// rectangle: a tap area over art that is not itself a press target (the
// hostess of the option screen, for one).
#include "platform/core/Cloneable.h"
#include "platform/ui/RectGraphic.h"

class InvisibleGraphic : public platform::Cloneable<InvisibleGraphic, platform::RectGraphic> {
public:
    InvisibleGraphic() { raycastTarget = true; }
    explicit InvisibleGraphic(platform::Vec2 rectSize) : InvisibleGraphic() { size = rectSize; }

    // Its mesh is empty: nothing is drawn.
    void Draw(platform::RenderContext&) const override {}
};
