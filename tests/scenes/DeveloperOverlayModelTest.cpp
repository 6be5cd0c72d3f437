// What the developer overlay reads from a running game scene: frame times
// and fixed steps, the current spin's results, the spin history, routines,
// components and the save file. Reading writes nothing to the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "debug/DeveloperOverlayModel.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "support/CountingStore.h"
#include "support/GameSceneRun.h"
#include "support/TempFolder.h"

namespace {

TEST(DeveloperOverlayModelTest, FrameTimesKeepTheLastFramesOldestFirstWithTheirFixedSteps) {
    platform::Engine engine;
    FrameTimeRecorder frames;
    engine.AddSystem(platform::FrameStage::Render, frames);
    engine.Advance(0.04);  // the first frame has no earlier count to step from
    for (int i = 0; i < 10; ++i) engine.Advance(0.04);  // two fixed steps of 0.02 s each
    engine.Advance(0.1);
    // One frame of 0.04 s, ten more of 0.04 s and one of 0.1 s make 12 recorded frames, still
    // under the recorder's capacity.
    ASSERT_EQ(frames.count(), 12u);
    const auto ms = frames.Milliseconds();
    const auto steps = frames.FixedSteps();
    EXPECT_FLOAT_EQ(ms.front(), 40.0f);
    EXPECT_FLOAT_EQ(ms.back(), 100.0f);
    // Index 5 is one of the ten middle frames, 0.04 / 0.02 = 2 steps; the last frame gives 0.1 /
    // 0.02 = 5. The first frame's step count is left unchecked.
    EXPECT_FLOAT_EQ(steps[5], 2.0f);
    EXPECT_FLOAT_EQ(steps.back(), 5.0f);
    EXPECT_FLOAT_EQ(frames.LongestMilliseconds(), 100.0f);
    // A full capacity of 20 ms frames pushes out all 12 earlier ones, so the count stays at
    // kFrames and the oldest entry becomes 20 ms.
    for (std::size_t i = 0; i < FrameTimeRecorder::kFrames; ++i) engine.Advance(0.02);
    EXPECT_EQ(frames.count(), FrameTimeRecorder::kFrames);
    EXPECT_FLOAT_EQ(frames.Milliseconds().front(), 20.0f);  // the older frames have rolled out
    // The recorder is declared after the engine and so destroyed before it; it is unregistered
    // while both still exist.
    engine.RemoveSystem(frames);
}

TEST(DeveloperOverlayModelTest, TheCurrentSpinAndTheHistoryAreReadWithoutAWrite) {
    CountingStore store;
    GameSceneRun g({.store = &store, .seed = 20261223, .launch = GameSceneRun::StopsAt({54, 51, 5, 4, 50})});
    g.slot->Spin();
    g.Run(0.3);
    // While the reels turn, each reel's routine runs under its name.
    const auto turning = LiveRoutines(g.engine);
    EXPECT_NE(std::find_if(turning.begin(), turning.end(),
                           [](const std::string& r) { return r.find("routine 'reel 1'") != std::string::npos; }),
              turning.end());
    g.Run(8.0);
    ASSERT_TRUE(InputOpen(g.slot->Phase()));
    // Counted only once the spin has finished, so its own saves are not mistaken for writes made
    // by the four reads below.
    const int writes = store.writes;

    const SpinFacts f = ReadSpinFacts(*g.slot->lottery);
    const auto records = g.session.History().ReadLast(5);
    const auto spins = DescribeSpins(records);
    const auto components = DescribeComponents(*g.engine.FindObject("SlotMachine"));
    EXPECT_EQ(store.writes, writes);

    EXPECT_EQ(f.state, "normal");
    EXPECT_EQ(f.stops, (std::array<int, 5>{54, 51, 5, 4, 50}));
    const auto window = WindowOf({54, 51, 5, 4, 50});
    // The overlay lists rows from the top down while WindowOf counts from the bottom up, so
    // overlay row 0 is compared with window row 2 and row 2 with row 0.
    for (std::size_t reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(f.window[0][reel], SymbolName(window[2][reel])) << "top row, reel " << reel;
        EXPECT_EQ(f.window[2][reel], SymbolName(window[0][reel])) << "bottom row, reel " << reel;
    }
    EXPECT_GT(f.totalScore, 0) << "the forced stops no longer win";
    EXPECT_EQ(f.wins.size(), g.slot->lottery->bingoList.size());
    // rfind with start 0 can match only at the beginning, so this checks that the text starts with
    // "line ".
    EXPECT_EQ(f.wins.front().rfind("line ", 0), 0u) << f.wins.front();
    // Up to five records were asked for, but only one spin was played. The assertion stops the
    // test before spins[0] is indexed.
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_NE(spins[0].find("stops 54, 51, 5, 4, 50"), std::string::npos) << spins[0];
    EXPECT_NE(spins[0].find("#" + std::to_string(records[0].sequence)), std::string::npos) << spins[0];
    for (const std::string& c : components) EXPECT_EQ(c.find("(inactive)"), std::string::npos) << c;
    EXPECT_NE(std::find_if(components.begin(), components.end(),
                           [](const std::string& c) { return c.find("SlotMachine") != std::string::npos; }),
              components.end());
}

TEST(DeveloperOverlayModelTest, TheSaveFileIsSizedWithItsJournal) {
    TempFolder folder{"dartsbar-overlay"};
    const auto file = folder.path() / "save.db";
    EXPECT_FALSE(ReadSaveFile(file).exists);
    // The temporary stream closes at the end of the statement, so all 1000 bytes are in the file
    // before its size is read.
    std::ofstream(file) << std::string(1000, 'x');
    EXPECT_EQ(ReadSaveFile(file).bytes, 1000u);
    EXPECT_EQ(ReadSaveFile(file).journalBytes, 0u);
    // SQLite names its write-ahead log after the database file plus "-wal". Its 300 bytes are
    // reported apart from the file's own 1000.
    std::ofstream(file.string() + "-wal") << std::string(300, 'y');
    const SaveFileFacts facts = ReadSaveFile(file);
    EXPECT_TRUE(facts.exists);
    EXPECT_EQ(facts.journalBytes, 300u);
    EXPECT_EQ(facts.file, file);
}

}  // namespace
