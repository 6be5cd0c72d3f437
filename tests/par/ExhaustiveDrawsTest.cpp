#include "ExhaustiveDraws.h"

#include <gtest/gtest.h>

#include <map>

#include "rules/Lot.h"

namespace {

using TBX310_LotData::Lot;
using TBX310_LotData::LOT_TABLE_LIST;

// Column 0 wins with one draw fewer than its weight: 3332, 3333 and 3334
// of the 9999 draws.
TEST(ExhaustiveDraws, OddsAreTheDrawsOwnCounts) {
    const auto counts = Lot::DrawCounts(LOT_TABLE_LIST::L_D_33_1, 0);
    ASSERT_GE(counts.size(), 4u);
    EXPECT_EQ(counts[0], 3332u);
    EXPECT_EQ(counts[1], 3333u);
    EXPECT_EQ(counts[2], 3334u);
    EXPECT_EQ(counts[3], 0u);
    EXPECT_TRUE(Lot::DrawCounts(LOT_TABLE_LIST::TABLE_MAX, 0).empty());
}

// A chain whose second draw depends on the first: every branch once, with
// the product of its draws' odds, and the lot's generator untouched.
TEST(ExhaustiveDraws, WalksEveryBranchOfADependentChain) {
    Lot lot(5);
    const Lot reference(5);
    ExhaustiveDraws draws;
    std::map<std::pair<int, int>, long double> seen;
    int first = 0, second = -1;
    draws.ForEachBranch(
        lot,
        [&] {
            first = static_cast<int>(lot.LotData(LOT_TABLE_LIST::L_D_33_1, 0));
            second = first == 2 ? static_cast<int>(lot.LotData(LOT_TABLE_LIST::L_D_13_1, 0)) : -1;
        },
        [&](long double p) { seen[{first, second}] += p; });
    ASSERT_EQ(seen.size(), 5u);  // columns 0 and 1 alone, column 2 with three award kinds
    EXPECT_NEAR(static_cast<double>(seen[{0, -1}]), 3332.0 / 9999, 1e-15);
    EXPECT_NEAR(static_cast<double>(seen[{2, 2}]), 3334.0 / 9999 * 5556 / 9999, 1e-15);
    long double total = 0;
    for (const auto& [k, p] : seen) total += p;
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-15);
    EXPECT_EQ(lot.chooser, nullptr);
    Lot copy = reference;
    EXPECT_EQ(lot.test_random.NextU64(), copy.test_random.NextU64());
}

TEST(ExhaustiveDraws, CollapsedTablesAreNotWalked) {
    Lot lot(1);
    ExhaustiveDraws draws;
    draws.Collapse(LOT_TABLE_LIST::L_D_33_1);
    int branches = 0;
    long double total = 0;
    draws.ForEachBranch(
        lot, [&] { lot.LotData(LOT_TABLE_LIST::L_D_33_1, 0); },
        [&](long double p) {
            ++branches;
            total += p;
        });
    EXPECT_EQ(branches, 1);
    EXPECT_EQ(total, 1.0L);
}

}  // namespace
