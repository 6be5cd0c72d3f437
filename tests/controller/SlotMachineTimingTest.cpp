// Reel timings, stop orders and the windows shown, played headless in
// virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "controller/SlotSceneFixture.h"

namespace {

struct ReelTimes {
    std::array<double, 5> firstStep{};
    std::array<double, 5> stopStart{};  // start of the stop motion
    std::array<int, 5> steps{};
};

// Seconds of game time from `spinStart`, divided by `scale` to give real time.
ReelTimes TimesOf(const SlotMachine& slot, double spinStart, double scale = 1.0) {
    ReelTimes t;
    t.firstStep.fill(-1);
    for (const auto& s : slot.rotation.stepLog) {
        const auto r = static_cast<std::size_t>(s.reel);
        if (t.firstStep[r] < 0) t.firstStep[r] = (s.time - spinStart) / scale;
        ++t.steps[r];
        if (s.move == MoveType::REVERSE || s.move == MoveType::AORIREELSTOP ||
            s.move == MoveType::LOWSPEED_AORIREELSTOP) {
            t.stopStart[r] = (s.time - spinStart) / scale;
        }
    }
    return t;
}

// A plain spin with no notice: forced quiet stops and the plain pattern.
void QuietSpin(SlotSceneFixture& f) {
    f.debug.YokokuFollowLottery = true;  // every notice forced to none
    f.Force({5, 20, 40, 7, 33});
    f.ForcePattern(0);
}

TEST(SlotMachineTimingTest, PlainSpinStartsStopsAndHandsBackOnTimeAtEveryFrameRateAndSpeed) {
    for (float scale : {1.0f, 2.0f}) {
        for (double fps : {30.0, 60.0, 144.0}) {
            SCOPED_TRACE(testing::Message() << fps << " fps x" << scale);
            SlotSceneFixture f;
            f.Build();
            f.RunUntilInput(fps);
            QuietSpin(f);
            f.engine.time().SetTimeScale(scale);
            const double start = f.engine.time().time();
            const double startReal = f.engine.time().unscaledTime();
            f.slot->Spin();
            ASSERT_FALSE(InputOpen(f.slot->Phase()));
            // Record when each reel reports its stop and when input returns.
            std::array<double, 5> stopped{-1, -1, -1, -1, -1};
            double inputBack = -1;
            // Real seconds: at x2 everything takes half as long.
            while (inputBack < 0 && f.engine.time().time() - start < 10) {
                f.engine.Advance(1.0 / fps);
                const double now = f.engine.time().unscaledTime() - startReal;
                for (int r = 0; r < 5; ++r) {
                    if (stopped[static_cast<std::size_t>(r)] < 0 && f.slot->rotation.ReelStopped(r)) stopped[static_cast<std::size_t>(r)] = now;
                }
                if (InputOpen(f.slot->Phase())) inputBack = now;
            }
            const ReelTimes t = TimesOf(*f.slot, start, scale);
            const double k = 1.0 / scale;
            const double frame = 1.0 / fps;
            const std::array<double, 5> starts{0, 0.1, 0.2, 0.3, 0.35};
            const std::array<double, 5> stops{1.28, 1.58, 1.88, 2.18, 2.43};
            const std::array<int, 5> steps{33, 38, 43, 48, 53};
            for (std::size_t r = 0; r < 5; ++r) {
                EXPECT_NEAR(t.firstStep[r], starts[r] * k, 1e-6) << "reel " << r + 1;
                EXPECT_NEAR(t.stopStart[r], stops[r] * k, 1e-6) << "reel " << r + 1;
                EXPECT_EQ(t.steps[r], steps[r]);
                // The stop motion lasts 0.225 s; it is seen at the end of the frame that reaches it.
                EXPECT_GE(stopped[r], (stops[r] + 0.225) * k - 1e-6);
                EXPECT_LT(stopped[r], (stops[r] + 0.225) * k + frame + 1e-6);
            }
            // Input returns once the result delay (seven normal step times,
            // 0.28 s) has been counted in fixed steps from the fixed step that
            // saw the last stop (at most one fixed step after it ends), and
            // is seen at the end of that frame.
            const double lastStop = (stops[4] + 0.225) * k;
            EXPECT_GE(inputBack - lastStop, 0.28 * k - 1e-6);
            EXPECT_LE(inputBack - lastStop, 0.30 * k + frame + 1e-6);
            EXPECT_EQ(f.slot->ShownWindow(), f.DecidedWindow());
        }
    }
}

// The stop order each tease pattern's step counts give: the start of each
// reel's stop motion.
TEST(SlotMachineTimingTest, StopOrdersOfTheSandwichReverseAndThreeReelTeases) {
    struct Case {
        int pattern;
        std::array<double, 5> stops;  // < 0: not checked here
    };
    const double teaseStart = 2.18 + 0.225;  // reel 4 has stopped
    for (Case c : {Case{4, {1.28, 1.86, -1, 2.18, 1.59}}, Case{22, {6.64, 5.82, 5.00, 4.18, 3.31}},
                   Case{7, {3.96, 3.70, 4.28, 4.58, 4.83}}}) {
        SCOPED_TRACE(c.pattern);
        SlotSceneFixture f;
        f.Build();
        f.RunUntilInput();
        QuietSpin(f);
        f.ForcePattern(c.pattern);
        const double start = f.engine.time().time();
        f.slot->Spin();
        f.RunUntilInput(60, 30);
        const ReelTimes t = TimesOf(*f.slot, start);
        for (std::size_t r = 0; r < 5; ++r) {
            if (c.stops[r] >= 0) {
                EXPECT_NEAR(t.stopStart[r], c.stops[r], 0.006) << "reel " << r + 1;
            }
        }
        if (c.pattern == 4) {
            // Reel 3 turns until reel 4 has stopped; its next normal step
            // sees that and fires the tease: 89 more steps 0.02 s apart
            // after one more normal step wait, the last its fast stop.
            int tease = 0;
            for (const auto& s : f.slot->rotation.stepLog) {
                if (s.tease) {
                    EXPECT_EQ(s.reel, 2);
                    EXPECT_GT(s.time - start, teaseStart);
                    ++tease;
                }
            }
            EXPECT_EQ(tease, 89);
            EXPECT_GT(t.stopStart[2], teaseStart + 0.04 + 88 * 0.02 - 0.001);
            EXPECT_LT(t.stopStart[2], teaseStart + 0.08 + 88 * 0.02 + 1.0 / 60);
        }
        EXPECT_EQ(f.slot->ShownWindow(), f.DecidedWindow());
    }
}

TEST(SlotMachineTimingTest, ThreeReelTeaseRunsEightyNineOneEightySevenAndTwoEightyFiveSteps) {
    SlotSceneFixture f;
    f.Build();
    f.RunUntilInput();
    QuietSpin(f);
    f.ForcePattern(1);
    const double start = f.engine.time().time();
    f.slot->Spin();
    f.RunUntilInput(60, 30);
    const ReelTimes t = TimesOf(*f.slot, start);
    std::array<int, 5> after{};
    std::array<int, 5> fast{};
    for (const auto& s : f.slot->rotation.stepLog) {
        if (s.tease) ++after[static_cast<std::size_t>(s.reel)];
        if (s.move == MoveType::HIGHSPEED || s.move == MoveType::AORIREELSTOP) ++fast[static_cast<std::size_t>(s.reel)];
    }
    EXPECT_EQ(after[0] + after[1], 0);
    EXPECT_EQ(after[2], 89);
    EXPECT_EQ(after[3], 187);
    EXPECT_EQ(after[4], 285);
    EXPECT_EQ(fast[2], 85);
    EXPECT_EQ(fast[3], 85);
    EXPECT_EQ(fast[4], 85);
    EXPECT_LT(t.stopStart[2], t.stopStart[3]);
    EXPECT_LT(t.stopStart[3], t.stopStart[4]);
    EXPECT_EQ(f.slot->ShownWindow(), f.DecidedWindow());
}

// Every tease pattern the lotteries or the debug panel can give lands every
// reel on the decided window, as each reel stops, also when the player
// skips at various moments.
TEST(SlotMachineTimingTest, EveryStoppedReelShowsTheDecidedColumnForEveryPatternAndSkip) {
    for (int pattern = 0; pattern < ReelRotation::kPatterns; ++pattern) {
        for (double skipAt : {-1.0, 0.2, 0.9, 1.7, 2.6}) {
            SCOPED_TRACE(testing::Message() << "pattern " << pattern << " skip at " << skipAt);
            SlotSceneFixture f;
            f.Build(100 + static_cast<std::uint64_t>(pattern));
            f.RunUntilInput();
            f.ForcePattern(pattern);
            f.slot->rotation.SlowAoriPattern = {3, 9, 0, 5, 7};
            const double start = f.engine.time().time();
            f.slot->Spin();
            bool skipped = false;
            while (!InputOpen(f.slot->Phase()) && f.engine.time().time() - start < 40) {
                if (!skipped && skipAt >= 0 && f.engine.time().time() - start >= skipAt) {
                    f.slot->DoSpin();
                    skipped = true;
                }
                f.engine.Advance(1.0 / 60);
                const auto shown = f.slot->ShownWindow();
                for (int r = 0; r < 5; ++r) {
                    if (!f.slot->rotation.ReelStopped(r)) continue;
                    for (int row = 0; row < 3; ++row) {
                        ASSERT_EQ(shown[static_cast<std::size_t>(row)][static_cast<std::size_t>(r)],
                                  f.lottery().zgrCountArry[static_cast<std::size_t>(row)][static_cast<std::size_t>(r)])
                            << "reel " << r + 1 << " row " << row;
                    }
                }
            }
            ASSERT_TRUE(InputOpen(f.slot->Phase()));
            EXPECT_EQ(f.slot->lineList[0]->viewReelPos, f.lottery().reelStopPos[0]);
        }
    }
}

// A skip cuts every reel with more than five steps left to five more; a
// reel with five or fewer is not hurried.
TEST(SlotMachineTimingTest, SkipLeavesFiveStepsToReelsThatHadMore) {
    SlotSceneFixture f;
    f.Build();
    f.RunUntilInput();
    QuietSpin(f);
    const double start = f.engine.time().time();
    f.slot->Spin();
    // At 1.16 s reel 1 (33 steps, the last at 1.28) has four steps left.
    while (f.engine.time().time() - start < 1.17) f.engine.Advance(1.0 / 60);
    std::array<int, 5> before{};
    for (const auto& s : f.slot->rotation.stepLog) ++before[static_cast<std::size_t>(s.reel)];
    f.slot->DoSpin();
    EXPECT_TRUE(f.slot->isPushSkipButton);
    f.slot->DoSpin();  // a second press changes nothing
    f.RunUntilInput();
    std::array<int, 5> total{};
    for (const auto& s : f.slot->rotation.stepLog) ++total[static_cast<std::size_t>(s.reel)];
    EXPECT_EQ(total[0], 33);
    for (std::size_t r = 1; r < 5; ++r) EXPECT_EQ(total[r] - before[r], 5) << "reel " << r + 1;
    EXPECT_EQ(f.slot->ShownWindow(), f.DecidedWindow());
}


// Every tease pattern steps each reel at the same game times with the same
// motions at 30, 47, 120 and 144 frames per second as at 60, wherever the
// frames fall: a tease that starts when another reel has stopped starts at
// the same step, whichever reel's routine the frame resumes first.
TEST(SlotMachineTimingTest, EveryTeasePatternStepsAtTheSameGameTimesAtEveryFrameRate) {
    using Step = std::tuple<int, long, MoveType, bool>;  // reel, ms after the spin, move, tease
    auto play = [](int pattern, double fps, int offsetFrames) {
        SlotSceneFixture f;
        f.Build(100 + static_cast<std::uint64_t>(pattern));
        f.RunUntilInput(fps);
        for (int i = 0; i < offsetFrames; ++i) f.engine.Advance(1.0 / fps);
        f.ForcePattern(pattern);
        f.slot->rotation.SlowAoriPattern = {3, 9, 0, 5, 7};
        const double start = f.engine.time().time();
        f.slot->Spin();
        f.RunUntilInput(fps, 40);
        std::vector<Step> steps;
        for (const auto& s : f.slot->rotation.stepLog) {
            steps.emplace_back(s.reel, std::lround((s.time - start) * 1000), s.move, s.tease);
        }
        std::sort(steps.begin(), steps.end());
        return steps;
    };
    for (int pattern = 0; pattern < ReelRotation::kPatterns; ++pattern) {
        const std::vector<Step> reference = play(pattern, 60, 0);
        for (double fps : {30.0, 47.0, 120.0, 144.0}) {
            for (int offset : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "pattern " << pattern << " at " << fps << " fps, offset " << offset);
                const std::vector<Step> steps = play(pattern, fps, offset);
                ASSERT_EQ(steps.size(), reference.size());
                for (std::size_t k = 0; k < steps.size(); ++k) {
                    ASSERT_EQ(steps[k], reference[k]) << "step " << k << " of reel " << std::get<0>(reference[k]) + 1
                                                      << " at " << std::get<1>(reference[k]) << " ms";
                }
            }
        }
    }
}

}  // namespace

