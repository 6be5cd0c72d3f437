/*
 * Turns polled game controller buttons into key presses and releases for the engine's input. Tick
 * refreshes SDL's state, opens newly found pads, then compares each button with the state kept in
 * its Pad and injects a key just when the two differ. A pad that is gone has its held keys
 * released before it is closed and erased.
 */
#include "platform/sdl/SdlGamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform::sdl {
namespace {

struct Mapping {
    SDL_GameControllerButton button;
    Key key;
};
// The place in this table is also the index into Pad::down, so the two need the same length.
constexpr Mapping kButtons[6] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},          {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
};

}  // namespace

SdlGamepad::~SdlGamepad() {
    for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
}

void SdlGamepad::OpenNewPads() {
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (!SDL_IsGameController(i)) continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        // The index i shifts as devices come and go, while the instance id stays with one
        // connection, so the id decides whether a pad is already open.
        if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; })) continue;
        if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
            pads_.push_back({c, id, {}});
            const char* name = SDL_GameControllerName(c);
            Log::Info(std::string("Gamepad: ") + (name ? name : "a game controller") + " connected");
        }
    }
}

void SdlGamepad::Tick(Engine& engine, double, double) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    SDL_GameControllerUpdate();
    // If one pad is swapped for another between two ticks the counts match: this tick erases the
    // old one, and the next sees 1 against 0 and opens the new one.
    if (SDL_NumJoysticks() != static_cast<int>(pads_.size())) OpenNewPads();
    Input& input = engine.input();
    for (auto it = pads_.begin(); it != pads_.end();) {
        if (!SDL_GameControllerGetAttached(it->controller)) {
            for (std::size_t b = 0; b < std::size(kButtons); ++b) {
                if (it->down[b]) input.InjectKey(kButtons[b].key, false);
            }
            SDL_GameControllerClose(it->controller);
            it = pads_.erase(it);
            continue;
        }
        for (std::size_t b = 0; b < std::size(kButtons); ++b) {
            const bool down = SDL_GameControllerGetButton(it->controller, kButtons[b].button) != 0;
            if (down != it->down[b]) input.InjectKey(kButtons[b].key, down);
            it->down[b] = down;
        }
        ++it;
    }
}

}  // namespace platform::sdl
