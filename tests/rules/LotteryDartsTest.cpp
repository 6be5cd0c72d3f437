// The darts mode: entering it, the board and its points, the throw lottery
// with the hostess's motions and what is saved, and the glass game deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

#include "DrawStatistics.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Log.h"
#include "rules/DartsMode_YakuDat.h"
#include "rules/Lottery.h"

namespace {

using draw_statistics::Counts;
using draw_statistics::ExpectRowDistribution;
using TBX310_LotData::LOT_TABLE_LIST;

// The enum values are cast to int once here because DartsWinningNum holds plain ints and
// DARTS_POINT_TBL is indexed with them.
constexpr int kBull = static_cast<int>(DARTS_BORD_ARRY::BULL);
constexpr int kMiss = static_cast<int>(DARTS_BORD_ARRY::ZERO);
constexpr int kTreble20 = static_cast<int>(DARTS_BORD_ARRY::SCORE_20_T_LINE3);

// Both generators are taken by value, so the draw that compares them does not advance the
// caller's. An equal next number is used as the sign that both have taken the same draws.
bool SameState(platform::RandomGenerator a, platform::RandomGenerator b) { return a.NextU64() == b.NextU64(); }

class LotteryDartsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so what one test saves does not reach the
    // next.
    ScopedSaveStore save;
};

// Spot checks of named fields come first, then the layout of the whole table: indexes 0 to 19 are
// doubles, 20 to 39 singles, 40 to 59 trebles and 60 to 79 the singles again.
TEST_F(LotteryDartsTest, BoardPointsFollowTheSectorsOfAStandardBoard) {
    const auto& points = DartsMode_YakuDat::DARTS_POINT_TBL;
    struct Case {
        DARTS_BORD_ARRY field;
        int points;
    };
    const Case named[] = {
        {DARTS_BORD_ARRY::SCORE_20_W_LINE1, 40}, {DARTS_BORD_ARRY::SCORE_1_T_LINE3, 3},
        {DARTS_BORD_ARRY::SCORE_5_S_LINE4, 5},   {DARTS_BORD_ARRY::SCORE_20_T_LINE3, 60},
        {DARTS_BORD_ARRY::SCORE_19_T_LINE3, 57}, {DARTS_BORD_ARRY::SCORE_3_S_LINE2, 3},
        {DARTS_BORD_ARRY::SCORE_5_W_LINE1, 10},  {DARTS_BORD_ARRY::BULL, 50},
        {DARTS_BORD_ARRY::ZERO, 0},
    };
    for (const Case& c : named) EXPECT_EQ(points[static_cast<int>(c.field)], c.points) << static_cast<int>(c.field);
    // These two pin the order of the enum to that layout: 79 is 60 + 19 and 41 is 40 + 1. The same
    // offset k must mean the same sector in all four areas.
    EXPECT_EQ(static_cast<int>(DARTS_BORD_ARRY::SCORE_5_S_LINE4), 79);
    EXPECT_EQ(static_cast<int>(DARTS_BORD_ARRY::SCORE_1_T_LINE3), 41);
    // Every sector once in each area, with the double and treble multiples.
    std::set<int> singles;
    // The single at 20 + k is the reference for the other three areas. With k = 19 it is 5, so
    // index 79 holds 5, index 19 holds 10 and index 59 holds 15.
    for (int k = 0; k < 20; ++k) {
        singles.insert(points[20 + k]);
        EXPECT_EQ(points[60 + k], points[20 + k]);
        EXPECT_EQ(points[k], 2 * points[20 + k]);
        EXPECT_EQ(points[40 + k], 3 * points[20 + k]);
    }
    // Twenty different integers with a minimum of 1 and a maximum of 20 can only be 1 to 20, so no
    // sector is missing or repeated.
    EXPECT_EQ(singles.size(), 20u);
    EXPECT_EQ(*singles.begin(), 1);
    EXPECT_EQ(*singles.rbegin(), 20);
}

