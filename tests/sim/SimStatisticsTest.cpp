/*
 * Checks the simulator's statistics against samples worked out by hand, a repeated random
 * experiment and a split run merged again. Scores count in bets per line and a round stakes 25 of
 * them, so a mean score divided by 25 is the return. Paid spins, series and whole rounds are
 * reported by separate calls, and a caller must make each that applies for the figures to agree.
 */
#include "SimStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/services/Random.h"

namespace {

// Rounds with only a paid spin of the given score (no scatter, no series).
SimStatistics RoundsOf(const std::vector<int>& scores) {
    // Each score is reported twice, once as a spin and once as a round, because the two calls feed
    // different figures.
    SimStatistics s;
    for (int score : scores) {
        s.AddPaidSpin(SimSpin{score, 0, false, false});
        s.AddRound(score, 0, 0);
    }
    return s;
}

TEST(SimStatisticsTest, RtpAndItsIntervalForAKnownSample) {
    // Round scores 0, 25, 50, 0 in bet-per-line units: 75 of 100 staked.
    const SimStatistics s = RoundsOf({0, 25, 50, 0});
    EXPECT_DOUBLE_EQ(s.Rtp(), 0.75);
    // Mean 18.75, sample variance 572.916..., standard error 11.968...,
    // half width 1.96 * 11.968 / 25 = 0.9383 of a total bet.
    const auto ci = s.RtpCi95();
    EXPECT_NEAR(ci.high - 0.75, 0.93827, 1e-4);
    // The low end is 0.75 - 0.938 = -0.188: the interval stays symmetric and is not cut off at
    // zero.
    EXPECT_NEAR(0.75 - ci.low, 0.93827, 1e-4);
    EXPECT_DOUBLE_EQ(s.HitFrequency(), 0.5);
}

TEST(SimStatisticsTest, IntervalIsEmptyForAConstantSampleAndUndefinedBelowTwoRounds) {
    // Equal scores have no variance, so both ends fall on the mean, 10 / 25 = 0.4.
    const auto constant = RoundsOf({10, 10, 10}).RtpCi95();
    EXPECT_DOUBLE_EQ(constant.low, 0.4);
    EXPECT_DOUBLE_EQ(constant.high, 0.4);
    // One round leaves no degree of freedom for a sample variance, and no rounds leave nothing to
    // divide by; both give NaN, not zero.
    EXPECT_TRUE(std::isnan(RoundsOf({10}).RtpCi95().low));
    EXPECT_TRUE(std::isnan(SimStatistics().Rtp()));
}

TEST(SimStatisticsTest, NinetyFivePercentIntervalsCoverTheTrueReturnAboutNinetyFiveTimesInAHundred) {
    // Rounds pay 0 (70 %), 10 (25 %) or 200 (5 %): true mean 12.5, RTP 0.5.
    platform::RandomGenerator random(42);
    // The fixed seed makes the count the same on every run, so the bounds below cannot fail by
    // chance from one run to the next.
    int covered = 0;
    const int experiments = 1000;
    for (int e = 0; e < experiments; ++e) {
        SimStatistics s;
        for (int i = 0; i < 400; ++i) {
            const std::uint32_t u = random.Below(100);
            const int score = u < 70 ? 0 : (u < 95 ? 10 : 200);
            // Rounds alone are enough for the return and its interval; no paid spins are reported
            // here.
            s.AddRound(score, 0, 0);
        }
        const auto ci = s.RtpCi95();
        if (ci.low <= 0.5 && 0.5 <= ci.high) ++covered;
    }
    // About 950 hits are expected with a standard deviation of sqrt(1000 x 0.95 x 0.05) = 6.9, so
    // the bounds allow nearly three deviations either way.
    EXPECT_GT(covered, 930);
    EXPECT_LT(covered, 970);
}

TEST(SimStatisticsTest, BucketsSplitAtOneFiveTwentyAndAHundredTotalBets) {
    using S = SimStatistics;
    // The limits in total bets times 25 give 25, 125, 500 and 2500. A score on a limit belongs to
    // the higher bucket, and a negative one counts as zero.
    const struct {
        long long score;
        S::Bucket bucket;
    } cases[] = {
        {-5, S::kZero},         {0, S::kZero},           {1, S::kUnderOne},       {24, S::kUnderOne},
        {25, S::kOneToFive},    {124, S::kOneToFive},    {125, S::kFiveToTwenty}, {499, S::kFiveToTwenty},
        {500, S::kTwentyToHundred}, {2499, S::kTwentyToHundred}, {2500, S::kOverHundred}, {1000000, S::kOverHundred},
    };
    for (const auto& c : cases) EXPECT_EQ(S::BucketOf(c.score), c.bucket) << c.score;

    const SimStatistics s = RoundsOf({0, 0, 5, 30, 30, 3000, 600, 200});
    // Two of the eight rounds score 0 and two score 30, a quarter each; 5, 200, 600 and 3000 fall
    // one into each remaining bucket.
    EXPECT_DOUBLE_EQ(s.BucketShare(S::kZero), 0.25);
    EXPECT_DOUBLE_EQ(s.BucketShare(S::kOneToFive), 0.25);
    EXPECT_EQ(s.BucketCount(S::kUnderOne) + s.BucketCount(S::kFiveToTwenty) + s.BucketCount(S::kTwentyToHundred) +
                  s.BucketCount(S::kOverHundred),
              4u);
    EXPECT_EQ(s.LargestRoundScore(), 3000);
}

TEST(SimStatisticsTest, SharesAddUpAndMergingEqualsOneRun) {
    platform::RandomGenerator random(9);
    SimStatistics whole, first, second;
    for (int i = 0; i < 5000; ++i) {
        const SimSpin paid{static_cast<int>(random.Below(40)), static_cast<int>(random.Below(3)), random.Below(50) == 0,
                           false};
        // A free score is drawn only after an award, and may itself be 0.
        const std::int64_t freeScore = paid.award ? random.Below(900) : 0;
        // Each round goes to the whole and to one of the two parts. The uneven split, 1234 against
        // 3766, would expose a merge that averaged the parts without weighting them by their
        // rounds.
        for (SimStatistics* s : {&whole, i < 1234 ? &first : &second}) {
            s->AddPaidSpin(paid);
            if (paid.award) s->AddSeries(7, freeScore);
            // The line part is what is left of the spin's score without its scatters, so no win is
            // counted twice.
            s->AddRound(paid.score - paid.scatterScore, freeScore, paid.scatterScore);
        }
    }
    // From here on the first part stands for all 5000 rounds.
    first.Merge(second);
    for (int p = 0; p < SimStatistics::kPartCount; ++p) {
        const auto part = static_cast<SimStatistics::Part>(p);
        EXPECT_DOUBLE_EQ(first.Rtp(part), whole.Rtp(part));
        EXPECT_NEAR(first.RtpCi95(part).low, whole.RtpCi95(part).low, 1e-12);
    }
    // The three parts share one stake, so their returns add up to the total.
    EXPECT_NEAR(whole.Rtp(), whole.Rtp(SimStatistics::kBase) + whole.Rtp(SimStatistics::kFree) +
                                 whole.Rtp(SimStatistics::kScatter), 1e-12);
    EXPECT_EQ(first.Series(), whole.Series());
    EXPECT_DOUBLE_EQ(first.FreeSpinTriggerRate(), whole.FreeSpinTriggerRate());
    EXPECT_DOUBLE_EQ(first.MeanSeriesWin(), whole.MeanSeriesWin());
    EXPECT_EQ(first.LargestSpinScore(), whole.LargestSpinScore());
    for (int b = 0; b < SimStatistics::kBucketCount; ++b) {
        EXPECT_EQ(first.BucketCount(static_cast<SimStatistics::Bucket>(b)),
                  whole.BucketCount(static_cast<SimStatistics::Bucket>(b)));
    }
}

}  // namespace
