// Every sound the game asks for on the way through its screens is in the
// sound table and plays its shipped file: no stand-in anywhere. (The darts,
// glass and bonus journey and the rewarded video check the same at their
// ends, in their own tests.)
#include <gtest/gtest.h>

#include "controller/GameAudioSource.h"
#include "platform/core/Log.h"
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

// A free spin series from the scatters to the series' music and its
// spins: the scatter stops, the hostess, the series' music, the teases.
TEST(SoundJourneyTest, AFreeSpinSeriesPlaysOnlyShippedSounds) {
    platform::ScopedLogCapture log(platform::LogLevel::Warning);
    GameLaunchOptions launch = GameSceneRun::StopsAt({7, 0, 7, 0, 7});
    launch.autoSpin = 3;
    GameSceneRun run({.seed = 4, .launch = launch});
    run.Run(40.0);
    auto plays = [&](const char* path) {
        auto* o = run.engine.FindObject(path, true);
        auto* s = o ? o->GetComponent<GameAudioSource>() : nullptr;
        return s ? s->playCount() : -1;
    };
    EXPECT_GT(plays("InGameSounds/FreeSpinSound_3rd"), 0) << "three scatters landed";
    EXPECT_GT(plays("InGameSounds/FreeSpinGameBGM"), 0) << "the series' own music";
    EXPECT_EQ(run.audio.sounds().standIns(), 0) << Warnings(log);
    EXPECT_EQ(log.Count("stand-in"), 0);
}

}  // namespace
