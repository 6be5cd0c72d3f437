#pragma once
// A text label: UTF-8 text laid out in the label's rectangle by its anchor,
// in the system font found for Japanese (which also covers Latin text).
//
// Contract: "\n" breaks lines; with wrap set, long lines also break at the
// rectangle's width. Font size and outline width are reference units at
// scale 1 and follow the object's scale. Labels take no presses unless
// raycastTarget is set.
#include <optional>
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/ui/RectGraphic.h"

namespace platform {

class Text : public Cloneable<Text, RectGraphic> {
public:
    Text() { size = {300, 60}; raycastTarget = false; }
    explicit Text(std::string value, float fontSizeValue = 24.0f) : Text() {
        text = std::move(value);
        fontSize = fontSizeValue;
    }

    std::string text;
    float fontSize = 24.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 2.0f;
    // Extra reference units between neighbouring letters (negative packs
    // them closer). Spaced labels break lines only at "\n".
    float letterSpacing = 0.0f;
    // A caption that must stay on its lines: where a line ('\n' breaks
    // only) is wider than the rectangle, the font shrinks (to half its size
    // at most) until it fits, instead of the line breaking.
    bool shrinkToFit = false;

    void Draw(RenderContext& context) const override;
    // The size the text takes drawn at the reference scale by `backend`, in
    // the label's own units (compare with `size`); nullopt from a backend
    // that sets no text, or for an empty text.
    std::optional<Vec2> LaidOutSize(RenderBackend& backend) const;

private:
    TextStyle StyleAt(float scale) const;
};

}  // namespace platform
