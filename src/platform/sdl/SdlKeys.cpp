/*
 * Maps an SDL key to the game's Key: named keys through a switch, then letters and digits by their
 * distance from the start of their range.
 */
#include "platform/sdl/SdlKeys.h"

namespace platform::sdl {

std::optional<Key> KeyFromSdl(SDL_Keycode code, SDL_Scancode scan) {
    // Tested by scancode first, so the Back key is found whatever keycode the layout gives it.
    if (scan == SDL_SCANCODE_AC_BACK) return Key::Back;
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return Key::Shift;
        case SDLK_MINUS: case SDLK_KP_MINUS: return Key::Minus;
        // "+" is Shift and "=" on most layouts: both raise the bet.
        case SDLK_PLUS: case SDLK_EQUALS: case SDLK_KP_PLUS: return Key::Plus;
        default: break;
    }
    // Relies on Key listing A to Z, and the digits, in unbroken order.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    // SDL places keypad 0 after keypad 9, so it needs its own test. Keypad 3 is 2 past keypad 1
    // and gives Digit1 + 2, which is Digit3.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
    if (code == SDLK_KP_0) return Key::Digit0;
    return std::nullopt;
}

}  // namespace platform::sdl
