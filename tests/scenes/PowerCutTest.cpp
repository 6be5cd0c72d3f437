// Power cuts at random moments of play: the save database on a VFS that
// keeps only what was synced (some of the rest, sector by sector, in any
// mix) and loses the power at a chosen write or sync. After every cut the
// game starts again on what the disk kept: the file opens, no spin whose
// commit returned is lost, the meter audit (with the play decided again)
// finds nothing to recover, so no medal was made. Rounds go through auto
// spin, free spin series (forced scatters), the darts mode and a player
// who watches rewarded videos and takes the time bonus.
//
// DARTSBAR_POWER_CUTS sets the number of cuts (60 by default; scripts/power_cuts.sh
// runs more).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "AdsGameRun.h"
#include "persistence/MedalJournal.h"
#include "persistence/SaveSession.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/SaveDatabase.h"
#include "rules/MeterAuditRules.h"
#include "scenes/BonusSceneBuilder.h"
#include "scenes/DartsSceneBuilder.h"
#include "support/GameSceneRun.h"
#include "support/PowerCutVfs.h"
#include "support/TempFolder.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;

enum Kind { kAutoSpin, kSeries, kDarts, kVideos, kKinds };
constexpr const char* kKindNames[kKinds] = {"auto spin", "free spin series", "darts mode", "videos and time bonus"};

