/*
 * Looks the sprite up by name at each draw, so a changed name shows at the next one, and passes
 * the full texture range to the backend.
 */
#include "platform/ui/SpriteRenderer.h"

#include "platform/render/RenderBackend.h"
#include "platform/render/SpriteRegistry.h"

namespace platform {

Vec2 SpriteRenderer::EffectiveSize(SpriteRegistry* sprites) const {
    if (size.x != 0 || size.y != 0) return size;
    const SpriteInfo* info = sprites ? sprites->Find(sprite) : nullptr;
    return info ? Vec2{info->width, info->height} : Vec2{0, 0};
}

void SpriteRenderer::Draw(RenderContext& context) const {
    const SpriteInfo* info = context.sprites ? context.sprites->Find(sprite) : nullptr;
    if (!info) return;
    Quad q = PlacedQuad(context.view, EffectiveSize(context.sprites));
    // Inequality works as exclusive or: a flip already in the quad and flipX cancel out.
    q.flipX = q.flipX != flipX;
    q.flipY = q.flipY != flipY;
    context.backend.DrawSprite(*info, q, DrawColor(), {0, 0, 1, 1});
}

}  // namespace platform
