#pragma once
// Helpers for the tests of the notice, tease, darts and bonus lotteries:
// compare what many seeded runs produced with a row of a lottery table, and
// find a shared generator seed whose first numbers fall where a case needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Random.h"
#include "rules/LotDataTable.h"
#include "rules/LotNumTable.h"

namespace draw_statistics {

using Counts = std::map<int, int>;

// Expects `counts` (value -> runs that gave it, out of `trials`) to be the
// distribution of `row` of `table` with each column mapped through `valueOf`
// (empty: the column itself):
// exactly the values of the columns of nonzero weight occur, and each share
// lies within `tolerance` of the column's weight over the denominator.
inline void ExpectRowDistribution(const Counts& counts, int trials, TBX310_LotData::LOT_TABLE_LIST table,
                                  int row, const std::function<int(int)>& valueOf = [](int c) { return c; },
                                  double tolerance = 0.03) {
    const auto& t = TBX310_LotData::LotDataTable::DataResultTable[static_cast<int>(table)];
    const double denominator = TBX310_LotData::LotNumTable::DataLotTable[static_cast<int>(table)];
    ASSERT_LT(static_cast<std::uint32_t>(row), t.rows);
    std::map<int, double> expected;
    for (std::uint32_t c = 0; c < t.columns; ++c) {
        if (t.At(row, c) == 0) continue;
        const int value = valueOf ? valueOf(static_cast<int>(c)) : static_cast<int>(c);
        expected[value] += t.At(row, c) / denominator;
    }
    const std::string where = "table " + std::to_string(static_cast<int>(table)) + " row " + std::to_string(row);
    for (const auto& [value, n] : counts) {
        EXPECT_TRUE(expected.count(value)) << where << ": value " << value << " has no weight, yet came " << n
                                           << " times";
    }
    for (const auto& [value, share] : expected) {
        const auto it = counts.find(value);
        const double seen = it == counts.end() ? 0.0 : static_cast<double>(it->second) / trials;
        EXPECT_NEAR(seen, share, tolerance) << where << ": value " << value;
    }
}

// The first `count` numbers of 1 to 9999 that a generator seeded with `seed`
// gives, as the small inline lotteries draw them.
inline std::vector<int> SharedDraws(std::uint64_t seed, int count) {
    platform::RandomGenerator g(seed);
    std::vector<int> r;
    for (int i = 0; i < count; ++i) r.push_back(g.Range(1, 10000));
    return r;
}

// The first seed from `from` whose first numbers (see SharedDraws) satisfy
// every range in `ranges` (inclusive bounds, one per draw).
inline std::optional<std::uint64_t> SeedWithSharedDraws(const std::vector<std::pair<int, int>>& ranges,
                                                        std::uint64_t from = 1, std::uint64_t tries = 20'000'000) {
    for (std::uint64_t seed = from; seed < from + tries; ++seed) {
        platform::RandomGenerator g(seed);
        bool ok = true;
        for (const auto& [lo, hi] : ranges) {
            const int r = g.Range(1, 10000);
            if (r < lo || r > hi) {
                ok = false;
                break;
            }
        }
        if (ok) return seed;
    }
    return std::nullopt;
}

}  // namespace draw_statistics
