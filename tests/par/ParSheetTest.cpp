// The exact figures: pinned for the shipped machine, worked out a second
// way where one exists, and held against the simulator.
#include "ParSheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "LotteryMachine.h"
#include "ParComparison.h"
#include "SimKeyValueStore.h"
#include "SimRunner.h"
#include "rules/Lot.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"

namespace {

const par::ParSheet& Shipped() {
    static const par::ParSheet sheet = [] {
        par::ParOptions options;
        options.presentation = false;
        return par::ComputeParSheet(options);
    }();
    return sheet;
}

// A changed pay value or strip position moves these: they are the
// machine's designed figures, to ten digits and more.
TEST(ParSheet, ShippedMachineFiguresArePinned) {
    const par::ParSheet& s = Shipped();
    struct Pinned {
        const char* name;
        long double value, expected;
    };
    const Pinned pinned[] = {
        {"return to player", s.rtp[par::kTotal], 1.0005512776685768L},
        {"base game lines", s.rtp[par::kBase], 0.754136484049123L},
        {"free spins", s.rtp[par::kFree], 0.2464147936194536L},
        {"hit frequency", s.hitFrequency, 0.35598139317438865L},
        {"award", s.awardProbability, 0.006667638290811411L},
        {"retrigger", s.retriggerProbability, 0.011348785217203517L},
        {"mean series length", s.meanSeriesLength, 9.551078048300573L},
        {"SD of a round", s.sdRound[par::kTotal], 9.488549984145392L},
    };
    for (const Pinned& p : pinned) EXPECT_NEAR(static_cast<double>(p.value / p.expected), 1.0, 1e-12) << p.name;
    EXPECT_EQ(s.rtp[par::kScatter], 0.0L);  // no strip carries BONUS and FREE_SPIN pays nothing
}

// The base game's line return a second way: by linearity, each line's mean
// pay over the product of its five cells' odds (each cell's odds straight
// from the stop table and the strip), with no line states and no walk.
TEST(ParSheet, BaseLineReturnMatchesLineByLineSum) {
    using TBX310_LotData::Lot;
    constexpr int kSymbols = par::kSymbols;
    // odds[reel][row][symbol]
    long double odds[par::kReels][par::kRows][kSymbols] = {};
    for (int reel = 0; reel < par::kReels; ++reel) {
        const auto counts = Lot::DrawCounts(Lottery::ReelStopTable(0, reel), 0);
        long double total = 0;
        for (auto c : counts) total += c;
        for (std::size_t stop = 0; stop < counts.size(); ++stop) {
            int stops[par::kReels] = {};
            stops[reel] = static_cast<int>(stop);
            for (int row = 0; row < par::kRows; ++row) {
                odds[reel][row][PayData::WindowSymbol(stops, row, reel, false)] += counts[stop] / total;
            }
        }
    }
    long double mean = 0;
    for (int k = 0; k < PayData::LINE_NUM; ++k) {
        const int(&rows)[par::kReels] = PayData::lineTable[k];
        std::array<int, 5> cells{};
        for (cells[0] = 0; cells[0] < kSymbols; ++cells[0])
            for (cells[1] = 0; cells[1] < kSymbols; ++cells[1])
                for (cells[2] = 0; cells[2] < kSymbols; ++cells[2])
                    for (cells[3] = 0; cells[3] < kSymbols; ++cells[3])
                        for (cells[4] = 0; cells[4] < kSymbols; ++cells[4]) {
                            long double p = 1;
                            for (int r = 0; r < par::kReels && p > 0; ++r) p *= odds[r][rows[r]][cells[r]];
                            if (p > 0) mean += p * Lottery::LinePay(Lottery::EvaluateLineRun(cells));
                        }
    }
    EXPECT_NEAR(static_cast<double>(mean / 25 / Shipped().rtp[par::kBase]), 1.0, 1e-13);
}

// With held wilds off every free spin is drawn alike, so the series chain
// must give Wald's figures: E[L] = E[N] / (1 - 10 q), E[win] = E[L] E[X].
TEST(ParSheet, SeriesChainMatchesClosedForm) {
    const par::ParSheet& s = Shipped();
    long double meanAward = 0;
    for (const auto& [n, p] : s.awardCounts) meanAward += n * p;
    const long double q = s.retriggerProbability;
    EXPECT_NEAR(static_cast<double>(s.meanSeriesLength / (meanAward / (1 - Lottery::kRetriggerFreeSpins * q))), 1.0,
                1e-13);
    EXPECT_NEAR(static_cast<double>(s.meanSeriesScore / (s.meanSeriesLength * s.freeSpinMeanScore)), 1.0, 1e-13);
    // The distribution is a distribution (what it leaves out, the longest
    // series, is below 1e-24), and its mean is the return.
    for (const auto* bins : {&s.simulatorBins, &s.fineBins}) {
        long double total = s.distributionLeftOut;
        for (const par::WinBin& b : *bins) total += b.probability;
        EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-15);
    }
    EXPECT_LT(s.distributionLeftOut, 1e-24L);
    // The far tail is summed, not read off a transform: a transform's noise
    // clipped at zero made this bin 1.9e-4 too large.
    EXPECT_NEAR(static_cast<double>(s.fineBins.back().probability / 2.9377663355399905e-10L), 1.0, 1e-12);
    long double mean = 0;
    for (const auto& [score, p] : s.paidScores) mean += score * p;
    EXPECT_NEAR(static_cast<double>(mean / s.meanPaidScore), 1.0, 1e-14);
}

// The simulator plays the real rules; on a fixed seed every figure lies
// within 4 standard errors of the exact one, held wilds off and on.
TEST(ParSheet, SimulatorAgreesOnAFixedSeed) {
    for (const bool held : {false, true}) {
        par::ParOptions options;
        options.heldWilds = held;
        options.presentation = false;
        const par::ParSheet sheet = held ? par::ComputeParSheet(options) : Shipped();
        const SimRun run = SimRunner::Run(300'000, 20261224, 2, [&](const platform::RandomGenerator& draw,
                                                                       const platform::RandomGenerator& shared) {
            return std::make_unique<LotteryMachine>(LotteryMachine::Options{3, held}, std::make_unique<SimKeyValueStore>(),
                                                    draw, shared);
        });
        const auto rows = par::Compare(sheet, run.stats);
        EXPECT_TRUE(par::Within(rows, 4.0)) << (held ? "held wilds on\n" : "held wilds off\n")
                                            << par::ComparisonText(rows, 4.0);
    }
}

TEST(ParSheet, HeldWildsMultiplyTheFreeSpinReturn) {
    par::ParOptions options;
    options.heldWilds = true;
    options.presentation = false;
    const par::ParSheet held = par::ComputeParSheet(options);
    // The paid spin and the series' length do not depend on the option.
    EXPECT_EQ(held.rtp[par::kBase], Shipped().rtp[par::kBase]);
    EXPECT_NEAR(static_cast<double>(held.meanSeriesLength / Shipped().meanSeriesLength), 1.0, 1e-13);
    EXPECT_GT(held.rtp[par::kFree], 20 * Shipped().rtp[par::kFree]);
}

TEST(ParComparison, JudgesDeviationsInStandardErrors) {
    par::ParSheet sheet = Shipped();
    SimStatistics stats;
    // An empty run has nothing to compare and must not pass as a match by
    // accident: its rates are NaN.
    EXPECT_FALSE(par::Within(par::Compare(sheet, stats), 4.0));
}

}  // namespace
