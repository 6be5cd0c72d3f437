/*
 * Reads an SVG whole, has SDL_image draw it at the asked size and converts the pixels to one fixed
 * format; a step that fails sets `error` and returns null.
 */
#include "platform/sdl/SvgRasterizer.h"

#include <SDL2/SDL_image.h>

#include <fstream>
#include <sstream>

namespace platform::sdl {

SurfacePtr SvgRasterizer::Load(const std::filesystem::path& file, int width, int height, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    SurfacePtr s = FromMemory(text.str(), width, height, error);
    // FromMemory knows no path, so the file's name is put before its message here.
    if (!s) error = file.string() + ": " + error;
    return s;
}

SurfacePtr SvgRasterizer::FromMemory(std::string_view svg, int width, int height, std::string& error) {
    if (svg.find("<svg") == std::string_view::npos) {
        error = "not an SVG document";
        return nullptr;
    }
    // The stream reads the caller's bytes in place, so `svg` must stay alive until the close
    // below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, width, height));
    // IMG_LoadSizedSVG_RW leaves the stream open; closing it before the null check covers both
    // outcomes.
    SDL_RWclose(rw);
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    // ARGB8888: SDL's software blitters have their fast blending paths for
    // it onto the 32-bit outputs windows have (XRGB8888, ARGB8888).
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!rgba) error = SDL_GetError();
    return rgba;
}

}  // namespace platform::sdl
