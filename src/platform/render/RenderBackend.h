#pragma once
// Where the scene renderer draws. The SDL backends put pixels on a window or
// an offscreen surface; the null twin draws nothing and only counts calls.
//
// Contract:
//  - One frame is BeginFrame, any number of draws, EndFrame. Draws are
//    painted in call order (later on top).
//  - SetClip limits the following draws to a rectangle (reference units);
//    ClearClip lifts it. A frame starts unclipped.
//  - LoadSprite turns a sprite name into a texture and its size, or nothing
//    when the art does not exist; the registry calls it once per name.
//  - Everything is in reference units; the backend scales to its pixels.
#include <optional>
#include <span>
#include <string_view>

#include "platform/render/RenderTypes.h"

namespace platform {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void SetClip(const Rect& clip) = 0;
    virtual void ClearClip() = 0;
    // `source` is the part of the art to show, in fractions of its size from
    // the lower left (fill amounts crop it).
    virtual void DrawSprite(const SpriteInfo& sprite, const Quad& quad, Color tint, const Rect& source) = 0;
    virtual void DrawRect(const Quad& quad, Color color) = 0;
    virtual void DrawText(std::string_view utf8, const TextStyle& style, const Quad& box) = 0;
    virtual void DrawLine(std::span<const Vec2> points, float width, Color color) = 0;
    virtual void EndFrame() = 0;

    virtual std::optional<SpriteInfo> LoadSprite(std::string_view name) = 0;

    // The size `utf8` takes when drawn into `box` with `style` (lines
    // broken, font fitted), in the box's units; nullopt from a backend that
    // sets no text. For layout checks: does a label stay in its rectangle.
    virtual std::optional<Vec2> TextExtent(std::string_view utf8, const TextStyle& style, const Quad& box) {
        (void)utf8, (void)style, (void)box;
        return std::nullopt;
    }
};

}  // namespace platform
