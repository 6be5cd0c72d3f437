#pragma once
// Gamepads through SDL's game controller interface, read at the input stage
// of every frame: A, B and the D-pad become the game's pad keys (Key::PadA,
// PadB, PadUp ...), which the focus navigator and the game's shortcuts read
// as they read Enter, Escape and the arrows. Pads plugged in later are
// opened when they appear; a pad pulled out releases its keys.
//
// Needs SDL_INIT_GAMECONTROLLER; without it (or without pads) it reads
// nothing. Works from polled state, so it needs no event loop: headless runs
// and tests with SDL's virtual joystick see the same presses.
#include <SDL2/SDL_gamecontroller.h>

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Input.h"

namespace platform::sdl {

class SdlGamepad : public EngineSystem {
public:
    SdlGamepad() = default;
    ~SdlGamepad() override;
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    void Tick(Engine& engine, double scaledDt, double unscaledDt) override;
    int openPads() const { return static_cast<int>(pads_.size()); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        bool down[6] = {};
    };
    std::vector<Pad> pads_;
    void OpenNewPads();
};

}  // namespace platform::sdl
