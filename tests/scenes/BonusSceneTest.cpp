// The bonus game scene played headless: the chain drawn at scene start is
// paid once, in one transaction with taking the pending darts result, and
// played out step by step; a second-tier draw past the panels pays nothing
// and keeps the text; the lot button leaves a pending result that takes the
// next slot start back to the bonus; a scene with nothing pending pays
// nothing; and a process killed at any moment neither loses nor repeats the
// bonus.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <random>
#include <string>

#include "effects/BonusChainPlayer.h"
#include "effects/BonusGameManager.h"
#include "persistence/MedalJournal.h"
#include "platform/services/FixedLocalClock.h"
#include "persistence/SaveManager.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/services/SystemInfo.h"
#include "platform/store/SaveDatabase.h"
#include "rules/LotteryBonusTypes.h"
#include "rules/MoneyRules.h"
#include "support/FeatureSceneRun.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"
#include "rules/DrawStatistics.h"

namespace {

using platform::MemoryKeyValueStore;

// A bonus game won by a glass pick, its cause on record as the pick leaves it.
void SavePendingResult(platform::KeyValueStore& store, int result) {
    platform::FixedLocalClock clock;
    MedalJournal journal(store, clock);
    SaveManager::AttachStore(&store, &journal);
    SaveManager::SaveDartsScoreResult(result);
    JournalDetail pick;
    pick.grade = result;
    journal.AppendMark(MedalCause::GlassPick, SaveManager::LoadHaveMedalNum(), pick);
    SaveManager::AttachStore(nullptr);
}

struct BonusRun : FeatureSceneRun {
    BonusRun(platform::KeyValueStore& s, std::uint64_t engineSeed, GameLaunchOptions launch = {})
        : FeatureSceneRun({.scene = "bonus", .store = &s, .engineSeed = engineSeed, .launch = launch}) {}
    BonusGameManager& manager() { return *Get<BonusGameManager>("GameObject"); }
    BonusChainPlayer& player() { return *Get<BonusChainPlayer>("GameObject"); }
    bool PlayedOut() { return player().Played() == manager().chain.size() && Shown("ReturnButton"); }
};

double AwardsJournaled(SaveSession& session) {
    double sum = 0;
    for (const auto& r : session.Journal().ReadLast(100)) {
        if (r.cause == MedalCause::BonusGame || r.cause == MedalCause::Jackpot) sum += r.balanceAfter - r.balanceBefore;
    }
    return sum;
}

TEST(BonusSceneTest, TheChainIsPaidOnceAtTheStartAndPlayedOutAsDrawn) {
    for (std::uint64_t engineSeed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(engineSeed);
        MemoryKeyValueStore store;
        SavePendingResult(store, 3);
        BonusRun run(store, engineSeed);
        EXPECT_TRUE(run.engine.scenes().MissedLookups().empty());
        BonusGameManager& m = run.manager();
        ASSERT_FALSE(m.chain.empty());
        EXPECT_EQ(SaveManager::LoadDartsScoreResult(), 0) << "the pending result was taken";
        // Paid at once: the balance already holds the chain's award, journaled.
        double awarded = 0;
        for (const auto& s : m.chain) awarded += s.amount;
        EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 1000 + awarded);
        EXPECT_DOUBLE_EQ(AwardsJournaled(run.session), awarded);
        EXPECT_TRUE(run.session.StartUpAudit().ok);
        // A multiplier pays 2,500 to 7,500 whatever the slot's bet was.
        for (const auto& s : m.chain) {
            if (s.kind == BonusGameManager::Step::Kind::Award && !s.text.empty() && s.text.find("Jackpot") == std::string::npos) {
                EXPECT_TRUE(s.amount == 2500 || s.amount == 5000 || s.amount == 7500) << s.amount;
            }
        }
        // Played out step by step, each tier on its board.
        EXPECT_FALSE(run.Shown("ReturnButton"));
        int maxBoard = 0;
        ASSERT_TRUE(run.RunUntil(
            [&] {
                maxBoard = std::max(maxBoard, run.player().ShownBoard());
                return run.PlayedOut();
            },
            60));
        int tiers = 0;
        bool jackpot = false;
        for (const auto& s : m.chain) {
            tiers = std::max(tiers, s.kind == BonusGameManager::Step::Kind::Panel ? s.tier : 0);
            jackpot = jackpot || s.kind == BonusGameManager::Step::Kind::Jackpot;
        }
        EXPECT_EQ(maxBoard, jackpot ? 4 : tiers);
        EXPECT_EQ(run.Text("ResultText"), m.showResult);
        EXPECT_EQ(run.Text("Medals/MedalText"), MedalText(SaveManager::LoadHaveMedalNum()));
        ASSERT_TRUE(run.Press("ReturnButton"));
        EXPECT_TRUE(run.Shown("LoadingCanvas/LoadPanel_black")) << "behind the loading panel";
        EXPECT_TRUE(run.RunUntil([&] { return run.Scene() == "game"; }, 3));
    }
}

