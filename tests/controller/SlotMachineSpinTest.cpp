// Start-up, the balance check before a spin, auto spin and speed, the stop
// sounds, and a restart after a spin that was decided but not shown.
#include <gtest/gtest.h>

#include "controller/SlotSceneFixture.h"
#include "persistence/SpinHistory.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/SYMBOL_TYPE.h"

namespace {

// Expected window of the normal strips, as w[row][reel]. A stop position names the bottom cell,
// and the rows above it lie one and two further along the strip: stop 39 gives 41, 40, 39 from top
// to bottom. The modulo wraps at the strip's end, so stop 58 gives 0, 59, 58.
std::array<std::array<int, 5>, 3> WindowOf(std::array<int, 5> stops) {
    std::array<std::array<int, 5>, 3> w{};
    for (std::size_t r = 0; r < 5; ++r) {
        for (std::size_t row = 0; row < 3; ++row) {
            w[row][r] = PayData::reelTable[(stops[r] + 2 - static_cast<int>(row)) % 60][r];
        }
    }
    return w;
}

TEST(SlotMachineSpinTest, FirstStartShowsThousandMedalsLowestBetAndTheDefaultStops) {
    SlotSceneFixture f;
    f.Build();
    EXPECT_EQ(f.slot->ShownWindow(), WindowOf({39, 48, 29, 12, 57}));
    EXPECT_EQ(f.lottery().GetBetIndex(), 0);
    EXPECT_FLOAT_EQ(f.lottery().totalBet, 0.25f);
    EXPECT_EQ(f.Label("BetLabel"), "0.25");
    // The balance label counts up to the saved balance in half a second.
    f.Run(0.25);
    EXPECT_NE(f.Label("MoneyLabel"), "1000.00");
    f.Run(0.3);
    EXPECT_EQ(f.Label("MoneyLabel"), "1000.00");
    EXPECT_DOUBLE_EQ(f.lottery().money, 1000.0);
    EXPECT_TRUE(InputOpen(f.slot->Phase()));
    // Only the plus button at the lowest step.
    EXPECT_FALSE(f.engine.FindObject("btnMinus", true)->activeSelf());
    EXPECT_TRUE(f.engine.FindObject("btnPlus", true)->activeSelf());
}

// A manual spin goes on at the lowered bet; an auto spin does not: the
// lowered bet is shown, autoplay ends and says so, and nothing is drawn.
TEST(SlotMachineSpinTest, BalanceCheckLowersTheBetOrShowsTheShortagePopup) {
    struct Case {
        double balance;
        int step;
        bool autoplay;
        bool spins;
        int stepAfter;
        bool popup;
        const char* stopMessage;  // why autoplay stopped ("" none)
    };
    for (Case c : {Case{10, 5, true, true, 5, false, ""}, Case{2, 5, false, true, 4, false, ""},
                   Case{2, 5, true, false, 4, false, "Autoplay stopped: bet lowered to 1.75"},
                   Case{0.2, 0, true, false, 0, true, ""}}) {
        SCOPED_TRACE(testing::Message() << c.balance << " at step " << c.step << (c.autoplay ? " auto" : " manual"));
        SlotSceneFixture f;
        SaveManager::SaveHaveMedalNum(c.balance);
        SaveManager::SavePlayBetNum(c.step);
        f.Build();
        f.Run(0.1);
        if (c.autoplay) {
            f.slot->autoPlay.SwitchAutoSpeedToggle(1);
            f.slot->autoPlay.OnClickAutoOkButton(0);  // ten auto spins at x2
        } else {
            f.slot->Spin();
        }
        EXPECT_EQ(InputOpen(f.slot->Phase()), !c.spins);
        EXPECT_EQ(f.lottery().GetBetIndex(), c.stepAfter);
        EXPECT_EQ(SaveManager::LoadPlayBetNum(), c.stepAfter);
        EXPECT_EQ(f.engine.FindObject("NotEnoughMedal", true)->activeSelf(), c.popup);
        EXPECT_EQ(f.slot->autoPlay.lastAutoStopMessage, c.stopMessage);
        EXPECT_FLOAT_EQ(f.engine.time().timeScale(), c.autoplay && c.spins ? 2.0f : 1.0f) << "x2 only while spins run";
        if (c.popup) EXPECT_EQ(f.Label("NotEnoughMedal/Text"), "メダルが不足しています");
        if (!c.spins) {
            EXPECT_EQ(f.slot->autoPlay.autoSpinGameNum, 0);
            EXPECT_FALSE(f.engine.FindObject("AutoSpinsLabel", true)->activeSelf());
            EXPECT_EQ(f.Sound("InGameSounds/StartSound")->playCount(), 0);
            EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), c.balance);  // nothing drawn, nothing staked
        } else if (c.autoplay) {
            EXPECT_EQ(f.slot->autoPlay.autoSpinGameNum, 9);
            EXPECT_EQ(f.Label("AutoSpinsLabel"), "9");
        }
    }
    // Step 4 of the bet table is 1.75 in all.
    SlotSceneFixture g;
    SaveManager::SavePlayBetNum(4);
    g.Build();
    EXPECT_FLOAT_EQ(g.lottery().totalBet, 1.75f);
}

