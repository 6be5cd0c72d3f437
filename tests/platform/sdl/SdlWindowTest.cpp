#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "support/ScopedEnv.h"

namespace platform::sdl {
namespace {

// A window on SDL's offscreen driver with the software renderer: the GL
// drivers the offscreen driver would load keep allocations to the end of
// the process, which the leak checker reports.
struct OffscreenWindow {
    ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnv renderer{"SDL_RENDER_DRIVER", "software"};
    ScopedEnv framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
    SdlLibraries libs{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    std::string error;
    std::unique_ptr<SdlWindow> window;
    OffscreenWindow() {
        if (libs.Has(SDL_INIT_VIDEO)) {
            window = SdlWindow::Open("t", AssetLocator({}), FontLocator::FindForLabels(), error);
        } else {
            error = libs.error();
        }
    }
};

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

// The automatic choice leaves a GPU's OpenGL alone and replaces a software
// rasteriser's with SDL's software renderer.
TEST(SdlWindowTest, SoftwareRasterisersAreToldFromGpus) {
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast",
                                 "Apple Software Renderer", "Software Rasterizer", "SwiftShader Device (LLVM 10.0.0)",
                                 "GDI Generic", "lavapipe"}) {
        EXPECT_TRUE(IsSoftwareRasteriser(software)) << software;
    }
    for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)",
                            "NVIDIA GeForce RTX 3060/PCIe/SSE2", "Apple M1", ""}) {
        EXPECT_FALSE(IsSoftwareRasteriser(gpu)) << gpu;
    }
    EXPECT_EQ(ParseRendererChoice("software"), RendererChoice::Software);
    EXPECT_EQ(ParseRendererChoice("Software"), std::nullopt);
}

TEST(SdlWindowTest, ASoftwareRendererAskedForIsTheOneDrawing) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen"), framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    SdlLibraries libs(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(libs.Has(SDL_INIT_VIDEO)) << libs.error();
    std::string error;
    auto window = SdlWindow::Open("t", AssetLocator({}), {}, error, RendererChoice::Software);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->isSoftware());
    EXPECT_EQ(window->rendererName(), "software");
}

TEST(SdlWindowTest, EventsBecomeEngineInputInReferenceCoordinates) {
    OffscreenWindow offscreen;
    ASSERT_TRUE(offscreen.window) << offscreen.error;
    auto& window = offscreen.window;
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

// A click at a reference point lands there at any window size: SDL maps
// mouse and finger positions through the letterbox once (the renderer has a
// logical size), so the window must not map them a second time.
TEST(SdlWindowTest, PointerLandsOnTheSameReferencePointAtEveryWindowSize) {
    OffscreenWindow offscreen;
    ASSERT_TRUE(offscreen.window) << offscreen.error;
    auto& window = offscreen.window;
    Engine engine(1);
    engine.AddSystem(FrameStage::Input, *window);

    struct Case { int w, h; };
    // Reference size, half, wider (bars left and right), taller (bars top
    // and bottom), full HD, a phone-like portrait.
    const Case sizes[] = {{1136, 640}, {568, 320}, {1600, 640}, {1136, 900}, {1920, 1080}, {720, 1280}};
    // SPIN sits at the lower right, PAYS at the upper left: the two the
    // double mapping swapped for other controls.
    const Vec2 targets[] = {{0, 0}, {430, -250}, {-500, 280}, {-560, -315}};
    for (const Case& c : sizes) {
        SDL_SetWindowSize(window->handle(), c.w, c.h);
        engine.Advance(1.0 / 60);  // let the resize reach the renderer
        const float scale = std::min(c.w / kReferenceWidth, c.h / kReferenceHeight);
        const float barX = (c.w - kReferenceWidth * scale) / 2, barY = (c.h - kReferenceHeight * scale) / 2;
        for (Vec2 target : targets) {
            const float px = barX + (target.x + kReferenceWidth / 2) * scale;
            const float py = barY + (kReferenceHeight / 2 - target.y) * scale;
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.windowID = SDL_GetWindowID(window->handle());  // as SDL sends them
            e.button.x = static_cast<int>(px);
            e.button.y = static_cast<int>(py);
            SDL_PushEvent(&e);
            engine.Advance(1.0 / 60);
            const Vec2 at = engine.input().PointerPosition();
            EXPECT_NEAR(at.x, target.x, 2.0f + 1.0f / scale) << c.w << "x" << c.h << " mouse";
            EXPECT_NEAR(at.y, target.y, 2.0f + 1.0f / scale) << c.w << "x" << c.h << " mouse";

            e = {};
            e.type = SDL_FINGERDOWN;
            e.tfinger.x = px / c.w;
            e.tfinger.y = py / c.h;
            SDL_PushEvent(&e);
            engine.Advance(1.0 / 60);
            const Vec2 finger = engine.input().PointerPosition();
            EXPECT_NEAR(finger.x, target.x, 2.0f) << c.w << "x" << c.h << " finger";
            EXPECT_NEAR(finger.y, target.y, 2.0f) << c.w << "x" << c.h << " finger";
        }
        // A click in the bar beside the picture lies outside the layout.
        if (barX >= 4) {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.windowID = SDL_GetWindowID(window->handle());
            e.button.x = 1;
            e.button.y = c.h / 2;
            SDL_PushEvent(&e);
            engine.Advance(1.0 / 60);
            EXPECT_LT(engine.input().PointerPosition().x, -kReferenceWidth / 2 + 1) << c.w << "x" << c.h;
        }
    }
    engine.RemoveSystem(*window);
}

// An overlay sees events first and keeps the ones it takes from the game;
// it draws at the end of each frame in window pixels, and the scene's
// reference layout holds again afterwards.
TEST(SdlWindowTest, AnOverlayKeepsTheEventsItTakesAndDrawsBeforeTheFrameIsShown) {
    OffscreenWindow offscreen;
    ASSERT_TRUE(offscreen.window) << offscreen.error;
    auto& window = offscreen.window;

    struct KeepsEnter : WindowOverlay {
        bool HandleEvent(const SDL_Event& e) override {
            ++seen;
            return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_RETURN;
        }
        void Draw(SDL_Renderer* r) override {
            int w = -1, h = -1;
            SDL_RenderGetLogicalSize(r, &w, &h);
            logicalWhileDrawing = w;
            ++draws;
        }
        int seen = 0, draws = 0, logicalWhileDrawing = -1;
    } overlay;
    window->SetOverlay(&overlay);

    Engine engine(1);
    engine.AddSystem(FrameStage::Input, *window);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
    e.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&e);
    engine.Advance(1.0 / 60);
    EXPECT_GE(overlay.seen, 2);
    EXPECT_FALSE(engine.input().KeyDown(Key::Enter));
    EXPECT_TRUE(engine.input().KeyDown(Key::Space));

    window->backend().BeginFrame(Color::Black());
    window->backend().EndFrame();
    EXPECT_EQ(overlay.draws, 1);
    EXPECT_EQ(overlay.logicalWhileDrawing, 0);
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(window->renderer(), &w, &h);
    EXPECT_EQ(w, static_cast<int>(kReferenceWidth));
    EXPECT_EQ(h, static_cast<int>(kReferenceHeight));

    window->SetOverlay(nullptr);
    window->backend().BeginFrame(Color::Black());
    window->backend().EndFrame();
    EXPECT_EQ(overlay.draws, 1);
    engine.RemoveSystem(*window);
}

}  // namespace
}  // namespace platform::sdl

