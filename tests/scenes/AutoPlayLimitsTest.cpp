// Autoplay limits in the game scene as the program builds it, headless with
// virtual time: each stop condition ends autoplay at the spin where it first
// holds and says why on the banner; with the free spin condition off, auto
// spin comes back after the series with the spins it still had; the
// conditions set on the STOP WHEN panel survive a restart, and a stored value
// the game never writes reads as off.
//
// The spins' outcomes are forced per paid spin (the free spins of a series
// play as drawn); the program's --autospin driver starts autoplay and taps
// through the selection screen as it does in unattended runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rules/LotteryDebugLink.h"
#include "scenes/GameLaunchDriver.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;
using Stops = std::array<int, 5>;

// Outcomes on the normal strips, in line bets (25 line bets are the total bet).
constexpr Stops kNoWin{39, 48, 29, 12, 57};
constexpr Stops kWin5x{54, 51, 5, 4, 50};              // 120: 4.8 total bets
constexpr Stops kWin30x{4, 54, 20, 16, 24};            // 750: 30 total bets
constexpr Stops kScatters{7, 0, 7, 0, 7};              // three scatters, no other win
constexpr Stops kScattersAndWin10x{25, 42, 25, 33, 7};  // three scatters and 270: 10.8 total bets
constexpr int kLineBetStep = 11;                       // 1 medal a line, 25 a spin

struct Limits {
    bool freeSpins = false;
    int winMultiple = 0;
    int balanceDrop = 0;
};

// Prepares `store` (balance 1000, 25 medals a spin, the limits, the language)
// before the game starts on it.
void Prepare(MemoryKeyValueStore& store, Limits limits, int language = 0) {
    ScopedSaveStore prepared(store);
    SaveManager::SavePlayBetNum(kLineBetStep);
    SaveManager::SaveLanguageType(language);
    SaveManager::SaveAutoStopFreeSpins(limits.freeSpins);
    SaveManager::SaveAutoStopWinMultiple(limits.winMultiple);
    SaveManager::SaveAutoStopBalanceDrop(limits.balanceDrop);
}

// The game with `autoSpins` auto spins started by the program option.
struct AutoPlayGame : GameSceneRun {
    AutoPlayGame(MemoryKeyValueStore& store, int autoSpins)
        : GameSceneRun({.engineSeed = 3, .store = &store, .seed = 20270101, .launch = Launch(autoSpins)}) {
        forced = slot->lottery->debugFunc;
        driver = engine.FindObject("LaunchOptions")->GetComponent<GameLaunchDriver>();
    }
    static GameLaunchOptions Launch(int autoSpins) {
        GameLaunchOptions options = StopsAt(kNoWin);
        options.autoSpin = autoSpins;
        return options;
    }

    // Plays until nothing has moved for `settle` seconds (or `limit` have
    // passed); paid spin k stops at stops[k] (the last entry from there on).
    void Play(const std::vector<Stops>& stops, double settle = 12.0, double limit = 900.0) {
        double quiet = 0;
        for (double t = 0; t < limit && quiet < settle; t += 1.0 / fps) {
            forced->FollowLottery = slot->isFreeSpinDuring;
            forced->reelStopPos = stops[std::min(static_cast<std::size_t>(paid), stops.size() - 1)];
            Step();
            if (each) each();
            if (tally.Watch(*slot)) scales.push_back(engine.time().timeScale());
            paid = tally.paidSpins;
            series = tally.series;
            const bool banner = Shown("AutoStopBanner");
            if (banner && !bannerWas) {
                bannerText = Text("AutoStopBanner/Text");
                bannerAt = engine.time().time();
                bannerAfterSpin = paid;
            }
            if (!banner && bannerWas) bannerFor = engine.time().time() - bannerAt;
            bannerWas = banner;
            const bool busy = !InputOpen(slot->Phase()) || slot->isFreeSpinDuring ||
                              SaveManager::LoadGetFreeSpinGame() || slot->autoPlay.autoSpinGameNum > 0;
            quiet = busy ? 0 : quiet + 1.0 / fps;
        }
    }

    LotteryDebugLink* forced = nullptr;
    GameLaunchDriver* driver = nullptr;
    std::function<void()> each;  // after every frame of Play
    int paid = 0;
    int series = 0;
    std::vector<float> scales;  // the time scale as each paid spin started
    std::string bannerText;
    double bannerAt = 0;
    double bannerFor = 0;
    int bannerAfterSpin = 0;

private:
    PlayTally tally;
    bool bannerWas = false;
};

