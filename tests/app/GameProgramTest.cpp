// The program in the game scene: the demo options, and screenshots of the
// machine at rest and mid-spin.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "support/ProgramRun.h"
#include "support/ScreenshotFile.h"
#include "support/TempFolder.h"
#include "ProgramOptions.h"
#include "scenes/DebugPanelBuilder.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/store/SaveDatabase.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"

namespace {

TEST(GameProgramTest, OptionsAreCheckedAndForcedAutoSpinsStopWhereAsked) {
    if (!DebugPanelBuilder::Available()) GTEST_SKIP() << "a release build has no forced-stop option";
    std::string err;
    for (const char* bad : {"--autospin=0", "--autospin=ten", "--force-stops=1,2,3,4", "--force-stops=1,2,3,4,60",
                            "--force-stops=1,2,3,4,5,6", "--force-stops=a,2,3,4,5"}) {
        EXPECT_EQ(RunCommandLine({"--headless", bad}, &err), 2) << bad;
        EXPECT_NE(err.find(std::string(bad).substr(0, std::string(bad).find('='))), std::string::npos) << err;
    }
    TempFolder data{"dartsbar-game"};
    ASSERT_EQ(RunCommandLine({"--headless", "--data-dir", data.path().string(), "--autospin", "3", "--force-stops", "7,8,9,10,11",
                   "--quit-after", "30", "--log-level", "warning"}),
              0);
    auto db = platform::SaveDatabase::Open(data.path().string());
    ASSERT_TRUE(db) << db.error;
    ScopedSaveStore attached(*db.store);
    const std::array<int, 5> expected{7, 8, 9, 10, 11};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(SaveManager::LoadReelPosition(r), expected[static_cast<std::size_t>(r)]);
    EXPECT_LT(SaveManager::LoadHaveMedalNum(), 1000.0 + 1e6);
}

TEST(GameProgramTest, ScreenshotsAtRestAndMidSpinShowTheMachine) {
    TempFolder data{"dartsbar-game"};
    const auto rest = data.path() / "rest.png";
    const auto spin = data.path() / "spin.png";
    ASSERT_EQ(RunCommandLine({"--headless", "--scene", "game", "--data-dir", data.path().string(), "--screenshot", rest.string(), "--at", "1.0",
                   "--log-level", "warning"}),
              0);
    // A fixed seed: the same spin every run.
    ASSERT_EQ(RunCommandLine({"--headless", "--data-dir", data.path().string(), "--seed", "7", "--autospin", "1", "--screenshot", spin.string(),
                   "--at", "1.5", "--log-level", "warning"}),
              0);
    platform::sdl::SdlLibraries libs(0);
    // The SPIN button's orange face (470, -40 from the centre), lit at rest.
    const SDL_Color button = PixelOf(rest, 568 + 470, 320 + 40 + 50);
    EXPECT_GT(button.r, 180);
    EXPECT_LT(button.b, 90);
    // Mid-spin the same place shows the red stop button.
    const SDL_Color stop = PixelOf(spin, 568 + 470, 320 + 40 + 50);
    EXPECT_GT(stop.r, 150);
    EXPECT_LT(stop.g, 90);
    // The ivory reel strip between two symbols at the window's left edge.
    const SDL_Color strip = PixelOf(rest, 568 - 40 - 318, 320 - 48);
    EXPECT_GT(strip.r, 170);
    EXPECT_GT(strip.g, 160);
}

// The screenshot command for a big win at its logo: three winning lines
// forced, one auto spin, the picture taken while the count shows its end.
TEST(GameProgramTest, ScreenshotOfABigWinShowsItsLogoAndItsTotal) {
    if (!DebugPanelBuilder::Available()) GTEST_SKIP() << "a release build has no forced-stop option";
    TempFolder data{"dartsbar-game"};
    const auto shot = data.path() / "bigwin.png";
    ASSERT_EQ(RunCommandLine({"--headless", "--data-dir", data.path().string(), "--seed", "7", "--force-stops", "54,51,5,4,50",
                   "--autospin", "1", "--screenshot", shot.string(), "--at", "4.5", "--log-level", "warning"}),
              0);
    platform::sdl::SdlLibraries libs(0);
    const ScreenshotFile picture(shot);
    ASSERT_TRUE(picture.ok()) << picture.error();
    // Pixels of a screen region (reference units, origin at the centre) that pass `test`.
    auto count = [&](int x0, int y0, int x1, int y1, auto test) {
        int n = 0;
        for (int y = 320 - y1; y < 320 - y0; ++y) {
            for (int x = 568 + x0; x < 568 + x1; ++x) {
                const SDL_Color c = picture.Pixel(x, y);
                n += test(c.r, c.g, c.b) ? 1 : 0;
            }
        }
        return n;
    };
    // The orange BIG WIN band across the reels.
    EXPECT_GT(count(-200, 50, 200, 110, [](int r, int g, int b) { return r > 200 && g > 110 && g < 210 && b < 90; }), 5000);
    // The gold digits of the total on the counter plate below it.
    EXPECT_GT(count(-80, -160, 120, -80, [](int r, int g, int b) { return r > 200 && g > 150 && b < 110; }), 1000);
}

}  // namespace
