// Sections: the paid spin; the award and the free spins; the series chain;
// the round; the round's distribution; notices and teases; bet steps.
#include "ParSheet.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>
#include <tuple>

#include "ExhaustiveDraws.h"
#include "OutcomeMachine.h"
#include "SimRunner.h"
#include "RoundDistribution.h"
#include "SimKeyValueStore.h"
#include "SimStatistics.h"
#include "persistence/SaveStore.h"
#include "rules/Lottery.h"
#include "rules/MachineModel.h"
#include "rules/MoneyRules.h"
#include "rules/ReelAoriPattern.h"

namespace par {

namespace {

constexpr int kNormal = static_cast<int>(SPIN_STATE::NORMAL);
constexpr int kFreeState = static_cast<int>(SPIN_STATE::FREE);
// Dividing a score by this gives it as a multiple of the total bet. The returns, the deviations
// and the bin lookups go through it, while the bet rows multiply raw scores by the bet per line.
constexpr long double kScorePerTotalBet = SimStatistics::kScorePerTotalBet;
// The series is followed until this much probability is still playing.
constexpr long double kSeriesMassLeft = 1e-24L;
// A second stop for the series loop, by spin count instead of by probability. Whatever is still
// playing when it strikes is in neither the length nor the score moments.
constexpr int kSeriesMaxSpins = 100000;
// z of the one-sided 90 % and 95 % volatility index.
constexpr long double kZ90 = 1.6448536269514722L;
constexpr long double kZ95 = 1.9599639845400542L;

// A spin shows three scatters: the rules' own test.
bool Awards(int scatters) {
    // One probe serves every call and each call overwrites its scatter count, so two threads must
    // never be in here at once. Code that starts a thread has to do its award tests beforehand.
    static Lottery probe(0);
    probe.totalScatter = scatters;
    return probe.IsFreeSpinIrruptive();
}

// Standard deviation from the first two raw moments: a mean of 2 and a mean square of 5 give 1.
// When the two terms are nearly equal, rounding can push the difference just below zero, so it is
// clamped before the root.
long double Sd(long double m1, long double m2) { return std::sqrt(std::max(0.0L, m2 - m1 * m1)); }

// ---- the paid spin ----------------------------------------------------------------

struct PaidStats {
    // All of these are sums weighted by probability over the whole distribution. m1Award is the
    // part of the mean that comes from awarding spins and is not divided by the award probability;
    // the round's second moment needs it in exactly that form.
    long double hit = 0, award = 0;
    // Moments by share: [0] every pay, [1] lines, [2] scatters.
    std::array<long double, 3> m1{}, m2{}, m1Award{};
    int largest = 0;
    long double largestProbability = 0;
    // Starts below any real score, so that an awarding spin which pays 0 is still recorded. A
    // value still at -1 tells ComputeParSheet that no outcome awards.
    int largestAwarding = -1;
    long double largestAwardingProbability = 0;
    int largestPlain = 0;  // largest without an award
};

// Takes everything in one pass over the packed outcomes. Only sums and maxima are kept, so the
// order of the map does not matter beyond rounding.
PaidStats PaidStatsOf(const SpinDistributionMap& paid) {
    PaidStats s;
    for (const auto& [key, p] : paid) {
        const SpinOutcome o = SpinOutcome::Unpack(key);
        const bool award = Awards(o.TotalScatters());
        const long double x[3] = {static_cast<long double>(o.score), static_cast<long double>(o.score - o.scatterScore),
                                  static_cast<long double>(o.scatterScore)};
        for (int q = 0; q < 3; ++q) {
            s.m1[q] += p * x[q];
            s.m2[q] += p * x[q] * x[q];
            if (award) s.m1Award[q] += p * x[q];
        }
        if (o.score > 0) s.hit += p;
        if (award) s.award += p;
        if (o.score > s.largest) {
            // A new maximum clears the probability, and the equality test below then adds the
            // current outcome, so outcomes tied at the top are summed. Scores 5, 8, 8 with
            // probabilities 0.1, 0.02, 0.01 end as largest 8 with 0.03.
            s.largest = o.score;
            s.largestProbability = 0;
        }
        if (o.score == s.largest) s.largestProbability += p;
        if (award) {
            if (o.score > s.largestAwarding) {
                s.largestAwarding = o.score;
                s.largestAwardingProbability = 0;
            }
            if (o.score == s.largestAwarding) s.largestAwardingProbability += p;
        } else {
            s.largestPlain = std::max(s.largestPlain, o.score);
        }
    }
    return s;
}

// ---- the award and the free spins ---------------------------------------------------

// The spins a new series starts with, by drawing the rules' own award
// lottery on every branch.
std::vector<std::pair<int, long double>> AwardCounts() {
    // The lottery hands its result over through the save store, not as a return value, so each
    // branch is read back in the second callback before the next branch draws. Branches that end
    // in the same count are merged, and the map leaves the counts in ascending order.
    SimKeyValueStore store;
    SaveStore saves(store);
    Lottery rules(0);
    rules.saves = &saves;
    ExhaustiveDraws draws;
    std::map<int, long double> counts;
    draws.ForEachBranch(
        rules.LotObj, [&] { rules.LotteryFreeSpinGameNum(); },
        [&](long double p) { counts[saves.LoadFreeSpinGameNum()] += p; });
    return {counts.begin(), counts.end()};
}

// A free spin's outcomes, gathered by what the series needs of them: the
// held cells after the spin and whether it retriggers, with the probability
// and the first two moments of each share of its score.
struct FreeGroup {
    HoldGrid holdAfter = 0;
    bool retrigger = false;
    // p, m1 and m2 are plain sums over the outcomes of the group, not averages within it. Outcomes
    // of probability 0.1 and 0.3 with scores 10 and 20 give p 0.4, m1 7 and m2 130. SeriesOf
    // multiplies these directly and would be wrong with divided values.
    long double p = 0;
    std::array<long double, 3> m1{}, m2{};
};

// Works out the free spin's outcomes for a hold grid on first request and keeps them, since the
// series chain asks for the same grids on spin after spin. Returned references stay valid while
// other grids are added, because std::map does not move its elements. The caches have no lock, so
// one thread at a time may use an object.
class FreeSpins {
public:
    FreeSpins(bool heldWilds, bool presentation) : heldWilds_(heldWilds), presentation_(presentation) {}

