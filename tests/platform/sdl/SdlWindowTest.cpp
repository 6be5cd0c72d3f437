#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "support/ScopedEnv.h"

namespace platform::sdl {
namespace {

TEST(SdlWindowTest, NoDisplayMeansNoWindowUnlessAnInvisibleDriverIsAskedFor) {
    // Stand-in for a machine without X or Wayland: SDL falls back to its
    // offscreen driver by itself, which must not count as a display.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SdlLibraries libs(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    ASSERT_TRUE(libs.Has(SDL_INIT_VIDEO)) << libs.error();
    std::string error;
    EXPECT_FALSE(SdlWindow::Open("t", AssetLocator({}), {}, error));
    EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
}

TEST(SdlWindowTest, EventsBecomeEngineInputInReferenceCoordinates) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    // The software renderer: the GL drivers the offscreen driver would load
    // keep allocations to the end of the process, which the leak checker reports.
    ScopedEnv renderer("SDL_RENDER_DRIVER", "software"), framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    SdlLibraries libs(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(libs.Has(SDL_INIT_VIDEO)) << libs.error();
    std::string error;
    auto window = SdlWindow::Open("t", AssetLocator({}), FontLocator::FindForLabels(), error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->ToReference(568, 320), (Vec2{0, 0}));
    EXPECT_EQ(window->ToReference(0, 0), (Vec2{-568, 320}));

    Engine engine(1);
    engine.AddSystem(FrameStage::Input, *window);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 668;
    e.button.y = 220;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
    engine.Advance(1.0 / 60);
    ASSERT_TRUE(engine.input().PointerPressed());
    EXPECT_EQ(engine.input().PointerPosition(), (Vec2{100, 100}));
    EXPECT_TRUE(engine.input().KeyDown(Key::Enter));

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    engine.Advance(1.0 / 60);
    EXPECT_TRUE(engine.input().KeyDown(Key::Back));
    EXPECT_TRUE(engine.QuitRequested());
    engine.RemoveSystem(*window);
}

}  // namespace
}  // namespace platform::sdl
