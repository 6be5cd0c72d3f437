#include "platform/sdl/SdlLibraries.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace platform::sdl {

SdlLibraries::SdlLibraries(Uint32 sdlFlags) {
    // SDL_Init(0) starts the core (timers, events of its own) without any device.
    if (SDL_Init(0) == 0) {
        sdl_ = true;
    } else {
        error_ = std::string("SDL: ") + SDL_GetError();
    }
    for (Uint32 bit = 1; bit != 0 && sdl_; bit <<= 1) {
        if (sdlFlags & bit) Start(bit);
    }
    if (TTF_Init() == 0) {
        ttf_ = true;
    } else {
        error_ += (error_.empty() ? "" : "; ") + std::string("SDL_ttf: ") + TTF_GetError();
    }
    // PNG writing; SVG reading is built into SDL_image and needs no start.
    IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    if (ttf_) TTF_Quit();
    if (started_) SDL_QuitSubSystem(started_);
    if (sdl_) SDL_Quit();
}

bool SdlLibraries::Start(Uint32 subsystem) {
    if (Has(subsystem)) return true;
    if (!sdl_ || SDL_InitSubSystem(subsystem) != 0) {
        error_ += (error_.empty() ? "" : "; ") + std::string("SDL subsystem: ") + SDL_GetError();
        return false;
    }
    started_ |= subsystem;
    return true;
}

}  // namespace platform::sdl
