// The reality check over the game: after each interval of real play time a
// panel with the session's figures; no spin starts while it is shown; its
// three buttons; the setting and the headless rule.
#include <gtest/gtest.h>

#include "controller/SlotMachine.h"
#include "frontend/RealityCheck.h"
#include "persistence/SaveManager.h"
#include "platform/core/LaunchSettings.h"
#include "support/FrontendSceneRun.h"

using namespace platform;

namespace {

// As in a window: the launch settings of a run that is not headless (a base
// of its own, so they exist before the scene starts).
struct WindowLaunch {
    LaunchSettings window{11, false, {}};  // a fixed seed: the same spins every run
};

struct CheckRun : WindowLaunch, FrontendSceneRun {
    CheckRun()
        : FrontendSceneRun(Options{.firstScene = "game", .services = [this](Engine& e) { e.Provide<LaunchSettings>(window); }}) {}
    RealityCheck& check() { return *engine.FindObjectOfType<RealityCheck>(true); }
    SlotMachine& slot() { return *engine.FindObjectOfType<SlotMachine>(); }
    bool Shown() { return check().IsShown(); }
    // Real seconds pass in frames of a quarter second (virtual time).
    void Pass(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) engine.Advance(0.25);
    }
};

TEST(RealityCheckTest, EveryIntervalThePanelStopsTheSpinsUntilThePlayerChooses) {
    CheckRun run;
    SaveManager::SaveRealityCheckMinutes(15);
    // The interval is read when the game scene starts: start it again.
    run.engine.scenes().LoadScene("game");
    run.Run(2.0 / 60);
    run.Run(1.0);
    EXPECT_DOUBLE_EQ(run.check().intervalSeconds, 15 * 60);
    run.Pass(15 * 60 - 8);
    EXPECT_FALSE(run.Shown());
    run.slot().autoPlay.StartAutoPlay(100);
    run.Pass(10);
    ASSERT_TRUE(run.Shown());
    EXPECT_TRUE(run.slot().spinsHeld());
    const double balance = SaveManager::LoadHaveMedalNum();
    run.Pass(30);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), balance) << "auto spin waits while the panel is shown";
    EXPECT_NE(run.Text("RealityCheck/Panel/Body").find("spins this session"), std::string::npos)
        << run.Text("RealityCheck/Panel/Body");
    // CONTINUE: auto spin goes on; the next check comes at 30 minutes.
    ASSERT_TRUE(run.Press("RealityCheck/Panel/ContinueButton"));
    run.Pass(10);
    EXPECT_NE(SaveManager::LoadHaveMedalNum(), balance) << "auto spin went on";
    EXPECT_GT(run.slot().autoPlay.autoSpinGameNum, 0);
    run.Pass(15 * 60 - 60);
    EXPECT_FALSE(run.Shown());
    run.Pass(60);
    ASSERT_TRUE(run.Shown()) << "the next check, 15 minutes after the first";
    // STOP AUTO SPIN ends auto spin and closes the panel.
    ASSERT_TRUE(run.Press("RealityCheck/Panel/StopAutoButton"));
    EXPECT_FALSE(run.Shown());
    EXPECT_EQ(run.slot().autoPlay.autoSpinGameNum, 0);
    run.Pass(16 * 60);
    ASSERT_TRUE(run.Shown());
    // QUIT ends the game as the window's close button does.
    ASSERT_TRUE(run.Press("RealityCheck/Panel/QuitButton"));
    EXPECT_TRUE(run.engine.QuitRequested());
}

TEST(RealityCheckTest, OffByTheSettingAndNeverHeadlessUnlessTheOptionAsks) {
    struct Case {
        const char* name;
        std::optional<int> minutes;  // the saved setting
        bool headless;
        const char* option;  // --reality-check
        double expected;     // seconds between checks
    };
    const Case cases[] = {
        {"a window, nothing saved: every hour", std::nullopt, false, nullptr, 3600},
        {"a window, off", 0, false, nullptr, 0},
        {"a window, 30 minutes", 30, false, nullptr, 1800},
        {"headless: never", 15, true, nullptr, 0},
        {"headless, asked for", std::nullopt, true, "0.5", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        if (c.minutes) store.SetInt("reality_check_minutes", *c.minutes);
        LaunchSettings launch{std::nullopt, c.headless, {}};
        if (c.option) launch.options.emplace("--reality-check", c.option);
        FrontendSceneRun run({.firstScene = "game", .store = &store, .services = [&launch](Engine& e) {
                                  e.Provide<LaunchSettings>(launch);
                              }});
        run.Run(0.5);
        EXPECT_DOUBLE_EQ(run.engine.FindObjectOfType<RealityCheck>(true)->intervalSeconds, c.expected);
    }
    // Only the offered settings are stored.
    MemoryKeyValueStore store;
    FrontendSceneRun run({.store = &store});
    SaveManager::SaveRealityCheckMinutes(45);
    EXPECT_FALSE(store.HasKey("reality_check_minutes"));
    SaveManager::SaveRealityCheckMinutes(30);
    EXPECT_EQ(SaveManager::LoadRealityCheckMinutes(), 30);
    store.SetInt("reality_check_minutes", 7);
    EXPECT_EQ(SaveManager::LoadRealityCheckMinutes(), 0) << "a value the game never offers reads as off";
}

}  // namespace
