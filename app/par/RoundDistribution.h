#pragma once
// The exact distribution of a round's win (a paid spin and the free spin
// series it awards, every free spin drawn alike), by plain convolution over
// whole win units: no transform, no noise to clip.
//
// Every figure is a sum of products of probabilities, so summing them in
// double precision keeps each cell to a few units in the last place of its
// own value however small it is (a transform's error is a share of the
// largest cell instead, which swamps the far tail). Two things keep the
// work small:
//  - Cells: scores share a unit (the greatest common divisor of every score,
//    5 line bets on the shipped machine), and every score from `cap` on is
//    one cell, "beyond" (the last bin has no upper edge, so nothing above
//    it needs telling apart). The shipped sheet's cap is 5000 total bets.
//  - The series: one that starts with n spins and retriggers R times has
//    n / (n + K R) * C(n + K R, R) orders of its spins (the hitting time of a
//    walk that steps down one and up K - 1, K the spins a retrigger adds),
//    so its distribution is that count times X0^(n + (K-1) R) X1^R, X0 and
//    X1 the free spin's wins without and with a retrigger. Summed over R by
//    Horner's rule in Z = X0^(K-1) X1, it is K convolutions with a spin per
//    retrigger counted.
// Series with more retriggers than the sum goes to are left out; their
// whole probability is `leftOut` (below 1e-24 by default), which bounds
// what any bin can lack.
#include <cstdint>
#include <utility>
#include <vector>

namespace par {

// Probability of each score (in any whole unit, e.g. the bet per line).
using ScoreOdds = std::vector<std::pair<std::int64_t, double>>;

struct RoundParts {
    ScoreOdds plain;        // paid spins that award no series (probabilities of a paid spin)
    ScoreOdds awarding;     // paid spins that award one
    ScoreOdds noRetrigger;  // a free spin that awards nothing more (probabilities of a free spin)
    ScoreOdds retrigger;    // a free spin that retriggers
    std::vector<std::pair<int, double>> counts;  // spins a series starts with, and their odds
    int retriggerSpins = 10;
    double leftOutTolerance = 1e-24;
};

struct ExactRoundDistribution {
    std::int64_t unit = 1;       // every score is a multiple of it
    std::int64_t cap = 0;        // scores from here on are one cell
    std::vector<double> cells;   // cells[i]: P(round score == i * unit), i * unit < cap
    double beyond = 0;           // P(round score >= cap)
    double leftOut = 0;          // probability of the series left out (more retriggers)
    int retriggersSummed = 0;    // the series summed have up to this many retriggers

    // P(low <= score < high); high < 0: no upper edge. Edges in score units.
    double Between(double low, double high) const;
};

// The distribution of a round's score below `cap` (and beyond it as one
// cell). It reads only `parts`, so it may run beside other work (the sheet
// works out its notice tables meanwhile).
ExactRoundDistribution RoundDistributionOf(const RoundParts& parts, std::int64_t cap);

}  // namespace par
