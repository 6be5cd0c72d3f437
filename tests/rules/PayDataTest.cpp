/*
 * Pins the reel strips, window arithmetic, pay lines, pay table and bet steps of PayData to values
 * written out by hand, so an accidental edit of a table fails here. Two helpers reduce a strip to
 * symbol counts or to the positions of one symbol, and the strip tests compare those. The window
 * tests then check how a stop position becomes three visible rows, which ties the strips to what a
 * player sees. The tests share no state and can run in any order.
 */
#include "rules/PayData.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

// Eleven symbols, numbered from 0, so the symbol value serves directly as the index into the
// counts and the pay table.
constexpr int kSymbols = static_cast<int>(SYMBOL_TYPE::MAX);
using Counts = std::array<int, kSymbols>;

// The reference parameter fixes the size to 60 rows, so a strip of another length doesn't compile.
// A strip value that is no symbol makes at() throw instead of counting into foreign memory, a
// negative one too, since the cast turns it into a huge index.
Counts CountStrip(const int (&strip)[60][PayData::REEL_NUM], int reel) {
    Counts counts{};
    for (int p = 0; p < 60; ++p) ++counts.at(static_cast<std::size_t>(strip[p][reel]));
    return counts;
}

// The positions come out in ascending order, and the expected lists must be written that way
// because vectors compare element by element.
std::vector<int> PositionsOf(const int (&strip)[60][PayData::REEL_NUM], int reel, SYMBOL_TYPE symbol) {
    std::vector<int> positions;
    for (int p = 0; p < 60; ++p) {
        if (strip[p][reel] == ToInt(symbol)) positions.push_back(p);
    }
    return positions;
}

// Each expected list adds up to 60, the length of a strip, for example 3 + 6 + 3 + 4 + 4 + 14 + 12
// + 11 + 3 for reel 1. Moving weight from one symbol to another therefore takes two changes here.
TEST(PayDataTest, NormalStripsHoldTheListedSymbolCounts) {
    // BONUS, FREE_SPIN, WILD, BULL, DARTS, SHIRT, COCKTAIL, 18, 19, 20, DARTS_BOARD
    const Counts reel1 = {0, 3, 0, 6, 3, 4, 4, 14, 12, 11, 3};
    const Counts reels24 = {0, 0, 3, 6, 2, 4, 4, 15, 12, 11, 3};
    const Counts reels35 = {0, 3, 3, 6, 2, 4, 4, 13, 12, 10, 3};
    // Reels 2 and 4 hold the same counts, and so do reels 3 and 5. Only the numbers are compared;
    // the order of the symbols may differ.
    const Counts expected[5] = {reel1, reels24, reels35, reels24, reels35};
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
        EXPECT_EQ(CountStrip(PayData::reelTable, reel), expected[reel]) << "reel " << reel;
    }
}

// The whole list is compared, so an extra scatter or wild fails as well as a moved one. An empty
// list states that the symbol must not be on that reel at all.
TEST(PayDataTest, ScattersAndWildsSitWhereListed) {
    struct Case {
        bool freeSpin;
        int reel;
        SYMBOL_TYPE symbol;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {false, 0, SYMBOL_TYPE::FREE_SPIN, {9, 26, 44}},
        {false, 1, SYMBOL_TYPE::FREE_SPIN, {}},
        {false, 2, SYMBOL_TYPE::FREE_SPIN, {9, 26, 44}},
        {false, 3, SYMBOL_TYPE::FREE_SPIN, {}},
        {false, 4, SYMBOL_TYPE::FREE_SPIN, {9, 26, 44}},
        {false, 0, SYMBOL_TYPE::WILD, {}},
        {false, 1, SYMBOL_TYPE::WILD, {30, 52, 54}},
        {false, 4, SYMBOL_TYPE::WILD, {30, 52, 54}},
        {true, 0, SYMBOL_TYPE::FREE_SPIN, {13, 43, 53}},
        {true, 1, SYMBOL_TYPE::FREE_SPIN, {}},
        {true, 2, SYMBOL_TYPE::FREE_SPIN, {13, 43, 53}},
        {true, 4, SYMBOL_TYPE::FREE_SPIN, {13, 23, 43, 53}},
        {true, 0, SYMBOL_TYPE::WILD, {}},
        {true, 1, SYMBOL_TYPE::WILD, {3, 23, 33, 53}},
        {true, 2, SYMBOL_TYPE::WILD, {3, 23, 33}},
        {true, 3, SYMBOL_TYPE::WILD, {3, 23, 33, 53}},
        {true, 4, SYMBOL_TYPE::WILD, {3, 33}},
    };
    for (const Case& c : cases) {
        const auto& strip = c.freeSpin ? PayData::freeSpinReelTable : PayData::reelTable;
        EXPECT_EQ(PositionsOf(strip, c.reel, c.symbol), c.positions)
            << (c.freeSpin ? "free" : "normal") << " reel " << c.reel << " symbol " << ToInt(c.symbol);
    }
    // BONUS is on no strip of either kind, although the pay table has prices for it.
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
        EXPECT_TRUE(PositionsOf(PayData::reelTable, reel, SYMBOL_TYPE::BONUS).empty());
        EXPECT_TRUE(PositionsOf(PayData::freeSpinReelTable, reel, SYMBOL_TYPE::BONUS).empty());
    }
}

