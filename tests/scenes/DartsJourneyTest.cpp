// The whole way of a darts mode, headless, as a player goes it: a spin that
// enters the mode (with the development weight), the darts setting in the
// slot, the darts scene with three throws and a ton, the glass game with a
// winning card, the bonus scene with its chain, and back to the slot, with
// the store and the meter audit checked in every scene; and the same way
// killed at random moments, after which a restart loses nothing and pays
// nothing twice.
#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <functional>
#include <random>
#include <string>

#include "controller/SlotMachine.h"
#include "effects/BonusChainPlayer.h"
#include "effects/BonusGameManager.h"
#include "rules/MeterAuditRules.h"
#include "persistence/MeterAudit.h"
#include "effects/DartsModeAnimeController.h"
#include "effects/DartsModeController.h"
#include "persistence/SaveManager.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SaveDatabase.h"
#include "rules/Lottery.h"
#include "rules/MoneyRules.h"
#include "support/FeatureSceneRun.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

namespace {

// The first rules seed whose first spin enters the darts mode with a ton
// (the board fields come from the rules' own draw only).
std::uint64_t SeedOfATon() {
    for (std::uint64_t seed = 1;; ++seed) {
        platform::MemoryKeyValueStore store;
        SaveManager::AttachStore(&store);
        platform::RandomGenerator shared(1);
        Lottery l(seed, shared);
        l.dartsModeWeight = 10000;
        l.LotteryInitialize();
        l.RollStartLot();
        SaveManager::AttachStore(nullptr);
        if (l.nowDartsMode && l.DartsModePointResult >= Lottery::ScoreLowTon) return seed;
    }
}

GameLaunchOptions DartsWeight() {
    GameLaunchOptions o;
    o.dartsWeight = 10000;
    return o;
}

double BonusJournaled(SaveSession& session, int* entries = nullptr) {
    double sum = 0;
    int n = 0;
    for (const auto& r : session.Journal().ReadLast(100)) {
        if (r.cause == MedalCause::BonusGame || r.cause == MedalCause::Jackpot) {
            sum += r.balanceAfter - r.balanceBefore;
            ++n;
        }
    }
    if (entries) *entries = n;
    return sum;
}

// Presses whatever the player would press next, one thing per call; the
// slot spins once (one darts mode per run).
void PlayOn(FeatureSceneRun& run) {
    if (run.Scene() == "game") {
        auto* slot = run.Get<SlotMachine>("SlotMachine");
        if (slot && InputOpen(slot->Phase()) && !slot->lottery->nowDartsMode &&
            SaveManager::LoadDartsModeStage() == 0 && SaveManager::LoadDartsScoreResult() == 0 &&
            run.session.History().ReadLast(1).empty()) {
            slot->Spin();
        }
    } else if (run.Scene() == "Darts_mode_game") {
        if (run.Press("ThrowDarts1") || run.Press("ChangeClearGameButton") || run.Press("changeBonusModeButton") ||
            run.Press("gameBack") || run.Press("gameBackButton")) {
            return;
        }
        if (run.Shown("D_mode_clear_game_bg") && SaveManager::LoadDartsModeStage() == 2) {
            for (int n = 0; n < 10; ++n) {
                if (SaveManager::LoadClearGameMedalArray(n) == 1) {
                    run.Press(("Glass0" + std::to_string(n)).c_str());
                    return;
                }
            }
        }
    } else if (run.Scene() == "bonus") {
        run.Press("ReturnButton");
    }
}

TEST(DartsJourneyTest, FromTheSpinThroughTheThrowsTheGlassAndTheBonusBackToTheSlot) {
    const std::uint64_t seed = SeedOfATon();
    platform::MemoryKeyValueStore store;
    FeatureSceneRun run({.scene = "game", .store = &store, .seed = seed, .launch = DartsWeight()});
    auto* slot = run.Get<SlotMachine>("SlotMachine");
    ASSERT_NE(slot, nullptr);
    run.Run(0.6);
    slot->Spin();
    ASSERT_TRUE(slot->lottery->nowDartsMode);
    const int total = SaveManager::LoadDartsPointAll();
    ASSERT_GE(total, 100);
    EXPECT_EQ(SaveManager::LoadDartsModeStage(), SaveManager::DARTS_MODE_STAGE_THROWS);
    EXPECT_TRUE(run.session.StartUpAudit().ok);

    // The reels stop: the darts setting comes in; spins are held back.
    auto* setting = run.Get<DartsModeController>("DartsModeController");
    ASSERT_TRUE(run.RunUntil([&] { return !ReelsTurning(slot->Phase()); }, 10));
    run.Step();
    EXPECT_TRUE(setting->InDartsSetting());
    EXPECT_TRUE(run.Shown("bar_bg_left"));
    slot->Spin();
    EXPECT_FALSE(ReelsTurning(slot->Phase())) << "no spin after the one that entered the darts mode";
    const double afterSpin = SaveManager::LoadHaveMedalNum();

    // The darts scene, behind the loading panel.
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown("LoadingCanvas/LoadPanel_black"); }, 12));
    ASSERT_TRUE(run.RunUntil([&] { return run.Scene() == "Darts_mode_game"; }, 4));
    run.Run(0.3);
    auto* anime = run.Get<DartsModeAnimeController>("DartsModeAnimeController");
    for (int i = 0; i < 60 && !anime->ThrowsEnded(); ++i) {
        run.Press("ThrowDarts1");
        run.Run(0.5);
    }
    ASSERT_TRUE(anime->ThrowsEnded());
    run.Run(1.0);
    EXPECT_EQ(run.Text("DartsBordUI/Point_text"), std::to_string(total));
    EXPECT_EQ(SaveManager::LoadDartsModeStage(), SaveManager::DARTS_MODE_STAGE_GLASS_GAME);
    ASSERT_TRUE(run.Press("ChangeClearGameButton"));
    run.Run(0.3);
    PlayOn(run);  // the winning glass
    run.Run(1.0);
    const int result = SaveManager::LoadDartsScoreResult();
    EXPECT_TRUE(result == 1 || result == 3) << result;
    EXPECT_EQ(SaveManager::LoadDartsModeStage(), 0);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), afterSpin) << "nothing paid before the bonus game";
    EXPECT_TRUE(run.session.StartUpAudit().ok);

    // The bonus game: drawn and paid at its start, then played out.
    ASSERT_TRUE(run.Press("changeBonusModeButton"));
    ASSERT_TRUE(run.RunUntil([&] { return run.Scene() == "bonus"; }, 4));
    run.Step();
    auto* manager = run.Get<BonusGameManager>("GameObject");
    ASSERT_FALSE(manager->chain.empty());
    EXPECT_EQ(SaveManager::LoadDartsScoreResult(), 0);
    const double awarded = BonusJournaled(run.session);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), afterSpin + awarded);
    EXPECT_TRUE(run.session.StartUpAudit().ok);
    {
        // The records as a restart audits them: the glass pick wins what its
        // glass was dealt, and the payment is what its draw pays again.
        const MeterAuditRules rules = GameMeterAuditRules();
        const MeterAuditResult audit = MeterAudit::Check(store, SaveManager::LoadHaveMedalNum(), &rules);
        EXPECT_TRUE(audit.ok) << audit.breakText;
        EXPECT_EQ(audit.replay.glassGrades.size(), 1u);
        const auto entries = run.session.Journal().ReadLast(20);
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const JournalRecord& j) {
            return (j.cause == MedalCause::BonusGame || j.cause == MedalCause::Jackpot) && j.detail.bonusDraw;
        })) << "the payment carries its draw";
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const JournalRecord& j) {
            return j.cause == MedalCause::GlassPick && j.detail.glass;
        })) << "the pick names its glass";
    }
    auto* player = run.Get<BonusChainPlayer>("GameObject");
    ASSERT_TRUE(run.RunUntil([&] { return player->Played() == manager->chain.size() && run.Shown("ReturnButton"); }, 60));

    // Back to the slot, which shows the new balance and spins again.
    ASSERT_TRUE(run.Press("ReturnButton"));
    ASSERT_TRUE(run.RunUntil([&] { return run.Scene() == "game"; }, 4));
    run.Run(1.0);
    slot = run.Get<SlotMachine>("SlotMachine");
    EXPECT_EQ(run.Text("MoneyLabel"), MedalText(afterSpin + awarded));
    EXPECT_FALSE(slot->lottery->nowDartsMode);
    EXPECT_FALSE(run.Get<DartsModeController>("DartsModeController")->InDartsSetting());
    EXPECT_TRUE(run.session.StartUpAudit().ok);
    EXPECT_EQ(run.audio.sounds().standIns(), 0) << "every sound of the darts, the glasses and the bonus ships";
}

