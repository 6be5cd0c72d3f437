/*
 * Drives PlayRound with a scripted machine in place of the real rules, so each count and share can
 * be checked by hand. One call plays one paid spin and, if it awards, the whole series after it;
 * the machine counts the calls it gets and the statistics collect the scores.
 */
#include "SimRound.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Plays a script of spins; free spins are counted down as the rules do.
struct ScriptedMachine {
    // Must hold at least as many spins as the round takes, since front() on an empty deque is
    // undefined.
    std::deque<SimSpin> script;
    int seriesCount = 5;
    int left = 0;
    int started = 0, retriggers = 0, ended = 0;

    SimSpin Spin() {
        const SimSpin spin = script.front();
        script.pop_front();
        // The guard keeps a paid spin, played with none left, from going below zero.
        if (left > 0) --left;
        return spin;
    }
    void StartSeries() {
        ++started;
        left = seriesCount;
    }
    int FreeSpinsLeft() const { return left; }
    void Retrigger() {
        ++retriggers;
        left += 10;
    }
    void EndSeries() { ++ended; }
};

TEST(SimRoundTest, AwardRunsTheSeriesWithRetriggersThenPaysAgain) {
    ScriptedMachine m;
    m.script.push_back({12, 2, true, false});  // paid spin: 10 in lines, 2 in scatters, awards
    for (int i = 0; i < 4; ++i) m.script.push_back({5, 0, false, false});
    // This spin brings the count to 0 before Retrigger adds 10, so the series goes on only if the
    // retrigger is handled before the count is tested again: 5 + 10 = 15 free spins.
    m.script.push_back({7, 1, true, false});  // the last of five retriggers: 10 more
    for (int i = 0; i < 10; ++i) m.script.push_back({1, 0, false, false});
    m.script.push_back({30, 0, false, false});  // the next round's paid spin

    SimStatistics stats;
    PlayRound(m, stats);
    EXPECT_EQ(m.started, 1);
    EXPECT_EQ(m.retriggers, 1);
    EXPECT_EQ(m.ended, 1);
    EXPECT_EQ(stats.PaidSpins(), 1u);
    EXPECT_EQ(stats.FreeSpins(), 15u);
    EXPECT_EQ(stats.Series(), 1u);
    EXPECT_DOUBLE_EQ(stats.MeanSeriesLength(), 15.0);
    // Series: 4 x 5 + 7 + 10 x 1 = 37; round: 12 + 37 = 49.
    EXPECT_DOUBLE_EQ(stats.MeanSeriesWin(), 37.0 / 25);
    EXPECT_EQ(stats.LargestRoundScore(), 49);
    // Scatter wins are split off in both phases: base 12 - 2 = 10, free 37 - 1 = 36, scatter 2 + 1
    // = 3.
    EXPECT_DOUBLE_EQ(stats.Rtp(SimStatistics::kBase), 10.0 / 25);
    EXPECT_DOUBLE_EQ(stats.Rtp(SimStatistics::kFree), 36.0 / 25);
    EXPECT_DOUBLE_EQ(stats.Rtp(SimStatistics::kScatter), 3.0 / 25);
    EXPECT_DOUBLE_EQ(stats.FreeSpinTriggerRate(), 1.0);

    PlayRound(m, stats);
    EXPECT_EQ(stats.PaidSpins(), 2u);
    EXPECT_EQ(stats.FreeSpins(), 15u);
    EXPECT_EQ(m.started, 1);
    // Exactly one spin was taken: a round without an award plays no free spins.
    EXPECT_TRUE(m.script.empty());
    EXPECT_DOUBLE_EQ(stats.FreeSpinTriggerRate(), 0.5);
    EXPECT_DOUBLE_EQ(stats.HitFrequency(), 1.0);
}

}  // namespace
