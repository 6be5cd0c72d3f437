#pragma once
// The game's keys from SDL's key events.
#include <SDL2/SDL_keyboard.h>

#include <optional>

#include "platform/core/Input.h"

namespace platform::sdl {

// The key a press of `code` (at `scan`) stands for, or nullopt for keys the
// game does not read.
std::optional<Key> KeyFromSdl(SDL_Keycode code, SDL_Scancode scan);

}  // namespace platform::sdl
