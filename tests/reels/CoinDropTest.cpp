/*
 * Drives a CoinDrop whose levels 1 to 4 each show one child object. SetUp assigns the four
 * children and runs a frame so that they start hidden; the tests then play levels and read the
 * visible set through Shown.
 */
#include "reels/CoinDrop.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

class CoinDropTest : public ::testing::Test {
protected:
    platform::Engine engine{1};
    // Declaration order matters: root is created from engine, and drop from root.
    platform::GameObject& root = engine.CreateObject("CoinDropMotion");
    CoinDrop& drop = root.AddComponent<CoinDrop>();

    void SetUp() override {
        // All four must be assigned before the first Advance, because Start hides them then.
        drop.BigWinCoinObject = &engine.CreateObject("Big", &root);
        drop.MegaWinCoinObject = &engine.CreateObject("Mega", &root);
        drop.SMegaWinCoinObject = &engine.CreateObject("SMega", &root);
        drop.JackPotCoinObject = &engine.CreateObject("JackPot", &root);
        engine.Advance(1.0 / 60);  // Start hides all four
    }
    std::vector<bool> Shown() const {
        return {drop.IsShowing(1), drop.IsShowing(2), drop.IsShowing(3), drop.IsShowing(4)};
    }
};

TEST_F(CoinDropTest, EachLevelShowsItsShowerAndOthersAreLeftAsTheyAre) {
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    drop.PlayEffect(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    for (int none : {0, 5, -1}) drop.PlayEffect(none);  // a running shower stays on
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    drop.PlayEffect(4);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, true}));
    drop.StopCoinEffect();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(CoinDropTest, ShowMotionStopsTheShowersAfterItsDelay) {
    drop.PlayEffect(1);
    drop.ShowMotion();
    // 55 frames are about 0.92 s and 65 about 1.08 s, so the stop has to fall between those times.
    for (int i = 0; i < 55; ++i) engine.Advance(1.0 / 60);
    EXPECT_TRUE(drop.IsShowing(1));
    for (int i = 0; i < 10; ++i) engine.Advance(1.0 / 60);
    EXPECT_FALSE(drop.IsShowing(1));
}

}  // namespace