// The position is stop + 2 - row, taken round the strip of 60. Stop 58 shows 58 in row 2, 59 in
// row 1, and 60, that is 0, in row 0.
TEST(PayDataTest, WindowShowsTwoBelowToTopAndWraps) {
    struct Case {
        int stop, row, position;
    };
    const Case cases[] = {
        {58, 2, 58}, {58, 1, 59}, {58, 0, 0},   // wraps past the end of the strip
        {59, 1, 0},  {59, 0, 1},  {0, 0, 2},
        {0, 2, 0},   {30, 1, 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PayData::WindowPosition(c.stop, c.row), c.position) << c.stop << "/" << c.row;
    }
    // The negative inputs matter because % keeps the sign in C++: -1 % 60 is -1 and would index
    // before the strip. Both -1 and -61 have to give 59.
    const int wraps[][2] = {{0, 0}, {59, 59}, {60, 0}, {61, 1}, {119, 59}, {-1, 59}, {-60, 0}, {-61, 59}};
    for (const auto& w : wraps) EXPECT_EQ(PayData::WrapPosition(w[0]), w[1]) << w[0];
}

TEST(PayDataTest, FillWindowReadsTheRightStripsPerRowAndReel) {
    int window[3][5];
    // Stop 57 shows positions 57 to 59, where every reel has darts boards, so all fifteen cells
    // must be equal.
    const int allAt57[5] = {57, 57, 57, 57, 57};
    PayData::FillWindow(allAt57, false, window);
    for (const auto& row : window) {
        for (int cell : row) EXPECT_EQ(cell, ToInt(SYMBOL_TYPE::DARTS_BOARD));
    }

    // Stops chosen so each reel shows something different in each row.
    const int stops[5] = {8, 29, 52, 58, 21};
    PayData::FillWindow(stops, false, window);
    // The symbols are written out, not computed, so an exchange of rows and reels can't cancel
    // itself out. Reel 1 at stop 8 has position 9 in its middle row, a scatter, and reel 4 at stop
    // 58 wraps to position 0 in row 0.
    const int normal[3][5] = {
        {7, 4, 2, 7, 8},   // row 0: positions 10, 31, 54, 0, 23
        {1, 2, 9, 10, 5},  // row 1: positions 9, 30, 53, 59, 22
        {8, 4, 2, 10, 3},  // row 2: positions 8, 29, 52, 58, 21
    };
    for (int row = 0; row < 3; ++row) {
        for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(window[row][reel], normal[row][reel]) << row << "," << reel;
    }

    PayData::FillWindow(stops, true, window);
    for (int row = 0; row < 3; ++row) {
        for (int reel = 0; reel < 5; ++reel) {
            // For free games the expected cell is read from the free spin strips with the same
            // formula, which shows that the flag changes the strips and not the arithmetic.
            EXPECT_EQ(window[row][reel], PayData::freeSpinReelTable[(stops[reel] + 2 - row) % 60][reel]);
        }
    }
}