    const SpinDistributionMap& Distribution(HoldGrid hold) {
        auto it = spins_.find(hold);
        if (it == spins_.end()) it = spins_.emplace(hold, SpinDistribution(kFreeState, hold, heldWilds_, presentation_)).first;
        return it->second;
    }

    const std::vector<FreeGroup>& Groups(HoldGrid hold) {
        if (const auto it = groups_.find(hold); it != groups_.end()) return it->second;
        std::map<std::pair<HoldGrid, bool>, FreeGroup> merged;
        for (const auto& [key, p] : Distribution(hold)) {
            const SpinOutcome o = SpinOutcome::Unpack(key);
            const bool retrigger = Awards(o.TotalScatters());
            // The first touch of a key creates a zeroed group. Outcomes that agree on the next
            // grid and on the retrigger lead the series to the same state, so merging them loses
            // nothing the chain needs and shortens its inner loop.
            FreeGroup& g = merged[{o.holdAfter, retrigger}];
            g.holdAfter = o.holdAfter;
            g.retrigger = retrigger;
            g.p += p;
            const long double x[3] = {static_cast<long double>(o.score),
                                      static_cast<long double>(o.score - o.scatterScore),
                                      static_cast<long double>(o.scatterScore)};
            for (int q = 0; q < 3; ++q) {
                g.m1[q] += p * x[q];
                g.m2[q] += p * x[q] * x[q];
            }
        }
        std::vector<FreeGroup> list;
        for (auto& [k, g] : merged) list.push_back(g);
        return groups_.emplace(hold, std::move(list)).first->second;
    }

private:
    bool heldWilds_;
    bool presentation_;
    std::map<HoldGrid, SpinDistributionMap> spins_;
    std::map<HoldGrid, std::vector<FreeGroup>> groups_;
};

// ---- the series chain ----------------------------------------------------------------

struct SeriesStats {
    long double length1 = 0, length2 = 0;  // E[L], E[L^2]
    std::array<long double, 3> m1{}, m2{};  // by share, as PaidStats
    // Free spins a series plays from each hold grid, on average.
    std::map<HoldGrid, long double> visits;
};

// Walks all series at once, spin by spin. A state is the hold grid and the spins left; it carries
// its probability m and, weighted by that probability, the first and second moments of the score
// so far. This gives exact moments without keeping the score distribution itself.
SeriesStats SeriesOf(FreeSpins& free, const std::vector<std::pair<int, long double>>& counts) {
    struct State {
        long double m = 0;
        std::array<long double, 3> s1{}, s2{};
    };
    std::map<std::pair<HoldGrid, int>, State> alive;
    // Every series starts with an empty hold grid. The start counts must be at least 1, because a
    // series ends only when the spins left come to exactly 0 after a spin.
    for (const auto& [n, p] : counts) alive[{HoldGrid{0}, n}].m += p;
    SeriesStats out;
    for (int t = 1; !alive.empty() && t <= kSeriesMaxSpins; ++t) {
        std::map<std::pair<HoldGrid, int>, State> next;
        long double mass = 0;
        for (const auto& [state, s] : alive) {
            // Adding the probability of being here before each spin gives the expected number of
            // spins played from this grid. Summed over all grids, that is the mean series length,
            // apart from the tail that is cut off.
            out.visits[state.first] += s.m;
            for (const FreeGroup& g : free.Groups(state.first)) {
                // The spin being played is used up first and a retrigger then adds its fixed
                // number: from 10 left, a plain spin leaves 9 and a retriggering one leaves 9 plus
                // kRetriggerFreeSpins. A retrigger on the last spin therefore keeps the series
                // alive.
                const int left = state.second - 1 + (g.retrigger ? Lottery::kRetriggerFreeSpins : 0);
                State moved;
                moved.m = s.m * g.p;
                for (int q = 0; q < 3; ++q) {
                    moved.s1[q] = s.s1[q] * g.p + s.m * g.m1[q];
                    // The square of old score plus new score, expanded; given the state, the new
                    // spin does not depend on the score so far. With s.m 0.5, s1 2, s2 10 and a
                    // group of p 0.2, m1 1, m2 6, this is 2 + 4 + 3 = 9.
                    moved.s2[q] = s.s2[q] * g.p + 2 * s.s1[q] * g.m1[q] + s.m * g.m2[q];
                }
                // The series ends on spin t, so its length is t, and its moments leave the chain
                // for the totals. They are already weighted by probability and need no division at
                // the end.
                if (left == 0) {
                    out.length1 += moved.m * t;
                    out.length2 += moved.m * t * t;
                    for (int q = 0; q < 3; ++q) {
                        out.m1[q] += moved.s1[q];
                        out.m2[q] += moved.s2[q];
                    }
                    continue;
                }
                // Different histories can reach the same grid and spins left. Their weighted sums
                // simply add, which keeps the number of states small however many paths there are.
                State& into = next[{g.holdAfter, left}];
                into.m += moved.m;
                for (int q = 0; q < 3; ++q) {
                    into.s1[q] += moved.s1[q];
                    into.s2[q] += moved.s2[q];
                }
                mass += moved.m;
            }
        }
        // Only probability that is still playing counts towards mass. Below the limit the states
        // are dropped, and the empty map ends the loop.
        alive = mass < kSeriesMassLeft ? decltype(alive){} : std::move(next);
    }
    return out;
}

// ---- the round's distribution ---------------------------------------------------------

// The parts of a round as the exact distribution reads them (held wilds off).
RoundParts RoundPartsOf(const SpinDistributionMap& paid, const SpinDistributionMap& freeSpin,
                        const std::vector<std::pair<int, long double>>& counts) {
    // Splits both kinds of spin by the award test and merges outcomes of equal score, summing in
    // long double before narrowing to double. One free spin distribution stands for every spin of
    // the series, which holds only while no wilds are carried over.
    std::map<std::int64_t, long double> plain, awarding, noRetrigger, retrigger;
    for (const auto& [key, p] : paid) {
        const SpinOutcome o = SpinOutcome::Unpack(key);
        (Awards(o.TotalScatters()) ? awarding : plain)[o.score] += p;
    }
    for (const auto& [key, p] : freeSpin) {
        const SpinOutcome o = SpinOutcome::Unpack(key);
        (Awards(o.TotalScatters()) ? retrigger : noRetrigger)[o.score] += p;
    }
    auto odds = [](const std::map<std::int64_t, long double>& m) {
        ScoreOdds out;
        for (const auto& [score, p] : m) out.emplace_back(score, static_cast<double>(p));
        return out;
    };
    RoundParts parts;
    parts.plain = odds(plain);
    parts.awarding = odds(awarding);
    parts.noRetrigger = odds(noRetrigger);
    parts.retrigger = odds(retrigger);
    for (const auto& [n, p] : counts) parts.counts.emplace_back(n, static_cast<double>(p));
    parts.retriggerSpins = Lottery::kRetriggerFreeSpins;
    return parts;
}

std::vector<WinBin> FineBinEdges() {
    const double edges[] = {0, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
    // The first bin is for a score of exactly 0. The loop's first bin also starts at 0 but takes
    // positive scores only, so a loss and a tiny win stay apart.
    std::vector<WinBin> bins{{"0", 0, 0, 0}};
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        const double low = edges[i];
        // A high edge of -1 marks the last bin as open upwards. The 14 edges give 14 bins, from
        // <0.5 to >=5000, after the zero bin.
        const double high = i + 1 < std::size(edges) ? edges[i + 1] : -1;
        char name[48];
        if (high < 0) {
            std::snprintf(name, sizeof name, ">=%g", low);
        } else if (low == 0) {
            std::snprintf(name, sizeof name, "<%g", high);
        } else {
            std::snprintf(name, sizeof name, "%g-%g", low, high);
        }
        bins.push_back({name, low, high, 0});
    }
    return bins;
}

// With held wilds a series has no closed form: the paid spin's exact
// distribution is joined with `count` series played by the outcome machine
// (the rules' own draws), each bin with its standard error. Only the
// series part is sampled, so every bin without an award is exact.
void HeldWildsBins(const SpinDistributionMap& paid, std::uint64_t count, std::uint64_t seed, int threads,
                   std::vector<WinBin>& fine, std::vector<WinBin>& coarse) {
    std::map<int, long double> plain, awarding;
    for (const auto& [key, p] : paid) {
        const SpinOutcome o = SpinOutcome::Unpack(key);
        (Awards(o.TotalScatters()) ? awarding : plain)[o.score] += p;
    }
    // The series' scores, counted.
    std::vector<std::map<std::int64_t, std::uint64_t>> parts(static_cast<std::size_t>(std::max(1, threads)));
    {
        // The threads live only in this block: its closing brace joins them, so the merge below
        // reads finished counts. Each worker writes to its own map and needs no lock.
        std::vector<std::jthread> workers;
        for (int w = 0; w < static_cast<int>(parts.size()); ++w) {
            workers.emplace_back([&, w] {
                // Every worker has its own machine and a stream chosen by its index. The series
                // are also dealt out by worker number, so a different thread count deals them out
                // differently even with the same seed.
                OutcomeMachine machine(OutcomeMachine::Options{true}, SimRunner::Stream(seed, 2 * w));
                const std::uint64_t share = SimRunner::ShareOf(count, static_cast<int>(parts.size()), w);
                for (std::uint64_t i = 0; i < share; ++i) {
                    machine.StartSeries();
                    std::int64_t score = 0;
                    // The machine does not extend the series by itself here: an awarding free spin
                    // must be answered with Retrigger before the next look at the spins left, or
                    // the added spins would be lost. StartSeries and EndSeries enclose each
                    // sample.
                    while (machine.FreeSpinsLeft() > 0) {
                        const SimSpin spin = machine.Spin();
                        score += spin.score;
                        if (spin.award) machine.Retrigger();
                    }
                    machine.EndSeries();
                    ++parts[static_cast<std::size_t>(w)][score];
                }
            });
        }
    }
    std::map<std::int64_t, std::uint64_t> series;
    for (const auto& part : parts) {
        for (const auto& [s, n] : part) series[s] += n;
    }
    // Searches from the top bin down for the first lower edge that the score reaches, so an edge
    // belongs to the bin above it: 5 times the total bet falls in 5-10, not in 2-5. Score 0
    // matches bin 0 alone, and bin 0 is closed to positive scores.
    auto binOf = [](const std::vector<WinBin>& bins, std::int64_t score) {
        const double x = static_cast<double>(score) / static_cast<double>(kScorePerTotalBet);
        for (std::size_t b = bins.size(); b-- > 0;) {
            if ((score == 0 && b == 0) || (score > 0 && b > 0 && x >= bins[b].low)) return b;
        }
        return std::size_t{0};
    };
    fine = FineBinEdges();
    coarse = SimulatorBinEdges();
    for (const auto& [s, p] : plain) {
        fine[binOf(fine, s)].probability += p;
        coarse[SimStatistics::BucketOf(s)].probability += p;
    }
    // Per sampled series score: what the awarding spins put into each bin;
    // its mean over the samples is the estimate, its spread the error.
    const long double n = static_cast<long double>(count);
    for (auto* bins : {&fine, &coarse}) {
        const bool isFine = bins == &fine;
        std::vector<long double> sum(bins->size(), 0), sum2(bins->size(), 0);
        for (const auto& [s, times] : series) {
            // For one sampled series score, f holds the exact probability that an awarding paid
            // spin plus this series lands in each bin. Using the whole awarding distribution for
            // every sample, instead of drawing one paid spin, leaves only the series as a source
            // of noise.
            std::vector<long double> f(bins->size(), 0);
            for (const auto& [a, p] : awarding) {
                const std::int64_t total = a + s;
                f[isFine ? binOf(*bins, total) : static_cast<std::size_t>(SimStatistics::BucketOf(total))] += p;
            }
            for (std::size_t b = 0; b < f.size(); ++b) {
                // Equal series scores are handled once and weighted by how often they came up,
                // which gives the same sums as going through the samples one by one.
                sum[b] += times * f[b];
                sum2[b] += times * f[b] * f[b];
            }
        }
        for (std::size_t b = 0; b < bins->size(); ++b) {
            // The estimate is added to the exact part already in the bin. Four samples giving
            // 0.01, 0.01, 0 and 0 have mean 0.005 and variance 0.000025, hence a standard error of
            // 0.0025.
            const long double mean = sum[b] / n;
            (*bins)[b].probability += mean;
            (*bins)[b].standardError = std::sqrt(std::max(0.0L, sum2[b] / n - mean * mean) / n);
        }
    }
}

// ---- notices and teases ----------------------------------------------------------------

constexpr const char* kPatternNames[ToInt(ReelAoriPattern::MAX)] = {
    "NORMALROTATE",   "PAT_3_4_5",       "PAT_4_5",         "PAT_5",           "PAT_HASAMI_3",
    "PAT_HASAMI_3_4", "WILD_SLOW",       "DARTS_PAT_2",     "DARTS_PAT_3",     "DARTS_PAT_4",
    "DARTS_PAT_5",    "DARTS_PAT_2_3",   "DARTS_PAT_2_4",   "DARTS_PAT_2_5",   "DARTS_PAT_3_4",
    "DARTS_PAT_3_5",  "DARTS_PAT_4_5",   "DARTS_PAT_2_3_4", "DARTS_PAT_2_3_5", "DARTS_PAT_3_4_5",
    "DARTS_PAT_2_4_5", "DARTS_PAT_2_3_4_5", "RVERSE_STOP",  "FREEDOME_AORI",   "PAT_SLOW_4_AORI",
    "PAT_SLOW_4_5_AORI", "PAT_HIGH_4_AORI", "PAT_HIGH_4_5_AORI", "PAT_KAKUTEI_FREESPIN",
};

// Puts one outcome into the fields of the rules object, as if the reels had just stopped on it.
// The same object is reused for all outcomes, so the arrays are cleared or fully rewritten to keep
// anything from the previous one from showing through.
void SetInputs(Lottery& l, const SpinOutcome& o, int spinState) {
    l.NowSpinState = spinState;
    l.totalScore = o.score;
    l.totalScatter = o.TotalScatters();
    // Lists the reels with scatters, counted from 1, with 0 for unused places. A reel showing two
    // is listed twice: 1, 0 and 2 scatters on the first three reels give 1, 3, 3. The list stops
    // when the array is full.
    l.SCATTER_STOP_REEEL.fill(0);
    int found = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int n = 0; n < o.scatters[reel] && found < static_cast<int>(l.SCATTER_STOP_REEEL.size()); ++n) {
            l.SCATTER_STOP_REEEL[found++] = reel + 1;
        }
    }
    l.totalBonus = o.bonus;
    l.WinCount_BONUS = o.winCount[ToInt(SYMBOL_TYPE::BONUS)];
    l.WinCount_FREE_SPIN = o.winCount[ToInt(SYMBOL_TYPE::FREE_SPIN)];
    l.WinCount_WILD = o.winCount[ToInt(SYMBOL_TYPE::WILD)];
    l.WinCount_BULL = o.winCount[ToInt(SYMBOL_TYPE::BULL)];
    l.WinCount_DARTS = o.winCount[ToInt(SYMBOL_TYPE::DARTS)];
    l.WinCount_SHIRT = o.winCount[ToInt(SYMBOL_TYPE::SHIRT)];
    l.WinCount_COCKTAIL = o.winCount[ToInt(SYMBOL_TYPE::COCKTAIL)];
    l.WinCount__18 = o.winCount[ToInt(SYMBOL_TYPE::_18)];
    l.WinCount__19 = o.winCount[ToInt(SYMBOL_TYPE::_19)];
    l.WinCount__20 = o.winCount[ToInt(SYMBOL_TYPE::_20)];
    l.WinCount_DARTS_BOARD = o.winCount[ToInt(SYMBOL_TYPE::DARTS_BOARD)];
    l.AVAILABLE_YOKOKU_TIMING.fill(false);
    l.AVAILABLE_YOKOKU_TIMING[0] = o.bullHit;
    l.AVAILABLE_YOKOKU_TIMING[1] = o.wildNotice;
    l.totalWild = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        // The masks hold one bit per reel, the lowest for the first: a mask of 6 marks the second
        // and third reels.
        l.WildStopReel[reel] = (o.rawWildReels >> reel) & 1;
        l.totalWild += l.WildStopReel[reel];
        // The teases read the judged window only for where its wilds are.
        for (int row = 0; row < kRows; ++row) {
            l.winJudgeZgr[row][reel] = (o.judgedWildReels >> reel) & 1 ? ToInt(SYMBOL_TYPE::WILD) : -1;
        }
    }
}