// Each condition ends autoplay at the first spin where it holds, in the
// order free spins, big win, balance, and names itself on the banner for
// about three seconds; a stop at an award is for good, the series is played
// and no paid spin follows it.
TEST(AutoPlayLimitsTest, EachConditionStopsAutoplayAtTheSpinWhereItFirstHolds) {
    struct Case {
        const char* name;
        Limits limits;
        std::vector<Stops> stops;
        int language;
        int stopsAfter;  // paid spins played in all
        AutoStopCause cause;
        const char* banner;
        bool series;
    };
    const Case cases[] = {
        {"a 4.8x win passes a 25x limit, a 30x win ends it",
         {.winMultiple = 25}, {kNoWin, kWin5x, kWin30x, kNoWin}, 0, 3, AutoStopCause::BigWin,
         "オートプレイ停止：大当たり（ベットの30倍）", false},
        {"the balance is measured from autoplay's start, not from its best",
         {.balanceDrop = 50}, {kNoWin, kWin5x, kNoWin}, 1, 7, AutoStopCause::BalanceDrop,
         "Autoplay stopped: balance down 50 medals", false},
        {"free spins awarded", {.freeSpins = true}, {kNoWin, kNoWin, kScatters, kNoWin}, 1, 3,
         AutoStopCause::FreeSpins, "Autoplay stopped: free spins won", true},
        {"free spins come before a big win on the same spin",
         {.freeSpins = true, .winMultiple = 10}, {kNoWin, kScattersAndWin10x, kNoWin}, 0, 2,
         AutoStopCause::FreeSpins, "オートプレイ停止：フリースピン獲得", true},
        {"a big win on an award spin ends autoplay for good",
         {.winMultiple = 10}, {kNoWin, kScattersAndWin10x, kNoWin}, 1, 2, AutoStopCause::BigWin,
         "Autoplay stopped: big win (10x bet)", true},
        {"nothing set: the count runs out without a message", {}, {kNoWin, kWin30x, kNoWin}, 1, 8,
         AutoStopCause::None, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        Prepare(store, c.limits, c.language);
        AutoPlayGame g(store, 8);
        g.Play(c.stops);
        EXPECT_EQ(g.paid, c.stopsAfter);
        EXPECT_EQ(g.driver->paidSpins(), c.stopsAfter);
        EXPECT_EQ(g.series, c.series ? 1 : 0);
        EXPECT_EQ(g.slot->autoPlay.lastAutoStop, c.cause);
        EXPECT_EQ(g.slot->autoPlay.autoSpinGameNum, 0);
        EXPECT_FALSE(g.Shown("AutoSpinsLabel"));
        EXPECT_EQ(g.bannerText, c.banner);
        if (c.cause != AutoStopCause::None) {
            EXPECT_EQ(g.bannerAfterSpin, c.stopsAfter) << "shown with the result of the spin that stopped it";
            EXPECT_NEAR(g.bannerFor, AutoPlay::kAutoStopBannerSeconds, 0.1);
        }
        EXPECT_FALSE(g.Shown("AutoStopBanner"));
        EXPECT_FLOAT_EQ(g.engine.time().timeScale(), 1.0f);
    }
}

// With the free spin condition off the award still ends auto spin for its
// selection screen; once the series is closed auto spin comes back by
// itself with the spins it still had, at its speed, and plays them out.
TEST(AutoPlayLimitsTest, AutoSpinComesBackAfterTheSeriesWithTheSpinsItStillHad) {
    MemoryKeyValueStore store;
    Prepare(store, {}, 1);
    AutoPlayGame g(store, 6);
    // The player's x2, as the count selector sets it with the first spin.
    ASSERT_TRUE(g.UntilTurning(10));
    g.slot->autoPlay.autoSpinSpeed = SPIN_SPEED::X2;
    g.engine.time().SetTimeScale(2.0f);
    int countAtSelection = -1;
    int framesAfterSeries = -1;
    std::string labelAfterSeries;
    bool wasDuring = false;
    g.each = [&] {
        if (countAtSelection < 0 && g.Shown("FreeSpinShaker")) countAtSelection = g.slot->autoPlay.autoSpinGameNum;
        if (wasDuring && !g.slot->isFreeSpinDuring) framesAfterSeries = 0;
        if (framesAfterSeries >= 0 && ++framesAfterSeries == 4) {
            labelAfterSeries = g.Shown("AutoSpinsLabel") ? g.Text("AutoSpinsLabel") : "hidden";
        }
        wasDuring = g.slot->isFreeSpinDuring;
    };
    // Paid spin 3 wins free spins.
    g.Play({kNoWin, kNoWin, kScatters, kNoWin});
    EXPECT_EQ(g.series, 1);
    EXPECT_EQ(countAtSelection, 0) << "the selection screen ends auto spin";
    EXPECT_EQ(labelAfterSeries, "3") << "the three spins it still had come back with the series closed";
    EXPECT_EQ(g.paid, 6);
    EXPECT_EQ(g.driver->paidSpins(), 6);
    EXPECT_EQ(g.scales, (std::vector<float>{2, 2, 2, 2, 2, 2})) << "at the speed it ran at";
    EXPECT_EQ(g.slot->autoPlay.lastAutoStop, AutoStopCause::None);
    EXPECT_TRUE(g.bannerText.empty());
    EXPECT_EQ(g.slot->autoPlay.autoSpinGameNum, 0);
    EXPECT_FLOAT_EQ(g.engine.time().timeScale(), 1.0f);
}

// The conditions are set on the STOP WHEN panel of the open selector, saved
// at once and shown again after a restart; a stored value the game never
// writes shows (and plays) as off, and the next step starts from off.
TEST(AutoPlayLimitsTest, ThePanelsSettingsSurviveARestartAndABadStoredValueReadsAsOff) {
    MemoryKeyValueStore store;
    Prepare(store, {}, 1);
    auto press = [](GameSceneRun& g, const char* path) {
        GameObject* o = g.engine.FindObject(path, true);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        o->GetComponent<Button>()->Press();
    };
    {
        GameSceneRun g({.engineSeed = 3, .store = &store});
        g.Run(1.0);
        EXPECT_FALSE(g.Shown("StopWhen"));
        press(g, "AutoSpinButton");
        g.Run(0.3);
        ASSERT_TRUE(g.Shown("StopWhen"));
        EXPECT_EQ(g.Text("StopWhen/Title"), "STOP WHEN");
        EXPECT_EQ(g.Text("StopWhen/FreeSpins/Switch/Value"), "OFF");
        EXPECT_EQ(g.Text("StopWhen/BigWin/Value"), "OFF");
        EXPECT_EQ(g.Text("StopWhen/Balance/Value"), "OFF");
        press(g, "StopWhen/FreeSpins/Switch");
        press(g, "StopWhen/BigWin/Plus");
        press(g, "StopWhen/BigWin/Plus");
        press(g, "StopWhen/Balance/Minus");  // from off down to the highest
        EXPECT_EQ(g.Text("StopWhen/FreeSpins/Switch/Value"), "ON");
        EXPECT_TRUE(g.Shown("StopWhen/FreeSpins/Switch/Lamp"));
        EXPECT_EQ(g.Text("StopWhen/BigWin/Value"), "25x");
        EXPECT_EQ(g.Text("StopWhen/Balance/Value"), "-1000");
        press(g, "AutoSpinButton");
        g.Run(0.3);
        EXPECT_FALSE(g.Shown("StopWhen")) << "closes with the selector";
    }
    {
        ScopedSaveStore kept(store);
        EXPECT_TRUE(SaveManager::LoadAutoStopFreeSpins());
        EXPECT_EQ(SaveManager::LoadAutoStopWinMultiple(), 25);
        EXPECT_EQ(SaveManager::LoadAutoStopBalanceDrop(), 1000);
        SaveManager::SaveLanguageType(0);
    }
    {
        GameSceneRun g({.engineSeed = 3, .store = &store});
        g.Run(1.0);
        press(g, "AutoSpinButton");
        g.Run(0.3);
        EXPECT_EQ(g.Text("StopWhen/Title"), "オート停止条件");
        EXPECT_EQ(g.Text("StopWhen/FreeSpins/Switch/Value"), "オン");
        EXPECT_EQ(g.Text("StopWhen/BigWin/Value"), "25倍");
        EXPECT_EQ(g.Text("StopWhen/Balance/Value"), "1000枚");
        press(g, "StopWhen/Balance/Plus");  // past the highest: off
        EXPECT_EQ(g.Text("StopWhen/Balance/Value"), "オフ");
    }
    store.SetInt(SaveManager::SAVE_KEY_AUTO_STOP_WIN_MULTIPLE, 37);
    store.SetInt(SaveManager::SAVE_KEY_AUTO_STOP_FREE_SPINS, 5);
    {
        ScopedLogCapture log;
        GameSceneRun g({.engineSeed = 3, .store = &store});
        g.Run(1.0);
        press(g, "AutoSpinButton");
        g.Run(0.3);
        EXPECT_EQ(g.Text("StopWhen/BigWin/Value"), "オフ");
        EXPECT_EQ(g.Text("StopWhen/FreeSpins/Switch/Value"), "オフ");
        EXPECT_GE(log.Count("\"auto_stop_win_multiple\" holds 37"), 1);
        EXPECT_GE(log.Count("\"auto_stop_free_spins\" holds 5"), 1);
        press(g, "StopWhen/BigWin/Plus");
        EXPECT_EQ(g.Text("StopWhen/BigWin/Value"), "10倍");
    }
    EXPECT_EQ(store.FindInt(SaveManager::SAVE_KEY_AUTO_STOP_WIN_MULTIPLE), 10);
}

}  // namespace
