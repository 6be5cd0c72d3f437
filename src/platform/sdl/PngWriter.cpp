/*
 * Saves through a temporary beside the target ("shot.png.part" for "shot.png"), so the rename
 * stays within one directory and swaps in a finished image.
 */
#include "platform/sdl/PngWriter.h"

#include <SDL2/SDL_image.h>

#include <system_error>

namespace platform::sdl {

bool PngWriter::Save(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    if (!surface) {
        error = file.string() + ": nothing to write";
        return false;
    }
    std::filesystem::path temp = file;
    temp += ".part";
    if (IMG_SavePNG(surface, temp.c_str()) != 0) {
        error = file.string() + ": " + IMG_GetError();
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = file.string() + ": " + ec.message();
        // The message is already built, so reusing ec here cannot lose the cause.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace platform::sdl
