// The bonus game: the panel tables a darts result selects, the three-tier
// panel chain with its awards and texts, the jackpot chance, and the award
// path (rounding, ceiling, controller, journal).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DrawStatistics.h"
#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/core/Log.h"
#include "rules/Lottery.h"

namespace {

using draw_statistics::Counts;
using draw_statistics::ExpectRowDistribution;
using draw_statistics::SeedWithSharedDraws;
using TBX310_LotData::LOT_TABLE_LIST;

// The bonus scene's award as the rules record it ("stage T xM" or "jackpot
// J"; the scene writes the sentence), and the chain: "tier:panel:type" per
// panel, "J:outcome" for the jackpot, "$" where an award was recorded. Take
// reads the steps the rules drew since the last call, as the scene does.
class RecordingBonusScene {
public:
    void Take(Lottery& l) {
        for (const BonusChainStep& s : l.TakeBonusChain()) {
            switch (s.kind) {
                case BonusChainStep::Kind::Panel:
                    Step(std::to_string(s.tier) + ":" + std::to_string(s.panel) + ":" + std::to_string(s.lotType));
                    break;
                case BonusChainStep::Kind::Jackpot: Step("J:" + std::to_string(s.lotType)); break;
                case BonusChainStep::Kind::PanelAward:
                    Award("stage " + std::to_string(s.tier) + " x" + std::to_string(s.multiplier));
                    break;
                case BonusChainStep::Kind::JackpotAward: Award("jackpot " + std::to_string(s.lotType)); break;
            }
        }
    }
    std::string showResult = "(before)";
    int calls = 0;
    std::string chain;

private:
    void Award(std::string text) {
        showResult = std::move(text);
        ++calls;
        chain += "$";
    }
    void Step(const std::string& step) { chain += (chain.empty() ? "" : " ") + step; }
};

// Ranges of the first numbers of the shared generator that pick a panel:
// first tier panel i takes r in (277 i, 277 (i + 1)], the last panel the rest;
// second tier (416 i, 416 (i + 1)] for its 24 drawable panels; third tier
// (625 i, 625 (i + 1)].
using Ranges = std::vector<std::pair<int, int>>;
// Panel 1 takes 278 to 554. Since 36 x 277 = 9972, the numbers 9973 to 9999 are left over and go
// to panel 35, whose range is 9696 to 9999.
std::pair<int, int> First(int panel) { return {277 * panel + 1, panel == 35 ? 9999 : 277 * (panel + 1)}; }
// Panel 23 ends at 24 x 416 = 9984, so 9985 to 9999 belong to no panel.
std::pair<int, int> Second(int panel) { return {416 * panel + 1, 416 * (panel + 1)}; }
// Panel 15 nominally ends at 16 x 625 = 10000, but draws stop at 9999, so it has one number fewer
// than the others.
std::pair<int, int> Third(int panel) { return {625 * panel + 1, 625 * (panel + 1)}; }

// The first Lot seed whose first jackpot draw gives `outcome`.
std::uint64_t LotSeedForJackpot(std::uint32_t outcome) {
    // The search has no upper limit, so the outcome must have weight in row 0 of the table: 0, 1
    // and 2 do, while 3 would loop forever. A new Lot per seed makes sure that its very first draw
    // is the one tested.
    for (std::uint64_t seed = 1;; ++seed) {
        TBX310_LotData::Lot lot(seed);
        if (lot.LotData(LOT_TABLE_LIST::L_D_33_1, 0) == outcome) return seed;
    }
}

class LotteryBonusTest : public ::testing::Test {
protected:
    // Declaration order matters: the journal is built from the store and the clock, so both must
    // come before it, and they are destroyed after it.
    ScopedSaveStore save;
    platform::FixedLocalClock clock;
    MedalJournal journal{save.Store(), clock};
};

TEST_F(LotteryBonusTest, DartsResultSelectsThePanelSetAndIsRemoved) {
    struct Case {
        // No value means that nothing is saved before the selection. That case, like the unlisted
        // result 7, ends on the same set as result 1.
        std::optional<int> dartsResult;
        const int* first;
        const int* secondResult;
        const int* third;
    };
    const Case cases[] = {
        {3, Lottery::BONUS_ZGR5_FIRST_PANEL_TABLE.data(), Lottery::BONUS_ZGR5_SECOND_PANEL_RESULT_TABLE.data(),
         Lottery::BONUS_ZGR5_THIRD_PANEL_TABLE.data()},
        {2, Lottery::BONUS_ZGR4_FIRST_PANEL_TABLE.data(), Lottery::BONUS_ZGR4_SECOND_PANEL_RESULT_TABLE.data(),
         Lottery::BONUS_ZGR4_THIRD_PANEL_TABLE.data()},
        {1, Lottery::BONUS_ZGR3_FIRST_PANEL_TABLE.data(), Lottery::BONUS_ZGR3_SECOND_PANEL_RESULT_TABLE.data(),
         Lottery::BONUS_ZGR3_THIRD_PANEL_TABLE.data()},
        {7, Lottery::BONUS_ZGR3_FIRST_PANEL_TABLE.data(), Lottery::BONUS_ZGR3_SECOND_PANEL_RESULT_TABLE.data(),
         Lottery::BONUS_ZGR3_THIRD_PANEL_TABLE.data()},
        {std::nullopt, Lottery::BONUS_ZGR3_FIRST_PANEL_TABLE.data(),
         Lottery::BONUS_ZGR3_SECOND_PANEL_RESULT_TABLE.data(), Lottery::BONUS_ZGR3_THIRD_PANEL_TABLE.data()},
    };
    Lottery l(1);
    for (const Case& c : cases) {
        // The case without a result relies on the previous selection having removed the saved one.
        if (c.dartsResult) SaveManager::SaveDartsScoreResult(*c.dartsResult);
        l.LotteryTableSelect();
        // Addresses are compared, not contents, so a different table that happened to hold equal
        // values would fail as well.
        EXPECT_EQ(l.BONUS_GAME_FIRST_PANEL_TABLE.data(), c.first) << c.dartsResult.value_or(-1);
        EXPECT_EQ(l.BONUS_SECOND_PANEL_RESULT_TABLE.data(), c.secondResult);
        EXPECT_EQ(l.BONUS_GAME_THIRD_PANEL_TABLE.data(), c.third);
        EXPECT_FALSE(save.Store().HasKey("bonus_zgr_num"));
    }
}

TEST_F(LotteryBonusTest, OneDrawResolvesTheWholePanelChain) {
    struct Case {
        const char* name;
        Ranges shared;
        double award;
        const char* text;  // nullptr: the text stays
        // What the scene is told, in order (types: 1 NEXT, 2 x100, 3 x200, 4 x300).
        const char* chain;
    };
    const Case cases[] = {
        {"first tier x100", {First(1)}, 2500, "stage 1 x100", "1:1:2$"},
        {"first tier x200", {First(2)}, 5000, "stage 1 x200", "1:2:3$"},
        {"first tier x300", {First(7)}, 7500, "stage 1 x300", "1:7:4$"},
        {"the last first-tier panel holds x300", {First(35)}, 7500, "stage 1 x300", "1:35:4$"},
        {"second tier x100", {First(0), Second(1)}, 2500, "stage 2 x100", "1:0:1 2:1:2$"},
        {"second tier x300", {First(4), Second(23)}, 7500, "stage 2 x300", "1:4:1 2:23:4$"},
        {"a second-tier draw past its panels pays nothing", {First(0), {9985, 9999}}, 0, nullptr,
         "1:0:1 2:255:0"},
        {"third tier x200", {First(0), Second(0), Third(2)}, 5000, "stage 3 x200", "1:0:1 2:0:1 3:2:3$"},
        {"third tier x300", {First(8), Second(4), Third(15)}, 7500, "stage 3 x300", "1:8:1 2:4:1 3:15:4$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedSaveStore fresh;
        const auto seed = SeedWithSharedDraws(c.shared);
        ASSERT_TRUE(seed.has_value());
        platform::RandomGenerator shared(*seed);
        Lottery l(1, shared);  // total bet 25, as the bonus scene's own rules object
        RecordingBonusScene scene;
        l.LotteryTableSelect();
        l.LotteryBounsGameFirstPanel();
        scene.Take(l);
        EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 1000 + c.award);
        if (c.text) {
            EXPECT_EQ(scene.showResult, c.text);
            EXPECT_EQ(scene.calls, 1);
        } else {
            EXPECT_EQ(scene.calls, 0);
            EXPECT_FALSE(fresh.Store().HasKey("have_medal_num")) << "nothing was written";
        }
        EXPECT_EQ(scene.chain, c.chain);
    }
}

TEST_F(LotteryBonusTest, NextFromTheThirdTierLeadsToTheJackpotChance) {
    struct Case {
        const char* name;
        std::uint32_t outcome;
        double award;
        const char* text;
    };
    const Case cases[] = {
        {"nothing", 0, 0, nullptr},
        {"MINI", 1, 10000, "jackpot 1"},
        {"MEGA", 2, 100000, "jackpot 2"},
    };
    const auto seed = SeedWithSharedDraws({First(0), Second(0), Third(0)});
    ASSERT_TRUE(seed.has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedSaveStore fresh;
        platform::RandomGenerator shared(*seed);
        Lottery l(LotSeedForJackpot(c.outcome), shared);
        RecordingBonusScene scene;
        l.LotteryTableSelect();
        l.LotteryBounsGameFirstPanel();
        scene.Take(l);
        EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 1000 + c.award) << "not multiplied by the bet";
        EXPECT_EQ(scene.showResult, c.text ? c.text : "(before)");
        EXPECT_EQ(scene.chain, "1:0:1 2:0:1 3:0:1 J:" + std::to_string(c.outcome) + (c.text ? "$" : ""));
    }
}

