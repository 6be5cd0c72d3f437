/*
 * Builds reports from a small hand-made run whose figures can be worked out on paper, then reads
 * them back from the JSON and the text. The JSON gives rates as fractions of one, the text gives
 * percentages.
 */
#include "SimReport.h"

#include <gtest/gtest.h>


namespace {

// Four paid rounds score 75 against a stake of 4 x 25 = 100, hence an RTP of 0.75. The spin
// scoring 50 is marked as an award but no series is added, so the trigger rate is 1/4 while the
// series averages have no data.
SimRun SmallRun() {
    SimRun run;
    run.threads = 2;
    run.seconds = 0.5;
    for (int score : {0, 25, 50, 0}) {
        run.stats.AddPaidSpin(SimSpin{score, 0, score == 50, false});
        run.stats.AddRound(score, 0, 0);
    }
    return run;
}

TEST(SimReportTest, JsonCarriesTheNamedKeysWithRatesAsFractions) {
    const auto j = SimReport::Json(SmallRun(), {123, 9, 0.5f});
    for (const char* key : {"rtp", "rtp_base", "rtp_free", "rtp_scatter", "rtp_ci95", "hit_frequency",
                            "free_spin_trigger_rate", "mean_series_length", "mean_series_win", "largest_win",
                            "win_distribution", "spins_per_second"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
    EXPECT_DOUBLE_EQ(j["rtp"].get<double>(), 0.75);
    EXPECT_DOUBLE_EQ(j["hit_frequency"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(j["free_spin_trigger_rate"].get<double>(), 0.25);
    // Four spins in 0.5 seconds.
    EXPECT_DOUBLE_EQ(j["spins_per_second"].get<double>(), 8.0);
    EXPECT_DOUBLE_EQ(j["largest_win"].get<double>(), 25.0);  // 50 x 0.5 medals per line
    EXPECT_DOUBLE_EQ(j["win_distribution"]["0"].get<double>(), 0.5);
    EXPECT_EQ(j["rtp_ci95"].size(), 2u);
    EXPECT_TRUE(j["mean_series_length"].is_null()) << "no series: nothing to average";
    EXPECT_EQ(j["seed"].get<std::uint64_t>(), 123u);

    // Medal amounts are the two-decimal amounts, not the float bet's binary value.
    const auto cents = SimReport::Json(SmallRun(), {1, 0, 0.01f});
    // Compared exactly: 0.01f widened to double is about 0.0099999998 and would fail here, as
    // would 50 times it on the next line.
    EXPECT_EQ(cents["bet_per_line"].get<double>(), 0.01);
    EXPECT_EQ(cents["largest_win"].get<double>(), 0.5);
}

TEST(SimReportTest, BothWaysNestTheSecondRunAndTextUsesPoints) {
    SimRun off = SmallRun();
    SimRun on = SmallRun();
    on.heldWilds = true;
    // The first run fills the top level and the second goes under "held_wilds_on" with the same
    // keys.
    const auto j = SimReport::Json(std::vector<SimRun>{off, on}, {1, 0, 0.01f});
    EXPECT_FALSE(j["held_wilds"].get<bool>());
    EXPECT_TRUE(j["held_wilds_on"]["held_wilds"].get<bool>());
    EXPECT_TRUE(j["held_wilds_on"].contains("rtp"));

    const std::string text = SimReport::Text(off, {1, 0, 0.01f});
    EXPECT_NE(text.find("75.000 %"), std::string::npos) << text;
    EXPECT_NE(text.find("0.01 per line"), std::string::npos) << text;
}

}  // namespace
