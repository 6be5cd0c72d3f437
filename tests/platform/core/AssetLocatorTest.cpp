/*
 * Checks how the art folder is found and how names become paths inside it. Resolve runs on
 * locators built straight from a path, Find is steered by the DARTSBAR_ASSETS variable, and Search
 * is given a throwaway folder tree. That tree gains and loses marker files from one check to the
 * next, so the order of those steps matters.
 */
#include "platform/core/AssetLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "support/ScopedEnv.h"

namespace platform {
namespace {

TEST(AssetLocatorTest, ResolveStaysInsideTheFolder) {
    const AssetLocator assets("/opt/game/assets");
    EXPECT_EQ(assets.Resolve("board.svg"), std::filesystem::path("/opt/game/assets/board.svg"));
    EXPECT_EQ(assets.Resolve("symbols/bull.svg"), std::filesystem::path("/opt/game/assets/symbols/bull.svg"));
    // The second name starts inside the folder but climbs two levels after going down one. The
    // absolute name matters because joining it with the filesystem path operator would drop the
    // root altogether.
    for (const char* bad : {"../secret.svg", "symbols/../../x.svg", "/etc/passwd", ""}) {
        EXPECT_TRUE(assets.Resolve(bad).empty()) << bad;
    }
    // Without a root, the bare name would otherwise be looked up in the working directory.
    EXPECT_TRUE(AssetLocator({}).Resolve("board.svg").empty());
}

TEST(AssetLocatorTest, EnvironmentVariableWinsWhenTheFolderExists) {
    const auto dir = std::filesystem::temp_directory_path();
    const ScopedEnv assets("DARTSBAR_ASSETS", dir.c_str());
    EXPECT_EQ(AssetLocator::Find().root(), dir);
    setenv("DARTSBAR_ASSETS", "/no/such/folder/anywhere", 1);
    // The result is not pinned to dir, only to being an existing folder other than the one named
    // in the variable.
    const auto found = AssetLocator::Find(dir).root();
    EXPECT_NE(found, std::filesystem::path("/no/such/folder/anywhere")) << "a missing folder is skipped";
    EXPECT_TRUE(std::filesystem::is_directory(found));
}

// The installed layout: <prefix>/games/dartsbar with its art in
// <prefix>/share/dartsbar/assets. A folder named "assets" near the program
// is taken only with the marker file in it.
TEST(AssetLocatorTest, OnlyAFolderWithTheMarkerIsTakenForTheArt) {
    namespace fs = std::filesystem;
    const ScopedEnv unset("DARTSBAR_ASSETS", nullptr);
    const fs::path prefix = fs::temp_directory_path() / ("assets-marker-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    const fs::path games = prefix / "games", installed = prefix / "share" / "dartsbar" / "assets";
    fs::create_directories(games / "assets");  // a stray folder beside the program
    fs::create_directories(prefix / "assets");  // and another one folder up
    fs::create_directories(installed);
    EXPECT_FALSE(AssetLocator::Search(games, {}).valid()) << "no marker anywhere: no art";
    std::ofstream(installed / AssetLocator::kMarkerFile) << "art\n";
    EXPECT_EQ(AssetLocator::Search(games, {}).root(), installed) << "the stray folders are passed over";
    std::ofstream(games / "assets" / AssetLocator::kMarkerFile) << "art\n";
    EXPECT_EQ(AssetLocator::Search(games, {}).root(), games / "assets") << "a marked copy beside the program wins";
    fs::remove(games / "assets" / AssetLocator::kMarkerFile);
    // Only the assets folder goes. Its parent stays, so the fallback passed next does exist and is
    // refused for lacking the marker.
    fs::remove_all(installed);
    EXPECT_EQ(AssetLocator::Search(games, installed.parent_path()).valid(), false) << "an unmarked fallback too";
    fs::remove_all(prefix);
}

}  // namespace
}  // namespace platform
