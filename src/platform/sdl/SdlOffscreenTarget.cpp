/*
 * Creates a surface in memory with a software renderer drawing into it, and reads the result back
 * as single pixels or a PNG. If either step of the constructor fails, error_ says which and
 * renderer_ stays null.
 */
#include "platform/sdl/SdlOffscreenTarget.h"

#include <cstring>

#include "platform/sdl/PngWriter.h"

namespace platform::sdl {

SdlOffscreenTarget::SdlOffscreenTarget(int width, int height, Uint32 format) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!surface_) {
        error_ = std::string("offscreen surface: ") + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) error_ = std::string("software renderer: ") + SDL_GetError();
}

SDL_Color SdlOffscreenTarget::Pixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    if (renderer_) SDL_RenderFlush(renderer_.get());
    Uint32 v = 0;
    // Rows are pitch bytes apart, which can be more than 4 * w, so the row offset must not be
    // worked out from the width.
    std::memcpy(&v, static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SdlOffscreenTarget::SavePng(const std::filesystem::path& file, std::string& error) {
    if (renderer_) SDL_RenderFlush(renderer_.get());
    return PngWriter::Save(surface_.get(), file, error);
}

}  // namespace platform::sdl
