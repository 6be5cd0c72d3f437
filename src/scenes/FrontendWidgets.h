#pragma once
// The pieces the front end's scenes (title, option) are made of: labels in
// the game's lettering, brass keys, and windows that pop open by an animator
// whose "Speed" parameter can play the opening back to close them.
#include <functional>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Math.h"

namespace platform {
class Engine;
class GameObject;
class Text;
}  // namespace platform

namespace platform {
class Scene;
}

namespace frontend_ui {

inline constexpr platform::Color kCream{1.0f, 0.95f, 0.85f, 1.0f};
inline constexpr platform::Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
inline constexpr platform::Color kNeonPink{1.0f, 0.3f, 0.7f, 1.0f};
inline constexpr platform::Color kInk{0.12f, 0.03f, 0.08f, 1.0f};

// A label at `at` in a box of `box`, outlined in ink unless `outline` is off.
platform::Text& Label(platform::Engine& e, platform::GameObject& parent, const char* name, platform::Vec3 at,
                      std::string text, float size, platform::Color color, platform::Vec2 box,
                      bool outline = true);

// A pressable image with `onClick`; a caption label "Text" when given.
platform::GameObject& KeyButton(platform::Engine& e, platform::GameObject& parent, const char* name, platform::Vec3 at,
                          std::string art, platform::Vec2 size, std::function<void()> onClick,
                          std::string caption = {}, float captionSize = 24, platform::Color captionColor = kInk);

// The open animation of a window: its "Panel" child pops from small to full
// size in `seconds`, scaled by the float parameter "Speed" (1 at first).
platform::RuntimeAnimatorController WindowController(const char* name, float seconds = 0.3f);

// A window: a full-screen dimmer that takes every tap beneath it, the
// "Panel" with `art` of `size`, and its opening animator. Hidden.
platform::GameObject& Window(platform::Engine& e, platform::GameObject& parent, const char* name, std::string art,
                             platform::Vec2 size);

// The camera of a front-end screen, kept at the game's aspect with bars, and
// the bar backdrop that fills the screen behind everything.
void BuildFrontCamera(platform::Scene& scene);

}  // namespace frontend_ui