// The phase the controller reports follows a spin through its stages, its
// listeners are told each change, and the engine's live dump says where it
// stands. (The selection screen's phase is
// checked where the whole scene plays a series.)
TEST(SlotMachineTimingTest, SpinPhaseFollowsAPlainSpinBackToIdle) {
    SlotSceneFixture f;
    f.Build();
    f.RunUntilInput();
    QuietSpin(f);
    std::vector<SpinPhase> seen{f.slot->Phase()};
    // A listener is told each change of the stored phase once, in order.
    std::vector<SpinPhase> told;
    f.slot->onPhaseChanged.AddListener([&told](SpinPhase phase) { told.push_back(phase); });
    f.slot->Spin();
    for (int i = 0; i < 60 * 6; ++i) {
        if (f.slot->Phase() != seen.back()) seen.push_back(f.slot->Phase());
        f.engine.Advance(1.0 / 60);
    }
    EXPECT_EQ(seen, (std::vector<SpinPhase>{SpinPhase::Idle, SpinPhase::Starting, SpinPhase::Turning,
                                            SpinPhase::Presenting, SpinPhase::Idle}));
    EXPECT_EQ(told, (std::vector<SpinPhase>{SpinPhase::Starting, SpinPhase::Turning, SpinPhase::Presenting,
                                            SpinPhase::Idle}));
    EXPECT_NE(f.engine.DumpLive().find("SlotMachine phase: Idle"), std::string::npos);
}
