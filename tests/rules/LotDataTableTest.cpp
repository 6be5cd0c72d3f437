/*
 * Pins the lottery weight tables and their denominators, so that an edit of the data shows up as a
 * failed test. One test fixes the shape and denominator of every table, one requires each row's
 * weights to add up to that denominator, and one compares chosen cells and rows with literal
 * values. Nothing is drawn here: the checks read the static arrays directly and share only two
 * small accessors, so their order does not matter.
 */
#include "rules/LotDataTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "rules/LotNumTable.h"

namespace {

using TBX310_LotData::LOT_TABLE_LIST;
using TBX310_LotData::LotDataTable;
using TBX310_LotData::LotNumTable;
using TBX310_LotData::LotTable;

const LotTable& Table(LOT_TABLE_LIST t) { return LotDataTable::DataResultTable[static_cast<int>(t)]; }

// Copies a row into a vector so that EXPECT_EQ can compare it as a whole with a literal list and
// print both on a mismatch.
std::vector<std::uint32_t> RowOf(LOT_TABLE_LIST t, std::uint32_t row) {
    const auto span = Table(t).Row(row);
    return {span.begin(), span.end()};
}

TEST(LotDataTableTest, ShapesAndDenominatorsAreAsListed) {
    // {rows, columns} by LOT_TABLE_LIST index.
    const std::uint32_t shapes[49][2] = {
        {4, 62}, {4, 62}, {4, 62}, {4, 62}, {4, 62}, {4, 62}, {4, 62}, {4, 62}, {4, 62}, {4, 62},
        {4, 6},  {4, 6},  {4, 6},  {4, 5},  {4, 5},  {4, 5},  {4, 5},  {4, 5},  {4, 5},  {4, 86},
        {4, 14}, {4, 14}, {4, 14}, {4, 4},  {4, 4},  {4, 4},  {4, 4},  {4, 4},  {4, 4},  {4, 4},
        {4, 4},  {4, 4},  {4, 7},  {12, 9}, {12, 13}, {12, 13}, {9, 7}, {6, 7}, {6, 11}, {13, 8},
        {12, 7}, {12, 11}, {13, 13}, {13, 13}, {13, 13}, {13, 13}, {14, 7}, {14, 7}, {6, 24},
    };
    // The index is the LOT_TABLE_LIST value, so a table inserted in the middle shifts the later
    // expectations. Tables 0 to 9 weigh against 1024, tables 10 to 48 against 10000.
    for (int t = 0; t < 49; ++t) {
        const LotTable& table = LotDataTable::DataResultTable[t];
        EXPECT_EQ(table.rows, shapes[t][0]) << "table " << t;
        EXPECT_EQ(table.columns, shapes[t][1]) << "table " << t;
        EXPECT_EQ(LotNumTable::DataLotTable[t], t < 10 ? 1024u : 10000u) << "table " << t;
    }
}

TEST(LotDataTableTest, EveryRowSumsToItsDenominator) {
    for (int t = 0; t < 49; ++t) {
        const LotTable& table = LotDataTable::DataResultTable[t];
        for (std::uint32_t row = 0; row < table.rows; ++row) {
            const auto span = table.Row(row);
            // A row adding up to less than its denominator would leave draw values that belong to
            // no column. The 64-bit start value keeps the sum itself from wrapping.
            const std::uint64_t sum = std::accumulate(span.begin(), span.end(), std::uint64_t{0});
            EXPECT_EQ(sum, LotNumTable::DataLotTable[t]) << "table " << t << " row " << row;
        }
    }
}

TEST(LotDataTableTest, SpotValues) {
    using L = LOT_TABLE_LIST;
    // A column holding the whole denominator is certain to win. As weights are unsigned and rows
    // sum to 10000, checking that one cell also settles the rest of its row.
    const std::uint32_t full = 10000;
    // Reel tables: both ends of row 0, the weight-0 tail, degenerate rows 1 to 3.
    EXPECT_EQ(Table(L::L_D_10_1).At(0, 0), 4u);
    EXPECT_EQ(Table(L::L_D_10_1).At(0, 59), 5u);
    EXPECT_EQ(Table(L::L_D_10_5).At(0, 28), 40u);
    EXPECT_EQ(Table(L::L_D_11_4).At(0, 59), 18u);
    // The reel tables have 62 columns, but the last two of row 0 weigh nothing, which leaves
    // positions 0 to 59.
    for (int t = 0; t < 10; ++t) {
        const LotTable& table = LotDataTable::DataResultTable[t];
        EXPECT_EQ(table.At(0, 60), 0u) << t;
        EXPECT_EQ(table.At(0, 61), 0u) << t;
        for (std::uint32_t row = 1; row < 4; ++row) EXPECT_EQ(table.At(row, 0), 1024u) << t;
    }
    EXPECT_EQ(RowOf(L::L_D_12_2, 0), (std::vector<std::uint32_t>{0, 0, full, 0, 0, 0}));
    EXPECT_EQ(RowOf(L::L_D_13_1, 0), (std::vector<std::uint32_t>{1000, 3444, 5556, 0, 0, 0}));
    EXPECT_EQ(RowOf(L::L_D_14_1, 0), (std::vector<std::uint32_t>{full, 0, 0, 0, 0}));
    for (L t : {L::L_D_15_2, L::L_D_15_3, L::L_D_15_4, L::L_D_15_5}) EXPECT_EQ(RowOf(t, 0), RowOf(L::L_D_15_1, 0));
    EXPECT_EQ(Table(L::L_D_20_1).At(0, 81), 2155u);
    EXPECT_EQ(Table(L::L_D_20_1).At(0, 82), 0u);
    for (L t : {L::L_D_30_2, L::L_D_31_1, L::L_D_32_3}) EXPECT_EQ(RowOf(t, 0), RowOf(L::L_D_30_1, 0));
    EXPECT_EQ(RowOf(L::L_D_33_1, 0), (std::vector<std::uint32_t>{3333, 3333, 3334, 0, 0, 0, 0}));
    EXPECT_EQ(RowOf(L::L_P_51_1, 9), (std::vector<std::uint32_t>{0, 2500, 5000, 0, 0, 2500, 0, 0, 0}));
    EXPECT_EQ(Table(L::L_P_51_3).At(2, 0), full);
    // Seven columns share 10000 as evenly as whole weights allow: 4 x 1429 + 3 x 1428 = 5716 +
    // 4284.
    EXPECT_EQ(RowOf(L::L_P_53_2, 0), (std::vector<std::uint32_t>{0, 1429, 1429, 1429, 1429, 1428, 1428, 1428, 0, 0, 0}));
    EXPECT_EQ(RowOf(L::L_P_54_1, 2), (std::vector<std::uint32_t>{9300, 500, 200, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Table(L::L_P_61_1).At(2, 0), full);
    EXPECT_EQ(Table(L::L_P_61_1).At(7, 9), 250u);
    EXPECT_EQ(Table(L::L_P_62_4).At(3, 4), 1000u);
    EXPECT_EQ(Table(L::L_P_62_1).At(12, 0), full);
    EXPECT_EQ(RowOf(L::L_P_64_1, 5), (std::vector<std::uint32_t>{2500, 7500, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Table(L::L_P_64_1).At(4, 0), full);
    EXPECT_EQ(Table(L::L_P_80_1).At(5, 0), full);
}

}  // namespace
