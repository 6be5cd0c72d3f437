/*
 * Turns a label's fields into a TextStyle at a given scale and passes it to the render backend,
 * either to draw the text or to measure it. Both paths build their style through StyleAt, so
 * fonts, outline and spacing scale alike in each.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderBackend.h"

namespace platform {

TextStyle Text::StyleAt(float scale) const {
    TextStyle style;
    style.fontSize = fontSize * scale;
    style.color = DrawColor();
    style.anchor = alignment;
    style.wrap = wrap;
    style.outline = outline;
    // The outline fades with the label: alpha 0.5 under a draw alpha of 0.5 gives 0.25.
    style.outlineColor = Color{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * style.color.a};
    style.outlineWidth = outlineWidth * scale;
    style.letterSpacing = letterSpacing * scale;
    style.shrinkToFit = shrinkToFit;
    return style;
}

void Text::Draw(RenderContext& context) const {
    if (text.empty()) return;
    const Quad box = PlacedQuad(context.view, size);
    const TextStyle style = StyleAt(std::abs(transform().lossyScale().y) * context.view.Scale());
    if (style.fontSize < 0.5f) return;
    context.backend.DrawText(text, style, box);
}

std::optional<Vec2> Text::LaidOutSize(RenderBackend& backend) const {
    if (text.empty()) return std::nullopt;
    const float scale = std::abs(transform().lossyScale().y);
    // A zero scale would make the divisions below divide by zero.
    if (scale <= 0.0f) return std::nullopt;
    Quad box = PlacedQuad(ViewTransform{}, size);
    const auto extent = backend.TextExtent(text, StyleAt(scale), box);
    if (!extent) return std::nullopt;
    // Undoes the scale: an extent of 80 at scale 2 returns 40.
    return Vec2{extent->x / scale, extent->y / scale};
}

}  // namespace platform