int Cuts() {
    const char* text = std::getenv("DARTSBAR_POWER_CUTS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 60;
}

// What had been committed when the power went, as read between frames
// (no transaction is open there, so what reads is on disk).
struct Committed {
    std::int64_t spins = 0;
    std::int64_t journal = 0;
};

void Note(const platform::KeyValueStore& store, Committed& c) {
    c.spins = store.LastSequence(SpinHistory::kLog);
    c.journal = store.LastSequence(MedalJournal::kLog);
}

// Plays one round of `kind` on `store` until the power goes or the round's
// time is up.
void PlayRound(Kind kind, platform::KeyValueStore& store, PowerCutVfs& vfs, std::uint64_t seed, int round,
               Committed& committed) {
    constexpr double kSeconds = 90.0;
    if (kind == kVideos) {
        // A new half hour on the clock each round, so every round's time
        // bonus may be paid.
        AdsGameRun g({.store = &store,
                      .ads = {.loadSeconds = 0.2, .rewardedSeconds = 1.0, .seed = 7},
                      .now = DateTime::FromLocal(2026, 12, 24, 12, 0, 0) + TimeSpan::FromMinutes(31.0 * round),
                      .seed = seed});
        for (double t = 0; t < kSeconds && !vfs.Off(); t += 4.0) {
            g.Press("AdvertisementButton");
            g.Run(0.3);
            g.Press("adPopupBg/adButton");
            g.Run(1.5);
            if (g.local.showing()) g.local.Close();
            g.Run(0.5);
            g.Press("MedalPlusButtonMintes/TimeBonusButton");
            g.Run(0.3);
            g.Press("SpinButton");
            g.Run(1.4);
            if (!vfs.Off()) Note(store, committed);
        }
        return;
    }
    GameLaunchOptions launch;
    launch.autoSpin = 1000;
    if (kind == kSeries) launch.forceStops = std::array<int, 5>{7, 0, 7, 0, 7};
    if (kind == kDarts) launch.dartsWeight = 3000;
    // The darts mode and the bonus game are played in their own scenes,
    // with what a player presses there.
    GameSceneRun run({.store = &store,
                      .seed = seed,
                      .launch = launch,
                      .services =
                          [](platform::Engine& e) {
                              e.scenes().RegisterScene(std::string(DartsSceneBuilder::kSceneName), &DartsSceneBuilder::Build);
                              e.scenes().RegisterScene(std::string(BonusSceneBuilder::kSceneName), &BonusSceneBuilder::Build);
                          },
                      .fps = 20.0});
    for (double t = 0; t < kSeconds && !vfs.Off(); t += 0.5) {
        run.Run(0.5);
        for (const char* b : {"ThrowDarts1", "ChangeClearGameButton", "Glass00", "Glass01", "Glass02",
                              "changeBonusModeButton", "gameBack", "gameBackButton", "ReturnButton"}) {
            run.Press(b);
        }
        if (!vfs.Off()) Note(store, committed);
    }
}

TEST(PowerCutTest, AtEveryCutNoCommittedSpinIsLostAndNoMedalIsMade) {
    const TempFolder dir{"dartsbar-power-cut"};
    const MeterAuditRules rules = GameMeterAuditRules();
    std::mt19937_64 rng(20270104);
    const int cuts = Cuts();
    int perKind[kKinds] = {};
    int cutInPlay = 0;
    std::size_t reverted = 0;
    std::int64_t spins = 0, entries = 0;
    int causes[static_cast<int>(MedalCause::MAX)] = {};
    int dartsSpins = 0;
    for (int i = 0; i < cuts; ++i) {
        const Kind kind = static_cast<Kind>(i % kKinds);
        const std::uint64_t cutAt = 1 + rng() % 300;
        SCOPED_TRACE("cut " + std::to_string(i) + " (" + kKindNames[kind] + ") at I/O " + std::to_string(cutAt));
        Committed committed;
        {
            platform::ScopedLogCapture quiet(platform::LogLevel::Off);
            PowerCutVfs vfs(cutAt);
            {
                auto db = platform::SaveDatabase::Open(dir.path().string());
                if (db) {
                    Note(*db.store, committed);
                    try {
                        PlayRound(kind, *db.store, vfs, rng(), i, committed);
                    } catch (const platform::StoreError&) {
                        // The power went while the game started (its start-up writes).
                    }
                }
                ASSERT_TRUE(db || vfs.Off()) << db.error;
            }
            cutInPlay += vfs.Off();
            reverted += vfs.PowerCut(rng);
        }
        ++perKind[kind];
        // The restart, on what the disk kept.
        auto db = platform::SaveDatabase::Open(dir.path().string());
        ASSERT_TRUE(db) << db.error;
        platform::FixedLocalClock clock;
        platform::ScopedLogCapture log;
        {
            SaveSession session(*db.store, clock, &rules);
            EXPECT_TRUE(session.StartUpAudit().ok) << session.StartUpAudit().breakText;
            EXPECT_EQ(session.StartUpAudit().replay.brokenAt, std::nullopt);
        }
        EXPECT_GE(db.store->LastSequence(SpinHistory::kLog), committed.spins) << "a committed spin was lost";
        EXPECT_GE(db.store->LastSequence(MedalJournal::kLog), committed.journal) << "a committed entry was lost";
        EXPECT_FALSE(log.Contains("Save: ")) << "the restart had something to recover";
        EXPECT_FALSE(log.Contains("damaged"));
        spins = db.store->LastSequence(SpinHistory::kLog);
        if (i + 1 == cuts) {
            for (const auto& r : MedalJournal(*db.store, clock).ReadLast(MedalJournal::kKeep)) ++causes[static_cast<int>(r.cause)];
            for (const auto& r : SpinHistory(*db.store, clock).ReadLast(SpinHistory::kKeep)) dartsSpins += r.dartsPoints.has_value();
        }
        entries = db.store->LastSequence(MedalJournal::kLog);
        if (HasFatalFailure() || ::testing::Test::HasFailure()) break;
    }
    std::printf("[ power    ] %d cuts (%d auto spin, %d series, %d darts, %d videos and time bonus), %d inside play, "
                "%zu unsynced sectors dropped; the save ends with %lld spins and %lld journal entries\n",
                cuts, perKind[kAutoSpin], perKind[kSeries], perKind[kDarts], perKind[kVideos], cutInPlay, reverted,
                static_cast<long long>(spins), static_cast<long long>(entries));
    std::printf("[ power    ] kept: %d darts mode spins; journal: %d series credits, %d glass picks, %d bonus game and jackpot awards, %d video "
                "starts, %d rewarded videos, %d time bonuses\n",
                dartsSpins, causes[static_cast<int>(MedalCause::FreeSpinSeries)], causes[static_cast<int>(MedalCause::GlassPick)],
                causes[static_cast<int>(MedalCause::BonusGame)] + causes[static_cast<int>(MedalCause::Jackpot)],
                causes[static_cast<int>(MedalCause::VideoStart)], causes[static_cast<int>(MedalCause::RewardedVideo)],
                causes[static_cast<int>(MedalCause::TimeBonus)]);
}

}  // namespace