TEST(SlotMachineSpinTest, AutoSpinRunsItsCountAndStopsWhenCancelled) {
    SlotSceneFixture f;
    f.Build();
    f.Run(0.1);
    f.debug.YokokuFollowLottery = true;
    f.Force({5, 20, 40, 7, 33});  // a window without a win: each auto spin follows 0.75 s later
    auto* start = f.Sound("InGameSounds/StartSound");
    f.slot->autoPlay.OnClickAutoOkButton(0);
    for (int i = 0; i < 2000 && f.slot->autoPlay.autoSpinGameNum > 0; ++i) f.Run(0.1);
    f.RunUntilInput();
    f.Run(2.0);
    EXPECT_EQ(start->playCount(), 10);
    EXPECT_FALSE(f.engine.FindObject("AutoSpinsLabel", true)->activeSelf());

    // 25 at x2: the first spin starts at once, the label shows 24, time runs
    // twice as fast; pressing the auto button stops after the running spin.
    f.slot->autoPlay.SwitchAutoSpeedToggle(1);
    f.slot->autoPlay.OnClickAutoOkButton(1);
    EXPECT_EQ(start->playCount(), 11);
    EXPECT_EQ(f.Label("AutoSpinsLabel"), "24");
    EXPECT_FLOAT_EQ(f.engine.time().timeScale(), 2.0f);
    f.Run(0.5);
    f.slot->autoPlay.OnClickAutoButton();
    EXPECT_EQ(f.slot->autoPlay.autoSpinGameNum, 0);
    EXPECT_TRUE(ReelsTurning(f.slot->Phase()));  // the running spin finishes
    f.RunUntilInput();
    f.Run(3.0);
    EXPECT_EQ(start->playCount(), 11);
    EXPECT_FLOAT_EQ(f.engine.time().timeScale(), 1.0f);  // back to x1 at the result
    EXPECT_EQ(f.slot->ShownWindow(), WindowOf({5, 20, 40, 7, 33}));
}

// Stop positions whose window shows a scatter on the given reel (or none),
// and no wild.
int StopWith(int reel, bool scatter) {
    for (int p = 0; p < 60; ++p) {
        bool hasScatter = false;
        bool hasWild = false;
        for (int row = 0; row < 3; ++row) {
            // Covers the same three cells as WindowOf(), p to p + 2, in the opposite order, which
            // makes no difference when only asking whether a symbol is present.
            const int s = PayData::reelTable[(p + row) % 60][reel];
            hasScatter = hasScatter || s == ToInt(SYMBOL_TYPE::FREE_SPIN);
            hasWild = hasWild || s == ToInt(SYMBOL_TYPE::WILD);
        }
        if (hasScatter == scatter && !hasWild) return p;
    }
    // No position fits. -1 is not a valid stop, so a caller should check for it before forcing the
    // result.
    return -1;
}

