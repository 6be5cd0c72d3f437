#pragma once
// The machine's figures, exact: what a paid round returns and how it
// spreads, worked out from the rules' tables and evaluation (SpinModel) and
// the free spin series as the game plays it.
//
// A round is a paid spin and, when it shows three scatters, the series it
// awards: the count drawn at the award (5, 7 or 10), spins on the free spin
// strips with their wild expansions, 10 more for every spin of the series
// that shows three scatters again, the series' sum credited at its end.
// Scores are in multiples of the bet per line (a total bet is 25), so every
// figure but the medal amounts is the same at every bet step.
//
// How the series is worked out: with held wilds off every free spin is
// drawn alike, so only the spins left matter; with held wilds on the chain
// also carries which cells are held (they only ever grow). Either way the
// series is followed spin by spin over (held cells, spins left), carrying
// each state's probability and the first two moments of the score so far,
// until the mass still playing is below 1e-24. The exact distribution of a
// round (held wilds off) is summed cell by cell over whole win units
// (RoundDistribution.h): a series of n spins with R retriggers has
// n / (n + 10R) * C(n + 10R, R) orders of its spins (the hitting time of a
// walk that steps down one and up nine), so its distribution is that count
// times the (n + 9R)-th power of the no-retrigger spin and the R-th power of
// the retrigger spin, summed over R.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "SpinModel.h"

namespace par {

struct ParOptions {
    bool heldWilds = false;
    // With held wilds the round's distribution is the paid spin's exact one
    // joined with this many series played by the outcome machine from `seed`.
    std::uint64_t heldWildsSeries = 1'000'000;
    std::uint64_t seed = 1;
    bool distribution = true;   // the round's whole distribution (held wilds off only)
    bool presentation = true;   // the notice and tease tables
    int threads = 2;            // 2 or more: the distribution is summed beside the notice tables
};

// Shares of the return, as the simulator splits them.
enum Part : int { kTotal, kBase, kFree, kScatter, kPartCount };

// One notice or tease as a designer reads it.
struct NoticeRow {
    std::string name;
    long double seen = 0;        // probability per spin
    long double win = 0;         // P(the spin pays | seen)
    long double award = 0;       // P(free spins awarded or retriggered | seen)
    long double meanScore = 0;   // mean spin score | seen, multiples of the bet per line
    long double meanRound = 0;   // mean round score | seen (paid spins: with the series it awards)
};

struct WinBin {
    std::string name;
    double low = 0, high = 0;  // multiples of the total bet, [low, high); high < 0: no upper bound
    long double probability = 0;
    long double standardError = 0;  // 0 for an exact figure
};

struct BetStepRow {
    int step = 0;
    double betPerLine = 0, totalBet = 0;
    double meanWin = 0, sdWin = 0;  // medals per paid round
    double largestSpinWin = 0;      // medals
    int roundingMismatches = 0;     // spin scores whose medal win is not bet x score to the cent
};

struct ParSheet {
    bool heldWilds = false;
    // The machine model the figures are of: its file and digest (16 hex
    // digits), and whether it is the shipped model's file.
    std::string modelFile;
    std::string modelDigest;
    bool shippedModel = false;

    // Paid spin.
    long double hitFrequency = 0;      // paid spins that pay anything
    long double awardProbability = 0;  // paid spins that award free spins
    long double meanPaidScore = 0, sdPaidScore = 0;
    int paidOutcomes = 0;              // distinct outcomes of a paid spin the walk found

    // One free spin (held wilds off: every free spin; on: the first of a series).
    long double freeSpinMeanScore = 0;
    long double retriggerProbability = 0;
    int freeOutcomes = 0;

    // Series.
    std::vector<std::pair<int, long double>> awardCounts;  // spins awarded, probability
    // Free spins a series plays from each hold grid, on average (held wilds
    // off: all from the empty grid).
    std::vector<std::pair<HoldGrid, long double>> freeSpinHolds;
    long double meanSeriesLength = 0, sdSeriesLength = 0;
    long double meanSeriesScore = 0, sdSeriesScore = 0;     // multiples of the bet per line
    long double meanFreeSpinsPerRound = 0, sdFreeSpinsPerRound = 0;

    // Round.
    std::array<long double, kPartCount> rtp{};       // fractions of the total bet
    std::array<long double, kPartCount> sdRound{};   // SD of each share per round, multiples of the total bet
    long double volatility90 = 0, volatility95 = 0;  // z * SD of the round, multiples of the total bet

    // Extremes.
    int largestPaidScore = 0;
    long double largestPaidProbability = 0;
    int largestFreeScore = 0;
    long double largestFreeProbability = 0;
    long long largestRoundNoRetrigger = 0;  // retriggers make the round's win unbounded
    long double largestRoundNoRetriggerProbability = 0;

    // Distributions, multiples of the total bet.
    bool hasDistribution = false;
    std::uint64_t distributionSeries = 0;  // 0: exact; else the series sampled (held wilds)
    // What the distribution leaves out: the probability of the series with
    // more retriggers than it sums (a bound on what any bin can lack).
    long double distributionLeftOut = 0;
    std::vector<WinBin> simulatorBins;
    std::vector<WinBin> fineBins;
    std::vector<std::pair<int, long double>> paidScores;  // score -> probability of a paid spin
    std::vector<std::pair<int, long double>> freeScores;  // of one free spin

    // Presentation.
    std::vector<NoticeRow> normalNotices;
    std::vector<NoticeRow> freeNotices;

    std::vector<BetStepRow> betSteps;
    double seconds = 0;  // time taken
};

ParSheet ComputeParSheet(const ParOptions& options);

// The simulator's bins (multiples of the total bet), shared by the
// comparison and the report.
std::vector<WinBin> SimulatorBinEdges();

}  // namespace par