TEST_F(LotteryDartsTest, TheShippedTableNeverEntersTheModeAndFreeSpinsDrawNothing) {
    Lottery l(77);
    for (int i = 0; i < 3000; ++i) {
        // Both inputs are set again before each draw, so every pass is a paid spin that starts
        // outside the mode.
        l.totalFreeSpins = 0;
        l.nowDartsMode = false;
        // This is a copy, not a reference: it keeps the generator as it was before the call, for
        // comparison afterwards.
        const platform::RandomGenerator before = l.LotObj.test_random;
        l.ChangeDartsModeLot();
        EXPECT_FALSE(l.nowDartsMode);
        EXPECT_FALSE(SameState(before, l.LotObj.test_random)) << "the entry is drawn outside free spins";
    }
    EXPECT_FALSE(save.Store().HasKey("darts_get_point_all"));

    // With spins left the call must return before the draw. The unchanged generator shows this,
    // which the mode flag alone could not, since a drawn entry would fail here too.
    l.totalFreeSpins = 3;
    const platform::RandomGenerator before = l.LotObj.test_random;
    l.ChangeDartsModeLot();
    EXPECT_TRUE(SameState(before, l.LotObj.test_random)) << "a free spin with spins left draws no entry";
}

// The development setting weighs row 0 of the entry table: all, none or a
// share of the draws enter, one number of the table generator per draw as
// the shipped row takes, and free spins with spins left still draw nothing.
TEST_F(LotteryDartsTest, TheDevelopmentWeightOpensTheModeAtItsShare) {
    struct Case {
        int weight;
        double share;
    };
    // The weight is out of 10000, so 2500 enters a quarter of the time. A weight of 20000 lies
    // above the full range and must behave like 10000.
    for (const Case c : {Case{10000, 1.0}, Case{0, 0.0}, Case{2500, 0.25}, Case{20000, 1.0}}) {
        SCOPED_TRACE(c.weight);
        Lottery l(99);
        l.dartsModeWeight = c.weight;
        int entered = 0;
        constexpr int kDraws = 8000;
        for (int i = 0; i < kDraws; ++i) {
            // The mirror takes one number and drops it, because only the generator's position
            // matters. The weight may change the outcome of a draw but not how many numbers it
            // uses.
            platform::RandomGenerator expected = l.LotObj.test_random;
            expected.Below(9999u);
            l.LotteryGotoDartsMode();
            EXPECT_TRUE(SameState(expected, l.LotObj.test_random));
            // The flag is not cleared between draws, so the lottery has to write false as well as
            // true. If it stayed set after the first entry, the share for 2500 would come out near
            // 1 instead of 0.25.
            entered += l.nowDartsMode;
        }
        // The tolerance of 0.02 is 160 entries in 8000 draws. For the weight 2500 that means 2000
        // entries, give or take 160.
        EXPECT_NEAR(entered / static_cast<double>(kDraws), c.share, 0.02);
    }
    Lottery l(99);
    // At full weight an entry is certain once it is drawn, so only the free spins left can keep
    // the mode closed.
    l.dartsModeWeight = 10000;
    l.totalFreeSpins = 2;
    l.ChangeDartsModeLot();
    EXPECT_FALSE(l.nowDartsMode);
    l.totalFreeSpins = 0;  // the last free spin has counted down to 0
    l.ChangeDartsModeLot();
    EXPECT_TRUE(l.nowDartsMode);
    EXPECT_EQ(SaveManager::LoadDartsModeStage(), SaveManager::DARTS_MODE_STAGE_THROWS);
}

