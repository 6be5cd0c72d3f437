// The game recall screen and the play session card in the game scene, as a
// player reaches them: HISTORY on a known history (rows, window pictures,
// amounts, the journal entry in its place, paging, both languages), an
// empty history, HISTORY closed while the machine is busy, the session
// card after a scripted run; each spin row sealed by its replay; the
// screen neither writes to the store nor reads it on a frame; and after a
// kill the newest row shows what the reels show.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frontend/GameRecallScreen.h"
#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/ui/Image.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/SaveDatabase.h"
#include "rules/MoneyRules.h"
#include "support/CountingStore.h"
#include "support/GameSceneRun.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {

constexpr std::array<int, 5> kWinningStops{56, 31, 54, 32, 25};  // 15 x the bet per line
constexpr const char* kView = "Canvas_System_UI/GameRecall/View";
constexpr const char* kCard = "Canvas_System_UI/SessionCard/View";

std::string RowPath(int row, const char* part) {
    return std::string(kView) + "/Row" + std::to_string(row) + "/" + part;
}

// Runs until the machine is idle with its side buttons open again.
bool RunUntilIdle(GameSceneRun& g, double seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * g.fps); ++i) {
        g.Step();
        auto* history = g.engine.FindObject("HistoryButton", true)->GetComponent<platform::Button>();
        if (g.slot->Phase() == SpinPhase::Idle && history->interactable()) return true;
    }
    return false;
}

GameRecallScreen& Screen(GameSceneRun& g) {
    return *g.engine.FindObject("Canvas_System_UI/GameRecall", true)->GetComponent<GameRecallScreen>();
}

// The still art of each cell of a row's window picture.
std::array<std::string, 15> CellArt(GameSceneRun& g, int row) {
    std::array<std::string, 15> art;
    for (int c = 0; c < 15; ++c) {
        art[static_cast<std::size_t>(c)] =
            g.engine.FindObject(RowPath(row, ("Spin/Cell" + std::to_string(c)).c_str()), true)
                ->GetComponent<platform::Image>()
                ->sprite;
    }
    return art;
}

std::array<std::string, 15> ArtOf(const std::array<std::array<int, 5>, 3>& window) {
    static constexpr const char* kNames[11] = {"bonus", "freespin", "wild", "bull", "darts", "shirt",
                                               "cocktail", "18", "19", "20", "dartsboard"};
    std::array<std::string, 15> art;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t reel = 0; reel < 5; ++reel) art[row * 5 + reel] = std::string("slot/sym_") + kNames[window[row][reel]];
    }
    return art;
}

// A time bonus before any spin, journaled as the game does, then the game.
struct KnownHistory {
    KnownHistory() {
        ScopedSaveStore save(store);
        SaveManager::SaveHaveMedalNum(1100);
        MedalJournal(store, clock).Append(MedalCause::TimeBonus, 1000, 1100);
    }
    CountingStore store;
    platform::FixedLocalClock clock{platform::DateTime::FromLocal(2026, 12, 31, 20, 15, 0)};
};

