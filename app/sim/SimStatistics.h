#pragma once
// Running totals of a simulation and the figures derived from them.
//
// The unit of sampling is the round: one paid spin plus the free spin series
// it starts (retriggers included). Rounds are independent, so the confidence
// intervals are taken over rounds; spins within a series are not.
//
// Scores are kept as integers in multiples of the bet per line, so the
// return to player is exact and the same at every bet step; a total bet is
// SimStatistics::kScorePerTotalBet (25 lines).
#include <array>
#include <cstdint>

#include "SimSpin.h"

class SimStatistics {
public:
    static constexpr int kScorePerTotalBet = 25;

    // Where a round's win falls, in multiples of the total bet.
    enum Bucket : int { kZero, kUnderOne, kOneToFive, kFiveToTwenty, kTwentyToHundred, kOverHundred, kBucketCount };
    static Bucket BucketOf(std::int64_t roundScore);
    static const char* BucketName(Bucket bucket);  // "0", "<1", "1-5", ...

    // Which share of the return to player.
    enum Part : int { kTotal, kBase, kFree, kScatter, kPartCount };

    struct Interval {
        double low;
        double high;
    };

    // ---- recording, in play order --------------------------------------------
    void AddPaidSpin(const SimSpin& spin);
    void AddFreeSpin(const SimSpin& spin);
    // A finished series: its spins and its summed score.
    void AddSeries(std::int64_t spins, std::int64_t score);
    // A finished round, by share: line pays of the paid spin, every pay of
    // the series' spins except scatters, and the scatter pays of all spins.
    void AddRound(std::int64_t baseScore, std::int64_t freeScore, std::int64_t scatterScore);
    // Adds another worker's totals; the result does not depend on how the
    // rounds were split between workers.
    void Merge(const SimStatistics& other);

    // ---- figures ---------------------------------------------------------------
    std::uint64_t Rounds() const { return rounds_; }
    std::uint64_t PaidSpins() const { return paidSpins_; }
    std::uint64_t FreeSpins() const { return freeSpins_; }
    std::uint64_t Spins() const { return paidSpins_ + freeSpins_; }
    std::uint64_t Series() const { return series_; }
    std::uint64_t DartsModeEntries() const { return dartsModes_; }

    // Return to player as a fraction (1.0 is 100 %), and its 95 % confidence
    // interval over rounds (normal approximation; NaN bounds below 2 rounds).
    double Rtp(Part part = kTotal) const;
    Interval RtpCi95(Part part = kTotal) const;
    // Paid spins that pay anything.
    double HitFrequency() const;
    // Paid spins that award free spins.
    double FreeSpinTriggerRate() const;
    double MeanSeriesLength() const;
    // Mean series win in multiples of the total bet.
    double MeanSeriesWin() const;
    // The largest round win (a paid spin with its series) and the largest
    // single spin, in multiples of the bet per line.
    std::int64_t LargestRoundScore() const { return largestRound_; }
    std::int64_t LargestSpinScore() const { return largestSpin_; }
    // Share of rounds in each bucket (sums to 1).
    double BucketShare(Bucket bucket) const;
    std::uint64_t BucketCount(Bucket bucket) const { return buckets_[bucket]; }

private:
    std::uint64_t rounds_ = 0;
    std::uint64_t paidSpins_ = 0;
    std::uint64_t freeSpins_ = 0;
    std::uint64_t paidHits_ = 0;
    std::uint64_t awards_ = 0;  // paid spins only; retriggers are counted in the series
    std::uint64_t series_ = 0;
    std::uint64_t seriesSpins_ = 0;
    std::uint64_t dartsModes_ = 0;
    std::int64_t seriesScore_ = 0;
    std::int64_t largestRound_ = 0;
    std::int64_t largestSpin_ = 0;
    // Per share: the sum of round scores and of their squares (the squares
    // overflow 64 bits long before the sums do, so they are doubles).
    std::array<std::int64_t, kPartCount> sum_{};
    std::array<double, kPartCount> sumSquares_{};
    std::array<std::uint64_t, kBucketCount> buckets_{};
};
