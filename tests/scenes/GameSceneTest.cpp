// The game scene as the program builds it, played headless: every object the
// components look up exists, the controls drive the machine, and a process
// killed at random moments while auto spin runs loses nothing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "controller/GameAudioSource.h"
#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchSettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SaveDatabase.h"
#include "platform/services/SystemLocalClock.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"
#include "support/GameSceneRun.h"
#include "support/TempFolder.h"

namespace {

using namespace platform;

// The program's services around one game scene. The rules draw from a
// fixed seed, so every run of a test plays the same spins.
struct GameRun : GameSceneRun {
    explicit GameRun(KeyValueStore& store, GameLaunchOptions options = {}, std::uint64_t seed = 20261223)
        : GameSceneRun({.engineSeed = 3, .store = &store, .seed = seed, .launch = options}) {}
};

TEST(GameSceneTest, EveryLookedUpObjectExistsAndTheControlsPlay) {
    MemoryKeyValueStore store;
    GameRun run(store);
    for (const char* path : {"LotteryObject", "SoundVolumeChangeScripts", "Kem_Credit_SwitchButton",
                             "Canvas_Game_UI/Bot/FreeSpins", "SlotMachine/Base001/Line001/Tile000",
                             "SlotMachine/Base005/Line005/Tile006", "AutoSpinNumSelect", "NotEnoughMedal/Text",
                             "BackHome/Text", "btnStop", "SpinButton", "btnMinus", "btnPlus", "AutoSpinButton",
                             "DummyAutoSpinButton", "SpeedX1Toggle", "SpeedX2Toggle"}) {
        EXPECT_NE(run.engine.FindObject(path, true), nullptr) << path;
    }
    // The sound table's rows: each source is in the scene, its member holds
    // it (no two rows one member), and its sound is in the sound table.
    std::set<GameAudioSource*> held;
    for (const MachineSounds::SoundSource& row : MachineSounds::SoundSources()) {
        GameObject* o = run.engine.FindObject(row.path, true);
        ASSERT_NE(o, nullptr) << row.path;
        EXPECT_EQ(row.member(run.slot->sounds), o->GetComponent<GameAudioSource>()) << row.path;
        EXPECT_TRUE(held.insert(row.member(run.slot->sounds)).second) << row.path;
        EXPECT_NE(platform::SoundLibrary::FindEntry(row.clip), nullptr) << row.clip;
    }
    ASSERT_EQ(run.slot->items.size(), 35u);
    EXPECT_EQ(run.slot->ShownWindow(), WindowOf({39, 48, 29, 12, 57}));
    run.Run(0.6);
    EXPECT_EQ(run.Text("MoneyLabel"), "1000.00");
    EXPECT_EQ(run.Text("BetLabel"), "0.25");

    // The bet buttons, the count selector, SPIN.
    run.engine.FindObject("btnPlus", true)->GetComponent<Button>()->Press();
    EXPECT_EQ(run.Text("BetLabel"), "0.50");
    auto* selector = run.slot->autoPlay.AutoSpinAnimator;
    ASSERT_NE(selector, nullptr);
    run.engine.FindObject("AutoSpinButton", true)->GetComponent<Button>()->Press();
    run.Run(0.1);
    EXPECT_TRUE(selector->GetCurrentAnimatorStateInfo(0).IsTag("up"));
    EXPECT_TRUE(run.engine.FindObject("AutoSpinNumSelect/Counts", true)->activeInHierarchy());
    run.engine.FindObject("AutoSpinButton", true)->GetComponent<Button>()->Press();
    run.Run(0.1);
    EXPECT_FALSE(selector->GetCurrentAnimatorStateInfo(0).IsTag("up"));

    run.engine.FindObject("SpinButton", true)->GetComponent<Button>()->Press();
    EXPECT_TRUE(ReelsTurning(run.slot->Phase()));
    // The outcome is drawn, so the spin may carry a tease that takes longer
    // than a plain one: play until input returns, within a generous bound.
    run.UntilInput(30);
    EXPECT_TRUE(InputOpen(run.slot->Phase()));
    EXPECT_EQ(run.slot->ShownWindow(), run.slot->lottery->zgrCountArry);
    run.Run(3.0);  // a win's balance label counts up to the new balance
    EXPECT_EQ(run.Text("MoneyLabel"), MedalText(run.slot->lottery->money));

    // The medals / credits switch redraws every amount.
    run.engine.FindObject("Kem_Credit_SwitchButton", true)->GetComponent<Button>()->Press();
    EXPECT_EQ(run.Text("BetLabel"), "50");
    EXPECT_EQ(run.Text("MoneyLabel"), CreditText(run.slot->lottery->money));
}

// A child process plays auto spin on a save file and is killed with SIGKILL
// after a random number of its frames; every restart must show what was
// saved, and the meters must add up.
// The play session figures after a scripted auto spin run say what the
// records and the balance say: every spin, every medal staked and won.
TEST(GameSceneTest, TheSessionFiguresOfAnAutoSpinRunMatchItsRecordsAndBalance) {
    MemoryKeyValueStore store;
    GameRun run(store, GameLaunchOptions{40, std::nullopt});
    run.Run(400);
    const double start = 1000.0;  // a fresh save
    const auto records = run.session.History().ReadLast(SpinHistory::kKeep);
    ASSERT_GE(records.size(), 40u);
    std::int64_t stakedCents = 0;
    int freeSpins = 0;
    for (const SpinRecord& r : records) {
        stakedCents += MeterAudit::Cents(r.stake);
        freeSpins += r.spinState == 1;
    }
    const PlaySessionFigures f = run.session.Play().Figures();
    EXPECT_EQ(f.spins, static_cast<int>(records.size()));
    EXPECT_EQ(MeterAudit::Cents(f.staked), stakedCents);
    EXPECT_EQ(MeterAudit::Cents(f.staked), (static_cast<std::int64_t>(records.size()) - freeSpins) * 25);
    EXPECT_GT(f.won, 0.0);
    EXPECT_EQ(MeterAudit::Cents(start + f.net() + f.received), MeterAudit::Cents(SaveManager::LoadHaveMedalNum()));
    EXPECT_GE(f.secondsPlayed, 0.0);
}

TEST(GameSceneTest, KilledAtRandomMomentsDuringAutoSpinLosesNothing) {
    const TempFolder folder{"dartsbar-kill"};
    const std::filesystem::path& dir = folder.path();
    std::mt19937 random(20261223);
    int survived = 0;
    int spinsSeen = 0;
    constexpr int kKills = 50;
    for (int kill = 0; kill < kKills; ++kill) {
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            auto db = SaveDatabase::Open(dir.string());
            if (!db) ::_exit(3);
            // Each child plays other spins, and the whole test repeats exactly.
            GameRun run(*db.store, GameLaunchOptions{1000000, std::nullopt}, 1000 + static_cast<std::uint64_t>(kill));
            for (int frame = 0; frame < 100000; ++frame) {
                run.engine.Advance(1.0 / 30);
                const char tick = 1;
                if (::write(progress[1], &tick, 1) != 1) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(progress[1]);
        // Let it play a random number of frames (a spin takes about 90), then kill it.
        const int frames = std::uniform_int_distribution<int>(1, 400)(random);
        for (int got = 0; got < frames;) {
            char buf[64];
            const ssize_t n = ::read(progress[0], buf, std::min<int>(64, frames - got));
            if (n <= 0) break;
            got += static_cast<int>(n);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself (status " << status << ")";

        // Restart on the same file.
        auto db = SaveDatabase::Open(dir.string());
        ASSERT_TRUE(db) << db.error;
        {
            GameRun run(*db.store);
            ASSERT_TRUE(run.session.StartUpAudit().ok) << run.session.StartUpAudit().breakText;
            const double saved = SaveManager::LoadHaveMedalNum();
            const auto records = run.session.History().ReadLast(1);
            std::array<int, 5> savedStops{};
            for (int r = 0; r < 5; ++r) savedStops[static_cast<std::size_t>(r)] = SaveManager::LoadReelPosition(r);
            // The stops are those of the newest spin, on the strips it used.
            const bool freeSpin = !records.empty() && records.back().spinState == 1;
            EXPECT_EQ(run.slot->ShownWindow(), WindowOf(savedStops, freeSpin));
            if (!records.empty()) {
                spinsSeen = std::max(spinsSeen, static_cast<int>(records.back().sequence));
                // The balance is the last spin's, or, when that spin ended a
                // free spin series, the series' credit journaled after it.
                double expected = records.back().balanceAfter;
                const auto journal = run.session.Journal().ReadLast(1);
                // (Ordered by the spin it follows: a balance can come back to
                // an earlier series' starting value by chance.)
                if (!journal.empty() && journal.back().cause == MedalCause::FreeSpinSeries &&
                    journal.back().afterSpin == records.back().sequence) {
                    expected = journal.back().balanceAfter;
                }
                EXPECT_EQ(MeterAudit::Cents(expected), MeterAudit::Cents(saved));
                EXPECT_EQ(records.back().stops, savedStops);
            }
            run.Run(0.6);
            EXPECT_EQ(run.Text("MoneyLabel"), MedalText(saved));
            if (!testing::Test::HasFailure()) ++survived;
        }
    }
    std::printf("[ kills    ] %d of %d kills survived, %d spins played\n", survived, kKills, spinsSeen);
    EXPECT_EQ(survived, kKills);
}

// On the save file: a decided spin, shown to its end, waits for the disk once
// (its flags ride in its own commit, the presentation's marks are relaxed),
// and a frame at rest reads nothing from SQLite.
TEST(GameSceneTest, ASpinWaitsForTheDiskOnceAndARestingFrameReadsNothing) {
    const TempFolder folder{"dartsbar-spin-cost"};
    struct Case {
        const char* name;
        GameLaunchOptions options;
    } cases[] = {
        {"a spin as drawn", {}},
        {"a three-line win", GameSceneRun::StopsAt({54, 51, 5, 4, 50})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path() / c.name);
        std::filesystem::create_directories(folder.path() / c.name);
        auto db = SaveDatabase::Open((folder.path() / c.name).string());
        ASSERT_TRUE(db) << db.error;
        const SqliteKeyValueStore& store = *db.store;
        GameRun run(*db.store, c.options);
        run.Run(1.0);
        auto before = store.counters();
        run.Run(1.0);
        EXPECT_EQ(store.counters().keyReads, before.keyReads) << "one second at rest";
        EXPECT_EQ(store.counters().durableCommits, before.durableCommits);
        for (int spin = 0; spin < 3; ++spin) {
            ASSERT_TRUE(InputOpen(run.slot->Phase()));
            before = store.counters();
            run.slot->Spin();
            run.UntilInput(20);
            run.Run(3.0);  // the whole presentation
            ASSERT_EQ(run.slot->lottery->totalFreeSpins, 0) << "the case must stay out of free spins";
            EXPECT_EQ(store.counters().durableCommits, before.durableCommits + 1) << "spin " << spin;
            EXPECT_LE(store.counters().relaxedCommits, before.relaxedCommits + 1) << "spin " << spin;
            EXPECT_EQ(SaveManager::LoadIgnoreInput(), 0);
        }
        EXPECT_TRUE(run.session.StartUpAudit().ok);
    }
}

// Taps where the player sees the controls: nothing invisible lies over them.
TEST(GameSceneTest, TapsOnTheDrawnControlsReachThem) {
    MemoryKeyValueStore store;
    GameRun run(store);
    GameObject& events = run.engine.CreateObject("EventSystem");
    events.AddComponent<EventSystem>();
    run.engine.DontDestroyOnLoad(events);
    auto tap = [&](Vec2 at) {
        run.engine.input().InjectPointer(PointerEvent::Kind::Press, at);
        run.engine.Advance(1.0 / 60);
        run.engine.input().InjectPointer(PointerEvent::Kind::Release, at);
        run.engine.Advance(1.0 / 60);
    };
    run.Run(0.6);
    tap({120 + 95, -215});  // bet plus
    EXPECT_EQ(run.slot->lottery->GetBetIndex(), 1);
    tap({120 - 95, -215});  // bet minus
    EXPECT_EQ(run.slot->lottery->GetBetIndex(), 0);
    tap({470, 120});  // auto: opens the count selector
    run.Run(0.3);
    ASSERT_TRUE(run.slot->autoPlay.AutoSpinAnimator->GetCurrentAnimatorStateInfo(0).IsTag("up"));
    tap({340, 120 + 110 - 55});  // 25 spins (the second count button)
    EXPECT_EQ(run.slot->autoPlay.autoSpinGameNum, 24);
    EXPECT_TRUE(ReelsTurning(run.slot->Phase()));
    tap({470, 120});  // auto again: stops auto spin
    EXPECT_EQ(run.slot->autoPlay.autoSpinGameNum, 0);
    run.UntilInput(30);
    ASSERT_TRUE(InputOpen(run.slot->Phase()));
    run.Run(1.0);
    tap({470, -40});  // SPIN
    EXPECT_TRUE(ReelsTurning(run.slot->Phase()));
}

}  // namespace
