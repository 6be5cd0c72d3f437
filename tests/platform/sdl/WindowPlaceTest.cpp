#include "platform/sdl/WindowPlace.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform::sdl {
namespace {

constexpr int kStageW = 1136, kStageH = 640;

bool FullyOn(const WindowPlace& p, const ScreenArea& a) {
    return p.x >= a.x && p.y >= a.y && p.x + p.width <= a.x + a.width && p.y + p.height <= a.y + a.height;
}

// Where the window opens, for the screens a player may have: always fully
// on one screen, a remembered place kept when it still fits.
TEST(WindowPlaceTest, TheWindowAlwaysOpensFullyOnAScreen) {
    const std::vector<ScreenArea> wide = {{0, 0, 1280, 720}};
    const std::vector<ScreenArea> square = {{0, 0, 800, 800}};
    // A second screen left of the first, and one below it with a panel.
    const std::vector<ScreenArea> two = {{0, 0, 1920, 1080}, {-1280, 100, 1280, 1024}};
    struct Case {
        const char* what;
        std::optional<WindowPlace> remembered;
        std::vector<ScreenArea> screens;
        WindowPlace expected;
    };
    const Case cases[] = {
        {"first start, the stage fits", std::nullopt, wide, {72, 40, 1136, 640, 0}},
        {"first start on a square screen: smaller, same shape, centred", std::nullopt, square, {20, 186, 760, 428, 0}},
        {"remembered and on the screen: kept", WindowPlace{10, 20, 900, 500, 0}, wide, {10, 20, 900, 500, 0}},
        {"remembered on the second screen", WindowPlace{-1200, 150, 1000, 600, 0}, two, {-1200, 150, 1000, 600, 1}},
        {"remembered partly off: centred at its size", WindowPlace{-168, 80, 1136, 640, 0}, square,
         {-168 + 168, 80, 800, 640, 0}},
        {"remembered larger than the screen: shrinks to fit", WindowPlace{0, 0, 1400, 900, 0}, square,
         {0, 0, 800, 800, 0}},
        {"remembered screen gone: on the first", WindowPlace{3000, 50, 1000, 600, 2}, wide, {140, 60, 1000, 600, 0}},
        {"off every screen, its screen still there", WindowPlace{5000, 5000, 1000, 600, 1}, two,
         {-1280 + 140, 100 + 212, 1000, 600, 1}},
        {"a remembered size too small to use grows to the minimum", WindowPlace{5, 5, 100, 60, 0}, wide,
         {480, 200, 320, 320, 0}},
    };
    for (const Case& c : cases) {
        const WindowPlace got = FitWindowPlace(c.remembered, c.screens, kStageW, kStageH);
        EXPECT_EQ(got, c.expected) << c.what << ": got " << got.width << "x" << got.height << " at " << got.x << ","
                                   << got.y << " on " << got.display;
        EXPECT_TRUE(FullyOn(got, c.screens[static_cast<std::size_t>(got.display)])) << c.what;
    }
    // Nothing known about the screens: the stage's size, placed by the system.
    const WindowPlace unknown = FitWindowPlace(std::nullopt, {}, kStageW, kStageH);
    EXPECT_EQ(unknown.width, kStageW);
    EXPECT_EQ(unknown.height, kStageH);
}

}  // namespace
}  // namespace platform::sdl