// A child plays the whole way on a save file and is killed after a random
// number of frames; the restart must find the audit adding up, the darts
// mode or the bonus still pending (and taken up), or both done, and never a
// bonus paid twice.
TEST(DartsJourneyTest, KilledAnywhereOnTheWayNothingIsLostOrPaidTwice) {
    const std::uint64_t seed = SeedOfATon();
    std::mt19937 random(20261225);
    constexpr int kKills = 16;
    int inDarts = 0, inBonus = 0, done = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        const TempFolder folder{"dartsbar-darts-kill"};
        const int frames = std::uniform_int_distribution<int>(30, 2400)(random);
        const bool killed = PlayAndKill(frames, [&](const std::function<void()>& frameDone) {
            auto db = platform::SaveDatabase::Open(folder.path().string());
            if (!db) ::_exit(3);
            FeatureSceneRun run({.scene = "game", .store = db.store.get(), .seed = seed, .launch = DartsWeight()});
            for (int frame = 0; frame < 100000; ++frame) {
                if (frame % 15 == 0) PlayOn(run);
                run.Step();
                frameDone();
            }
        });
        ASSERT_TRUE(killed) << "the child ended by itself";

        auto db = platform::SaveDatabase::Open(folder.path().string());
        ASSERT_TRUE(db) << db.error;
        FeatureSceneRun run({.scene = "game", .store = db.store.get(), .seed = seed});
        ASSERT_TRUE(run.session.StartUpAudit().ok) << run.session.StartUpAudit().breakText;
        const int stage = SaveManager::LoadDartsModeStage();
        const int result = SaveManager::LoadDartsScoreResult();
        int entries = 0;
        const double awarded = BonusJournaled(run.session, &entries);
        EXPECT_LE(entries, 1) << "one darts mode pays one bonus at most";
        EXPECT_FALSE(stage > 0 && result > 0) << "the darts mode and its bonus are never both pending";
        if (result > 0) EXPECT_EQ(entries, 0) << "a bonus both pending and paid";
        // The balance is the darts spin's, plus the bonus journaled after it.
        const auto records = run.session.History().ReadLast(1);
        if (!records.empty()) {
            EXPECT_EQ(MeterAudit::Cents(SaveManager::LoadHaveMedalNum()),
                      MeterAudit::Cents(records.back().balanceAfter + awarded));
        } else {
            EXPECT_EQ(entries, 0);
        }
        run.Run(0.6);
        EXPECT_EQ(run.Text("MoneyLabel"), MedalText(SaveManager::LoadHaveMedalNum()));
        if (stage > 0) {
            ++inDarts;
            EXPECT_GT(SaveManager::LoadDartsThrowOne(), 0) << "the throws are saved";
            EXPECT_TRUE(run.RunUntil([&] { return run.Scene() == "Darts_mode_game"; }, 6)) << "back to the darts mode";
            auto* anime = run.Get<DartsModeAnimeController>("DartsModeAnimeController");
            run.Step();
            EXPECT_EQ(anime->ThrowsEnded(), stage == SaveManager::DARTS_MODE_STAGE_GLASS_GAME);
        } else if (result > 0) {
            ++inBonus;
            EXPECT_TRUE(run.RunUntil([&] { return run.Scene() == "bonus"; }, 9)) << "back to the bonus game";
        } else {
            ++done;
            run.Run(8.0);
            EXPECT_EQ(run.Scene(), "game");
        }
    }
    std::printf("[ kills    ] %d kills: %d in the darts mode, %d with the bonus pending, %d with neither\n", kKills,
                inDarts, inBonus, done);
}

}  // namespace
