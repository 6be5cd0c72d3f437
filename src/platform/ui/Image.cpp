/*
 * Draws a sprite or plain panel, cut to the part FillPart allows. The fill affects drawing only:
 * presses still use the full rectangle.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/RenderBackend.h"
#include "platform/render/SpriteRegistry.h"

namespace platform {

void Image::SetNativeSize(SpriteRegistry& sprites) {
    // An unknown sprite leaves size unchanged.
    if (const SpriteInfo* info = sprites.Find(sprite)) size = {info->width, info->height};
}

Rect Image::FillPart() const {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fillMethod) {
        case FillMethod::None: return {0, 0, 1, 1};
        case FillMethod::Horizontal: return fillOrigin == 0 ? Rect{0, 0, f, 1} : Rect{1 - f, 0, f, 1};
        case FillMethod::Vertical: return fillOrigin == 0 ? Rect{0, 0, 1, f} : Rect{0, 1 - f, 1, f};
    }
    return {0, 0, 1, 1};
}

void Image::Draw(RenderContext& context) const {
    const Rect part = FillPart();
    if (part.width <= 0 || part.height <= 0) return;
    // A null info has two outcomes below: with no sprite name a panel is drawn, while a name that
    // is not found draws nothing.
    const SpriteInfo* info = sprite.empty() || !context.sprites ? nullptr : context.sprites->Find(sprite);
    Vec2 rectSize = size;
    if (info && preserveAspect && info->width > 0 && info->height > 0) {
        // Art of 200 x 50 in a 100 x 100 rectangle gives k = 0.5, so 100 x 25.
        const float k = std::min(size.x / info->width, size.y / info->height);
        rectSize = {info->width * k, info->height * k};
    }
    const Quad q = PlacedQuad(context.view, rectSize);
    if (info) {
        context.backend.DrawSprite(*info, q, DrawColor(), part);
    } else if (sprite.empty()) {
        // A plain panel: draw just the filled part of the rectangle.
        Quad p = q;
        const Rect b = q.Bounds();
        p.size = {b.width * part.width, b.height * part.height};
        // Re-expresses the pivot in the smaller rectangle so position can stay put: the right
        // quarter (part.x 0.75, width 0.25) turns pivot 0.5 into -1.
        p.pivot = {part.width > 0 ? (q.pivot.x - part.x) / part.width : 0.5f,
                   part.height > 0 ? (q.pivot.y - part.y) / part.height : 0.5f};
        context.backend.DrawRect(p, DrawColor());
    }
}

}  // namespace platform
