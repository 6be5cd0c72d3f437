// The medal sources as a player sees them, rendered offscreen: the GET
// MEDALS popup, the rewarded video half-way with its countdown, an
// interstitial, the banner under the shortage popup, and the time bonus
// available and counting down. Each case checks a few regions and writes its
// picture to $DARTSBAR_SCREENSHOT_DIR when that is set:
//
//   DARTSBAR_SCREENSHOT_DIR=/tmp/shots build/tests/tests_scenes --gtest_filter='AdsScreenshotTest.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AdsGameRun.h"
#include "support/OffscreenShot.h"

namespace {

using namespace platform;

using offscreen_shot::Px;
using offscreen_shot::Py;

class AdsScreenshotTest : public ::testing::Test, protected offscreen_shot::Frame {
protected:
    AdsGameRun Game(LocalAdSettings ads = {.loadSeconds = 0.5, .seed = 7}) {
        return AdsGameRun({.ads = ads,
                           // Drawn only when shot.
                           .services =
                               [this](Engine& e) {
                                   renderer.Attach(e);
                                   renderer.SetEnabled(false);
                               },
                           .detach = [this](Engine& e) { renderer.Detach(e); }});
    }
    void Shoot(AdsGameRun& g, const char* name) { Frame::Shoot(g.engine(), name); }
    static bool Greenish(SDL_Color c) { return c.g > 120 && c.g > c.r + 30 && c.g > c.b + 30; }
    static bool Bright(SDL_Color c) { return c.r + c.g + c.b > 450; }
    static bool Pinkish(SDL_Color c) { return c.r > 180 && c.b > 90 && c.g < 120; }
};

}  // namespace

TEST_F(AdsScreenshotTest, TheGetMedalsPopupWithItsWatchButton) {
    ASSERT_TRUE(target.ok()) << target.error();
    AdsGameRun g = Game();
    g.Run(1.0);
    g.Press("AdvertisementButton");
    g.Run(0.3);
    Shoot(g, "ads_popup.png");
    // The green watch button in the popup's lower half.
    EXPECT_GT(Count(-140, -125, 140, -55, Greenish), 4000);
}

TEST_F(AdsScreenshotTest, TheRewardedVideoHalfWayWithItsCountdown) {
    ASSERT_TRUE(target.ok()) << target.error();
    AdsGameRun g = Game();
    g.Run(1.0);
    g.Press("AdvertisementButton");
    g.Press("adPopupBg/adButton");
    g.Run(7.5);
    Shoot(g, "ads_video.png");
    // A fresh install plays in Japanese.
    EXPECT_EQ(g.run->Text("AdsManager/LocalAdScreen/RewardedVideo/Countdown"), "報酬まであと 8 秒");
    // The progress bar about half filled: bright inside on its left, not on its right.
    EXPECT_GT(Count(-290, -286, -20, -274, Bright), 1500);
    EXPECT_LT(Count(40, -286, 290, -274, Bright), 100);
}

TEST_F(AdsScreenshotTest, AnInterstitialWithItsCloseButton) {
    ASSERT_TRUE(target.ok()) << target.error();
    AdsGameRun g = Game();
    g.Run(31.0);
    g.slot->ShowInterstitial();
    g.Run(3.5);
    Shoot(g, "ads_interstitial.png");
    EXPECT_TRUE(g.Shown("AdsManager/LocalAdScreen/Interstitial/CloseButton"));
    // The neon frame all round.
    EXPECT_GT(Count(-560, -300, -530, 300, Pinkish), 1000);
}

TEST_F(AdsScreenshotTest, TheBannerUnderTheShortagePopup) {
    ASSERT_TRUE(target.ok()) << target.error();
    AdsGameRun g = Game();
    g.Run(1.0);
    g.slot->popups.ShowNotEnoughMedal(true);
    g.Run(0.3);
    Shoot(g, "ads_banner.png");
    // At the top centre, over the marquee; the meters along the bottom stay clear.
    EXPECT_GT(Count(-320, 256, 320, 320, Pinkish), 1500);
}

TEST_F(AdsScreenshotTest, TheTimeBonusAvailableAndCountingDown) {
    ASSERT_TRUE(target.ok()) << target.error();
    AdsGameRun g = Game();
    g.Run(1.0);
    Shoot(g, "time_bonus_available.png");
    const int glowing = Count(370, -240, 570, -140, Bright);
    g.Press("MedalPlusButtonMintes/TimeBonusButton");
    g.clock.Advance(TimeSpan::FromSeconds(75));
    g.Run(4.5);
    Shoot(g, "time_bonus_counting.png");
    EXPECT_EQ(g.run->Text("MedalPlusButtonMintes/TimeBonusButton/Text"), "28:45");
    EXPECT_LT(Count(370, -240, 570, -140, Bright), glowing) << "the glow is off while counting down";
}
