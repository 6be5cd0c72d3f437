#pragma once
// A render target with no display: an SDL surface in memory drawn by SDL's
// software renderer. Works with no video driver at all (headless machines,
// SDL_VIDEODRIVER=offscreen or dummy), for screenshots and tests.
//
// Contract: pixels read by Pixel() or written by SavePng() include every draw
// issued before the call (pending render commands are flushed first).
#include <filesystem>
#include <string>

#include "platform/render/RenderTypes.h"
#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class SdlOffscreenTarget {
public:
    // `format`: the surface's pixel format. ARGB8888 by default; a window's
    // own (SDL_PIXELFORMAT_RGB888 on X) to price what a window frame costs.
    SdlOffscreenTarget(int width = static_cast<int>(kReferenceWidth), int height = static_cast<int>(kReferenceHeight),
                       Uint32 format = SDL_PIXELFORMAT_ARGB8888);

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    // The colour at pixel (x, y) from the top left; transparent black outside.
    SDL_Color Pixel(int x, int y);
    bool SavePng(const std::filesystem::path& file, std::string& error);
    SDL_Surface* surface() { return surface_.get(); }
    Uint32 format() const { return surface_ ? surface_->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN); }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::string error_;
};

}  // namespace platform::sdl
