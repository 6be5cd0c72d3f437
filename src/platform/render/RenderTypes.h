#pragma once
// Plain data the scene renderer hands to a render backend. All coordinates
// are reference-layout units: 1136 x 640, origin at the centre, y up.
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace platform {

inline constexpr float kReferenceWidth = 1136.0f;
inline constexpr float kReferenceHeight = 640.0f;

// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // The overlap of two rectangles (zero size when they do not meet).
    Rect Intersect(const Rect& o) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A placed, possibly rotated rectangle: its pivot point sits at `position`;
// `pivot` is where that point lies inside the rectangle (0,0 lower left,
// 0.5,0.5 the centre); `rotation` turns it anticlockwise in degrees about the
// pivot. Negative scale is carried as flips, so size is never negative.
struct Quad {
    Vec2 position;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
    // The rectangle when not rotated.
    Rect Bounds() const { return {position.x - pivot.x * size.x, position.y - pivot.y * size.y, size.x, size.y}; }
    // Whether a point lies inside, rotation included.
    bool Contains(Vec2 p) const;
};

// What a sprite name stands for once loaded: the backend's texture and the
// art's own size in reference units.
struct SpriteInfo {
    int texture = 0;  // 0: no texture (null backend, or art missing)
    float width = 0;
    float height = 0;
};

// Where a label's lines sit inside its box.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct TextStyle {
    float fontSize = 24.0f;  // reference units
    Color color{1, 1, 1, 1};
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool outline = false;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 2.0f;
    bool wrap = true;  // break lines at the box width
    // Extra space between neighbouring letters of a line (reference units);
    // spaced text breaks lines only at '\n'.
    float letterSpacing = 0.0f;
    // The font shrinks (to half at most) until every line, broken only at
    // '\n', fits the box's width: a caption that must not break.
    bool shrinkToFit = false;
};

}  // namespace platform