TEST(GameRecallSceneTest, HistoryShowsAKnownHistoryPageByPageAndNeitherWritesNorReadsOnAFrame) {
    KnownHistory known;
    GameSceneRun g({.store = &known.store, .seed = 11, .launch = GameSceneRun::StopsAt(kWinningStops)});
    ASSERT_TRUE(RunUntilIdle(g));
    for (int i = 0; i < 7; ++i) {
        g.slot->Spin();
        ASSERT_TRUE(RunUntilIdle(g)) << "spin " << i;
    }
    const auto spins = g.session.History().ReadLast(10);
    ASSERT_EQ(spins.size(), 7u);

    // Resting frames read no key with the screen open that they do not read
    // with it closed, and no record at all; opening and paging read but
    // never write.
    const int writes = known.store.writes, transactions = known.store.transactions;
    g.Run(1.0);
    auto restingReads = [&] {
        const int records = known.store.recordReads;
        known.store.keysRead.clear();
        g.Run(1.0);
        return std::pair{known.store.keysRead, known.store.recordReads - records};
    };
    const auto closed = restingReads();
    ASSERT_TRUE(g.Press("HistoryButton"));
    g.Run(1.0);
    EXPECT_TRUE(g.Shown(kView));
    const auto open = restingReads();
    EXPECT_EQ(open.first, closed.first) << "the open screen reads keys on a frame";
    EXPECT_EQ(open.second, 0) << "the open screen reads records on a frame";
    EXPECT_EQ(closed.second, 0);

    // Page 1: the six newest spins, newest first, in Japanese (the default).
    EXPECT_EQ(g.Text((std::string(kView) + "/PageLabel").c_str()), "1 / 2 ページ");
    EXPECT_FALSE(g.Shown((std::string(kView) + "/PreviousButton").c_str()));
    EXPECT_FALSE(g.Shown((std::string(kView) + "/Empty").c_str()));
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        const SpinRecord& r = spins[static_cast<std::size_t>(6 - row)];
        EXPECT_TRUE(g.Shown(RowPath(row, "Spin").c_str()));
        EXPECT_FALSE(g.Shown(RowPath(row, "Journal").c_str()));
        EXPECT_EQ(CellArt(g, row), ArtOf(WindowOf(kWinningStops))) << "the window the reels showed";
        EXPECT_EQ(g.Text(RowPath(row, "Spin/LineBet").c_str()), "0.01");
        EXPECT_EQ(g.Text(RowPath(row, "Spin/TotalBet").c_str()), "0.25");
        EXPECT_EQ(g.Text(RowPath(row, "Win").c_str()), "0.15");
        EXPECT_EQ(g.Text(RowPath(row, "Balance").c_str()), MedalText(r.balanceBefore) + " → " + MedalText(r.balanceAfter));
        const std::string lines = g.Text(RowPath(row, "Spin/Lines").c_str());
        EXPECT_EQ(lines.rfind("L", 0), 0u) << lines;  // the paying lines with their pay
        EXPECT_EQ(g.Text(RowPath(row, "Time").c_str()).size(), 8u);
    }
    EXPECT_EQ(MedalText(spins.front().balanceBefore), "1100.00");

    // Page 2: the oldest spin, then the time bonus it came after.
    ASSERT_TRUE(g.Press((std::string(kView) + "/NextButton").c_str()));
    EXPECT_EQ(g.Text((std::string(kView) + "/PageLabel").c_str()), "2 / 2 ページ");
    EXPECT_FALSE(g.Shown((std::string(kView) + "/NextButton").c_str()));
    EXPECT_TRUE(g.Shown((std::string(kView) + "/PreviousButton").c_str()));
    EXPECT_TRUE(g.Shown(RowPath(0, "Spin").c_str()));
    EXPECT_EQ(g.Text(RowPath(0, "Balance").c_str()), "1100.00 → " + MedalText(spins.front().balanceAfter));
    EXPECT_TRUE(g.Shown(RowPath(1, "Journal").c_str()));
    EXPECT_EQ(g.Text(RowPath(1, "Journal/Cause").c_str()), "タイムボーナス");
    EXPECT_EQ(g.Text(RowPath(1, "Win").c_str()), "+100.00");
    EXPECT_EQ(g.Text(RowPath(1, "Balance").c_str()), "1000.00 → 1100.00");
    EXPECT_EQ(g.Text(RowPath(1, "Time").c_str()), "20:15:00");
    for (int row = 2; row < 6; ++row) EXPECT_FALSE(g.Shown(RowPath(row, "Plate").c_str())) << row;
    ASSERT_TRUE(g.Press((std::string(kView) + "/PreviousButton").c_str()));
    EXPECT_EQ(Screen(g).PageIndex(), 0u);

    // Closed and opened again in English, and in credits.
    ASSERT_TRUE(g.Press((std::string(kView) + "/CloseButton").c_str()));
    EXPECT_FALSE(g.Shown(kView));
    SaveManager::SaveLanguageType(1);  // as the option screen sets it
    ASSERT_TRUE(g.Press("Kem_Credit_SwitchButton"));
    g.Run(0.5);
    const int settingWrites = known.store.writes, settingTransactions = known.store.transactions;
    ASSERT_TRUE(g.Press("HistoryButton"));
    EXPECT_EQ(g.Text((std::string(kView) + "/Title").c_str()), "GAME HISTORY");
    EXPECT_EQ(g.Text((std::string(kView) + "/PageLabel").c_str()), "PAGE 1 / 2");
    EXPECT_EQ(g.Text((std::string(kView) + "/BalanceHead").c_str()), "BALANCE (CREDIT)");
    EXPECT_EQ(g.Text(RowPath(0, "Win").c_str()), "15");
    ASSERT_TRUE(g.Press((std::string(kView) + "/NextButton").c_str()));
    EXPECT_EQ(g.Text(RowPath(1, "Journal/Cause").c_str()), "TIME BONUS");
    EXPECT_EQ(g.Text(RowPath(1, "Win").c_str()), "+10000");
    EXPECT_EQ(known.store.writes, settingWrites) << "the recall wrote to the store";
    EXPECT_GE(settingWrites, writes);
    EXPECT_EQ(known.store.transactions, settingTransactions) << "the recall opened a transaction";
    EXPECT_GE(settingTransactions, transactions);
}

