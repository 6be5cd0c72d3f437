/*
 * Converts the label's reference units into a scaled TextStyle at each draw and hands it to the
 * backend with the placed box.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RenderBackend.h"

namespace platform {

void Text::Draw(RenderContext& context) const {
    if (text.empty()) return;
    const Quad box = PlacedQuad(context.view, size);
    // The absolute value keeps the font size positive on a vertically mirrored object.
    const float scale = std::abs(transform().lossyScale().y) * context.view.Scale();
    TextStyle style;
    style.fontSize = fontSize * scale;
    style.color = DrawColor();
    style.anchor = alignment;
    style.wrap = wrap;
    style.outline = outline;
    // Multiplied by the text's alpha, so the outline fades with its letters.
    style.outlineColor = Color{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * style.color.a};
    style.outlineWidth = outlineWidth * scale;
    style.letterSpacing = letterSpacing * scale;
    if (style.fontSize < 0.5f) return;
    context.backend.DrawText(text, style, box);
}

}  // namespace platform