TEST_F(LotteryDartsTest, ThrowsScoreTheirFieldsAndEverythingIsSaved) {
    platform::RandomGenerator shared(5);
    // The throws draw from a generator that the test owns and hands to the rules object, separate
    // from the object's own seed 2026.
    Lottery l(2026, shared);
    Counts fields;
    constexpr int kRuns = 4000;
    for (int run = 0; run < kRuns; ++run) {
        // A run without three bulls must clear this mark, or the hat trick check below fails.
        SaveManager::SaveDartsResultHattrick(1);  // a stale mark from an earlier darts mode
        l.RollStartInit();
        l.DartsPointLot();
        int sum = 0;
        for (int t = 0; t < 3; ++t) {
            // All three throws go into one count, so the distribution is checked over 12000 throws
            // and not for each throw position.
            ++fields[l.DartsWinningNum[t]];
            EXPECT_EQ(l.DartsModePoint[t], DartsMode_YakuDat::DARTS_POINT_TBL[l.DartsWinningNum[t]]);
            sum += l.DartsModePoint[t];
        }
        EXPECT_EQ(l.DartsModePointResult, sum);
        // The save has a separate entry for each throw. Gathering them into arrays in throw order
        // lets one comparison per kind also catch two swapped entries.
        const std::array<int, 3> throwSaved{SaveManager::LoadDartsThrowOne(), SaveManager::LoadDartsThrowTwo(),
                                            SaveManager::LoadDartsThrowThree()};
        const std::array<int, 3> joySaved{SaveManager::LoadDartsJoyOne(), SaveManager::LoadDartsJoyTwo(),
                                          SaveManager::LoadDartsJoyThree()};
        const std::array<int, 3> mortifySaved{SaveManager::LoadDartsMortifyOne(), SaveManager::LoadDartsMortifyTwo(),
                                              SaveManager::LoadDartsMortifyThree()};
        const std::array<int, 3> reactionSaved{SaveManager::LoadDartsResultMotionOne(),
                                               SaveManager::LoadDartsResultMotionTwo(),
                                               SaveManager::LoadDartsResultMotionThree()};
        const std::array<int, 3> pointSaved{SaveManager::LoadDartsPointOne(), SaveManager::LoadDartsPointTwo(),
                                            SaveManager::LoadDartsPointThree()};
        EXPECT_EQ(throwSaved, l.DartsModeThrowMotion);
        EXPECT_EQ(joySaved, l.DartsModeJoyMotion);
        EXPECT_EQ(mortifySaved, l.DartsModeMortifyMotion);
        EXPECT_EQ(reactionSaved, l.DartsModeResultMotion);
        EXPECT_EQ(pointSaved, l.DartsModePoint);
        EXPECT_EQ(SaveManager::LoadDartsPointAll(), sum);
        // The mark depends on the fields and not on the sum: treble 20, double 20 and bull also
        // make 150 but are no hat trick.
        const bool hatTrick = l.DartsWinningNum == std::array<int, 3>{kBull, kBull, kBull};
        EXPECT_EQ(SaveManager::LoadDartsResultHattrick(), hatTrick);
        const std::array<int, 3> fieldSaved{SaveManager::LoadDartsWinningNumOne(), SaveManager::LoadDartsWinningNumTwo(),
                                            SaveManager::LoadDartsWinningNumThree()};
        EXPECT_EQ(fieldSaved, l.DartsWinningNum);
        EXPECT_EQ(SaveManager::LoadDartsModeStage(), SaveManager::DARTS_MODE_STAGE_THROWS);
    }
    // Three throws per run from row 0 of the board table; the spare columns
    // past the miss never come.
    ExpectRowDistribution(fields, 3 * kRuns, LOT_TABLE_LIST::L_D_20_1, 0, {}, 0.01);
}

TEST_F(LotteryDartsTest, MotionsFollowThePointsOfEachThrow) {
    // In the three motion columns a nonzero number is a fixed result that must take no random
    // number, and 0 means that exactly one is drawn.
    struct Case {
        int point;
        int thrown;    // 0: drawn from the throw weights (always 1)
        int joy;       // 0: drawn, 1 or 2 evenly
        int mortify;   // 0: drawn, 1 or 2 evenly
        int reaction;  // 1 joy, 2 mortified, 3 plain
    };
    // The points come in pairs at the edges of four bands: 0 to 2, 3 to 30, 31 to 50 and 51 to 60.
    // A throw of 31 draws only the throw motion, while 51 draws the throw and joy motions.
    const Case cases[] = {
        {0, 1, 1, 0, 2},  {2, 1, 1, 0, 2},  {3, 1, 1, 1, 3},  {30, 1, 1, 1, 3},
        {31, 0, 1, 1, 3}, {50, 0, 1, 1, 3}, {51, 0, 0, 1, 1}, {60, 0, 0, 1, 1},
    };
    platform::RandomGenerator shared(99);
    Lottery l(1, shared);
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            platform::RandomGenerator mirror = shared;
            // The mirror advances only when a draw is expected, so the calls below must keep the
            // order throw, joy, mortify. With a first weight of 5000, r = 5000 gives motion 1 and
            // r = 5001 gives motion 2.
            auto expectDraw = [&](int got, int fixed, int firstWeight, const char* what) {
                if (fixed != 0) {
                    EXPECT_EQ(got, fixed) << what << " at " << c.point;
                } else {
                    const int r = mirror.Range(1, 10000);
                    EXPECT_EQ(got, r <= firstWeight ? 1 : 2) << what << " at " << c.point << ", r " << r;
                }
            };
            // A drawn throw motion is 1 just like a fixed one, since its weight covers the whole
            // range. Only the generator comparison at the end of the pass tells the two apart.
            expectDraw(l.DartsModeMotionLottery(c.point), c.thrown, 10000, "throw");
            expectDraw(l.DartsModeJoyMotionLottery(c.point), c.joy, 5000, "joy");
            expectDraw(l.DartsModeMortifyMotionLottery(c.point), c.mortify, 5000, "mortify");
            EXPECT_EQ(l.SetDartsModeResultMotion(c.point), c.reaction) << c.point;
            EXPECT_TRUE(SameState(mirror, shared)) << "draws taken at " << c.point;
        }
    }
}

