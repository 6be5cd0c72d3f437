/*
 * Keeps integer tallies of simulated spins, series and rounds, and turns them into ratios only
 * when a figure is asked for. The recording calls feed separate counters and do not check one
 * another, so the caller must report a round's spins, its series and the round itself
 * consistently. Totals gathered in separate objects are combined by Merge before the figures are
 * read, which weights each round equally whichever object held it. Nothing here locks, so one
 * object must not be written from two threads at once.
 */
#include "SimStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Two-sided 95 % point of the standard normal distribution.
constexpr double kZ95 = 1.959963984540054;

// An empty denominator gives NaN, so a figure without data cannot be mistaken for a true zero.
double Ratio(double part, double whole) {
    return whole > 0 ? part / whole : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

// The tests run upwards, so each needs only its upper bound, and a score on a bound belongs to the
// higher bucket: 24 is kUnderOne, 25 is kOneToFive, 2500 is kOverHundred.
SimStatistics::Bucket SimStatistics::BucketOf(std::int64_t roundScore) {
    // Bounds in bet-per-line units: 1, 5, 20 and 100 total bets.
    if (roundScore <= 0) return kZero;
    if (roundScore < 1 * kScorePerTotalBet) return kUnderOne;
    if (roundScore < 5 * kScorePerTotalBet) return kOneToFive;
    if (roundScore < 20 * kScorePerTotalBet) return kFiveToTwenty;
    if (roundScore < 100 * kScorePerTotalBet) return kTwentyToHundred;
    return kOverHundred;
}

const char* SimStatistics::BucketName(Bucket bucket) {
    // The order must follow the Bucket enumerators, which index this table.
    static constexpr const char* kNames[kBucketCount] = {"0", "<1", "1-5", "5-20", "20-100", ">=100"};
    return bucket >= 0 && bucket < kBucketCount ? kNames[bucket] : "?";
}

void SimStatistics::AddPaidSpin(const SimSpin& spin) {
    ++paidSpins_;
    if (spin.score > 0) ++paidHits_;
    if (spin.award) ++awards_;
    if (spin.dartsMode) ++dartsModes_;
    // The explicit template argument is needed because score is an int and the maximum is 64 bits
    // wide.
    largestSpin_ = std::max<std::int64_t>(largestSpin_, spin.score);
}

// Hits and awards are left alone here, since HitFrequency and FreeSpinTriggerRate divide by paid
// spins only.
void SimStatistics::AddFreeSpin(const SimSpin& spin) {
    ++freeSpins_;
    if (spin.dartsMode) ++dartsModes_;
    largestSpin_ = std::max<std::int64_t>(largestSpin_, spin.score);
}

void SimStatistics::AddSeries(std::int64_t spins, std::int64_t score) {
    ++series_;
    seriesSpins_ += static_cast<std::uint64_t>(spins);
    seriesScore_ += score;
}

void SimStatistics::AddRound(std::int64_t baseScore, std::int64_t freeScore, std::int64_t scatterScore) {
    // Ordered as the Part enumerators, which index sum_ and sumSquares_. Parts of 10, 40 and 50
    // give a total of 100, four total bets, so the round lands in kOneToFive.
    const std::int64_t parts[kPartCount] = {baseScore + freeScore + scatterScore, baseScore, freeScore,
                                            scatterScore};
    for (int p = 0; p < kPartCount; ++p) {
        sum_[p] += parts[p];
        const double x = static_cast<double>(parts[p]);
        sumSquares_[p] += x * x;
    }
    ++rounds_;
    ++buckets_[BucketOf(parts[kTotal])];
    largestRound_ = std::max(largestRound_, parts[kTotal]);
}

// Counters add up while the two maxima are compared; a new field has to be merged here too or
// other workers' values are lost.
void SimStatistics::Merge(const SimStatistics& o) {
    rounds_ += o.rounds_;
    paidSpins_ += o.paidSpins_;
    freeSpins_ += o.freeSpins_;
    paidHits_ += o.paidHits_;
    awards_ += o.awards_;
    series_ += o.series_;
    seriesSpins_ += o.seriesSpins_;
    dartsModes_ += o.dartsModes_;
    seriesScore_ += o.seriesScore_;
    largestRound_ = std::max(largestRound_, o.largestRound_);
    largestSpin_ = std::max(largestSpin_, o.largestSpin_);
    for (int p = 0; p < kPartCount; ++p) {
        sum_[p] += o.sum_[p];
        sumSquares_[p] += o.sumSquares_[p];
    }
    for (int b = 0; b < kBucketCount; ++b) buckets_[b] += o.buckets_[b];
}

double SimStatistics::Rtp(Part part) const {
    return Ratio(static_cast<double>(sum_[part]), static_cast<double>(rounds_) * kScorePerTotalBet);
}

SimStatistics::Interval SimStatistics::RtpCi95(Part part) const {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With one round the n - 1 divisor below would be zero.
    if (rounds_ < 2) return {nan, nan};
    const double n = static_cast<double>(rounds_);
    const double mean = static_cast<double>(sum_[part]) / n;
    // Sample variance of one round's score; clamp the rounding residue of a
    // constant sample at zero.
    const double variance = std::max(0.0, (sumSquares_[part] - n * mean * mean) / (n - 1.0));
    // Rounds of 0 and 50 give mean 25, variance 1250 and a half width of about 1.96 around an RTP
    // of 1.0, so the low bound can be negative.
    const double half = kZ95 * std::sqrt(variance / n) / kScorePerTotalBet;
    const double rtp = mean / kScorePerTotalBet;
    return {rtp - half, rtp + half};
}

double SimStatistics::HitFrequency() const {
    return Ratio(static_cast<double>(paidHits_), static_cast<double>(paidSpins_));
}

double SimStatistics::FreeSpinTriggerRate() const {
    return Ratio(static_cast<double>(awards_), static_cast<double>(paidSpins_));
}

double SimStatistics::MeanSeriesLength() const {
    return Ratio(static_cast<double>(seriesSpins_), static_cast<double>(series_));
}

double SimStatistics::MeanSeriesWin() const {
    return Ratio(static_cast<double>(seriesScore_), static_cast<double>(series_) * kScorePerTotalBet);
}

double SimStatistics::BucketShare(Bucket bucket) const {
    return Ratio(static_cast<double>(buckets_[bucket]), static_cast<double>(rounds_));
}
