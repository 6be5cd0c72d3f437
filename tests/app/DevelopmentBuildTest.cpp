// What only a development build carries: the DEBUG button with its panel,
// the forced-stop option and any link through which an outcome can be
// forced. A release build (Release, MinSizeRel) must have none of them; the
// test holds in both kinds of build and checks the one it was built as.
#include <gtest/gtest.h>

#include "platform/core/LaunchSettings.h"
#include "platform/services/SystemInfo.h"
#include "scenes/DebugPanelBuilder.h"
#include "scenes/GameLaunchOptions.h"
#include "support/GameSceneRun.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

TEST(DevelopmentBuildTest, OnlyADevelopmentBuildCanForceAnOutcome) {
    const bool development = platform::SystemInfo::IsDevelopmentBuild();
    EXPECT_EQ(DebugPanelBuilder::Available(), development);

    std::string out, err;
    ASSERT_EQ(RunCommandLine({"--help"}, nullptr, &out), 0);
    EXPECT_EQ(out.find("--force-stops") != std::string::npos, development) << out;
    TempFolder data{"dartsbar-devbuild"};
    const int rc = RunCommandLine({"--headless", "--data-dir", data.path().string(), "--force-stops", "1,2,3,4,5",
                                   "--quit-after", "0.1", "--log-level", "warning"},
                                  &err);
    EXPECT_EQ(rc == 0, development) << err;

    // The game scene as the program builds it, asked for forced stops as a
    // program option would ask. A release build ignores the request.
    GameSceneRun g({.launch = GameSceneRun::StopsAt({1, 2, 3, 4, 5})});
    EXPECT_EQ(g.engine.FindObject("DebugButton", true) != nullptr, development);
    EXPECT_EQ(g.engine.FindObject("DebugPanel", true) != nullptr, development);
    // Only the test's own stand-in link may force anything in a release build.
    EXPECT_EQ(g.slot->lottery->debugFunc != &g.testStops, development);
    EXPECT_EQ(GameLaunchOptions::From(platform::LaunchSettings{std::nullopt, true, {{"--force-stops", "1,2,3,4,5"}}})
                  .forceStops.has_value(),
              development);
}

}  // namespace
