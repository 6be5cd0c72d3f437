/*
 * Checks how asset names become paths under a root folder and how that root is found. Resolve
 * signals a refused name with an empty path instead of throwing, and a locator without a root
 * refuses as well.
 */
#include "platform/core/AssetLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/ScopedEnv.h"

namespace platform {
namespace {

TEST(AssetLocatorTest, ResolveStaysInsideTheFolder) {
    const AssetLocator assets("/opt/game/assets");
    EXPECT_EQ(assets.Resolve("board.svg"), std::filesystem::path("/opt/game/assets/board.svg"));
    EXPECT_EQ(assets.Resolve("symbols/bull.svg"), std::filesystem::path("/opt/game/assets/symbols/bull.svg"));
    // The second name enters a subfolder first, then climbs two levels and ends up above the root.
    for (const char* bad : {"../secret.svg", "symbols/../../x.svg", "/etc/passwd", ""}) {
        EXPECT_TRUE(assets.Resolve(bad).empty()) << bad;
    }
    EXPECT_TRUE(AssetLocator({}).Resolve("board.svg").empty());
}

TEST(AssetLocatorTest, EnvironmentVariableWinsWhenTheFolderExists) {
    const auto dir = std::filesystem::temp_directory_path();
    const ScopedEnv assets("DARTSBAR_ASSETS", dir.c_str());
    EXPECT_EQ(AssetLocator::Find().root(), dir);
    setenv("DARTSBAR_ASSETS", "/no/such/folder/anywhere", 1);
    // Only asks that some existing folder is found, not which one.
    const auto found = AssetLocator::Find(dir).root();
    EXPECT_NE(found, std::filesystem::path("/no/such/folder/anywhere")) << "a missing folder is skipped";
    EXPECT_TRUE(std::filesystem::is_directory(found));
}

}  // namespace
}  // namespace platform