TEST_F(LotteryBonusTest, JackpotChanceNeverPaysGigaAndNothingAboutOneThirdOfTheTime) {
    Lottery l(12345);
    Counts outcomes;
    constexpr int kDraws = 6000;
    double balance = SaveManager::LoadHaveMedalNum();
    for (int i = 0; i < kDraws; ++i) {
        l.LotteryJackpotChance();
        const double now = SaveManager::LoadHaveMedalNum();
        const double won = now - balance;
        balance = now;
        ++outcomes[won == 0 ? 0 : won == 10000 ? 1 : won == 100000 ? 2 : won == 1000000 ? 3 : -1];
        SaveManager::SaveHaveMedalNum(1000);  // stay far below the ceiling
        balance = 1000;
    }
    ExpectRowDistribution(outcomes, kDraws, LOT_TABLE_LIST::L_D_33_1, 0);
}

TEST_F(LotteryBonusTest, OtherTiersAndMissingPanelsDoNothing) {
    Lottery l(1);
    RecordingBonusScene scene;
    l.LotteryTableSelect();
    const platform::RandomGenerator before = l.SharedRandom();
    for (const auto& [num, tier] : std::vector<std::pair<int, int>>{{1, 0}, {1, 4}, {255, 1}, {255, 2}, {-1, 3},
                                                                      {36, 1}, {17, 3}}) {
        l.BonusResultFunk(num, tier);
    }
    scene.Take(l);
    EXPECT_EQ(scene.calls, 0);
    EXPECT_FALSE(save.Store().HasKey("have_medal_num"));
    platform::RandomGenerator a = before, b = l.SharedRandom();
    EXPECT_EQ(a.NextU64(), b.NextU64()) << "nothing was drawn";
}