struct NoticeSum {
    // Joint sums, not odds given the notice: win is the probability that the notice is seen and
    // the spin pays. NoticesOf divides by seen at the end.
    long double seen = 0, win = 0, award = 0, score = 0;
};

// The kinds of notice and tease, in the order the tables list them.
enum NoticeKind : int { kTease, kCutIn, kFrame, kBullNotice, kWildNotice, kFalseWild, kDarts, kHeart, kNothing };

std::string NoticeName(int kind, int value) {
    static const char* kFrames[] = {"", "blue", "green", "red"};
    switch (kind) {
        // NoticesOf passes only patterns above 0 and below MAX, which keeps this index inside the
        // table.
        case kTease: return std::string("tease ") + kPatternNames[value];
        case kCutIn: return "cut-in " + std::to_string(value);
        case kFrame: return value >= 1 && value <= 3 ? std::string("frame ") + kFrames[value] : "frame " + std::to_string(value);
        case kBullNotice: return "bull notice " + std::to_string(value);
        case kWildNotice: return "wild notice " + std::to_string(value);
        case kFalseWild: return "false wild notice";
        case kDarts: return "darts notice";
        case kHeart: return "heart effect";
        default: return "no notice or tease";
    }
}

// Every notice and tease of `spins` (outcomes of one spin state) with the
// odds of each, from the rules' own lottery chain walked on every branch.
std::vector<NoticeRow> NoticesOf(const SpinDistributionMap& spins, int spinState, long double seriesMean) {
    using TBX310_LotData::LOT_TABLE_LIST;
    // Goes through every outcome, loads it into the rules object and walks each branch of the
    // lottery chain on it. What a branch shows is added up under its kind and value, and the map's
    // key order then gives the order of the rows.
    Lottery l(0);
    ExhaustiveDraws draws;
    // The slow tease lengths are what the reels do, not what is seen.
    for (const LOT_TABLE_LIST t : {LOT_TABLE_LIST::L_P_51_2, LOT_TABLE_LIST::L_P_51_3, LOT_TABLE_LIST::L_P_62_1,
                                   LOT_TABLE_LIST::L_P_62_2, LOT_TABLE_LIST::L_P_62_3, LOT_TABLE_LIST::L_P_62_4}) {
        draws.Collapse(t);
    }
    std::map<std::pair<int, int>, NoticeSum> sums;
    const bool free = spinState == kFreeState;
    for (const auto& [key, p] : spins) {
        const SpinOutcome o = SpinOutcome::Unpack(key);
        const bool award = Awards(o.TotalScatters());
        auto add = [&](int kind, int value, long double pq) {
            NoticeSum& s = sums[{kind, value}];
            s.seen += pq;
            if (o.score > 0) s.win += pq;
            if (award) s.award += pq;
            s.score += pq * o.score;
        };
        SetInputs(l, o, spinState);
        draws.ForEachBranch(
            l.LotObj,
            [&] {
                l.RollStartInit();
                // Kept between spins by the game; a fresh value here, so a
                // notice counts only on the spin that drew it.
                l.bullYokokuResult = 0;
                l.wildYokokuResult = 0;
                l.wildYokokuGaseResult = 0;
                if (free) {
                    l.LotteryInFreeSpinProduct();
                } else {
                    l.LotteryYokokuDirection();
                }
            },
            [&](long double q) {
                // The outcome's probability times the branch's. One branch can show several
                // notices and adds its full weight to each, so the seen column may sum to more
                // than 1; the row for nothing takes only branches that showed none.
                const long double pq = p * q;
                const int pattern = l.reelAoriPattern;
                bool any = false;
                auto seen = [&](int kind, int value) {
                    add(kind, value, pq);
                    any = true;
                };
                if (pattern > 0 && pattern < ToInt(ReelAoriPattern::MAX)) seen(kTease, pattern);
                if (l.CutInPattern != 0) seen(kCutIn, l.CutInPattern);
                if (l.wakuEfYokokuResult != 0) seen(kFrame, l.wakuEfYokokuResult);
                if (l.bullYokokuResult != 0) seen(kBullNotice, l.bullYokokuResult);
                if (l.wildYokokuResult != 0) seen(kWildNotice, l.wildYokokuResult);
                // This and the next two are recorded under value 0, so all their nonzero results
                // share one row.
                if (l.wildYokokuGaseResult != 0) seen(kFalseWild, 0);
                if (l.DartsYokokuResult != 0) seen(kDarts, 0);
                if (l.heartEffectYokokuResult != 0) seen(kHeart, 0);
                if (!any) add(kNothing, 0, pq);
            });
    }
    std::vector<NoticeRow> rows;
    for (const auto& [k, s] : sums) {
        NoticeRow r;
        r.name = NoticeName(k.first, k.second);
        r.seen = s.seen;
        r.win = s.win / s.seen;
        r.award = s.award / s.seen;
        r.meanScore = s.score / s.seen;
        // For a paid spin the award's expected free spins are added. With seen 0.02, score 1,
        // award 0.005 and a series mean of 200, the mean score is 50 and the mean round 100.
        r.meanRound = free ? r.meanScore : (s.score + s.award * seriesMean) / s.seen;
        rows.push_back(r);
    }
    return rows;
}

