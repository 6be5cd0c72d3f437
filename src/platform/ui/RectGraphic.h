#pragma once
// A graphic that covers a rectangle of its object: the base of sprites,
// images, labels and lines. The rectangle is `size` (reference units at
// scale 1) around the object's world position, with `pivot` marking where
// that position lies inside it; world scale and z rotation apply.
//
// Contract:
//  - Draw paints the graphic through the render context; HitQuad is the
//    area that takes pointer presses (the drawn rectangle).
//  - stateTint multiplies the colour on top of `color`; buttons and toggles
//    use it for their pressed, disabled and on/off looks, so the game's own
//    colour changes (tints, fades) and theirs do not overwrite each other.
#include "platform/ui/Graphic.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/ViewTransform.h"

namespace platform {

class RenderBackend;
class SpriteRegistry;

struct RenderContext {
    RenderBackend& backend;
    SpriteRegistry* sprites = nullptr;
    ViewTransform view;
};

class RectGraphic : public Graphic {
public:
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
    Color stateTint = Color::White();
    // The material's render queue: the first sort key of the world layer and
    // camera canvases (lower draws first), before sortingOrder. 3000 is the
    // queue of ordinary transparent art.
    int renderQueue = 3000;

    virtual void Draw(RenderContext& context) const = 0;
    virtual Quad HitQuad(const ViewTransform& view, SpriteRegistry* sprites) const;

    // The colour drawn: color × stateTint.
    Color DrawColor() const;
    // This graphic's rectangle of `rectSize` in reference units.
    Quad PlacedQuad(const ViewTransform& view, Vec2 rectSize) const;

protected:
    // The size the graphic covers; sprites may use their art's size.
    virtual Vec2 EffectiveSize(SpriteRegistry* sprites) const { (void)sprites; return size; }
};

}  // namespace platform