// A first-tier NEXT and a second-tier draw past its 24 panels: nothing paid,
// the result text stays, the show says so.
TEST(BonusSceneTest, ASecondTierDrawPastThePanelsPaysNothingAndKeepsTheText) {
    const auto seed = draw_statistics::SeedWithSharedDraws({{1, 277}, {9985, 9999}});
    ASSERT_TRUE(seed.has_value());
    MemoryKeyValueStore store;
    SavePendingResult(store, 1);
    BonusRun run(store, *seed);
    BonusGameManager& m = run.manager();
    ASSERT_EQ(m.chain.size(), 2u);
    EXPECT_EQ(m.chain[0].lotType, static_cast<int>(BONUS_GAME_LOT_TYPE::NEXT));
    EXPECT_EQ(m.chain[1].tier, 2);
    EXPECT_EQ(m.chain[1].panel, 255);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 1000);
    bool saidNoPrize = false;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            saidNoPrize = saidNoPrize || (run.Shown("Banner") && run.Text("Banner/Text") == "ハズレ…");
            return run.PlayedOut();
        },
        30));
    EXPECT_TRUE(saidNoPrize);
    EXPECT_EQ(run.Text("ResultText"), "");
    EXPECT_EQ(run.player().LitPanel(), -1);
}

// The lot button (a development control) draws again and leaves a pending
// result of 1, so the next slot start goes back to the bonus game.
TEST(BonusSceneTest, TheLotButtonLeavesAPendingResultAndTheSlotGoesBackToTheBonus) {
    MemoryKeyValueStore store;
    SavePendingResult(store, 1);
    GameLaunchOptions dev;
    dev.dartsWeight = 0;
    BonusRun run(store, 4, dev);
    const std::size_t first = run.manager().chain.size();
    ASSERT_TRUE(run.RunUntil([&] { return run.PlayedOut(); }, 60));
    ASSERT_TRUE(run.Press("LotButton"));
    EXPECT_GT(run.manager().chain.size(), first);
    EXPECT_EQ(SaveManager::LoadDartsScoreResult(), 1);
    EXPECT_TRUE(run.session.StartUpAudit().ok);
    ASSERT_TRUE(run.RunUntil([&] { return run.PlayedOut(); }, 60));
    ASSERT_TRUE(run.Press("ReturnButton"));
    ASSERT_TRUE(run.RunUntil([&] { return run.Scene() == "game"; }, 3));
    run.Run(5.0);
    EXPECT_EQ(run.Scene(), "game");
    ASSERT_TRUE(run.RunUntil([&] { return run.Scene() == "bonus"; }, 3)) << "6 s after the slot starts";
}

TEST(BonusSceneTest, NothingPendingPaysNothing) {
    MemoryKeyValueStore store;
    BonusRun run(store, 3);
    EXPECT_TRUE(run.manager().nothingPending);
    EXPECT_TRUE(run.manager().chain.empty());
    run.Run(1.0);
    EXPECT_TRUE(run.Shown("ReturnButton"));
    EXPECT_EQ(run.Shown("LotButton"), platform::SystemInfo::IsDevelopmentBuild())
        << "development controls only in development runs";
    SaveManager::AttachStore(&store);
    EXPECT_FALSE(SaveManager::IsMedalSaveExist());
    SaveManager::AttachStore(nullptr);
}

// A child opens the bonus scene on a save file with a pending result and is
// killed after a random number of frames: the bonus is either still pending
// with nothing paid, or drawn and paid once.
TEST(BonusSceneTest, KilledAtAnyMomentTheBonusIsPendingOrPaidOnce) {
    std::mt19937 random(20261224);
    int pending = 0, paid = 0;
    constexpr int kKills = 20;
    for (int kill = 0; kill < kKills; ++kill) {
        const TempFolder folder{"dartsbar-bonus-kill"};
        {
            auto db = platform::SaveDatabase::Open(folder.path().string());
            ASSERT_TRUE(db);
            SavePendingResult(*db.store, 3);
        }
        // The scene is built and drawn in its first frames; kill around them.
        const int frames = std::uniform_int_distribution<int>(0, 6)(random);
        const bool killed = PlayAndKill(frames, [&](const std::function<void()>& frameDone) {
            auto db = platform::SaveDatabase::Open(folder.path().string());
            if (!db) ::_exit(3);
            BonusRun run(*db.store, 100 + static_cast<std::uint64_t>(kill));
            for (int frame = 0; frame < 100000; ++frame) {
                run.Step();
                frameDone();
            }
        });
        ASSERT_TRUE(killed || frames == 0);

        auto db = platform::SaveDatabase::Open(folder.path().string());
        ASSERT_TRUE(db) << db.error;
        platform::FixedLocalClock clock;
        SaveSession session(*db.store, clock);
        ASSERT_TRUE(session.StartUpAudit().ok) << session.StartUpAudit().breakText;
        SaveManager::AttachStore(db.store.get());
        const double awarded = AwardsJournaled(session);
        const int result = SaveManager::LoadDartsScoreResult();
        EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), 1000 + awarded);
        if (result == 3) {
            EXPECT_EQ(awarded, 0) << "paid, yet still pending";
            ++pending;
        } else {
            EXPECT_EQ(result, 0);
            int awards = 0;
            for (const auto& r : session.Journal().ReadLast(100)) awards += !IsMark(r.cause);
            EXPECT_LE(awards, 1) << "one chain pays one award at most";
            ++paid;
        }
        SaveManager::AttachStore(nullptr);
    }
    std::printf("[ kills    ] %d kills: %d before the draw, %d after it\n", kKills, pending, paid);
}

}  // namespace