// Every spin row is decided again from the draw its record kept: played
// spins carry the verified seal; a record changed afterwards (an edited
// save) carries the warning seal and is named in the log.
TEST(GameRecallSceneTest, RowsCarryTheSealOfTheirReplay) {
    platform::MemoryKeyValueStore store;
    GameSceneRun g({.store = &store, .seed = 11});
    ASSERT_TRUE(RunUntilIdle(g));
    for (int i = 0; i < 3; ++i) {
        g.slot->Spin();
        ASSERT_TRUE(RunUntilIdle(g)) << "spin " << i;
    }
    SpinRecord edited = g.session.History().ReadLast(1).front();
    edited.totalScore += 40;
    edited.balanceAfter += 10;
    g.session.History().Append(edited);

    platform::ScopedLogCapture log;
    ASSERT_TRUE(g.Press("HistoryButton"));
    g.Run(0.5);
    auto seal = [&](int row) -> std::string {
        platform::GameObject* o = g.engine.FindObject(RowPath(row, "Spin/Seal").c_str(), true);
        return o && o->activeInHierarchy() ? o->GetComponent<platform::Image>()->sprite : "none";
    };
    EXPECT_EQ(seal(0), "recall/seal_mismatch");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(seal(row), "recall/seal_verified") << "row " << row;
    EXPECT_EQ(log.Count("does not agree with the rules' replay"), 1);
}

TEST(GameRecallSceneTest, AnEmptyHistorySaysSoOnOnePage) {
    GameSceneRun g;
    ASSERT_TRUE(RunUntilIdle(g));
    ASSERT_TRUE(g.Press("HistoryButton"));
    EXPECT_TRUE(g.Shown((std::string(kView) + "/Empty").c_str()));
    EXPECT_EQ(g.Text((std::string(kView) + "/Empty").c_str()).find("まだプレイの記録がありません"), 0u);
    EXPECT_EQ(g.Text((std::string(kView) + "/PageLabel").c_str()), "1 / 1 ページ");
    for (const char* b : {"PreviousButton", "NextButton"}) EXPECT_FALSE(g.Shown((std::string(kView) + "/" + b).c_str()));
    for (int row = 0; row < 6; ++row) EXPECT_FALSE(g.Shown(RowPath(row, "Plate").c_str())) << row;
}

// HISTORY is closed while a spin is played; a spin started with the screen
// open (the Enter key) closes it, as it does the pay table.
TEST(GameRecallSceneTest, HistoryOpensOnlyOnAnIdleMachineAndASpinClosesIt) {
    GameSceneRun g({.seed = 11, .launch = GameSceneRun::StopsAt(kWinningStops)});
    ASSERT_TRUE(RunUntilIdle(g));
    g.slot->Spin();
    g.Run(0.3);
    EXPECT_FALSE(g.Press("HistoryButton")) << "HISTORY opens while the reels turn";
    EXPECT_FALSE(g.Shown(kView));
    ASSERT_TRUE(RunUntilIdle(g));
    ASSERT_TRUE(g.Press("HistoryButton"));
    g.slot->Spin();
    g.Run(0.3);
    EXPECT_FALSE(g.Shown(kView));
}

