#pragma once
// An interface image: a sprite stretched over the image's rectangle, or a
// plain rectangle of its colour when it has no sprite (panels, dimmers,
// invisible tap areas with alpha 0).
//
// Contract:
//  - With fillMethod other than None only fillAmount (0..1) of the image
//    shows, growing from fillOrigin: the left or bottom edge (origin 0) or
//    the right or top edge (origin 1).
//  - Takes pointer presses when raycastTarget is set (the default), even
//    when fully transparent, as interface images do.
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/ui/RectGraphic.h"

namespace platform {

class Image : public Cloneable<Image, RectGraphic> {
public:
    enum class FillMethod { None, Horizontal, Vertical };

    Image() = default;
    explicit Image(std::string spriteName, Vec2 rectSize = {100, 100}) : sprite(std::move(spriteName)) { size = rectSize; }

    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    // Keep the art's proportions inside the rectangle (letterboxed).
    bool preserveAspect = false;

    void SetSpriteName(std::string_view name) override { sprite = std::string(name); }
    std::string SpriteName() const override { return sprite; }
    // Sets `size` to the art's own size.
    void SetNativeSize(SpriteRegistry& sprites);

    void Draw(RenderContext& context) const override;
    // The visible part in fractions of the rectangle, from the lower left.
    Rect FillPart() const;
};

}  // namespace platform