TEST_F(LotteryBonusTest, AwardsSettleLikeASpinWithOrWithoutTheController) {
    // A line bet of 0.3 makes a total bet a little above 7.5 in single
    // precision: the award must still land on the cent.
    {
        ScopedSaveStore fresh;
        Lottery l(1);
        l.bet = 0.3f;
        l.totalBet = l.bet * l.lineNum;
        ASSERT_NE(static_cast<double>(l.totalBet * 300.0f), 2250.0) << "the fixture needs an inexact award";
        SaveManager::SaveHaveMedalNum(1000);
        l.BonusResultFunk(3, 1);  // first tier panel 3: x300
        EXPECT_EQ(l.money, 3250.0);
        EXPECT_EQ(fresh.Store().GetString("have_medal_num"), "3250.00");
    }
    // Never above the ceiling.
    {
        ScopedSaveStore fresh;
        Lottery l(1);
        SaveManager::SaveHaveMedalNum(999999999000.0);
        l.BonusResultFunk(3, 1);
        EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 999999999999.99);
    }
    // With the slot machine attached the rules still settle and save the
    // award themselves; an award is no stake, so nothing is shown as one.
    {
        struct Controller : LotterySlotMachineLink {
            void ShowBalanceAfterStake(double) override { ADD_FAILURE() << "an award is no stake"; }
            int GetTotalFreeSpins() const override { return 0; }
            void SetFreeSpins(int) override {}
            void SetFreeSpinDuring(bool) override {}
        } controller;
        ScopedSaveStore fresh;
        Lottery l(1);
        l.slotMachine = &controller;
        SaveManager::SaveHaveMedalNum(40);
        l.BonusResultFunk(1, 2);  // second tier panel 1: x100 of 25
        EXPECT_EQ(l.money, 2540.0);
        EXPECT_EQ(fresh.Store().GetString("have_medal_num"), "2540.00");
    }
}

