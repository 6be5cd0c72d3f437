#pragma once
// Starts and stops the SDL libraries the backends use: SDL itself (with the
// subsystems asked for), SDL_ttf and SDL_image. Lives as long as the backends
// that use them; create it before any of them and destroy it after.
//
// Contract: a subsystem that fails to start is reported by ok()/error() and
// by Has(); the others stay usable (the program goes on without a window or
// without sound, never without text or sprites while the rest works).
#include <SDL2/SDL.h>

#include <string>

namespace platform::sdl {

class SdlLibraries {
public:
    // `sdlFlags`: SDL_INIT_VIDEO, SDL_INIT_AUDIO, ... or 0 for none (the
    // offscreen renderer and the text and image libraries need no subsystem).
    explicit SdlLibraries(Uint32 sdlFlags);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // True when every part asked for started.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool Has(Uint32 subsystem) const { return (started_ & subsystem) == subsystem; }

    // Starts one more subsystem later (e.g. audio after the window); false
    // with error() set when it cannot start.
    bool Start(Uint32 subsystem);

private:
    Uint32 started_ = 0;
    bool sdl_ = false;
    bool ttf_ = false;
    std::string error_;
};

}  // namespace platform::sdl