// What the glass game's saved cards hold after a darts result.
struct Deal {
    bool dealt;
    int winningCards;
};

Deal SavedDeal(platform::KeyValueStore& store) {
    Deal d{false, 0};
    for (int n = 0; n < 10; ++n) {
        // A losing card is saved as 0, so the deal is recognised by the presence of a key and not
        // by its value.
        if (store.HasKey(SaveManager::SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY[n])) d.dealt = true;
        d.winningCards += SaveManager::LoadClearGameMedalArray(n) == 1 ? 1 : 0;
    }
    return d;
}

TEST_F(LotteryDartsTest, ATonDealsTheGlassGameWithTheTableOfItsResult) {
    const int kTreble17 = static_cast<int>(DARTS_BORD_ARRY::SCORE_17_T_LINE3);  // 51
    const int kTreble13 = static_cast<int>(DARTS_BORD_ARRY::SCORE_13_T_LINE3);  // 39
    const int kDouble20 = static_cast<int>(DARTS_BORD_ARRY::SCORE_20_W_LINE1);  // 40
    struct Case {
        const char* name;
        std::array<int, 3> fields;
        bool hatTrick;
        bool dealt;
        int winningCards;
    };
    // The totals sit on the limits: 60 + 39 + 0 = 99 deals nothing, 50 + 50 + 0 = 100 and 60 + 40
    // + 50 = 150 give three winning cards, 51 + 50 + 50 = 151 gives four. Three bulls also make
    // 150, but the hat trick goes first and gives five.
    const Case cases[] = {
        {"hat trick scores 150 and deals five winning cards", {kBull, kBull, kBull}, true, true, 5},
        {"treble 20 three times, 180", {kTreble20, kTreble20, kTreble20}, false, true, 4},
        {"exactly 151", {kTreble17, kBull, kBull}, false, true, 4},
        {"150 without a hat trick", {kTreble20, kDouble20, kBull}, false, true, 3},
        {"exactly 100", {kBull, kBull, kMiss}, false, true, 3},
        {"99 deals nothing", {kTreble20, kTreble13, kMiss}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store, so cards dealt in one case cannot be counted in the next.
        ScopedSaveStore fresh;
        Lottery l(8);
        // What the throw lottery has saved when it scores the result.
        int total = 0;
        for (int t = 0; t < 3; ++t) {
            l.DartsWinningNum[t] = c.fields[t];
            l.DartsModePoint[t] = DartsMode_YakuDat::DARTS_POINT_TBL[c.fields[t]];
            total += l.DartsModePoint[t];
        }
        l.DartsModePointResult = total;
        // The total is saved as well as set on the object because the deal can work from the saved
        // value alone, as the glass order test shows.
        SaveManager::SaveDartsPointAll(total);
        SaveManager::DeletDartsResultHattrick();
        // A card array left from an earlier darts mode.
        SaveManager::SaveClearGameMedalArray(0, 1);
        // The 7 is neither a winning nor a losing card. If a deal left glass 4 unwritten, the
        // check that each card is 0 or 1 would find it.
        SaveManager::SaveClearGameMedalArray(4, 7);

        l.DartsModScoreResult();

        EXPECT_EQ(SaveManager::LoadDartsResultHattrick(), c.hatTrick);
        if (!c.dealt) {
            EXPECT_EQ(SaveManager::LoadClearGameMedalArray(0), 1) << "the earlier array stays";
            EXPECT_EQ(SaveManager::LoadClearGameMedalArray(4), 7);
            // The value 99 marks a glass slot that no deal has filled.
            EXPECT_EQ(l.CLEAR_GAME_GLASS_ARRAY, (std::array<int, 10>{99, 99, 99, 99, 99, 99, 99, 99, 99, 99}));
            continue;
        }
        const Deal deal = SavedDeal(fresh.Store());
        EXPECT_TRUE(deal.dealt);
        EXPECT_EQ(deal.winningCards, c.winningCards);
        std::array<int, 10> order = l.CLEAR_GAME_GLASS_ARRAY;
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "every glass once";
        for (int n = 0; n < 10; ++n) {
            const int card = SaveManager::LoadClearGameMedalArray(n);
            EXPECT_TRUE(card == 0 || card == 1) << "glass " << n << " holds " << card;
        }
    }
}

TEST_F(LotteryDartsTest, GlassOrderIsDrawnFromTheSharedGeneratorAndFreshEveryDeal) {
    platform::RandomGenerator shared(4242);
    Lottery l(1, shared);
    SaveManager::SaveDartsPointAll(120);
    // All zeros is no valid glass order, so the comparison with the previous deal also holds on
    // the first pass.
    std::array<int, 10> previous{};
    for (int deal = 0; deal < 20; ++deal) {
        // Ten equal weights: r from 1 to 1000 is glass 0, ..., 9001 to 9999
        // glass 9; a glass already placed is drawn again.
        platform::RandomGenerator mirror = shared;
        std::array<int, 10> expected{};
        int filled = 0;
        while (filled < 10) {
            // Subtracting 1 puts the limits in the right place: r = 1000 gives glass 0, r = 1001
            // gives glass 1 and r = 9999 gives glass 9.
            const int glass = (mirror.Range(1, 10000) - 1) / 1000;
            // Only the filled part is searched. The unused slots still hold 0 and would make glass
            // 0 look placed already.
            if (std::find(expected.begin(), expected.begin() + filled, glass) == expected.begin() + filled) {
                expected[filled++] = glass;
            }
        }
        l.LotteryClearGameManager();
        EXPECT_EQ(l.CLEAR_GAME_GLASS_ARRAY, expected) << "deal " << deal;
        EXPECT_TRUE(SameState(mirror, shared));
        EXPECT_NE(l.CLEAR_GAME_GLASS_ARRAY, previous) << "a second deal must not replay the first";
        previous = l.CLEAR_GAME_GLASS_ARRAY;
        // The low-ton cards are winning on glasses 7, 8 and 9.
        for (int n = 0; n < 10; ++n) {
            // Card n belongs to the glass at position n of the order, not to glass number n. The
            // total of 120 selects the table with three winning glasses.
            EXPECT_EQ(SaveManager::LoadClearGameMedalArray(n), expected[n] >= 7 ? 1 : 0);
        }
    }
}

TEST_F(LotteryDartsTest, AGlassTableWithAnUndrawableGlassStillDealsEveryGlass) {
    // The glass weights are the rules object's own table; one that never
    // draws a glass must not hang the spin that enters the darts mode.
    Lottery l(3);
    // The last weight is 0, so glass 9 has no range of its own and drawing again until it comes
    // would never end.
    l.CLEAR_GAME_LOT_TABLE = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 0};
    SaveManager::SaveDartsPointAll(100);
    // The capture has to exist before the deal, or the message about the undrawable glass would be
    // missed.
    platform::ScopedLogCapture log;
    l.LotteryClearGameManager();
    std::array<int, 10> order = l.CLEAR_GAME_GLASS_ARRAY;
    // The position is checked before the sort below, which would put 9 last whatever the deal did.
    EXPECT_EQ(order[9], 9) << "the undrawable glass is dealt last";
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(log.Contains("undrawable"));
    EXPECT_EQ(SavedDeal(save.Store()).winningCards, 3);
}

}  // namespace
