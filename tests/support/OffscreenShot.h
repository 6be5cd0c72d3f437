#pragma once
// Helpers of the screenshot tests that draw a scene offscreen at the
// reference size: the pixel of a reference-layout point, the picture saved
// under $DARTSBAR_SCREENSHOT_DIR when that is set (for a person to look at),
// and a count of the pixels of a region that pass a test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/AssetLocator.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace offscreen_shot {

// Pixel column and row of reference point (x, y): origin at the centre, y up.
inline int Px(float x) { return static_cast<int>(x + platform::kReferenceWidth / 2); }
inline int Py(float y) { return static_cast<int>(platform::kReferenceHeight / 2 - y); }

inline void Save(platform::sdl::SdlOffscreenTarget& target, const char* name) {
    if (const char* dir = std::getenv("DARTSBAR_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(target.SavePng(std::filesystem::path(dir) / name, error)) << error;
    }
}

// Pixels of the region (x0, y0)-(x1, y1), in reference units, for which `test` holds.
template <class Test>
int Count(platform::sdl::SdlOffscreenTarget& target, float x0, float y0, float x1, float y1, Test test) {
    int n = 0;
    for (int y = Py(y1); y < Py(y0); ++y) {
        for (int x = Px(x0); x < Px(x1); ++x) n += test(target.Pixel(x, y)) ? 1 : 0;
    }
    return n;
}

// The offscreen frame at the reference size with the game's art and label
// font, and a scene renderer drawing into it (attach it to the engine).
struct Frame {
    Frame()
        : backend(target.renderer(), platform::AssetLocator::Find(), platform::sdl::FontLocator::FindForLabels()),
          renderer(backend) {}
    // Draws the engine's scene into the frame and saves it as `name` (see Save).
    void Shoot(platform::Engine& engine, const char* name) {
        renderer.Render(engine);
        Save(target, name);
    }
    // Pixels of a region of the last drawn frame for which `test` holds.
    template <class Test>
    int Count(float x0, float y0, float x1, float y1, Test test) {
        return offscreen_shot::Count(target, x0, y0, x1, y1, test);
    }
    platform::sdl::SdlLibraries libs{0};
    platform::sdl::SdlOffscreenTarget target;
    platform::sdl::SdlRenderBackend backend;
    platform::SceneRenderer renderer;
};

}  // namespace offscreen_shot