// ---- bet steps ----------------------------------------------------------------------------

double BetAmount(float bet) { return std::nearbyint(static_cast<double>(bet) * 100.0) / 100.0; }

int RoundingMismatches(float bet, const std::vector<int>& scores) {
    // Recovers whole cents from the float bet, which may be slightly off its decimal value. Wins
    // computed from these cents are the reference for the game's float arithmetic, and the total
    // bet is checked as one more case after the scores.
    const double cents = std::nearbyint(static_cast<double>(bet) * 100.0);
    int mismatches = 0;
    for (const int s : scores) {
        if (SettleMoney(Lottery::WinAmount(bet, s)) != SettleMoney(cents * s / 100.0)) ++mismatches;
    }
    const float totalBet = bet * static_cast<float>(PayData::LINE_NUM);
    if (SettleMoney(static_cast<double>(totalBet)) != SettleMoney(cents * PayData::LINE_NUM / 100.0)) ++mismatches;
    return mismatches;
}

}  // namespace

std::vector<WinBin> SimulatorBinEdges() {
    std::vector<WinBin> bins;
    // Neighbouring entries are the low and high edge of a bucket, so seven edges serve at most six
    // buckets. Bins are later filled by the index from SimStatistics::BucketOf, so order and edges
    // must agree with that function.
    const double edges[] = {0, 0, 1, 5, 20, 100, -1};
    for (int b = 0; b < SimStatistics::kBucketCount; ++b) {
        bins.push_back({SimStatistics::BucketName(static_cast<SimStatistics::Bucket>(b)), edges[b], edges[b + 1], 0});
    }
    return bins;
}

