#pragma once
// A PNG the program wrote (a screenshot), read back as RGBA for tests that
// check the colour at a few places. SDL and SDL_image must be initialised
// (an SdlLibraries) while it loads. A file that cannot be read leaves ok()
// false with the reason, and every pixel then reads as transparent black,
// so a test fails on its colours instead of crashing.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sdl/SdlHandles.h"

class ScreenshotFile {
public:
    explicit ScreenshotFile(const std::filesystem::path& file) {
        platform::sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
        if (!loaded) {
            error_ = file.string() + ": " + IMG_GetError();
            return;
        }
        rgba_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba_) error_ = file.string() + ": " + SDL_GetError();
    }

    bool ok() const { return rgba_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return rgba_ ? rgba_->w : 0; }
    int height() const { return rgba_ ? rgba_->h : 0; }
    // The colour at pixel (x, y), y down from the top.
    SDL_Color Pixel(int x, int y) const {
        if (!rgba_ || x < 0 || y < 0 || x >= rgba_->w || y >= rgba_->h) return SDL_Color{0, 0, 0, 0};
        const Uint8* p = static_cast<const Uint8*>(rgba_->pixels) + y * rgba_->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }

private:
    platform::sdl::SurfacePtr rgba_;
    std::string error_;
};

// The colour at (x, y) of the picture in `file`; a file that cannot be read
// fails the test (and reads as transparent black).
inline SDL_Color PixelOf(const std::filesystem::path& file, int x, int y) {
    const ScreenshotFile shot(file);
    EXPECT_TRUE(shot.ok()) << shot.error();
    return shot.Pixel(x, y);
}
