#pragma once
// Small builders of interface objects for scene content: a label, a picture
// that takes no taps, and a button on a picture. Positions are local, in
// reference units under a canvas.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace ui_parts {

inline constexpr platform::Color kCream{1.0f, 0.95f, 0.85f, 1.0f};
inline constexpr platform::Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
inline constexpr platform::Color kNeonPink{1.0f, 0.3f, 0.7f, 1.0f};
inline constexpr platform::Color kInk{0.12f, 0.03f, 0.08f, 1.0f};

// An outlined label that takes no taps.
platform::Text& AddLabel(platform::Engine& e, platform::GameObject& parent, const char* name, platform::Vec3 at,
                         std::string text, float fontSize, platform::Color color, platform::Vec2 box);
// A picture that takes no taps.
platform::Image& AddPicture(platform::Engine& e, platform::GameObject& parent, const char* name, platform::Vec3 at,
                            std::string art, platform::Vec2 size);
// A picture with a button that calls `onClick`.
platform::GameObject& AddPressable(platform::Engine& e, platform::GameObject& parent, const char* name,
                                   platform::Vec3 at, std::string art, platform::Vec2 size,
                                   std::function<void()> onClick);
// A full-screen dimmer that swallows taps (the back of a popup).
platform::Image& AddShield(platform::Engine& e, platform::GameObject& on, float alpha);

}  // namespace ui_parts