// The session card after a scripted run: four spins of 0.25 winning 0.15
// each, and the card closes on a tap; the recall screen's head says the same.
TEST(GameRecallSceneTest, TheSessionCardShowsWhatThisRunPlayed) {
    KnownHistory known;  // the time bonus came before this run: not counted
    GameSceneRun g({.store = &known.store, .seed = 11, .launch = GameSceneRun::StopsAt(kWinningStops)});
    ASSERT_TRUE(RunUntilIdle(g));
    for (int i = 0; i < 4; ++i) {
        g.slot->Spin();
        ASSERT_TRUE(RunUntilIdle(g));
    }
    ASSERT_TRUE(g.Press("SessionButton"));
    g.Step();
    ASSERT_TRUE(g.Shown(kCard));
    const std::string card = std::string(kCard) + "/Card/";
    EXPECT_EQ(g.Text((card + "Title").c_str()), "今回のプレイ");
    EXPECT_EQ(g.Text((card + "Spins").c_str()), "4");
    EXPECT_EQ(g.Text((card + "Staked").c_str()), "1.00");
    EXPECT_EQ(g.Text((card + "Won").c_str()), "0.60");
    EXPECT_EQ(g.Text((card + "Net").c_str()), "-0.40");
    EXPECT_EQ(g.Text((card + "Received").c_str()), "0.00");
    EXPECT_EQ(g.Text((card + "Time").c_str()).size(), 7u);  // h:mm:ss
    ASSERT_TRUE(g.Press(kCard));
    EXPECT_FALSE(g.Shown(kCard));

    ASSERT_TRUE(g.Press("HistoryButton"));
    const std::string head = g.Text((std::string(kView) + "/Session").c_str());
    EXPECT_NE(head.find("4回"), std::string::npos) << head;
    EXPECT_NE(head.find("収支 -0.40"), std::string::npos) << head;
}

// Killed at a random moment of auto spin, restarted on the same save: the
// newest spin row of the recall shows the window the reels show.
TEST(GameRecallSceneTest, AfterAKillTheNewestRowShowsWhatTheReelsShow) {
    std::mt19937 random(20261231);
    int checked = 0;
    for (int kill = 0; kill < 4; ++kill) {
        SCOPED_TRACE(kill);
        const TempFolder folder{"dartsbar-recall-kill"};
        const int frames = std::uniform_int_distribution<int>(150, 600)(random);
        const bool killed = PlayAndKill(frames, [&](const std::function<void()>& frameDone) {
            auto db = platform::SaveDatabase::Open(folder.path().string());
            if (!db) ::_exit(3);
            GameLaunchOptions launch;
            launch.autoSpin = 1000;
            GameSceneRun g({.store = db.store.get(), .seed = 40 + static_cast<std::uint64_t>(kill), .launch = launch,
                            .fps = 30});
            for (;;) {
                g.Step();
                frameDone();
            }
        });
        ASSERT_TRUE(killed) << "the child ended by itself";

        auto db = platform::SaveDatabase::Open(folder.path().string());
        ASSERT_TRUE(db) << db.error;
        GameSceneRun g({.store = db.store.get()});
        ASSERT_TRUE(RunUntilIdle(g, 60));
        ASSERT_TRUE(g.Press("HistoryButton"));
        const GameRecall& recall = Screen(g).Recall();
        int row = 0;
        while (row < 6 && !g.Shown(RowPath(row, "Spin").c_str())) ++row;  // past a series total journaled last
        if (recall.Empty() || row == 6) continue;
        // The reels' stops, with the wilds that grew in that spin.
        auto expected = ArtOf(g.slot->ShownWindow());
        const RecallSpin& newest = recall.Entries()[static_cast<std::size_t>(row)].spin;
        for (std::size_t c = 0; c < 15; ++c) {
            if (newest.grownWild[c]) expected[c] = "slot/sym_wild";
        }
        EXPECT_EQ(CellArt(g, row), expected);
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no kill came after a decided spin";
}

}  // namespace
