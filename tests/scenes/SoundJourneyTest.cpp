// Every sound the game asks for on the way through its screens is in the
// sound table and plays its shipped file: no stand-in anywhere. (The darts,
// glass and bonus journey and the rewarded video check the same at their
// ends, in their own tests.)
#include <gtest/gtest.h>

#include "controller/GameAudioSource.h"
#include "platform/core/Log.h"
#include "rules/LotteryTypes.h"
#include "scenes/SceneCatalog.h"
#include "support/FeatureSceneRun.h"
#include "support/GameSceneRun.h"

namespace {

std::string Warnings(const platform::ScopedLogCapture& log) {
    std::string all;
    for (const auto& line : log.Lines()) all += line.text + "\n";
    return all;
}

TEST(SoundJourneyTest, EveryScreenFindsEverySoundItNamesInTheTable) {
    for (const auto& scene : SceneCatalog::Scenes()) {
        platform::ScopedLogCapture log(platform::LogLevel::Warning);
        FeatureSceneRun run({.scene = std::string(scene.name)});
        run.Run(3.0);
        EXPECT_EQ(run.audio.sounds().standIns(), 0) << scene.name << ":\n" << Warnings(log);
        EXPECT_EQ(log.Count("stand-in"), 0) << scene.name;
    }
}

// A free spin series from the scatters to the series' music, its spins and
// back: the scatter stops, the hostess, the series' music, the teases.
TEST(SoundJourneyTest, AFreeSpinSeriesPlaysOnlyShippedSounds) {
    platform::ScopedLogCapture log(platform::LogLevel::Warning);
    GameLaunchOptions launch = GameSceneRun::StopsAt({7, 0, 7, 0, 7});
    launch.autoSpin = 3;
    GameSceneRun run({.seed = 4, .launch = launch});
    auto plays = [&](const char* path) {
        auto* o = run.engine.FindObject(path, true);
        auto* s = o ? o->GetComponent<GameAudioSource>() : nullptr;
        return s ? s->playCount() : -1;
    };
    auto state = [&] { return run.slot->lottery->NowSpinState; };
    // Frames until `done`, at most `seconds` of them.
    auto until = [&](auto done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) run.Step();
        return done();
    };
    constexpr int kFree = static_cast<int>(SPIN_STATE::FREE);
    ASSERT_TRUE(until([&] { return plays("InGameSounds/FreeSpinSound_3rd") > 0; }, 30)) << "three scatters";
    ASSERT_TRUE(until([&] { return plays("InGameSounds/FreeSpinGameBGM") > 0; }, 10))
        << "the series' music starts with the award: the shaker is chosen to it";
    EXPECT_NE(state(), kFree);
    ASSERT_TRUE(until([&] { return state() == kFree; }, 30));
    ASSERT_TRUE(until([&] { return state() != kFree; }, 90));
    EXPECT_EQ(plays("InGameSounds/FreeSpinGameBGM"), 1) << "it ran on into the spins without starting again";
    const int normal = plays("InGameSounds/NormalGameBGM");
    run.Run(8.0);
    EXPECT_GT(plays("InGameSounds/NormalGameBGM"), normal) << "the machine's music comes back after the series";
    EXPECT_EQ(run.audio.sounds().standIns(), 0) << Warnings(log);
    EXPECT_EQ(log.Count("stand-in"), 0);
}

}  // namespace