// Builds the sheet from the exact distributions: paid spin, free spins, series chain, then the
// round's moments joined from them. Bins, notice tables and bet rows come after, as they reuse
// those results.
ParSheet ComputeParSheet(const ParOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    ParSheet sheet;
    sheet.heldWilds = options.heldWilds;
    sheet.modelFile = machine_model::InstalledPath().string();
    sheet.modelDigest = machine_model::DigestText(machine_model::InstalledDigest());
    std::error_code ec;
    // With an error code passed in, a path that cannot be compared gives false here instead of
    // throwing.
    sheet.shippedModel = std::filesystem::equivalent(machine_model::InstalledPath(), machine_model::ShippedModelPath(), ec);

    const SpinDistributionMap paid = SpinDistribution(kNormal, 0, false, options.presentation);
    const PaidStats ps = PaidStatsOf(paid);
    sheet.paidOutcomes = static_cast<int>(paid.size());
    sheet.hitFrequency = ps.hit;
    sheet.awardProbability = ps.award;
    sheet.meanPaidScore = ps.m1[0];
    sheet.sdPaidScore = Sd(ps.m1[0], ps.m2[0]);
    sheet.largestPaidScore = ps.largest;
    sheet.largestPaidProbability = ps.largestProbability;

    FreeSpins free(options.heldWilds, options.presentation);
    // The free spin from an empty hold grid, as every series begins. The reference stays good
    // while SeriesOf adds more grids to the cache.
    const SpinDistributionMap& first = free.Distribution(0);
    sheet.freeOutcomes = static_cast<int>(first.size());
    int largestNoRetrigger = 0;
    long double largestNoRetriggerP = 0;
    for (const auto& [key, p] : first) {
        const SpinOutcome o = SpinOutcome::Unpack(key);
        const bool again = Awards(o.TotalScatters());
        sheet.freeSpinMeanScore += p * o.score;
        if (again) sheet.retriggerProbability += p;
        if (o.score > sheet.largestFreeScore) {
            sheet.largestFreeScore = o.score;
            sheet.largestFreeProbability = 0;
        }
        if (o.score == sheet.largestFreeScore) sheet.largestFreeProbability += p;
        if (!again) {
            if (o.score > largestNoRetrigger) {
                largestNoRetrigger = o.score;
                largestNoRetriggerP = 0;
            }
            if (o.score == largestNoRetrigger) largestNoRetriggerP += p;
        }
    }

    sheet.awardCounts = AwardCounts();
    const SeriesStats series = SeriesOf(free, sheet.awardCounts);
    sheet.freeSpinHolds.assign(series.visits.begin(), series.visits.end());
    sheet.meanSeriesLength = series.length1;
    sheet.sdSeriesLength = Sd(series.length1, series.length2);
    sheet.meanSeriesScore = series.m1[0];
    sheet.sdSeriesScore = Sd(series.m1[0], series.m2[0]);
    const long double a = ps.award;
    sheet.meanFreeSpinsPerRound = a * series.length1;
    // A round has a series with probability a and otherwise no free spins, so both moments of the
    // length are scaled by a before the deviation is taken.
    sheet.sdFreeSpinsPerRound = Sd(a * series.length1, a * series.length2);

    // The round: the paid spin B and, with probability a, a series F that
    // does not depend on it. Shares: base = B's lines, free = F's lines,
    // scatter = both spins' scatter pays.
    const long double meanTotal = ps.m1[0] + a * series.m1[0];
    // The mean square of B plus, if awarded, F. The middle term takes the awarding part of B,
    // since B and the award come from the same spin. With 100, 0.5, 200, a of 0.01 and 60000 this
    // is 100 + 200 + 600 = 900.
    const long double m2Total = ps.m2[0] + 2 * ps.m1Award[0] * series.m1[0] + a * series.m2[0];
    const long double meanScatter = ps.m1[2] + a * series.m1[2];
    const long double m2Scatter = ps.m2[2] + 2 * ps.m1Award[2] * series.m1[2] + a * series.m2[2];
    const std::array<long double, kPartCount> mean{meanTotal, ps.m1[1], a * series.m1[1], meanScatter};
    // Base and free lines each come from one side of the round and need no cross term. The order
    // must follow the part indices of rtp and sdRound. The last three means add up to the total,
    // but the deviations do not, because the parts vary together.
    const std::array<long double, kPartCount> m2{m2Total, ps.m2[1], a * series.m2[1], m2Scatter};
    for (int part = 0; part < kPartCount; ++part) {
        sheet.rtp[part] = mean[part] / kScorePerTotalBet;
        sheet.sdRound[part] = Sd(mean[part], m2[part]) / kScorePerTotalBet;
    }
    sheet.volatility90 = kZ90 * sheet.sdRound[kTotal];
    sheet.volatility95 = kZ95 * sheet.sdRound[kTotal];

    // The largest round without a retrigger: the best paid spin alone, or
    // the best awarding spin with the longest award all at the best spin
    // that does not retrigger.
    int longest = 0;
    long double longestP = 0;
    for (const auto& [n, p] : sheet.awardCounts) {
        if (n > longest) longest = n, longestP = p;
    }
    // The product is formed in long long so that it cannot overflow int. An awarding spin of 500,
    // 20 spins and a best free spin of 1000 make 20500; -1 means there is no awarding outcome, so
    // the plain spin is taken.
    const long long withSeries = ps.largestAwarding >= 0 ? ps.largestAwarding + 1LL * longest * largestNoRetrigger : -1;
    if (withSeries > ps.largestPlain) {
        sheet.largestRoundNoRetrigger = withSeries;
        sheet.largestRoundNoRetriggerProbability =
            ps.largestAwardingProbability * longestP * std::pow(largestNoRetriggerP, static_cast<long double>(longest));
    } else {
        sheet.largestRoundNoRetrigger = ps.largestPlain;
        long double p = 0;
        for (const auto& [key, q] : paid) {
            const SpinOutcome o = SpinOutcome::Unpack(key);
            if (o.score == ps.largestPlain && !Awards(o.TotalScatters())) p += q;
        }
        sheet.largestRoundNoRetriggerProbability = p;
    }

    std::map<int, long double> paidScores, freeScores;
    for (const auto& [key, p] : paid) paidScores[SpinOutcome::Unpack(key).score] += p;
    for (const auto& [key, p] : first) freeScores[SpinOutcome::Unpack(key).score] += p;
    sheet.paidScores.assign(paidScores.begin(), paidScores.end());
    sheet.freeScores.assign(freeScores.begin(), freeScores.end());

    // The distribution reads only its parts (gathered here, as the rules'
    // award test is not for two threads at once), so with a second thread
    // it is summed while the notice tables are walked.
    const bool distribution = options.distribution && !options.heldWilds;
    // Declared before the thread that writes to it, so it is destroyed after it: if something
    // below throws, the jthread joins first and never writes into a dead object.
    std::optional<ExactRoundDistribution> round;
    std::jthread summing;
    if (distribution) {
        sheet.hasDistribution = true;
        sheet.simulatorBins = SimulatorBinEdges();
        sheet.fineBins = FineBinEdges();
        // Every score from the last bin's lower edge on lies in the last bin
        // of both lists, so the cells stop there.
        const auto cap = static_cast<std::int64_t>(std::ceil(sheet.fineBins.back().low * kScorePerTotalBet));
        // The parts are gathered while the lambda is being created, on this thread, and moved
        // along with it. The worker touches only its own copy and round, which nobody may read
        // before the join.
        auto sum = [&round, cap, parts = RoundPartsOf(paid, first, sheet.awardCounts)] {
            round = RoundDistributionOf(parts, cap);
        };
        if (options.threads > 1 && options.presentation) {
            summing = std::jthread(std::move(sum));
        } else {
            sum();
        }
    }

    if (options.distribution && options.heldWilds && options.heldWildsSeries > 0) {
        HeldWildsBins(paid, options.heldWildsSeries, options.seed, options.threads, sheet.fineBins,
                      sheet.simulatorBins);
        sheet.hasDistribution = true;
        sheet.distributionSeries = options.heldWildsSeries;
    }

    if (options.presentation) {
        sheet.normalNotices = NoticesOf(paid, kNormal, series.m1[0]);
        if (!options.heldWilds) {
            sheet.freeNotices = NoticesOf(first, kFreeState, 0);
        } else {
            // Held wilds: each hold grid's free spin has its own odds; the
            // table is their mix by the free spins played from each grid.
            long double spins = 0;
            for (const auto& [hold, v] : series.visits) spins += v;
            std::map<std::string, NoticeRow> mixed;
            std::vector<std::string> order;
            for (const auto& [hold, v] : series.visits) {
                // The share of all free spins that start from this grid. With no visits the loop
                // body never runs, so there is no division by zero.
                const long double w = v / spins;
                for (const NoticeRow& r : NoticesOf(free.Distribution(hold), kFreeState, 0)) {
                    auto [it, fresh] = mixed.try_emplace(r.name);
                    if (fresh) order.push_back(r.name);
                    NoticeRow& m = it->second;
                    m.name = r.name;
                    // Rows hold odds given the notice, so they are turned back into joint sums
                    // before adding and divided again below. Grids of weight 0.75 and 0.25 with
                    // seen 0.1 and 0.2 and win 0.5 and 0.3 give seen 0.125 and win 0.42.
                    const long double seen = w * r.seen;
                    m.seen += seen;
                    m.win += seen * r.win;
                    m.award += seen * r.award;
                    m.meanScore += seen * r.meanScore;
                }
            }
            for (const std::string& name : order) {
                NoticeRow r = mixed[name];
                if (r.seen > 0) {
                    r.win /= r.seen;
                    r.award /= r.seen;
                    r.meanScore /= r.seen;
                }
                r.meanRound = r.meanScore;
                sheet.freeNotices.push_back(r);
            }
        }
    }

    if (distribution) {
        // The result may be read only after this. If the sum ran on this thread, there is nothing
        // to join.
        if (summing.joinable()) summing.join();
        sheet.distributionLeftOut = round->leftOut;
        for (std::size_t i = 0; i < round->cells.size(); ++i) {
            if (round->cells[i] == 0) continue;
            // Cell i stands for the score i times unit; the bins below follow the same edge rule
            // as in HeldWildsBins.
            const std::int64_t s = static_cast<std::int64_t>(i) * round->unit;
            sheet.simulatorBins[SimStatistics::BucketOf(s)].probability += round->cells[i];
            const double x = static_cast<double>(s) / static_cast<double>(kScorePerTotalBet);
            for (std::size_t b = sheet.fineBins.size(); b-- > 0;) {
                const WinBin& bin = sheet.fineBins[b];
                if ((s == 0 && b == 0) || (s > 0 && b > 0 && x >= bin.low)) {
                    sheet.fineBins[b].probability += round->cells[i];
                    break;
                }
            }
        }
        // Probability beyond the cells has no single score any more, but it belongs to the open
        // last bin of both lists.
        sheet.simulatorBins.back().probability += round->beyond;
        sheet.fineBins.back().probability += round->beyond;
    }

    std::vector<int> scores;
    for (const auto& [s, p] : paidScores) scores.push_back(s);
    for (const auto& [s, p] : freeScores) scores.push_back(s);
    // Back from multiples of the total bet to score units, because the rows below multiply by the
    // bet per line.
    const long double sdScore = sheet.sdRound[kTotal] * kScorePerTotalBet;
    for (int step = 0; step < PayData::BET_STEP_NUM; ++step) {
        const float bet = PayData::bettingTable[step];
        BetStepRow row;
        row.step = step;
        row.betPerLine = BetAmount(bet);
        row.totalBet = BetAmount(bet) * PayData::LINE_NUM;
        row.meanWin = static_cast<double>(meanTotal) * row.betPerLine;
        row.sdWin = static_cast<double>(sdScore) * row.betPerLine;
        row.largestSpinWin = std::max(sheet.largestPaidScore, sheet.largestFreeScore) * row.betPerLine;
        row.roundingMismatches = RoundingMismatches(bet, scores);
        sheet.betSteps.push_back(row);
    }

    sheet.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return sheet;
}

}  // namespace par
