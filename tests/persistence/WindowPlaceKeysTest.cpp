#include <gtest/gtest.h>

#include <string_view>

#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"

namespace {

// The window's place goes into the save as five player settings and comes
// back whole; a place with a key missing or a value the game never writes
// reads as none, so the window falls back to a size that fits the screen.
TEST(WindowPlaceKeysTest, ThePlaceComesBackWholeOrNotAtAll) {
    ScopedSaveStore save;
    EXPECT_FALSE(SaveManager::LoadWindowPlace()) << "never saved";
    SaveManager::SaveWindowPlace({-1200, 35, 1400, 788, 1});
    const auto place = SaveManager::LoadWindowPlace();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->x, -1200);  // a screen left of the first has negative positions
    EXPECT_EQ(place->y, 35);
    EXPECT_EQ(place->width, 1400);
    EXPECT_EQ(place->height, 788);
    EXPECT_EQ(place->display, 1);

    struct Bad {
        std::string_view key;
        int value;
    };
    for (const Bad& b : {Bad{"window_width", 0}, Bad{"window_height", -5}, Bad{"window_x", 40000},
                         Bad{"window_display", 64}, Bad{"window_display", -1}}) {
        SaveManager::SaveWindowPlace({10, 20, 800, 450, 0});
        save.Store().SetInt(b.key, b.value);
        EXPECT_FALSE(SaveManager::LoadWindowPlace()) << b.key << " = " << b.value;
    }
    SaveManager::SaveWindowPlace({10, 20, 800, 450, 0});
    save.Store().DeleteKey("window_y");
    EXPECT_FALSE(SaveManager::LoadWindowPlace()) << "a key missing";
}

}  // namespace
