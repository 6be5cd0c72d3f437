// Writes the store refuses while playing (a full disk, a read-only file),
// injected one path at a time: the spin or step they belong to is not
// played, what was saved stays as it was, the player is told "The game
// cannot save: ..." and may retry or quit.
#include <gtest/gtest.h>

#include <functional>

#include "SlotSceneFixture.h"
#include "persistence/MedalJournal.h"
#include "persistence/SpinHistory.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "rules/SYMBOL_TYPE.h"
#include "support/ForwardingStore.h"

namespace {

// A store that refuses one kind of write while `failOn` names it:
// "commit", "append:<log>", "set:<key>" or "delete:<key>".
class FaultyStore : public ForwardingStore<platform::MemoryKeyValueStore> {
public:
    std::string failOn;
    int refused = 0;

    void SetInt(std::string_view k, int v) override { Check("set:", k), inner.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { Check("set:", k), inner.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { Check("set:", k), inner.SetString(k, v); }
    void DeleteKey(std::string_view k) override { Check("delete:", k), inner.DeleteKey(k); }
    void CommitTransaction() override {
        if (inner.InTransaction() && failOn == "commit") Refuse();
        inner.CommitTransaction();
    }
    std::int64_t AppendRecord(std::string_view log, std::string_view payload) override {
        Check("append:", log);
        return inner.AppendRecord(log, payload);
    }

private:
    void Check(const char* op, std::string_view name) {
        if (!failOn.empty() && failOn == std::string(op) + std::string(name)) Refuse();
    }
    void Refuse() {
        ++refused;
        throw platform::StoreError(platform::StoreError::Kind::Full, "injected: database or disk is full");
    }
};

// The game scene on a faulty store, with the meters attached as the game
// attaches them, in English, and with the save notice the scene builds.
struct FaultScene {
    FaultScene() : f(store) {
        SaveManager::AttachStore(&store);
        SaveManager::SaveLanguageType(1);
        auto& notice = f.engine.CreateObject("SaveNotice");
        notice.SetActive(false);
        f.engine.CreateObject("Text", &notice).AddComponent<platform::Text>();
        f.engine.CreateObject("Text", &f.engine.CreateObject("OkButton", &notice)).AddComponent<platform::Text>();
        f.engine.CreateObject("QuitButton", &notice);
        f.Build();
        f.lottery().spinHistory = true;
        f.lottery().spinHistoryLog = &history;
        f.lottery().medalJournal = &journal;
        f.RunUntilInput();
        f.Run(1.0);  // the start's own presentation and balance count-up
        f.ForcePattern(0);
        f.debug.YokokuFollowLottery = true;
    }
    ~FaultScene() { SaveManager::AttachStore(nullptr); }

    std::size_t Spins() const { return store.inner.ReadRecords(SpinHistory::kLog, 100000).size(); }
    std::string Notice() { return f.engine.FindObject("SaveNotice/Text", true)->GetComponent<platform::Text>()->text; }
    bool NoticeShown() { return f.engine.FindObject("SaveNotice", true)->activeSelf(); }

    FaultyStore store;
    SlotSceneFixture f;
    platform::FixedLocalClock clock{platform::DateTime::FromLocal(2026, 12, 24, 20, 0, 0)};
    SpinHistory history{store, clock};
    MedalJournal journal{store, clock};
};

int StopOn(bool freeStrip, int reel, bool scatter) {
    const auto& strip = freeStrip ? PayData::freeSpinReelTable : PayData::reelTable;
    for (int p = 0; p < 60; ++p) {
        bool hasScatter = false, hasWild = false;
        for (int row = 0; row < 3; ++row) {
            const int s = strip[(p + 2 - row) % 60][reel];
            hasScatter = hasScatter || s == ToInt(SYMBOL_TYPE::FREE_SPIN);
            hasWild = hasWild || s == ToInt(SYMBOL_TYPE::WILD);
        }
        if (hasScatter == scatter && !hasWild) return p;
    }
    return 0;
}
std::array<int, 5> Stops(bool freeStrip, bool threeScatters) {
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r) stops[static_cast<std::size_t>(r)] = StopOn(freeStrip, r, threeScatters && r % 2 == 0);
    return stops;
}

// Each write of a paid spin, refused in turn: the spin does not turn, the
// balance on screen, in the rules and in the store is the one before, no
// record was added; a retry once the disk has room plays it.
TEST(SlotMachineSaveFaultTest, ASpinTheStoreRefusesIsNotPlayedAndPlaysOnRetry) {
    for (const char* write : {"commit", "append:spin_history", "set:have_medal_num", "set:reel_position_02",
                              "set:spin_mode"}) {
        SCOPED_TRACE(write);
        FaultScene s;
        const double balance = s.f.lottery().money;
        const std::string label = s.f.Label("MoneyLabel");
        const std::size_t spins = s.Spins();
        s.store.failOn = write;
        s.f.slot->Spin();
        s.f.Run(0.5);
        EXPECT_GE(s.store.refused, 1);
        EXPECT_FALSE(ReelsTurning(s.f.slot->Phase()));
        EXPECT_EQ(s.f.lottery().money, balance);
        EXPECT_EQ(SaveManager::LoadHaveMedalNum(), balance);
        EXPECT_EQ(s.f.Label("MoneyLabel"), label);
        EXPECT_EQ(s.Spins(), spins);
        EXPECT_TRUE(s.NoticeShown());
        EXPECT_NE(s.Notice().find("The game cannot save: the disk is full."), std::string::npos) << s.Notice();
        // Spins asked for meanwhile are refused.
        s.f.slot->Spin();
        EXPECT_FALSE(ReelsTurning(s.f.slot->Phase()));

        s.store.failOn.clear();
        s.f.slot->saveNotices.OnClickSaveNoticeOk();
        EXPECT_FALSE(s.NoticeShown());
        EXPECT_TRUE(ReelsTurning(s.f.slot->Phase()));
        EXPECT_EQ(s.Spins(), spins + 1);
        s.f.RunUntilInput();
        EXPECT_EQ(SaveManager::LoadHaveMedalNum(), s.f.lottery().money);
    }
}

// A retry that fails again says so again; QUIT ends the program cleanly.
TEST(SlotMachineSaveFaultTest, RetryFailingAgainShowsTheMessageAndQuitQuits) {
    FaultScene s;
    s.store.failOn = "commit";
    s.f.slot->Spin();
    s.f.slot->saveNotices.OnClickSaveNoticeOk();
    EXPECT_EQ(s.store.refused, 2);
    EXPECT_TRUE(s.NoticeShown());
    EXPECT_TRUE(s.f.slot->saveNotices.SaveErrorShown());
    s.f.slot->saveNotices.OnClickSaveNoticeQuit();
    EXPECT_TRUE(s.f.engine.QuitRequested());
}

// A write of the presentation, after the spin was saved (the hand-back's
// mark): the saved spin plays to its end, and the player is told.
TEST(SlotMachineSaveFaultTest, APresentationWriteAfterASavedSpinLetsTheSpinPlay) {
    FaultScene s;
    const std::size_t spins = s.Spins();
    s.f.slot->Spin();
    EXPECT_TRUE(ReelsTurning(s.f.slot->Phase()));
    s.store.failOn = "set:ignore_input";
    s.f.RunUntilInput();
    EXPECT_EQ(s.Spins(), spins + 1);
    EXPECT_TRUE(InputOpen(s.f.slot->Phase()));
    EXPECT_TRUE(s.NoticeShown());
    EXPECT_EQ(SaveManager::LoadIgnoreInput(), 1);
    s.store.failOn.clear();
    s.f.slot->saveNotices.OnClickSaveNoticeOk();
    EXPECT_EQ(SaveManager::LoadIgnoreInput(), 0);
}

// The free spin paths: the award's count, the series' credit with its last
// spin (spin record and journal entry in one transaction), the retrigger's
// ten more, and the bet.
TEST(SlotMachineSaveFaultTest, TheAwardTheSeriesCreditTheRetriggerAndTheBet) {
    FaultScene s;
    s.f.Force(Stops(false, true));
    s.f.slot->Spin();
    s.f.RunUntilInput();
    s.f.Run(0.5);
    ASSERT_TRUE(SaveManager::LoadGetFreeSpinGame());

    // The count is not drawn while the store refuses it: the award waits.
    s.f.slot->freeSpin.OnclickTapToStart();
    s.store.failOn = "set:free_spin_game_num";
    s.f.slot->freeSpin.FreeSpinGameNumLotteryTiming();
    EXPECT_TRUE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 0);
    EXPECT_FALSE(s.f.slot->isFreeSpinDuring);
    EXPECT_TRUE(s.NoticeShown());
    s.store.failOn.clear();
    s.f.slot->saveNotices.OnClickSaveNoticeOk();
    const int count = SaveManager::LoadFreeSpinGameNum();
    ASSERT_TRUE(count == 5 || count == 7 || count == 10) << count;
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());

