// The first start speaks the system's language whatever scene opens first:
// the demo commands open the game, bonus or darts scene directly.
#include <gtest/gtest.h>

#include "persistence/SaveManager.h"
#include "support/FeatureSceneRun.h"
#include "support/ScopedEnv.h"

namespace {

TEST(FirstLanguageTest, AnySceneOpenedFirstStoresTheSystemLanguageBeforeItsTexts) {
    for (const char* scene : {"game", "bonus", "Darts_mode_game", "option", "title"}) {
        for (const char* locale : {"ja_JP.UTF-8", "en_US.UTF-8"}) {
            SCOPED_TRACE(std::string(scene) + " " + locale);
            ScopedEnv lcAll("LC_ALL", locale);
            FeatureSceneRun run({.scene = scene, .language = std::nullopt});
            EXPECT_EQ(SaveManager::LoadLanguageType(), std::string(locale).starts_with("ja") ? 0 : 1);
        }
    }
    // A stored language stays.
    ScopedEnv lcAll("LC_ALL", "ja_JP.UTF-8");
    FeatureSceneRun run({.scene = "game", .language = 1});
    EXPECT_EQ(SaveManager::LoadLanguageType(), 1);
}

}  // namespace
