// The program's screenshots of a free spin series: the selection screen the
// scatters open, and a free spin on the series' lounge (an unattended auto
// spin run plays the selection's taps itself).
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "support/ProgramRun.h"
#include "support/ScreenshotFile.h"
#include "support/TempFolder.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"
#include "scenes/DebugPanelBuilder.h"

namespace {

TEST(FreeSpinProgramTest, ScreenshotsOfTheSelectionAndOfAFreeSpin) {
    if (!DebugPanelBuilder::Available()) GTEST_SKIP() << "a release build has no forced-stop option";
    // Scatters on reels 1, 3 and 5 at every paid spin.
    // Seeded, so the teases and notices drawn for them are the same every run.
    const std::vector<std::string> common{"--headless", "--seed", "4", "--autospin", "3", "--force-stops", "7,0,7,0,7",
                                          "--log-level", "warning"};
    TempFolder selectionData{"dartsbar-fs"};
    TempFolder spinData{"dartsbar-fs"};
    const auto selection = selectionData.path() / "selection.png";
    const auto spin = spinData.path() / "freespin.png";
    auto args = [&](const TempFolder& data, const std::filesystem::path& shot, const char* at) {
        std::vector<std::string> a = common;
        for (std::string s : {std::string("--data-dir"), data.path().string(), std::string("--screenshot"), shot.string(),
                              std::string("--at"), std::string(at)}) {
            a.push_back(s);
        }
        return a;
    };
    ASSERT_EQ(RunCommandLine(args(selectionData, selection, "7.4")), 0);
    ASSERT_EQ(RunCommandLine(args(spinData, spin, "22")), 0);
    platform::sdl::SdlLibraries libs(0);
    // The selection's logo: its magenta ribbon left of the title.
    const SDL_Color ribbon = PixelOf(selection, 340, 300);
    EXPECT_GT(ribbon.r, 170);
    EXPECT_LT(ribbon.g, 120);
    EXPECT_GT(ribbon.b, 100);
    // A free spin: the violet lounge in the top left corner, where the bar
    // is warm brown in normal play.
    const SDL_Color lounge = PixelOf(spin, 24, 24);
    EXPECT_GT(lounge.b, lounge.g);
    EXPECT_GE(lounge.b + 10, lounge.r);
}

}  // namespace