// All 60 stops are tried, so every window a reel can show is covered. Stopping all reels at the
// same position is enough, since each reel reads only its own column.
TEST(PayDataTest, ReelOneNeverShowsWildAndReelsTwoAndFourNoScatterInNormalGames) {
    int window[3][5];
    for (int p = 0; p < 60; ++p) {
        const int stops[5] = {p, p, p, p, p};
        for (bool freeSpin : {false, true}) {
            PayData::FillWindow(stops, freeSpin, window);
            for (int row = 0; row < 3; ++row) {
                EXPECT_NE(window[row][0], ToInt(SYMBOL_TYPE::WILD)) << "stop " << p;
                if (!freeSpin) {
                    EXPECT_NE(window[row][1], ToInt(SYMBOL_TYPE::FREE_SPIN)) << "stop " << p;
                    EXPECT_NE(window[row][3], ToInt(SYMBOL_TYPE::FREE_SPIN)) << "stop " << p;
                }
            }
        }
    }
}

TEST(PayDataTest, PayLinesAreDistinctRowsWithTheFirstThreeStraight) {
    // The set drops duplicates, so its size reaches 25 only when no two lines take the same path.
    std::set<std::array<int, 5>> distinct;
    for (const auto& line : PayData::lineTable) {
        std::array<int, 5> rows{};
        for (int reel = 0; reel < 5; ++reel) {
            // An ASSERT, since the row numbers are later used to index a window of three rows.
            ASSERT_GE(line[reel], 0);
            ASSERT_LE(line[reel], 2);
            rows[static_cast<std::size_t>(reel)] = line[reel];
        }
        distinct.insert(rows);
    }
    EXPECT_EQ(distinct.size(), 25u);
    const int expected[][5] = {{1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}, {2, 2, 1, 2, 2},
                               {0, 0, 1, 0, 0}, {2, 1, 0, 1, 2}, {0, 1, 2, 2, 2}};
    const int lines[] = {0, 1, 2, 3, 4, 5, 24};
    for (int i = 0; i < 7; ++i) {
        for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(PayData::lineTable[lines[i]][reel], expected[i][reel]);
    }
}

// The column is the number of equal symbols less one, so column 4 holds the price of five. BONUS
// alone pays for two, namely 5. The price must not fall from three to four to five, and FREE_SPIN
// pays nothing through this table.
TEST(PayDataTest, PayTableNeverPaysShortLinesAndHoldsTheListedTops) {
    for (int s = 0; s < kSymbols; ++s) {
        EXPECT_EQ(PayData::payTable[s][0], 0) << s;
        if (s != ToInt(SYMBOL_TYPE::BONUS)) {
            EXPECT_EQ(PayData::payTable[s][1], 0) << s;
        }
    }
    EXPECT_EQ(PayData::payTable[ToInt(SYMBOL_TYPE::BONUS)][1], 5);
    const int fives[kSymbols] = {2000, 0, 1200, 2500, 200, 150, 150, 50, 50, 100, 1000};
    const int threes[kSymbols] = {50, 0, 30, 250, 20, 15, 15, 5, 5, 10, 100};
    for (int s = 0; s < kSymbols; ++s) {
        EXPECT_EQ(PayData::payTable[s][4], fives[s]) << s;
        EXPECT_EQ(PayData::payTable[s][2], threes[s]) << s;
        EXPECT_LE(PayData::payTable[s][2], PayData::payTable[s][3]) << s;
        EXPECT_LE(PayData::payTable[s][3], PayData::payTable[s][4]) << s;
    }
}

// The comparison is exact and in float: 0.07f is not the double 0.07, so a table changed to double
// would no longer match. The highest step over all lines is 4 * 25 = 100.
TEST(PayDataTest, BetStepsAreTheListedSinglePrecisionValues) {
    const float steps[15] = {0.01f, 0.02f, 0.03f, 0.05f, 0.07f, 0.1f, 0.16f, 0.2f,
                             0.3f,  0.5f,  0.7f,  1.0f,  2.0f,  3.0f,  4.0f};
    for (int i = 0; i < PayData::BET_STEP_NUM; ++i) EXPECT_EQ(PayData::bettingTable[i], steps[i]) << i;
    EXPECT_FLOAT_EQ(PayData::bettingTable[14] * PayData::LINE_NUM, 100.0f);
}

}  // namespace
