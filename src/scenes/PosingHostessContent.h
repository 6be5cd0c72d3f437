#pragma once
// The hostess of the title and option screens: the game's layered figure
// behind her counter, with an animator that breathes in "Idle" and plays a
// motion on each of the triggers "Joy1", "Joy2", "Mortifying_arm",
// "mortifying_legs_loop", "Dance1" and "Throw1", returning to "Idle" after it.
#include <array>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

inline constexpr std::array<std::string_view, 6> kPosingHostessTriggers = {
    "Joy1", "Joy2", "Mortifying_arm", "mortifying_legs_loop", "Dance1", "Throw1"};

// The hostess object `name` at `at` under `parent`, at `scale` (about 300
// reference units tall at 1), with her Animator; returns the object.
platform::GameObject& BuildPosingHostess(platform::Engine& engine, platform::GameObject& parent, const char* name,
                                         platform::Vec2 at, float scale);
