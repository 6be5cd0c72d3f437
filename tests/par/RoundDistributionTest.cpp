// The round's exact distribution against a second computation that shares
// nothing with it but the model: a spin-by-spin walk over (spins left,
// score) in extended precision (64-bit mantissa), with no count of orders, no Horner sum and
// no shared unit. Small fixture machines make that walk cheap; retriggers
// are frequent so that long series weigh in, and some scores pass the cap.
#include "RoundDistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using Quad = long double;

struct Reference {
    std::vector<Quad> cells;  // by score, below the cap
    Quad beyond = 0;
};

// Adds `p` at `score` (scores from the cap on are one cell).
void Put(Reference& r, std::int64_t score, Quad p) {
    if (score < static_cast<std::int64_t>(r.cells.size())) {
        r.cells[static_cast<std::size_t>(score)] += p;
    } else {
        r.beyond += p;
    }
}

Reference Walk(const par::RoundParts& parts, std::int64_t cap) {
    // Series: (spins left) -> score distribution so far, spin by spin.
    std::map<int, Reference> alive;
    Reference series{std::vector<Quad>(static_cast<std::size_t>(cap)), 0};
    for (const auto& [n, p] : parts.counts) {
        Reference& start = alive.try_emplace(n, Reference{std::vector<Quad>(static_cast<std::size_t>(cap)), 0}).first->second;
        start.cells[0] += p;
    }
    for (int step = 0; step < 100000 && !alive.empty(); ++step) {
        std::map<int, Reference> next;
        Quad mass = 0;
        for (const auto& [left, dist] : alive) {
            for (const auto& [odds, more] : {std::pair{&parts.noRetrigger, -1},
                                             std::pair{&parts.retrigger, parts.retriggerSpins - 1}}) {
                const int after = left + more;
                Reference& into = after == 0 ? series
                                             : next.try_emplace(after, Reference{std::vector<Quad>(static_cast<std::size_t>(cap)), 0})
                                                   .first->second;
                for (const auto& [score, q] : *odds) {
                    for (std::size_t s = 0; s < dist.cells.size(); ++s) {
                        if (dist.cells[s] != 0) Put(into, static_cast<std::int64_t>(s) + score, dist.cells[s] * q);
                    }
                    into.beyond += dist.beyond * q;
                }
            }
        }
        // States too unlikely to matter go (far below any cell compared).
        for (auto it = next.begin(); it != next.end();) {
            Quad m = it->second.beyond;
            for (const Quad c : it->second.cells) m += c;
            mass += m;
            it = m < Quad(1e-45) ? next.erase(it) : std::next(it);
        }
        alive = mass < Quad(1e-40) ? std::map<int, Reference>{} : std::move(next);
    }
    Reference round{std::vector<Quad>(static_cast<std::size_t>(cap)), 0};
    for (const auto& [score, p] : parts.plain) Put(round, score, p);
    for (const auto& [score, p] : parts.awarding) {
        for (std::size_t s = 0; s < series.cells.size(); ++s) Put(round, static_cast<std::int64_t>(s) + score, series.cells[s] * p);
        round.beyond += series.beyond * p;
    }
    return round;
}

struct Fixture {
    const char* name;
    par::RoundParts parts;
    std::int64_t cap;
};

TEST(ModelRoundDistribution, EveryCellAndBinAgreesWithASpinBySpinWalk) {
    const Fixture fixtures[] = {
        // Scores in threes, a retrigger adds 4 and comes one spin in ten.
        {"small", {{{0, 0.5}, {3, 0.2}, {6, 0.1}, {90, 0.1}},
                   {{0, 0.06}, {9, 0.04}},
                   {{0, 0.4}, {3, 0.3}, {12, 0.1}, {30, 0.08}, {150, 0.02}},
                   {{0, 0.07}, {6, 0.03}},
                   {{2, 0.5}, {3, 0.5}},
                   4},
         60},
        // The shipped machine's shape: 5, 7 or 10 spins, 10 more a retrigger.
        {"shipped shape", {{{0, 0.62}, {5, 0.2}, {25, 0.1}, {150, 0.07}},
                           {{0, 0.006}, {50, 0.004}},
                           {{0, 0.54}, {5, 0.25}, {40, 0.15}, {150, 0.02}, {6000, 1e-6}, {100, 0.03 - 1e-6}},
                           {{0, 0.008}, {25, 0.002}},
                           {{5, 0.1}, {7, 0.35}, {10, 0.55}},
                           10},
         250},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const par::ExactRoundDistribution exact = par::RoundDistributionOf(f.parts, f.cap);
        const Reference reference = Walk(f.parts, f.cap);
        EXPECT_GT(exact.unit, 1);
        EXPECT_GT(exact.retriggersSummed, 5);
        EXPECT_LT(exact.leftOut, 1e-24);
        double worst = 0, total = exact.beyond + exact.leftOut;
        for (std::int64_t s = 0; s < f.cap; ++s) {
            const double expected = static_cast<double>(reference.cells[static_cast<std::size_t>(s)]);
            const double got = s % exact.unit == 0 ? exact.cells[static_cast<std::size_t>(s / exact.unit)] : 0.0;
            total += got;
            if (expected == 0) {
                EXPECT_EQ(got, 0) << "score " << s;
                continue;
            }
            worst = std::max(worst, std::fabs(got / expected - 1));
        }
        EXPECT_LT(worst, 1e-12);
        EXPECT_NEAR(exact.beyond / static_cast<double>(reference.beyond), 1.0, 1e-12);
        EXPECT_NEAR(total, 1.0, 1e-15);
        // Bins from cells, the last one open.
        const double edges[] = {0, 1, 10, 30, static_cast<double>(f.cap) / 2, static_cast<double>(f.cap), -1};
        for (std::size_t b = 0; b + 1 < std::size(edges); ++b) {
            Quad expected = edges[b + 1] < 0 ? reference.beyond : Quad(0);
            for (std::int64_t s = 0; s < f.cap; ++s) {
                if (s >= edges[b] && (edges[b + 1] < 0 || s < edges[b + 1])) expected += reference.cells[static_cast<std::size_t>(s)];
            }
            if (expected == 0) continue;
            EXPECT_NEAR(exact.Between(edges[b], edges[b + 1]) / static_cast<double>(expected), 1.0, 1e-12) << "bin " << b;
        }
    }
}

TEST(ModelRoundDistribution, AMachineWithoutRetriggersIsTheSeriesOfItsCount) {
    // Two spins of a coin that pays 1: 0, 1 or 2, on top of a paid spin of 0.
    par::RoundParts parts;
    parts.awarding = {{0, 1.0}};
    parts.noRetrigger = {{0, 0.5}, {1, 0.5}};
    parts.counts = {{2, 1.0}};
    const par::ExactRoundDistribution d = par::RoundDistributionOf(parts, 10);
    EXPECT_EQ(d.retriggersSummed, 0);
    EXPECT_EQ(d.leftOut, 0);
    EXPECT_DOUBLE_EQ(d.cells[0], 0.25);
    EXPECT_DOUBLE_EQ(d.cells[1], 0.5);
    EXPECT_DOUBLE_EQ(d.cells[2], 0.25);
    EXPECT_THROW(d.Between(0, 11), std::invalid_argument);
    EXPECT_THROW(par::RoundDistributionOf(parts, 0), std::invalid_argument);
}

}  // namespace
