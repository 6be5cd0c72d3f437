/*
 * Checks weighted draws by predicting them: a copy of the Lot's generator is advanced in step with
 * it, so the number behind each draw is known and the column can be compared with a plain
 * reference rule. The same mirror yields the exact share of every column, while a chi-square test
 * judges observed frequencies from the outside. Further tests cover certain rows, rejected
 * arguments and seeding. The mirror holds only while it is copied before the first draw and both
 * sides take one number per draw.
 */
#include "rules/Lot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "rules/LotDataTable.h"
#include "rules/LotNumTable.h"

namespace {

using TBX310_LotData::LOT_TABLE_LIST;
using TBX310_LotData::Lot;
using TBX310_LotData::LotDataTable;
using TBX310_LotData::LotNumTable;
using TBX310_LotData::LotTable;

// Console texts expected for a table index outside the list and for a row past the table's end.
// They are searched for literally, so the wording here and in the draw must change together.
constexpr char kBadTable[] = "指定したテーブルが範囲外を指定しています。";
constexpr char kBadRow[] = "指定した次元がテーブルの長さを超えています。";

// The draw rule written the plain way: subtract weights until r falls short.
std::uint32_t RunningSumRule(const LotTable& table, std::uint32_t row, std::uint32_t r) {
    // With weights 1000, 3444, 5556 and r = 1200, column 0 is passed, r becomes 200 and column 1
    // wins. A column of weight 0 can never win, since r is unsigned.
    for (std::uint32_t c = 0; c < table.columns; ++c) {
        const std::uint32_t w = table.At(row, c);
        if (r < w) return c;
        r -= w;
    }
    // Reached only if r is not below the row's sum, which cannot happen for a row that adds up to
    // its denominator.
    return 0;
}

TEST(LotTest, AgreesWithTheRunningSumRuleOnEveryRowAndTakesOneNumberPerDraw) {
    Lot lot(20261223);
    // A copy, not a reference: it starts in the same state and then has to be advanced by hand
    // once per draw.
    platform::RandomGenerator mirror = lot.test_random;
    for (int t = 0; t < 49; ++t) {
        const LotTable& table = LotDataTable::DataResultTable[t];
        const std::uint32_t denominator = LotNumTable::DataLotTable[t];
        for (std::uint32_t row = 0; row < table.rows; ++row) {
            std::vector<bool> seen(denominator, false);
            // 30000 draws over the 1023 possible values of a small table are enough to meet each
            // of them, as the check below demands. The 9999 values of a larger table are only
            // sampled.
            const int draws = denominator == 1024 ? 30000 : 12000;
            for (int i = 0; i < draws; ++i) {
                // Below(n) gives 0 to n - 1, so r runs from 1 to denominator - 1 and 0 never comes
                // up.
                const std::uint32_t r = 1u + mirror.Below(denominator - 1u);
                seen[r] = true;
                const std::uint32_t got = lot.LotData(static_cast<LOT_TABLE_LIST>(t), row);
                ASSERT_EQ(got, RunningSumRule(table, row, r)) << "table " << t << " row " << row << " r " << r;
            }
            if (denominator == 1024) {
                // Every r of the small tables was tried, including each boundary.
                for (std::uint32_t r = 1; r < denominator; ++r) ASSERT_TRUE(seen[r]) << r;
                EXPECT_FALSE(seen[0]);
            }
        }
    }
    // Had any draw taken more or fewer numbers than the mirror, the two generators would now be
    // out of step.
    EXPECT_EQ(lot.test_random.NextU64(), mirror.NextU64()) << "the draw must take exactly one number";
}

// The column the draw gives for every possible r of one row, learnt by
// watching a mirror of the generator until every r has been drawn.
std::vector<std::uint32_t> ColumnOfEveryR(LOT_TABLE_LIST table, std::uint32_t row) {
    const std::uint32_t denominator = LotNumTable::DataLotTable[static_cast<int>(table)];
    Lot lot(31);
    platform::RandomGenerator mirror = lot.test_random;
    // 0xFFFFFFFF marks a value not drawn yet. Entry 0 keeps the mark for good, because r starts at
    // 1.
    std::vector<std::uint32_t> column(denominator, 0xFFFFFFFFu);
    std::uint32_t unseen = denominator - 1;
    while (unseen > 0) {
        const std::uint32_t r = 1u + mirror.Below(denominator - 1u);
        const std::uint32_t c = lot.LotData(table, row);
        // The mark has to be tested before the column is stored, or repeated values could not be
        // told from new ones and the loop would not end properly.
        if (column[r] == 0xFFFFFFFFu) --unseen;
        column[r] = c;
    }
    return column;
}

// Counts how many draw values lead to each column. It starts at r = 1 because entry 0 still holds
// the mark, which at() would reject by throwing.
std::vector<int> Shares(const std::vector<std::uint32_t>& columnOfR, std::size_t columns) {
    std::vector<int> shares(columns, 0);
    for (std::size_t r = 1; r < columnOfR.size(); ++r) ++shares.at(columnOfR[r]);
    return shares;
}

TEST(LotTest, EachColumnWinsExactlyItsShareOfTheDrawValues) {
    // Column 0 loses the never-drawn r = 0: 3 of 1023 for position 0.
    const auto reel = Shares(ColumnOfEveryR(LOT_TABLE_LIST::L_D_10_1, 0), 62);
    EXPECT_EQ(reel[0], 3);
    EXPECT_EQ(reel[1], 5);
    EXPECT_EQ(reel[59], 5);
    EXPECT_EQ(reel[60], 0);
    EXPECT_EQ(reel[61], 0);
    const auto jackpot = Shares(ColumnOfEveryR(LOT_TABLE_LIST::L_D_33_1, 0), 7);
    EXPECT_EQ(jackpot, (std::vector<int>{3332, 3333, 3334, 0, 0, 0, 0}));
}

// Chi-square statistic of observed counts against expected counts; columns
// with zero expectation must be empty.
double ChiSquare(const std::vector<long>& observed, const std::vector<double>& expected) {
    double chi = 0.0;
    for (std::size_t c = 0; c < observed.size(); ++c) {
        if (expected[c] == 0.0) {
            EXPECT_EQ(observed[c], 0) << "weight-0 column " << c << " was drawn";
            continue;
        }
        const double d = static_cast<double>(observed[c]) - expected[c];
        chi += d * d / expected[c];
    }
    return chi;
}

// Upper 0.1 % point of chi-square with k degrees of freedom (Wilson-Hilferty).
double ChiSquareCritical(int k) {
    // 3.090 is the standard normal quantile for 99.9 %. For k = 2 the formula gives about 14.1,
    // close to the exact 13.8.
    const double z = 3.090;
    const double a = 2.0 / (9.0 * k);
    return k * std::pow(1.0 - a + z * std::sqrt(a), 3.0);
}

TEST(LotTest, ObservedFrequenciesMatchTheListedWeights) {
    struct Case {
        LOT_TABLE_LIST table;
        std::uint32_t row;
    };
    const Case cases[] = {
        {LOT_TABLE_LIST::L_D_10_1, 0}, {LOT_TABLE_LIST::L_D_11_3, 0}, {LOT_TABLE_LIST::L_D_13_1, 0},
        {LOT_TABLE_LIST::L_D_20_1, 0}, {LOT_TABLE_LIST::L_D_33_1, 0}, {LOT_TABLE_LIST::L_P_62_3, 7},
    };
    Lot lot(7);
    const long draws = 400000;
    for (const Case& c : cases) {
        const LotTable& table = LotDataTable::DataResultTable[static_cast<int>(c.table)];
        const double denominator = LotNumTable::DataLotTable[static_cast<int>(c.table)];
        std::vector<long> observed(table.columns, 0);
        for (long i = 0; i < draws; ++i) ++observed.at(lot.LotData(c.table, c.row));
        // Column 0 loses the one value r = 0 that is never drawn.
        std::vector<double> expected(table.columns);
        // Degrees of freedom are the columns that can win, less one because the counts must add up
        // to the number of draws. Three winning columns, as in L_D_33_1 row 0, give 2.
        int freedom = -1;
        for (std::uint32_t col = 0; col < table.columns; ++col) {
            // For L_D_33_1 row 0, column 0 has 3333 - 1 = 3332 of 9999 values, so about 133293 of
            // the 400000 draws are expected there.
            const double w = table.At(c.row, col) - (col == 0 && table.At(c.row, 0) > 0 ? 1.0 : 0.0);
            expected[col] = draws * w / (denominator - 1.0);
            if (expected[col] > 0.0) ++freedom;
        }
        EXPECT_LT(ChiSquare(observed, expected), ChiSquareCritical(freedom))
            << "table " << static_cast<int>(c.table) << " row " << c.row;
    }
}

TEST(LotTest, FullWeightRowsAlwaysYieldTheirColumn) {
    Lot lot(99);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(lot.LotData(LOT_TABLE_LIST::L_D_12_2, 0), 2u);
        ASSERT_EQ(lot.LotData(LOT_TABLE_LIST::L_D_12_1, 0), 0u);
        ASSERT_EQ(lot.LotData(LOT_TABLE_LIST::L_P_51_1, 1), 1u);
        ASSERT_EQ(lot.LotData(LOT_TABLE_LIST::L_D_14_1, 3), 0u);
    }
}

