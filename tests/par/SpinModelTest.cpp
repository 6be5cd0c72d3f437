// The exact spin odds count each spin as the rules' own FindMatch does.
#include "SpinModel.h"

#include <gtest/gtest.h>

#include <random>

#include "SimKeyValueStore.h"
#include "persistence/SaveManager.h"
#include "rules/Lottery.h"

namespace {

// Puts the same spin through par::OutcomeOfStops and through the Lottery rules, and compares the
// two outcomes field by field over 4000 seeded random spins. FromRules loads a spin into a
// Lottery, lets it count and settle, and translates what it left in its fields into a
// par::SpinOutcome for ExpectSame. A last test adds up par::SpinDistribution for both spin states.
// Each test runs with the fixture's own store attached to SaveManager, and the store found there
// before goes back afterwards.
class SpinModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = SaveManager::AttachedStore();
        SaveManager::AttachStore(&store_);
    }
    // Runs before store_ is destroyed, so SaveManager is not left holding a pointer to a store
    // that has gone.
    void TearDown() override { SaveManager::AttachStore(previous_); }

    // What FindMatch makes of the given spin, in the model's terms.
    par::SpinOutcome FromRules(int state, par::HoldGrid hold, bool heldWilds, const std::array<int, 5>& stops,
                               const std::array<int, 5>& expansions) {
        // A new Lottery for each spin, so that no hold, count or score of the spin before can leak
        // into this one.
        Lottery rules(0);
        rules.heldWilds = heldWilds;
        rules.NowSpinState = state;
        rules.totalFreeSpins = state == 1 ? 5 : 0;
        rules.reelStopPos = stops;
        rules.wildExpansion = expansions;
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                // The grid keeps three bits a reel, row by row: reel 2, row 1 is bit 2 * 3 + 1 =
                // 7. The rules index the same cell the other way round, row first.
                rules.wildZgrHoldState[row][reel] =
                    (hold >> (reel * 3 + row)) & 1 ? static_cast<int>(WILD_STATE::HOLD) : 0;
            }
        }
        // The fields below are read after both calls, in this order: the spin is matched first and
        // settled second.
        rules.FindMatch();
        rules.SettleSpin();
        par::SpinOutcome o;
        o.score = rules.totalScore;
        o.bonus = rules.totalBonus;
        o.bullHit = rules.AVAILABLE_YOKOKU_TIMING[0];
        o.wildNotice = rules.AVAILABLE_YOKOKU_TIMING[1];
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                o.scatters[reel] += rules.zgrCountArry[row][reel] == ToInt(SYMBOL_TYPE::FREE_SPIN);
                // One bit a reel, however many of its rows were judged wild: wilds in two rows of
                // reel 3 still give 8.
                if (rules.winJudgeZgr[row][reel] == ToInt(SYMBOL_TYPE::WILD)) o.judgedWildReels |= 1 << reel;
                if (rules.wildZgrHoldState[row][reel] == static_cast<int>(WILD_STATE::HOLD)) {
                    // Packed in the bit order that was unpacked above, so the grid after the spin
                    // compares directly with the model's.
                    o.holdAfter = static_cast<par::HoldGrid>(o.holdAfter | 1 << (reel * 3 + row));
                }
            }
            if (rules.WildStopReel[reel]) o.rawWildReels |= 1 << reel;
        }
        // Five symbols have a counter in the rules; the other entries of winCount stay as they
        // began, which is why ExpectSame looks at these five alone.
        o.winCount[ToInt(SYMBOL_TYPE::BULL)] = rules.WinCount_BULL;
        o.winCount[ToInt(SYMBOL_TYPE::DARTS_BOARD)] = rules.WinCount_DARTS_BOARD;
        o.winCount[ToInt(SYMBOL_TYPE::DARTS)] = rules.WinCount_DARTS;
        o.winCount[ToInt(SYMBOL_TYPE::SHIRT)] = rules.WinCount_SHIRT;
        o.winCount[ToInt(SYMBOL_TYPE::COCKTAIL)] = rules.WinCount_COCKTAIL;
        return o;
    }

    SimKeyValueStore store_;
    platform::KeyValueStore* previous_ = nullptr;
};

// Uses EXPECT rather than ASSERT, so one bad spin reports all the fields that differ, each with
// the spin's number.
void ExpectSame(const par::SpinOutcome& model, const par::SpinOutcome& rules, const std::string& what) {
    EXPECT_EQ(model.score, rules.score) << what;
    EXPECT_EQ(model.scatters, rules.scatters) << what;
    EXPECT_EQ(model.bonus, rules.bonus) << what;
    EXPECT_EQ(model.bullHit, rules.bullHit) << what;
    EXPECT_EQ(model.wildNotice, rules.wildNotice) << what;
    EXPECT_EQ(model.rawWildReels, rules.rawWildReels) << what;
    EXPECT_EQ(model.judgedWildReels, rules.judgedWildReels) << what;
    EXPECT_EQ(model.holdAfter, rules.holdAfter) << what;
    for (const SYMBOL_TYPE s : {SYMBOL_TYPE::BULL, SYMBOL_TYPE::DARTS_BOARD, SYMBOL_TYPE::DARTS, SYMBOL_TYPE::SHIRT,
                                SYMBOL_TYPE::COCKTAIL}) {
        EXPECT_EQ(model.winCount[ToInt(s)], rules.winCount[ToInt(s)]) << what << " symbol " << ToInt(s);
    }
}

// Random spins of every kind: normal, free with and without holds, every
// expansion kind, held wilds promoted or not.
TEST_F(SpinModelTest, EveryDrawnSpinCountsAsFindMatchCountsIt) {
    // A fixed seed, so the spin number in a failure message leads back to the same spin on the
    // next run.
    std::mt19937 random(17);
    std::uniform_int_distribution<int> stop(0, 59), kind(0, 2), coin(0, 1);
    std::uniform_int_distribution<int> grid(0, 0x7FFF);
    for (int i = 0; i < 4000; ++i) {
        const int state = coin(random);
        // Two draws ANDed leave a cell held one time in four, so sparse grids are common; ~7
        // clears bits 0 to 2, the first reel's three rows.
        const bool held = coin(random) == 1;
        // Holds only exist in free spins; the first reel never shows a wild.
        const par::HoldGrid hold = state == 1 ? static_cast<par::HoldGrid>(grid(random) & grid(random) & ~7) : 0;
        std::array<int, 5> stops{}, expansions{};
        for (int r = 0; r < 5; ++r) {
            stops[r] = stop(random);
            expansions[r] = kind(random);
        }
        const std::string what = "spin " + std::to_string(i);
        ExpectSame(par::OutcomeOfStops(state, hold, held, stops, expansions),
                   FromRules(state, hold, held, stops, expansions), what);
        // Stops at the first spin that differs, before a single fault fills the log with thousands
        // of lines.
        if (HasFailure()) return;
    }
}

// The walk misses no spin: its distribution sums to one in both spin states.
TEST_F(SpinModelTest, DistributionCoversEverySpin) {
    // Both walks start from an empty hold grid with held wilds off.
    for (const int state : {0, 1}) {
        long double total = 0;
        for (const auto& [key, p] : par::SpinDistribution(state, 0, false)) total += p;
        EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-15) << "state " << state;
    }
}

}  // namespace
