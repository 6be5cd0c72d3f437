// A game killed during a spin or its count is settled and saved already;
// the restart shows that spin's result as decided (its win on the WIN
// meter, its lines, a note that it paid so much) without counting it up or
// paying it again. A free spin series taken up in the middle says how far
// it stands.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/JournalRecord.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SaveDatabase.h"
#include "reels/PayLine.h"
#include "reels/TotalScoreDigit.h"
#include "rules/MoneyRules.h"
#include "scenes/LastGameNote.h"
#include "support/GameSceneRun.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {

constexpr std::array<int, 5> kMegaWin{4, 54, 20, 16, 24};  // 750 line bets

std::string Note(GameSceneRun& g) { return g.engine.FindObject("LastGameNote", true)->GetComponent<LastGameNote>()->Shown(); }

int LinesShown(GameSceneRun& g) {
    platform::GameObject* lines = g.engine.FindObject("PayLine/Lines", true);
    return lines ? static_cast<int>(lines->childCount()) : 0;
}

}  // namespace

TEST(InterruptedWinTest, InterruptedWinIsShownAsDecidedAfterAKillInTheSpinOrTheCount) {
    struct Case {
        const char* name;
        int frames;  // played before the kill; the spin starts in the first
    };
    for (const Case& c : {Case{"during the spin", 40}, Case{"during the count", 420}}) {
        SCOPED_TRACE(c.name);
        const TempFolder folder{"dartsbar-interrupted-win"};
        {
            auto db = platform::SaveDatabase::Open(folder.path().string());
            ASSERT_TRUE(db) << db.error;
            db.store->SetInt("language_type", 1);
        }
        const bool killed = PlayAndKill(c.frames, [&](const std::function<void()>& frameDone) {
            auto db = platform::SaveDatabase::Open(folder.path().string());
            if (!db) ::_exit(3);
            GameSceneRun g({.store = db.store.get(), .seed = 5, .launch = GameSceneRun::StopsAt(kMegaWin)});
            g.slot->Spin();
            for (;;) {
                g.Step();
                frameDone();
            }
        });
        ASSERT_TRUE(killed);

        auto db = platform::SaveDatabase::Open(folder.path().string());
        ASSERT_TRUE(db) << db.error;
        GameSceneRun g({.store = db.store.get(), .seed = 6});
        const auto last = g.session.History().ReadLast(1);
        ASSERT_EQ(last.size(), 1u);
        const double credited = last.front().credited;
        const double balance = last.front().balanceAfter;
        ASSERT_GT(credited, 0.0);
        g.Step();
        EXPECT_EQ(g.Text("WinLabel"), MedalText(credited));
        EXPECT_EQ(Note(g), "The last game paid " + MedalText(credited) + " KEM (already in your balance)");
        EXPECT_GT(LinesShown(g), 0) << "its winning lines over the reels";
        // Nothing counts up and nothing is paid again.
        g.Run(8.0);
        EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), balance);
        EXPECT_EQ(g.Text("MoneyLabel"), MedalText(balance));
        EXPECT_EQ(g.engine.FindObject("TotalScore", true)->GetComponent<TotalScoreDigit>()->ShownNumber(), "");
        EXPECT_EQ(Note(g), "") << "the note goes by itself";
        EXPECT_EQ(g.Text("WinLabel"), MedalText(credited));
        // The next spin clears the last game's win.
        g.slot->Spin();
        g.Run(0.2);
        EXPECT_EQ(g.Text("WinLabel"), MedalText(0.0));
    }
}

// A series taken up after a kill: its sum on the WIN meter and a note with
// the spins left; the series goes on by itself and the note leaves with the
// first spin.
TEST(InterruptedWinTest, InterruptedWinOfAFreeSpinSeriesTakenUpInTheMiddle) {
    platform::MemoryKeyValueStore store;
    store.SetInt("language_type", 1);
    SaveManager::AttachStore(&store);
    SaveManager::SaveFreeSpinGameNum(3);
    SaveManager::SaveSpinType(1);
    SaveManager::SaveFreeSpinDuringGetMedalSum(12.5);
    SaveManager::SaveFreeSpinDuringGetPaySum(1250);
    SaveManager::AttachStore(nullptr);
    GameSceneRun g({.store = &store, .seed = 7});
    g.Step();
    EXPECT_EQ(g.Text("WinLabel"), "12.50");
    EXPECT_EQ(Note(g), "Free spins taken up: 3 left, paid so far 12.50 KEM");
    ASSERT_TRUE(g.slot->GetFreeSpinDuring());
    g.Run(2.5);
    EXPECT_TRUE(g.slot->GetDoRotating()) << "the series goes on by itself";
    EXPECT_EQ(Note(g), "");
}

// Nothing to tell on a fresh save, nor when the game scene starts again in
// a run that has spun (back from another scene).
TEST(InterruptedWinTest, InterruptedWinNoteOnlyForAGameNotSeenInThisRun) {
    GameSceneRun g({.seed = 5, .launch = GameSceneRun::StopsAt(kMegaWin)});
    g.Step();
    EXPECT_EQ(Note(g), "");
    g.slot->Spin();
    g.Run(15.0);
    g.engine.scenes().LoadScene("game");
    g.Step();
    g.Step();
    g.Step();
    EXPECT_EQ(Note(g), "");
}

// A bonus game paid after the last spin (a kill cut its scene short): the
// restart says what moved the balance.
TEST(InterruptedWinTest, InterruptedWinNoteTellsABonusGamePaidAfterTheLastSpin) {
    platform::MemoryKeyValueStore store;
    store.SetInt("language_type", 1);
    {
        GameSceneRun g({.store = &store, .seed = 5, .launch = GameSceneRun::StopsAt({3, 4, 5, 6, 7})});
        g.slot->Spin();
        g.Run(10.0);
        const double before = SaveManager::LoadHaveMedalNum();
        auto paid = SaveManager::Transaction();
        SaveManager::SaveHaveMedalNum(before + 3000.0);
        g.session.Journal().Append(MedalCause::BonusGame, before, before + 3000.0);
        paid.Commit();
    }
    GameSceneRun g({.store = &store, .seed = 6});
    g.Step();
    EXPECT_EQ(Note(g), "The bonus game paid 3000.00 KEM (already in your balance)");
}
