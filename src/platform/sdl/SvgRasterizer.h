#pragma once
// Turns SVG art into pixels with SDL_image (nanosvg inside). Gradients must
// use percentages or user-space coordinates and SVG text is not drawn; labels
// are Text objects instead.
//
// Contract: Load returns a 32-bit RGBA surface of exactly width x height
// pixels (0 for both: the document's own size), or null with `error` set when
// the file is missing or is not SVG that nanosvg can read.
#include <filesystem>
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace platform::sdl {

class SvgRasterizer {
public:
    static SurfacePtr Load(const std::filesystem::path& file, int width, int height, std::string& error);
    static SurfacePtr FromMemory(std::string_view svg, int width, int height, std::string& error);
};

}  // namespace platform::sdl