TEST(LotTest, BadTableOrRowYieldsZeroWithItsConsoleTextAndDrawsNothing) {
    struct Case {
        int table;
        std::uint32_t row;
        const char* text;
    };
    // The cases sit just past the limits as well as far out: 49 is the first index after the last
    // table, and rows 4 and 12 equal the row counts of tables 0 and 33.
    const Case cases[] = {
        {49, 0, kBadTable}, {1000, 0, kBadTable}, {-1, 0, kBadTable},
        {0, 4, kBadRow},    {33, 12, kBadRow},    {47, 0xFFFFFFFFu, kBadRow},
    };
    for (const Case& c : cases) {
        Lot lot(5);
        const platform::RandomGenerator before = lot.test_random;
        platform::ScopedLogCapture capture;
        EXPECT_EQ(lot.LotData(static_cast<LOT_TABLE_LIST>(c.table), c.row), 0u) << c.table << "/" << c.row;
        EXPECT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains(c.text)) << c.table << "/" << c.row;
        // The saved state is const, so a copy of it is advanced for the comparison.
        platform::RandomGenerator untouched = before;
        EXPECT_EQ(lot.test_random.NextU64(), untouched.NextU64()) << "a rejected draw must not advance the generator";
    }
    // The last row of each table is still valid.
    Lot lot(5);
    platform::ScopedLogCapture capture;
    lot.LotData(LOT_TABLE_LIST::L_D_10_1, 3);
    lot.LotData(LOT_TABLE_LIST::L_P_80_1, 5);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LotTest, SameSeedRepeatsAndJumpedStreamsDiffer) {
    Lot a(123), b(123);
    platform::RandomGenerator jumped(123);
    // Jump moves the generator far ahead in its sequence, so the same seed serves two streams that
    // should not repeat each other.
    jumped.Jump();
    Lot c(jumped);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = a.LotData(LOT_TABLE_LIST::L_D_10_3, 0);
        ASSERT_EQ(x, b.LotData(LOT_TABLE_LIST::L_D_10_3, 0));
        if (x != c.LotData(LOT_TABLE_LIST::L_D_10_3, 0)) ++differences;
    }
    // Independent streams still agree now and then by chance, so a few equal positions are
    // allowed.
    EXPECT_GT(differences, 900);
}

}  // namespace
