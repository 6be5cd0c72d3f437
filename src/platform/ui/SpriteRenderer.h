#pragma once
// A sprite in the world: art by name from the sprite registry, tinted by its
// colour, drawn in sorting order.
//
// Contract: with `size` left at (0, 0) the sprite covers its art's own size
// (reference units at scale 1); a set size stretches the art to it. flipX and
// flipY mirror the art about the pivot. A sprite name without art draws
// nothing and takes no presses.
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/ui/RectGraphic.h"

namespace platform {

class SpriteRenderer : public Cloneable<SpriteRenderer, RectGraphic> {
public:
    SpriteRenderer() { size = {0, 0}; raycastTarget = false; }
    explicit SpriteRenderer(std::string spriteName) : SpriteRenderer() { sprite = std::move(spriteName); }

    std::string sprite;  // the sprite's name; empty shows nothing
    bool flipX = false;
    bool flipY = false;

    void SetSpriteName(std::string_view name) override { sprite = std::string(name); }
    std::string SpriteName() const override { return sprite; }

    void Draw(RenderContext& context) const override;

protected:
    Vec2 EffectiveSize(SpriteRegistry* sprites) const override;
};

}  // namespace platform