    // Play the series to its last spin, whose credit the journal refuses.
    s.f.Force(Stops(true, false));
    s.f.slot->freeSpin.OnclickFreeSpinTapToContinue();
    for (double t = 0; t < 240 && SaveManager::LoadFreeSpinGameNum() > 1; t += 1.0 / 60) s.f.engine.Advance(1.0 / 60);
    s.f.RunUntilInput();
    s.f.Run(0.1);
    ASSERT_EQ(SaveManager::LoadFreeSpinGameNum(), 1);
    const double balance = SaveManager::LoadHaveMedalNum();
    const double sum = SaveManager::LoadFreeSpinDuringGetMedalSum();
    const std::size_t spins = s.Spins();
    s.store.failOn = "append:medal_journal";
    for (double t = 0; t < 10 && !s.f.slot->saveNotices.SaveErrorShown(); t += 1.0 / 60) s.f.engine.Advance(1.0 / 60);
    ASSERT_TRUE(s.f.slot->saveNotices.SaveErrorShown());
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 1);
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), balance);
    EXPECT_EQ(SaveManager::LoadFreeSpinDuringGetMedalSum(), sum);
    EXPECT_EQ(s.Spins(), spins);
    EXPECT_EQ(s.f.lottery().totalFreeSpins, 1);
    s.store.failOn.clear();

    // The last spin retriggers instead; the ten more are refused once.
    s.f.Force(Stops(true, true));
    s.store.failOn = "delete:get_free_spin_game";
    const int refused = s.store.refused;
    s.f.slot->saveNotices.OnClickSaveNoticeOk();
    for (double t = 0; t < 20 && s.store.refused == refused; t += 1.0 / 60) s.f.engine.Advance(1.0 / 60);
    ASSERT_EQ(s.store.refused, refused + 1);
    ASSERT_EQ(s.f.lottery().totalScatter, 3);
    EXPECT_TRUE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 0);
    EXPECT_EQ(s.f.lottery().totalFreeSpins, 0);
    s.store.failOn.clear();
    s.f.slot->saveNotices.OnClickSaveNoticeOk();
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 10);
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_EQ(s.f.lottery().totalFreeSpins, 10);
}

TEST(SlotMachineSaveFaultTest, ABetTheStoreRefusesIsToldAndSavedOnRetry) {
    FaultScene s;
    s.store.failOn = "set:play_bet_num";
    s.f.slot->PlusBet();
    EXPECT_TRUE(s.NoticeShown());
    EXPECT_EQ(SaveManager::LoadPlayBetNum(), 0);
    s.store.failOn.clear();
    s.f.slot->saveNotices.OnClickSaveNoticeOk();
    EXPECT_EQ(SaveManager::LoadPlayBetNum(), s.f.lottery().GetBetIndex());
    EXPECT_EQ(s.f.lottery().GetBetIndex(), 1);
}

}  // namespace