TEST_F(LotteryBonusTest, EveryAwardIsJournaledWithItsCause) {
    // The seed fixes the first draw of the Lot. The panel award before the jackpot chance must not
    // use that generator, or MEGA would no longer be certain.
    Lottery l(LotSeedForJackpot(2));
    l.medalJournal = &journal;
    SaveManager::SaveHaveMedalNum(100);
    l.BonusResultFunk(2, 3);  // third tier panel 2: x200 of 25
    l.LotteryJackpotChance();  // MEGA
    // A missing panel pays nothing and must leave no record, which is why two records are expected
    // after three calls.
    l.BonusResultFunk(255, 2);
    const auto records = journal.ReadLast(10);
    ASSERT_EQ(records.size(), 2u);
    // Records come oldest first. The balance goes from 100 to 5100 with the panel award and then
    // to 105100 with MEGA.
    EXPECT_EQ(records[0].cause, MedalCause::BonusGame);
    EXPECT_DOUBLE_EQ(records[0].balanceBefore, 100);
    EXPECT_DOUBLE_EQ(records[0].balanceAfter, 5100);
    EXPECT_EQ(records[1].cause, MedalCause::Jackpot);
    EXPECT_DOUBLE_EQ(records[1].amount, 100000);
    EXPECT_DOUBLE_EQ(records[1].balanceAfter, SaveManager::LoadHaveMedalNum());
}

// The rules report values whatever the language; the scene writes them.
TEST_F(LotteryBonusTest, TheAwardIsReportedAsValuesInEveryLanguage) {
    Lottery l(LotSeedForJackpot(1));
    RecordingBonusScene scene;
    for (int language : {0, 1, 5}) {
        SaveManager::SaveLanguageType(language);
        const double before = SaveManager::LoadHaveMedalNum();
        l.BonusResultFunk(1, 2);
        scene.Take(l);
        EXPECT_EQ(scene.showResult, "stage 2 x100");
        EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), before + 2500);
    }
    l.LotteryJackpotChance();
    scene.Take(l);
    EXPECT_EQ(scene.showResult, "jackpot 1");
}

TEST_F(LotteryBonusTest, APanelDrawnBeforeTheTableSelectionPlaysOnTheFirstSet) {
    // Another rules object's selection is its own.
    SaveManager::SaveDartsScoreResult(3);
    Lottery other(2);
    other.LotteryTableSelect();
    ASSERT_EQ(other.BONUS_GAME_FIRST_PANEL_TABLE.data(), Lottery::BONUS_ZGR5_FIRST_PANEL_TABLE.data());
    // Saved a second time because the selection of the other object has already removed the first
    // result.
    SaveManager::SaveDartsScoreResult(3);
    const auto seed = SeedWithSharedDraws({First(1)});
    ASSERT_TRUE(seed.has_value());
    platform::RandomGenerator shared(*seed);
    Lottery l(1, shared);
    platform::ScopedLogCapture log;
    // Deliberately called without LotteryTableSelect. The rules log a message naming the skipped
    // step and fall back to the ZGR3 set, although the saved result 3 would have selected ZGR5.
    l.LotteryBounsGameFirstPanel();
    EXPECT_TRUE(log.Contains("LotteryTableSelect"));
    EXPECT_EQ(l.BONUS_GAME_FIRST_PANEL_TABLE.data(), Lottery::BONUS_ZGR3_FIRST_PANEL_TABLE.data());
    EXPECT_EQ(other.BONUS_GAME_FIRST_PANEL_TABLE.data(), Lottery::BONUS_ZGR5_FIRST_PANEL_TABLE.data());
    // Panel 1 of the fallback set is x100: 1000 + 25 x 100 = 3500.
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 3500);
    EXPECT_EQ(SaveManager::LoadDartsScoreResult(), 3) << "the pending result waits for its selection";
}

}  // namespace