TEST(SlotMachineSpinTest, ScatterStopSoundsRiseOnlyForReelsOneThreeAndFiveInOrder) {
    struct Case {
        std::array<bool, 5> scatters;
        std::array<int, 3> risingSounds;  // plays of the 1st, 2nd and 3rd scatter sounds
        int plainStops;
    };
    for (Case c : {Case{{true, false, true, false, true}, {1, 1, 1}, 2},
                   Case{{false, false, true, false, true}, {0, 0, 0}, 5}}) {
        SCOPED_TRACE(c.scatters[0]);
        SlotSceneFixture f;
        f.Build();
        f.RunUntilInput();
        std::array<int, 5> stops{};
        for (int r = 0; r < 5; ++r) {
            stops[static_cast<std::size_t>(r)] = StopWith(r, c.scatters[static_cast<std::size_t>(r)]);
            ASSERT_GE(stops[static_cast<std::size_t>(r)], 0);
        }
        f.Force(stops);
        f.ForcePattern(0);
        f.debug.YokokuFollowLottery = true;
        std::vector<std::string> order;
        f.slot->Spin();
        std::array<int, 3> seen{};
        std::vector<int> risingOrder;
        ASSERT_TRUE(PlayUntilInput(*f.slot, [&] {
            f.engine.Advance(1.0 / 60);
            for (int i = 0; i < 3; ++i) {
                const int n = f.slot->sounds.StopFreeSpinAudioSource[static_cast<std::size_t>(i)]->playCount();
                if (n > seen[static_cast<std::size_t>(i)]) risingOrder.push_back(i);
                seen[static_cast<std::size_t>(i)] = n;
            }
        }, 60 * 60));
        EXPECT_EQ(seen, c.risingSounds);
        if (c.scatters[0]) {
            EXPECT_EQ(risingOrder, (std::vector<int>{0, 1, 2}));
        }
        EXPECT_EQ(f.slot->sounds.stopAudioSource->playCount(), c.plainStops);
    }
}

// The program is killed while the reels turn: the decided spin is saved, so
// the next start shows its window and balance.
TEST(SlotMachineSpinTest, RestartAfterAnUnshownSpinShowsTheDecidedWindowAndBalance) {
    platform::MemoryKeyValueStore kept;
    std::array<int, 5> decided{};
    double balance = 0;
    {
        SlotSceneFixture f(kept);
        f.Build(77);
        f.RunUntilInput();
        f.slot->Spin();
        f.Run(0.6);
        ASSERT_TRUE(ReelsTurning(f.slot->Phase()));
        decided = f.lottery().reelStopPos;
        balance = f.lottery().money;
        ASSERT_NE(f.slot->ShownWindow(), WindowOf(decided));
    }
    SlotSceneFixture g(kept);
    g.Build(78);
    EXPECT_EQ(g.slot->ShownWindow(), WindowOf(decided));
    g.Run(0.6);
    EXPECT_EQ(g.Label("MoneyLabel"), MedalText(balance));
    EXPECT_TRUE(InputOpen(g.slot->Phase()));
}

TEST(SlotMachineSpinTest, CreditModeAndBalanceCaps) {
    SlotSceneFixture f;
    f.Build();
    f.slot->SetMoney(0.125);
    f.Run(0.6);
    // The third decimal is dropped, not rounded up to 0.13. In credit mode the same balance reads
    // 12, one credit being 0.01.
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 0.12);
    EXPECT_EQ(f.Label("MoneyLabel"), "0.12");
    LotteryDisplayModeLink credit;
    credit.mode = LotteryDisplayModeLink::CREDIT;
    f.slot->kemcreditSwitch = &credit;
    f.slot->TweenMoneyUpdate();
    EXPECT_EQ(f.Label("MoneyLabel"), "12");
    f.slot->SetMoney(100000);
    EXPECT_EQ(f.Label("MoneyLabel"), "100000.00");  // at once, in medals whatever the mode
    f.slot->SetMoney(5e12);
    // Balances are capped, on the label and in the store alike. The win label has its own lower
    // cap, which 1e9 exceeds by just 0.01.
    EXPECT_EQ(f.Label("MoneyLabel"), "999999999999.99");
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 999999999999.99);
    // credit is declared after f and so is destroyed before it. Clearing the pointer keeps the
    // scene from holding the address of a dead object.
    f.slot->kemcreditSwitch = nullptr;
    f.slot->SetWin(1e9);
    EXPECT_EQ(f.Label("WinLabel"), "999999999.99");
}

}  // namespace

