// The autoplay limits as a player sees them, rendered offscreen: the open
// auto spin selector with its STOP WHEN panel set, and the banner that says
// why autoplay stopped. Each case checks a few regions and writes its
// picture to $DARTSBAR_SCREENSHOT_DIR when that is set:
//
//   DARTSBAR_SCREENSHOT_DIR=/tmp/shots build/tests/tests_scenes --gtest_filter='AutoStopScreenshotTest.*'
#include <gtest/gtest.h>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "reels/TotalScoreDigit.h"
#include "support/GameSceneRun.h"
#include "support/OffscreenShot.h"

namespace {

using namespace platform;

// The offscreen frame and an English store; a base of the test, so they
// exist before the scene is built and outlive its engine.
struct AutoStopShotParts : offscreen_shot::Frame {
    AutoStopShotParts() {
        ScopedSaveStore prepared(englishStore);
        SaveManager::SaveLanguageType(1);
    }
    MemoryKeyValueStore englishStore;
};

class AutoStopScreenshotTest : public ::testing::Test, protected AutoStopShotParts, protected GameSceneRun {
protected:
    AutoStopScreenshotTest()
        : GameSceneRun({.engineSeed = 5,
                        .store = &englishStore,
                        .seed = 20270101,
                        .launch = StopsAt({4, 54, 20, 16, 24}),  // a win of 30 total bets
                        .services = [this](Engine& e) { renderer.Attach(e); },
                        .detach = [this](Engine& e) { renderer.Detach(e); },
                        .startFrames = 6}) {
        GameSceneRun::Run(1.0);
    }
    using GameSceneRun::Run;
    void Shoot(const char* name) { Frame::Shoot(engine, name); }
    void Press(const char* path) {
        GameObject* o = engine.FindObject(path, true);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        o->GetComponent<Button>()->Press();
    }
    // The centre of an object on the screen (reference units).
    Vec3 At(const char* path) { return engine.FindObject(path, true)->transform().position(); }

    static bool Pink(SDL_Color c) { return c.r > 200 && c.g < 140 && c.b > 120; }
    static bool Light(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 170; }
};

// The selector open with every condition on: the plum panel in its pink
// tube left of the counts (clear of them), the lit lamp of the free spin
// switch, light values on the plates.
TEST_F(AutoStopScreenshotTest, TheSelectorOpenWithItsStopConditionsSet) {
    ASSERT_TRUE(target.ok()) << target.error();
    Press("AutoSpinButton");
    Run(0.3);  // the selector opens
    Press("StopWhen/FreeSpins/Switch");
    Press("StopWhen/BigWin/Plus");
    Press("StopWhen/BigWin/Plus");
    Press("StopWhen/Balance/Plus");
    Press("StopWhen/Balance/Plus");
    Press("StopWhen/Balance/Plus");
    Run(0.4);
    Shoot("autostop_selector.png");
    EXPECT_EQ(Text("StopWhen/BigWin/Value"), "25x");
    EXPECT_EQ(Text("StopWhen/Balance/Value"), "-100");
    const Vec3 panel = At("StopWhen");
    const Vec3 count = At("AutoCount10");
    EXPECT_LT(panel.x + 128, count.x - 55) << "the panel keeps clear of the count buttons";
    // The neon tube down the panel's left edge.
    EXPECT_GT(Count(panel.x - 128, panel.y - 100, panel.x - 122, panel.y + 100, Pink), 400);
    // The lamp lit green.
    const Vec3 lamp = At("StopWhen/FreeSpins/Switch/Lamp");
    EXPECT_GT(Count(lamp.x - 8, lamp.y - 8, lamp.x + 8, lamp.y + 8,
                    [](SDL_Color c) { return c.g > 200 && c.r < 150 && c.b < 180; }),
              100);
    // Light digits on both value plates.
    for (const char* plate : {"StopWhen/BigWin/Plate", "StopWhen/Balance/Plate"}) {
        const Vec3 p = At(plate);
        EXPECT_GT(Count(p.x - 50, p.y - 14, p.x + 50, p.y + 14, Light), 60) << plate;
    }
}

// A big win stops autoplay: the banner across the top of the reels names
// it while the win is presented, and a tap on it puts it away and nothing
// under it (the count goes on).
TEST_F(AutoStopScreenshotTest, TheStopBannerOverTheReels) {
    ASSERT_TRUE(target.ok()) << target.error();
    Press("AutoSpinButton");
    Run(0.3);  // the selector opens
    Press("StopWhen/BigWin/Plus");  // 10x
    Press("AutoCount10");
    for (int i = 0; i < 60 * 20 && !Shown("AutoStopBanner"); ++i) Step();
    ASSERT_TRUE(Shown("AutoStopBanner"));
    Run(1.2);
    Shoot("autostop_banner.png");
    EXPECT_EQ(Text("AutoStopBanner/Text"), "Autoplay stopped: big win (30x bet)");
    const Vec3 banner = At("AutoStopBanner");
    EXPECT_GT(Count(banner.x - 290, banner.y - 30, banner.x + 290, banner.y - 26, Pink), 800) << "its neon tube";
    EXPECT_GT(Count(banner.x - 200, banner.y - 14, banner.x + 200, banner.y + 14, Light), 600) << "its words";
    auto* score = engine.FindObject("TotalScore")->GetComponent<TotalScoreDigit>();
    ASSERT_TRUE(score->AnimetionStart) << "the win is still counted";
    engine.CreateObject("EventSystem").AddComponent<EventSystem>();
    for (auto kind : {PointerEvent::Kind::Press, PointerEvent::Kind::Release}) {
        engine.input().InjectPointer(kind, {banner.x + 150, banner.y});
        Step();
    }
    EXPECT_FALSE(Shown("AutoStopBanner"));
    EXPECT_FALSE(score->isSkipButton) << "the tap did not skip the count";
}

}  // namespace
