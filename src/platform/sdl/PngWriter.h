#pragma once
// Writes pixels to a PNG file (screenshots).
//
// Contract: Save writes the whole surface and returns true, or returns false
// with `error` naming the file and the cause; a failed write never leaves a
// half-written file under the target name (it writes a temporary beside it
// and renames it into place).
#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

namespace platform::sdl {

class PngWriter {
public:
    static bool Save(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
};

}  // namespace platform::sdl