namespace {

TEST(SlotMachineSpinTest, StartInAFinishedFreeSeriesShowsTheFreeStripsThenPlaysNormal) {
    SlotSceneFixture f;
    // Spin type 1 is stored without any free spins left, which is the state of a series that has
    // ended.
    SaveManager::SaveSpinType(1);
    f.Build();
    std::array<std::array<int, 5>, 3> free{};
    const std::array<int, 5> stops{39, 48, 29, 12, 57};
    for (std::size_t r = 0; r < 5; ++r) {
        for (std::size_t row = 0; row < 3; ++row) {
            // Same row arithmetic as WindowOf(), but on the free spin strips.
            free[row][r] = PayData::freeSpinReelTable[(stops[r] + 2 - static_cast<int>(row)) % 60][r];
        }
    }
    EXPECT_EQ(f.slot->ShownWindow(), free);
    // Only the mode goes back to normal during start-up; the window checked above still comes from
    // the free strips.
    EXPECT_EQ(f.lottery().NowSpinState, 0);
    EXPECT_EQ(SaveManager::LoadSpinType(), 0);
}

TEST(SlotMachineSpinTest, DuringFreeSpinsTheBalanceIsNotChecked) {
    SlotSceneFixture f;
    SaveManager::SaveHaveMedalNum(0.1);
    SaveManager::SavePlayBetNum(3);
    f.Build();
    f.Run(0.1);
    f.slot->isFreeSpinDuring = true;
    f.slot->Spin();
    EXPECT_TRUE(ReelsTurning(f.slot->Phase()));
    EXPECT_EQ(f.lottery().GetBetIndex(), 3);
    EXPECT_FALSE(f.engine.FindObject("NotEnoughMedal", true)->activeSelf());
}

}  // namespace

namespace {

TEST(SlotMachineSpinTest, ThreeScattersCountOneEffectAndStopAutoSpinFollowUps) {
    SlotSceneFixture f;
    f.Build();
    f.RunUntilInput();
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r) stops[static_cast<std::size_t>(r)] = StopWith(r, r % 2 == 0);
    f.Force(stops);
    f.ForcePattern(0);
    f.debug.YokokuFollowLottery = true;
    f.slot->autoPlay.SwitchAutoSpeedToggle(0);
    f.slot->autoPlay.OnClickAutoOkButton(0);
    f.RunUntilInput();
    ASSERT_EQ(f.lottery().totalScatter, 3);
    if (f.lottery().bingoList.empty()) {
        EXPECT_EQ(f.slot->result.NyuushoEffectCount, 1);
        EXPECT_FLOAT_EQ(f.slot->result.delaySceneMoveTime, 1.9f);
    }
    EXPECT_TRUE(SaveManager::LoadGetFreeSpinGame());
    f.Run(3.0);
    EXPECT_EQ(f.Sound("InGameSounds/StartSound")->playCount(), 1);  // the award waits for the series
}

TEST(SlotMachineSpinTest, AReelWithHeldWildsStopsSilently) {
    SlotSceneFixture f;
    f.Build();
    f.RunUntilInput();
    f.Force({5, 20, 40, 7, 33});
    f.ForcePattern(0);
    f.debug.YokokuFollowLottery = true;
    f.slot->Spin();
    // The hold grid of this spin (read by the stop sounds) holds reel 3.
    for (auto& row : *f.lottery().OldWildZgrHoldState) row[2] = static_cast<int>(WILD_STATE::HOLD);
    const int wildBefore = f.slot->sounds.StopWildZgrAudioSource->playCount();
    f.RunUntilInput();
    int sounds = f.slot->sounds.stopAudioSource->playCount() + f.slot->sounds.StopWildZgrAudioSource->playCount() - wildBefore;
    for (auto* s : f.slot->sounds.StopFreeSpinAudioSource) sounds += s->playCount();
    EXPECT_EQ(sounds, 4);
}

}  // namespace