namespace platform::sdl {
namespace {

TEST(SdlWindowTest, F11AndAltEnterSwitchFullScreenAndAltEnterIsNoEnter) {
    EXPECT_TRUE(SdlWindow::IsFullScreenKey(SDLK_F11, KMOD_NONE));
    EXPECT_TRUE(SdlWindow::IsFullScreenKey(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(SdlWindow::IsFullScreenKey(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(SdlWindow::IsFullScreenKey(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(SdlWindow::IsFullScreenKey(SDLK_RETURN, KMOD_LCTRL));

    OffscreenWindow offscreen;
    ASSERT_TRUE(offscreen.window) << offscreen.error;
    auto& window = offscreen.window;
    std::vector<bool> heard;
    window->onFullScreenChanged = [&heard](bool on) { heard.push_back(on); };
    Engine engine(1);
    engine.AddSystem(FrameStage::Input, *window);
    auto press = [](SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    press(SDLK_F11, KMOD_NONE);
    engine.Advance(1.0 / 60);
    if (heard.empty()) GTEST_SKIP() << "this video driver has no full screen";
    EXPECT_TRUE(window->isFullScreen());
    press(SDLK_RETURN, KMOD_LALT);
    engine.Advance(1.0 / 60);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(engine.input().KeyDown(Key::Enter)) << "Alt+Enter must not spin";
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Back as a window, three times over: the window has its old size, and
    // the picture is laid out for that size (not for the screen).
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(window->SetFullScreen(true));
        engine.Advance(1.0 / 60);
        ASSERT_TRUE(window->SetFullScreen(false));
        engine.Advance(1.0 / 60);
    }
    int w = 0, h = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window->handle(), &w, &h);
    SDL_GetRendererOutputSize(window->renderer(), &ow, &oh);
    EXPECT_EQ(w, window->windowedPlace().width);
    EXPECT_EQ(h, window->windowedPlace().height);
    EXPECT_EQ(ow, w);
    EXPECT_EQ(oh, h);
    EXPECT_EQ(window->ToReference(w / 2, h / 2), (Vec2{0, 0})) << "a click in the middle lands in the middle";
    engine.RemoveSystem(*window);
}

}  // namespace
}  // namespace platform::sdl
